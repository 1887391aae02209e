#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/window/run_time_error_report.h"
#include "engine/run_time_error.h"
#include "frames/frame_holders.h"
#include "translations/translators.h"

namespace zav::app {
namespace {

// Answers each message box as it shows, as the operator would dismiss it,
// after telling what it said and its buttons: set up before the box is
// asked for, so no test waits on a box.
class BoxAnswerer : public QObject {
 public:
  BoxAnswerer() { QApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box != nullptr && event->type() == QEvent::Show) {
      QStringList buttons;
      for (const QAbstractButton* button : box->buttons()) {
        buttons.append(button->text());
      }
      std::fprintf(stderr, "box said: %s / buttons: %s\n", qPrintable(box->text().simplified()),
                   qPrintable(buttons.join(", ")));
      QMetaObject::invokeMethod(box, &QMessageBox::accept, Qt::QueuedConnection);
    }
    return false;
  }
};

struct ReportCase {
  const char* name;
  const char* language;  // whose translations are installed; none when empty
  engine::RunTimeError error;
  const char* said;
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

const ReportCase ReportCases[] = {
    {"subscript_out_of_range", "", engine::SubscriptOutOfRange(),
     "box said: Run-time error '9': Subscript out of range / buttons: OK"},
    {"overflow", "", engine::Overflow(), "box said: Run-time error '6': Overflow / buttons: OK"},
    {"invalid_picture", "", engine::InvalidPicture("Not a JPEG file"),
     "box said: Run-time error '481': Invalid picture: Not a JPEG file / buttons: OK"},
    // The detail stays as the raising code gave it; the button is Qt's own
    // text, in Qt's translation.
    {"out_of_memory_in_german", "de", engine::OutOfMemory("no JPEG decoder"),
     "box said: Laufzeitfehler '7': Nicht genügend Speicher: no JPEG decoder / buttons: OK"},
    {"overflow_in_spanish", "es", engine::Overflow(),
     "box said: Se ha producido el error '6' en tiempo de ejecución: Desbordamiento / buttons: "
     "Aceptar"},
    {"subscript_out_of_range_in_simplified_chinese", "zh_CN", engine::SubscriptOutOfRange(),
     "box said: 运行时错误 '9'： 下标越界 / buttons: 确定"},
    // Not translated into Dutch: the program's English, and Qt's.
    {"overflow_in_an_untranslated_language", "nl", engine::Overflow(),
     "box said: Run-time error '6': Overflow / buttons: OK"},
};

class RunTimeErrorReport : public testing::TestWithParam<ReportCase> {};

TEST_P(RunTimeErrorReport, ShowsNumberAndDescriptionThenExitsWithStatusOne) {
  EXPECT_EXIT(
      {
        translations::Translators translators(QLocale(QString::fromLatin1(GetParam().language)));
        translators.Install();
        const BoxAnswerer answerer;
        ReportRunTimeError(GetParam().error, nullptr);
      },
      testing::ExitedWithCode(1), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(Errors, RunTimeErrorReport, testing::ValuesIn(ReportCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShortageCase {
  const char* name;
  frames::InjectedFault fault;
  const char* said;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShortageCase& c, std::ostream* os) { *os << c.name; }

const ShortageCase ShortageCases[] = {
    {"no_memory_for_the_pictures", frames::InjectedFault::NoBlock,
     "Run-time error '7': Out of memory: no memory for the frame pictures / buttons: OK"},
    {"no_decoding_thread", frames::InjectedFault::NoThread,
     "Run-time error '7': Out of memory: no thread to decode the frame pictures / buttons: OK"},
    {"no_decoder", frames::InjectedFault::NoDecoder,
     "Run-time error '7': Out of memory: no JPEG decoder / buttons: OK"},
};

// A system out of memory while the holders are made and the first picture
// is taken, as the program does both, ends in the one report.
class ShortageReport : public testing::TestWithParam<ShortageCase> {};

TEST_P(ShortageReport, IsReportedAsOutOfMemory) {
  EXPECT_EXIT(
      {
        const BoxAnswerer answerer;
        ReportingRunTimeErrors(nullptr, [fault = GetParam().fault] {
          const frames::FrameHolders holders(frames::BuiltinPictureFiles(), frames::SingleDensity,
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
