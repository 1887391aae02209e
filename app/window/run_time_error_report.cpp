#include "app/window/run_time_error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "engine/run_time_error.h"

namespace zav::app {
namespace {

QString Description(int number) {
  switch (number) {
    case engine::ErrOverflow:
      //: A run-time error's description: a number too large for what it sets.
      return QCoreApplication::translate("RunTimeError", "Overflow");
    case engine::ErrOutOfMemory:
      //: A run-time error's description: memory or a thread could not be had.
      return QCoreApplication::translate("RunTimeError", "Out of memory");
    case engine::ErrSubscriptOutOfRange:
      //: A run-time error's description: an index outside a table.
      return QCoreApplication::translate("RunTimeError", "Subscript out of range");
    case engine::ErrInvalidPicture:
      //: A run-time error's description: one of the built-in pictures does not decode.
      return QCoreApplication::translate("RunTimeError", "Invalid picture");
    default:
      return {};
  }
}

}  // namespace

QString RunTimeErrorText(const engine::RunTimeError& error) {
  QString description = Description(error.Number());
  if (!error.Detail().empty()) {
    //: A run-time error's description (%1), then the cause in detail (%2),
    //: which stays in English.
    description = QCoreApplication::translate("RunTimeError", "%1: %2")
                      .arg(description, QString::fromStdString(error.Detail()));
  }
  //: The run-time error message box's text: %1 is the error's number, a code
  //: that is the same in every language; %2 its description.
  return QCoreApplication::translate("RunTimeError", "Run-time error '%1':\n\n%2")
      .arg(QString::number(error.Number()), description);
}

void ReportRunTimeError(const engine::RunTimeError& error, QWidget* parent) {
  const QString text = RunTimeErrorText(error);
  std::fprintf(stderr, "zav: %s\n", qPrintable(text.simplified()));
  QMessageBox::critical(parent, QStringLiteral("zav"), text);
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace zav::app
