#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdio>

#include "app/run_time_error_report.h"
#include "engine/run_time_error.h"

namespace zav::app {
namespace {

// Answers each message box as it shows, as the operator would dismiss it,
// after telling what it said: set up before the box is asked for, so no
// test waits on a box.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() { QApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
      std::fprintf(stderr, "box said: %s\n", qPrintable(box->text().simplified()));
      QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
    }
    return false;
  }
};

TEST(RunTimeErrorReport, ShowsNumberAndDescriptionThenExitsWithStatusOne) {
  EXPECT_EXIT(
      {
        const BoxAnswerer answerer;
        ReportRunTimeError(engine::RunTimeError(9, "Subscript out of range"), nullptr);
      },
      testing::ExitedWithCode(1), "box said: Run-time error '9': Subscript out of range");
}

}  // namespace
}  // namespace zav::app
