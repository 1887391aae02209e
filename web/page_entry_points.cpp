// The handlers' entry points and the start, as the page's script calls
// them (page.js). Each is one call of the window's; the one window lives
// for as long as the page.

#include <emscripten/emscripten.h>

#include "frames/picture_format.h"
#include "layout/pointer_position.h"
#include "web/page_window.h"

namespace {

zav::web::PageWindow* window = nullptr;

}  // namespace

extern "C" {

// The density of the set a screen of this device pixel ratio needs, as the
// desktop chooses it.
EMSCRIPTEN_KEEPALIVE int zav_density_for(double devicePixelRatio) {
  return zav::frames::DensityFor(devicePixelRatio);
}

// Makes the window for a screen of this ratio, its holders empty.
EMSCRIPTEN_KEEPALIVE void zav_create(double devicePixelRatio) {
  window = new zav::web::PageWindow(zav::frames::DensityFor(devicePixelRatio));
}

// Never returns: the loop yields to the browser in each pump pass.
EMSCRIPTEN_KEEPALIVE void zav_form_activate() { window->Form_Activate(); }

EMSCRIPTEN_KEEPALIVE int zav_in_inner_area(int column, int row) {
  return zav::layout::InInnerArea(column, row) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void zav_character_typed(int code) { window->CharacterTyped(code); }
EMSCRIPTEN_KEEPALIVE void zav_pointer_moved(int column, int row) {
  window->PointerMoved(column, row);
}
EMSCRIPTEN_KEEPALIVE void zav_clicked() { window->Clicked(); }
EMSCRIPTEN_KEEPALIVE void zav_double_clicked() { window->DoubleClicked(); }

EMSCRIPTEN_KEEPALIVE void zav_ratio_changed(double devicePixelRatio) {
  window->RatioChanged(devicePixelRatio);
}
EMSCRIPTEN_KEEPALIVE void zav_set_decoded(int density) { window->SetDecoded(density); }
}
