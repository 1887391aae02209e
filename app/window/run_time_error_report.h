#pragma once

#include <utility>

#include "engine/run_time_error.h"

class QString;
class QWidget;

namespace zav::app {

// The message box's text: the error's number, its description and the
// detail, in the operator's language (the number as a code, in plain
// digits; the detail as the raising code gave it).
QString RunTimeErrorText(const engine::RunTimeError& error);

// Shows the error's number and description in a message box and, once the
// operator has dismissed it, ends the program with exit status 1.
[[noreturn]] void ReportRunTimeError(const engine::RunTimeError& error, QWidget* parent);

// Runs `action`; a run-time error it raises is reported over `parent` and
// ends the program. Every handler and the activation run inside one, since
// nothing of the window system's own may see the error.
template <typename Action>
void ReportingRunTimeErrors(QWidget* parent, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const engine::RunTimeError& error) {
    ReportRunTimeError(error, parent);
  }
}

}  // namespace zav::app
