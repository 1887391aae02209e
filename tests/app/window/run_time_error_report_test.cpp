#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/window/run_time_error_report.h"
#include "engine/run_time_error.h"
#include "frames/frame_holders.h"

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

struct ShortageCase {
  const char* name;
  frames::InjectedFault fault;
  const char* said;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShortageCase& c, std::ostream* os) { *os << c.name; }

const ShortageCase ShortageCases[] = {
    {"no_memory_for_the_pictures", frames::InjectedFault::NoBlock,
     "Run-time error '7': Out of memory: no memory for the frame pictures"},
    {"no_decoding_thread", frames::InjectedFault::NoThread,
     "Run-time error '7': Out of memory: no thread to decode the frame pictures"},
    {"no_decoder", frames::InjectedFault::NoDecoder,
     "Run-time error '7': Out of memory: no JPEG decoder"},
};

// A system out of memory while the holders are made and the first picture
// is taken, as the program does both, ends in the one report.
class ShortageReport : public testing::TestWithParam<ShortageCase> {};

TEST_P(ShortageReport, IsReportedAsOutOfMemory) {
  EXPECT_EXIT(
      {
        const BoxAnswerer answerer;
        ReportingRunTimeErrors(nullptr, [fault = GetParam().fault] {
          const frames::FrameHolders holders(frames::BuiltinPictureFiles(),
                                             frames::SingleDensity,
                                             frames::RestOfPictures::WhenAsked, fault);
          (void)holders.Image(1);
        });
      },
      testing::ExitedWithCode(1), std::string("box said: ") + GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Holders, ShortageReport, testing::ValuesIn(ShortageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
