#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

#include "app/window/run_time_error_report.h"
#include "engine/run_time_error.h"

namespace zav::app {
namespace {

// Dismisses the box as the operator would, after telling what it said.
void DismissTheBoxWhenItShows() {
  QTimer::singleShot(20, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      DismissTheBoxWhenItShows();
      return;
    }
    std::fprintf(stderr, "box said: %s\n", qPrintable(box->text().simplified()));
    box->accept();
  });
}

TEST(RunTimeErrorReport, ShowsNumberAndDescriptionThenExitsWithStatusOne) {
  EXPECT_EXIT(
      {
        DismissTheBoxWhenItShows();
        ReportRunTimeError(engine::RunTimeError(9, "Subscript out of range"), nullptr);
      },
      testing::ExitedWithCode(1), "box said: Run-time error '9': Subscript out of range");
}

}  // namespace
}  // namespace zav::app
