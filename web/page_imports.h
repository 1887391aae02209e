#pragma once

// The page's script, as the C++ front end calls it (page_library.js). The
// ones marked "waits" yield to the browser through Asyncify and resume the
// caller when they are done.
extern "C" {
// Waits for the picture of holder Image(number) of the set of `density`,
// decoding it if it is not yet, and returns its handle; 0 when its file
// does not decode. Sets the rest of that set decoding.
int zav_page_picture(int density, int number);  // waits
// Draws the picture of `handle` on the canvas.
void zav_page_show_picture(int handle);
// Lets the browser deliver what is pending (input, painting), once.
void zav_page_yield(void);  // waits
// Puts the state text of `mode` (engine::MotionMode) at crank `angle` in the
// live region, in the page's language.
void zav_page_tell_state(int mode, int angle);
// Starts decoding the set of `density` if it is not on its way; the page
// calls zav_set_decoded once all of it is decoded.
void zav_page_decode_set(int density);
// Lets the pictures of the set of `density` go: no handle of it is shown
// again.
void zav_page_drop_set(int density);
// Ends the program: no script of the program runs after it, and the page
// says so. Does not return.
[[noreturn]] void zav_page_end(void);
// Shows the run-time error `number` in the error dialog, with `detail` (in
// English) after its description, and ends the program as zav_page_end.
[[noreturn]] void zav_page_report_error(int number, const char* detail);
}
