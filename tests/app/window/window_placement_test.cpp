#include <gtest/gtest.h>

#include <string>

#include "app/window/window_placement.h"

namespace zav::app {
namespace {

// What openbox puts around the window: a 1-pixel border and a 19-pixel
// caption bar above the client area. QMargins run left, top, right, bottom.
const QMargins Openbox(1, 20, 1, 1);
const QSize Client(1004, 373);

struct PlacementCase {
  const char* name;
  PlacementInput input;
  QPoint client;  // the client area's top-left corner
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

std::string Text(QPoint point) {
  return std::to_string(point.x()) + "," + std::to_string(point.y());
}

PlacementInput On(QRect screen, QMargins frame = {}, double scale = 1) {
  return {screen, screen, Client, frame, scale};
}

PlacementInput OnWithPanels(QRect screen, QRect available, QMargins frame = Openbox) {
  return {screen, available, Client, frame, 1};
}

const PlacementCase PlacementCases[] = {
    // 1280 - 1004 = 276 and 1024 - 373 = 651: the odd pixel goes below.
    {"fits_without_a_frame", On({0, 0, 1280, 1024}), {138, 325}},
    // The window is 1006 x 394: (274 / 2, 630 / 2) is the frame's corner.
    {"fits_with_a_frame", On({0, 0, 1280, 1024}, Openbox), {138, 335}},
    {"odd_sizes_leave_the_odd_pixel_right_and_below", On({0, 0, 1279, 1023}, Openbox), {137, 334}},
    {"wider_than_the_screen_stands_at_its_left_edge", On({0, 0, 800, 600}, Openbox), {1, 123}},
    {"taller_than_the_screen_stands_at_its_top_edge", On({0, 0, 1280, 300}, Openbox), {138, 20}},
    {"larger_in_both_directions_stands_in_the_corner", On({0, 0, 800, 300}, Openbox), {1, 20}},
    {"screen_not_at_the_origin", On({1280, 0, 1920, 1080}, Openbox), {1738, 363}},
    {"smaller_screen_not_at_the_origin", On({-800, -600, 800, 600}, Openbox), {-799, -477}},
    {"panels_away_from_the_centred_window_change_nothing",
     OnWithPanels({0, 0, 1280, 1024}, {0, 30, 1280, 994}),
     {138, 335}},
    {"a_panel_under_the_centred_spot_pushes_the_window_off_it",
     OnWithPanels({0, 0, 1280, 440}, {0, 30, 1280, 410}),
     {138, 50}},
    {"too_wide_stands_beside_a_dock_on_the_left",
     OnWithPanels({0, 0, 800, 600}, {64, 30, 736, 570}),
     {65, 123}},
    // 1280 x 1024 device pixels: the 2010-pixel-wide window stands at the
    // left edge; 767 rows fit, the frame's top 128 device rows down.
    {"scale_2_wider_than_the_screen", On({0, 0, 640, 512}, Openbox, 2), {1, 74}},
    {"scale_2_fits_without_a_frame", On({0, 0, 1280, 720}, {}, 2), {138, 173}},
    // Half a logical pixel of frame counts as a whole one.
    {"scale_1_5_rounds_part_of_a_pixel_of_frame_up",
     On({0, 0, 1280, 1024}, Openbox, 1.5),
     {138, 332}},
};

class WindowPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacement, PutsTheClientArea) {
  EXPECT_EQ(Text(ClientTopLeft(GetParam().input)), Text(GetParam().client));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlacement, testing::ValuesIn(PlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
