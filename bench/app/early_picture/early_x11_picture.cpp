// What a first picture that does not wait for Qt would take on X11. The
// program links Qt Widgets, so that the dynamic loader maps and binds all
// of Qt's libraries before main, as it does for the program; it then
// decodes the first built-in frame, puts it in an X window of the
// program's size, centred, through a connection of its own, and maps it.
// Only then does it make Qt's application object, as the program would go
// on to. Its time from exec to the picture on screen is the least that a
// start showing the picture before Qt can take with Qt's libraries
// loaded. The window is not handed over to Qt: that is the part such a
// start would still have to solve.
//
//   zav-early-x11-picture

#include <xcb/xcb.h>

#include <QApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frames/builtin_pictures.h"
#include "frames/jpeg_decode.h"
#include "frames/picture_format.h"
#include "layout/window_layout.h"

namespace {

using zav::frames::PictureHeight;
using zav::frames::PictureStride;
using zav::frames::PictureWidth;

// The X server takes requests of up to 256 kB without the big-requests
// extension: the picture goes in bands that each fit.
constexpr int BandRows = 48;
static_assert(BandRows * PictureStride < std::size_t{256} * 1024);

// The first frame's pixels, decoded from the file the program carries.
std::vector<unsigned char> FirstFrame() {
  std::vector<unsigned char> pixels(zav::frames::PictureBytes);
  zav::frames::JpegDecoder().Decode(zav::frames::BuiltinPictureFile(1), pixels);
  return pixels;
}

// A pixmap of the window's size holding the picture at the program's inner
// corner, to be the window's background: the X server paints it when it
// maps the window, with no round trip for an exposure first.
xcb_pixmap_t PicturePixmap(xcb_connection_t* connection, const xcb_screen_t& screen,
                           const std::vector<unsigned char>& pixels) {
  const xcb_pixmap_t pixmap = xcb_generate_id(connection);
  xcb_create_pixmap(connection, screen.root_depth, pixmap, screen.root,
                    zav::layout::ClientWidth, zav::layout::ClientHeight);
  const xcb_gcontext_t context = xcb_generate_id(connection);
  const std::uint32_t black = screen.black_pixel;
  xcb_create_gc(connection, context, pixmap, XCB_GC_FOREGROUND, &black);
  const xcb_rectangle_t whole{0, 0, zav::layout::ClientWidth, zav::layout::ClientHeight};
  xcb_poly_fill_rectangle(connection, pixmap, context, 1, &whole);
  for (int top = 0; top < PictureHeight; top += BandRows) {
    const int rows = std::min(BandRows, PictureHeight - top);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, PictureWidth,
                  static_cast<std::uint16_t>(rows), zav::layout::InnerLeft,
                  static_cast<std::int16_t>(zav::layout::InnerTop + top), 0, screen.root_depth,
                  static_cast<std::uint32_t>(rows * PictureStride),
                  pixels.data() + static_cast<std::size_t>(top) * PictureStride);
  }
  xcb_free_gc(connection, context);
  return pixmap;
}

void ShowPicture(xcb_connection_t* connection, const xcb_screen_t& screen) {
  const xcb_pixmap_t pixmap = PicturePixmap(connection, screen, FirstFrame());
  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t values[] = {pixmap};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root,
                    static_cast<std::int16_t>((screen.width_in_pixels - zav::layout::ClientWidth) / 2),
                    static_cast<std::int16_t>((screen.height_in_pixels - zav::layout::ClientHeight) / 2),
                    zav::layout::ClientWidth, zav::layout::ClientHeight, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_BACK_PIXMAP, values);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME,
                      XCB_ATOM_STRING, 8, std::strlen(zav::layout::Caption),
                      zav::layout::Caption);
  // Instance and class, as a window manager and the probe tell a client by.
  constexpr char Class[] = "zav\0zav";
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS,
                      XCB_ATOM_STRING, 8, sizeof Class, Class);
  xcb_map_window(connection, window);
  xcb_flush(connection);
}

}  // namespace

int main(int argc, char** argv) {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "zav-early-x11-picture: no X server to connect to\n");
    return EXIT_FAILURE;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int k = 0; k < screenNumber; ++k) {
    xcb_screen_next(&screens);
  }
  ShowPicture(connection, *screens.data);
  // What the program would go on to; the connection and its window stay.
  QApplication application(argc, argv);
  return QApplication::exec();
}
