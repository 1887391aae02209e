#pragma once

namespace zav::app {

// Lets assistive technology read the window through the desktop's
// accessibility bus: a MotionWindow as a frame named by its caption, holding
// Picture1 as a PictureAreaAccessible. Qt makes an object's interface when
// it is first asked for it, so install before the window is shown.
void InstallAccessibleInterfaces();

}  // namespace zav::app
