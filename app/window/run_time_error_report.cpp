#include "app/window/run_time_error_report.h"

#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

#include "engine/run_time_error.h"

namespace zav::app {

void ReportRunTimeError(const engine::RunTimeError& error, QWidget* parent) {
  const QString text = QStringLiteral("Run-time error '%1':\n\n%2")
                           .arg(error.Number())
                           .arg(QString::fromStdString(error.what()));
  std::fprintf(stderr, "zav: %s\n", qPrintable(text.simplified()));
  QMessageBox::critical(parent, QStringLiteral("zav"), text);
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace zav::app
