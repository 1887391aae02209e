#pragma once

#include <QString>

#include <vector>

#include "app/desktop_integration/connection_loss.h"
#include "app/desktop_integration/start_failure.h"

namespace zav::app {

// The one line the program prints on stderr when it cannot show its window
// or loses the window system, in the user's language: "zav: " and the
// reasons, in the order Qt tried the window systems, such as `zav: cannot
// open the X11 display ":1"`. Names and the system's own words stay as they
// are.
QString StartFailureLine(const std::vector<StartFailureReason>& reasons);
QString ConnectionLossLine(const ConnectionLoss& loss);
// A screen of `depth` bits a pixel, fewer than the `needed` Qt paints on.
QString ShallowScreenLine(int depth, int needed);

}  // namespace zav::app
