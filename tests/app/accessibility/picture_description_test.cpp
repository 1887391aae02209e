#include "app/accessibility/picture_description.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

#include "engine/command.h"
#include "translations/translators.h"

namespace zav::app {
namespace {

struct DescriptionCase {
  const char* name;
  const char* language;  // whose translations are installed; none when empty
  int frame, command, reverseRun, forwardRun, handMode;
  const char* expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }

using namespace engine;

const DescriptionCase DescriptionCases[] = {
    {"start_up_run_at_frame_1", "", 1, CmdRun, 0, 0, 0, "Crank at 20 degrees, running forward."},
    {"reverse_run_at_frame_0", "", 0, CmdRun, 1, 0, 0, "Crank at 0 degrees, running backward."},
    {"holding_at_frame_9", "", 9, CmdHold, 0, 0, 0, "Crank at 180 degrees, holding."},
    {"holding_at_frame_17", "", 17, CmdHold, 0, 0, 0, "Crank at 340 degrees, holding."},
    {"hand_mode_at_frame_4", "", 4, CmdStepForward, 0, 0, 1, "Crank at 80 degrees, in hand mode."},
    // A step key just typed during a run: the crank holds on the frame on
    // display, whose angle is told.
    {"step_pending_during_forward_run", "", 6, CmdStepBack, 0, 1, 0,
     "Crank at 120 degrees, holding."},
    {"run_key_pending_while_holding", "", 6, CmdRunReverse, 0, 0, 0,
     "Crank at 120 degrees, running backward."},
    // Each motion in German, and a sentence of each language, with the
    // plural forms that agree with the angle.
    {"german_forward", "de", 1, CmdRun, 0, 0, 0, "Kurbelwinkel 20 Grad, läuft vorwärts."},
    {"german_backward", "de", 0, CmdRun, 1, 0, 0, "Kurbelwinkel 0 Grad, läuft rückwärts."},
    {"german_holding", "de", 6, CmdHold, 0, 0, 0, "Kurbelwinkel 120 Grad, angehalten."},
    {"german_hand_mode", "de", 4, CmdStepForward, 0, 0, 1, "Kurbelwinkel 80 Grad, im Handbetrieb."},
    {"french_singular_at_0", "fr", 0, CmdHold, 0, 0, 0, "Manivelle à 0 degré, à l'arrêt."},
    {"french_plural", "fr", 6, CmdRun, 0, 0, 0, "Manivelle à 120 degrés, marche avant."},
    {"spanish", "es", 6, CmdRun, 1, 0, 0, "Manivela a 120 grados, marcha atrás."},
    {"brazilian_portuguese", "pt_BR", 6, CmdHold, 0, 0, 0, "Manivela em 120 graus, parada."},
    {"italian", "it", 6, CmdStepForward, 0, 0, 1, "Manovella a 120 gradi, in modalità manuale."},
    {"polish", "pl", 6, CmdRun, 0, 0, 0, "Kąt obrotu wału korbowego 120 stopni, ruch do przodu."},
    {"russian", "ru", 6, CmdHold, 0, 0, 0,
     "Угол поворота коленчатого вала 120 градусов, двигатель стоит."},
    {"simplified_chinese", "zh_CN", 6, CmdRun, 0, 0, 0, "曲轴转角120度，正转。"},
    {"japanese", "ja", 6, CmdRun, 1, 0, 0, "クランク角120度、逆転。"},
};

class PictureDescriptionTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(PictureDescriptionTest, TellsTheAngleOnDisplayAndTheMotion) {
  const DescriptionCase& c = GetParam();
  translations::Translators translators(QLocale(QString::fromLatin1(c.language)));
  translators.Install();
  const MotionState state{.FramePos = c.frame,
                          .Command = c.command,
                          .ReverseRun = c.reverseRun,
                          .ForwardRun = c.forwardRun,
                          .HandMode = c.handMode};
  EXPECT_EQ(PictureDescription(state).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(States, PictureDescriptionTest, testing::ValuesIn(DescriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zav::app
