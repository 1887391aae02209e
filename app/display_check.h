#pragma once

namespace zav::app {

// Qt aborts when it cannot reach the display. While the application object
// is being made this turns that into one clear line on stderr and exit
// status 1; afterwards messages go to Qt's default handler again.
void GuardDisplayConnection();
void EndDisplayGuard();

}  // namespace zav::app
