#include "app/accessibility/usage_description.h"

#include <QCoreApplication>

namespace zav::app {

// A context of its own, so that the translations of this text and of the
// picture's change apart.
QString UsageDescription() {
  //: The window's description for a screen reader, spoken once when the
  //: window first gets the focus: the keys and the pointer's uses, each key
  //: by its name. A stop ends a run started by a key where it stands; while
  //: the engine holds, each press steps one frame. Hand mode: moving the
  //: pointer turns the crank. Keep the key names as the user's keyboard
  //: names them.
  return QCoreApplication::translate(
      "UsageDescription",
      "Period, asterisk or space: stop, then step forward; slash: stop, then step back; "
      "plus or comma: run forward; minus: run backward; pointer over the picture: the nearer "
      "its top-left corner, the faster; click: hand mode on or off, in which moving the pointer "
      "down steps forward and up steps back; Escape or double-click: quit.");
}

}  // namespace zav::app
