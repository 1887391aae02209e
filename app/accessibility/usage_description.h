#pragma once

#include <QString>

namespace zav::app {

// How to use the program, in words and in the user's language: what the
// caption's "Use: ./,+* mouse ... ESC to Quit" says in signs, which a screen
// reader would spell out. The window's description for assistive
// technology, spoken once when it first gets the focus; the caption stays
// its name.
QString UsageDescription();

}  // namespace zav::app
