#pragma once

#include <functional>

namespace zav::app {

// Qt aborts when it cannot reach the window system. While the application
// object is being made this turns that into one line on stderr that names
// the cause (see StartFailureLine) and exit status 1; afterwards Qt's words
// on losing the window system become the line of ConnectionLossLine, with
// status 1 as before, and other messages go to Qt's default handler again.
// Qt fails inside the application object's constructor, before the program
// could install its translations: `useTheUsersLanguage` installs them, on
// the application object as it is being made, before the line is worded.
void GuardDisplayConnection(std::function<void()> useTheUsersLanguage);
void EndDisplayGuard();

// Qt paints only on true-colour screens, of 15 bits a pixel or more: on
// another (an 8-bit X screen) every paint fails and the window stays blank.
// There this ends the program with one line on stderr and status 1.
void RequireTrueColourScreen();

}  // namespace zav::app
