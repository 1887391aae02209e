// The window as assistive technology reads it, through the interfaces Qt
// hands to the desktop's accessibility bus.

#include <QAccessible>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

#include "app/accessibility/accessible_interfaces.h"
#include "app/window/zav_window.h"
#include "layout/window_layout.h"
#include "translations/translators.h"

namespace zav::app {
namespace {

class AccessibleWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { InstallAccessibleInterfaces(); }

  // Never shown, so never activated: the handlers write the state and
  // nothing moves it.
  ZAV window{frames::FrameHolders::Builtin()};
  QAccessibleInterface* windowFace = QAccessible::queryAccessibleInterface(&window);
  QAccessibleInterface* areaFace = QAccessible::queryAccessibleInterface(&window.Picture1());
};

TEST_F(AccessibleWindowTest, WindowIsAFrameNamedByItsCaptionHoldingTheAnimation) {
  ASSERT_NE(windowFace, nullptr);
  ASSERT_NE(areaFace, nullptr);
  EXPECT_EQ(windowFace->role(), QAccessible::Window);
  EXPECT_EQ(windowFace->text(QAccessible::Name), QString::fromLatin1(layout::Caption));
  ASSERT_EQ(windowFace->childCount(), 1);
  EXPECT_EQ(windowFace->child(0), areaFace);
  EXPECT_EQ(areaFace->parent(), windowFace);
  EXPECT_EQ(areaFace->role(), QAccessible::Animation);
  EXPECT_EQ(areaFace->text(QAccessible::Name), "Opposed-piston engine cut-away");
}

// The caption's "Use: ./,+* mouse ... ESC to Quit" in words, for a screen
// reader to speak as the window gets the focus.
TEST_F(AccessibleWindowTest, WindowDescriptionTellsHowToUseIt) {
  ASSERT_NE(windowFace, nullptr);
  EXPECT_EQ(windowFace->text(QAccessible::Description),
            "Period, asterisk or space: stop, then step forward; slash: stop, then step back; "
            "plus or comma: run forward; minus: run backward; pointer over the picture: the "
            "nearer its top-left corner, the faster; click: hand mode on or off, in which moving "
            "the pointer down steps forward and up steps back; Escape or double-click: quit.");
}

// Most of the picture area lies below the window: its place on screen for
// assistive technology is the part inside the window, the picture a person
// sees, not the whole 1004 x 768.
TEST_F(AccessibleWindowTest, AnimationCoversTheWindowsClientAreaNotTheHiddenRest) {
  ASSERT_NE(areaFace, nullptr);
  window.move(40, 30);
  EXPECT_EQ(areaFace->rect(),
            QRect(QPoint(40, 30), QSize(layout::ClientWidth, layout::ClientHeight)));
}

TEST_F(AccessibleWindowTest, DescriptionFollowsTheStateTheHandlersWrite) {
  ASSERT_NE(areaFace, nullptr);
  const auto description = [&] { return areaFace->text(QAccessible::Description); };
  EXPECT_EQ(description(), "Crank at 0 degrees, holding.");
  window.CharacterTyped('-');
  EXPECT_EQ(description(), "Crank at 0 degrees, running backward.");
  window.Clicked();
  EXPECT_EQ(description(), "Crank at 0 degrees, in hand mode.");
  window.Clicked();
  EXPECT_EQ(description(), "Crank at 0 degrees, running backward.");
}

struct TranslatedCase {
  const char* language;
  const char* name;
  const char* holding;   // at start, never shown
  const char* backward;  // after '-'
  const char* handMode;  // after a click
  const char* usage;     // the window's description
};

void PrintTo(const TranslatedCase& c, std::ostream* os) { *os << c.language; }

const TranslatedCase TranslatedCases[] = {
    {"de", "Gegenkolbenmotor im Schnitt", "Kurbelwinkel 0 Grad, angehalten.",
     "Kurbelwinkel 0 Grad, läuft rückwärts.", "Kurbelwinkel 0 Grad, im Handbetrieb.",
     "Punkt, Stern oder Leertaste: anhalten, dann schrittweise vorwärts; Schrägstrich: "
     "anhalten, dann schrittweise rückwärts; Plus oder Komma: vorwärts laufen; Minus: rückwärts "
     "laufen; Zeiger über dem Bild: je näher an seiner linken oberen Ecke, desto schneller; "
     "Klick: Handbetrieb ein oder aus, in dem eine Zeigerbewegung nach unten den Motor einen "
     "Schritt vorwärts dreht, nach oben einen zurück; Escape oder Doppelklick: beenden."},
    {"ja", "対向ピストンエンジンの断面図", "クランク角0度、停止中。", "クランク角0度、逆転。",
     "クランク角0度、手動モード。",
     "ピリオド、アスタリスク、スペース：停止してから1コマ進む。スラッシュ：停止してから1コマ戻"
     "る。プラスまたはカンマ：正転。マイナス：逆転。画像上のポインター：左上隅に近いほど速い。"
     "クリック：手動モードのオン・オフ。手動モードでは、ポインターを下へ動かすと1コマ進み、上"
     "へ動かすと1コマ戻る。Escapeまたはダブルクリック：終了。"},
};

class TranslatedWindowTest : public AccessibleWindowTest,
                             public testing::WithParamInterface<TranslatedCase> {};

// In another language the picture and the window's description speak it;
// the window keeps its caption.
TEST_P(TranslatedWindowTest, NamesAndDescribesThePictureInTheLanguage) {
  translations::Translators translators(QLocale(QString::fromLatin1(GetParam().language)));
  translators.Install();
  ASSERT_NE(areaFace, nullptr);
  EXPECT_EQ(windowFace->text(QAccessible::Name), QString::fromLatin1(layout::Caption));
  EXPECT_EQ(windowFace->text(QAccessible::Description).toStdString(), GetParam().usage);
  const auto text = [&](QAccessible::Text kind) { return areaFace->text(kind).toStdString(); };
  EXPECT_EQ(text(QAccessible::Name), GetParam().name);
  EXPECT_EQ(text(QAccessible::Description), GetParam().holding);
  window.CharacterTyped('-');
  EXPECT_EQ(text(QAccessible::Description), GetParam().backward);
  window.Clicked();
  EXPECT_EQ(text(QAccessible::Description), GetParam().handMode);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, testing::ValuesIn(TranslatedCases),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace zav::app
