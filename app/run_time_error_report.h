#pragma once

class QWidget;

namespace zav::engine {
class RunTimeError;
}

namespace zav::app {

// Shows the error's number and description in a message box and, once the
// operator has dismissed it, ends the program with exit status 1.
[[noreturn]] void ReportRunTimeError(const engine::RunTimeError& error, QWidget* parent);

}  // namespace zav::app
