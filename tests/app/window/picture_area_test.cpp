#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/picture_area.h"

namespace zav::app {
namespace {

class RecordingInput : public PictureInput {
 public:
  void CharacterTyped(int code) override { log += "key" + std::to_string(code) + " "; }
  void PointerMoved(int column, int row) override {
    log += "move" + std::to_string(column) + "," + std::to_string(row) + " ";
  }
  void Clicked() override { log += "click "; }
  void DoubleClicked() override { log += "dblclick "; }
  std::string log;
};

class PictureAreaTest : public testing::Test {
 protected:
  PictureAreaTest() : area(nullptr, input) {}

  void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&area, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&area, &release);
  }
  void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, area.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&area, &event);
  }
  void Move(QPointF at, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
  }
  void Enter(QPointF at) {
    QEnterEvent event(at, at, area.mapToGlobal(at));
    QApplication::sendEvent(&area, &event);
  }
  void Leave() {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&area, &event);
  }
  // Shows the area and handles its first exposure; only then do repaints
  // reach it.
  void ShowArea() {
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area)) << "the area was never exposed";
    QCoreApplication::processEvents();
  }

  RecordingInput input;
  PictureArea area;
};

struct KeyCase {
  const char* name;
  Qt::Key key;
  const char16_t* text;
  const char* log;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase KeyCases[] = {
    {"minus", Qt::Key_Minus, u"-", "key45 "},
    {"plus_on_the_keypad", Qt::Key_Plus, u"+", "key43 "},
    {"space", Qt::Key_Space, u" ", "key32 "},
    {"escape_text", Qt::Key_Escape, u"\x1b", "key27 "},
    {"escape_without_text", Qt::Key_Escape, u"", "key27 "},
    {"control_bracket_makes_escape", Qt::Key_BracketLeft, u"\x1b", "key27 "},
    {"arrow_has_no_character", Qt::Key_Left, u"", ""},
    {"shift_alone_has_no_character", Qt::Key_Shift, u"", ""},
    {"latin1_letter", Qt::Key_Eacute, u"\u00e9", "key233 "},
    {"beyond_8_bit_comes_as_question_mark", Qt::Key_unknown, u"\u20ac", "key63 "},
    {"composed_text_gives_each_character", Qt::Key_unknown, u"-/", "key45 key47 "},
};

class PictureAreaKeys : public PictureAreaTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PictureAreaKeys, ReportsTheTypedCharacterCodes) {
  Key(GetParam().key, QString::fromUtf16(GetParam().text));
  EXPECT_EQ(input.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Keys, PictureAreaKeys, testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureAreaTest, MovesOverTheEdgeAreNotReported) {
  for (const QPointF at : {QPointF(0, 100), QPointF(1.9, 100), QPointF(500, 1), QPointF(1002, 50),
                           QPointF(500, 766)}) {
    Move(at);
  }
  EXPECT_EQ(input.log, "");
  Move({2, 2});
  Move({1001.7, 372.2});
  EXPECT_EQ(input.log, "move2,2 move1001,372 ");
}

// The pointer coming in from outside. Wayland reports where it comes in
// with the entry alone; X11 reports a move at the same place after it. The
// first place inside the inner area is reported once either way.
struct PointerStep {
  enum Kind { Enter, Move, Leave, Press };
  Kind kind;
  QPointF at;
};

struct EntryCase {
  const char* name;
  std::vector<PointerStep> steps;
  const char* log;
};
void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

const EntryCase EntryCases[] = {
    {"entry_alone_as_on_wayland", {{PointerStep::Enter, {50, 60}}}, "move50,60 "},
    {"entry_and_a_move_there_as_on_x11",
     {{PointerStep::Enter, {50, 60}}, {PointerStep::Move, {50, 60}}},
     "move50,60 "},
    {"a_move_in_the_same_pixel_is_the_same_place",
     {{PointerStep::Enter, {50.2, 60.7}}, {PointerStep::Move, {50.9, 60.1}}},
     "move50,60 "},
    {"a_move_elsewhere_after_the_entry",
     {{PointerStep::Enter, {50, 60}}, {PointerStep::Move, {50, 61}}},
     "move50,60 move50,61 "},
    {"back_to_the_entry_place_later",
     {{PointerStep::Enter, {50, 60}}, {PointerStep::Move, {51, 60}}, {PointerStep::Move, {50, 60}}},
     "move50,60 move51,60 move50,60 "},
    {"entering_again_at_the_same_place",
     {{PointerStep::Enter, {50, 60}}, {PointerStep::Leave, {}}, {PointerStep::Enter, {50, 60}}},
     "move50,60 move50,60 "},
    {"entry_over_the_edge_reports_nothing",
     {{PointerStep::Enter, {1, 60}}, {PointerStep::Move, {1, 60}}},
     ""},
    {"first_place_inside_after_an_entry_over_the_edge",
     {{PointerStep::Enter, {1, 60}}, {PointerStep::Move, {2, 60}}},
     "move2,60 "},
    {"entry_outside_while_a_button_pressed_inside_is_held",
     {{PointerStep::Press, {10, 10}},
      {PointerStep::Enter, {-30, 5}},
      {PointerStep::Move, {-30, 5}}},
     "move-30,5 "},
};

class PictureAreaEntry : public PictureAreaTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(PictureAreaEntry, ReportsTheFirstPlaceInsideOnce) {
  for (const PointerStep& step : GetParam().steps) {
    switch (step.kind) {
      case PointerStep::Enter:
        Enter(step.at);
        break;
      case PointerStep::Move:
        Move(step.at);
        break;
      case PointerStep::Leave:
        Leave();
        break;
      case PointerStep::Press:
        Mouse(QEvent::MouseButtonPress, step.at, Qt::LeftButton, Qt::LeftButton);
        break;
    }
  }
  EXPECT_EQ(input.log, GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(Entries, PictureAreaEntry, testing::ValuesIn(EntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureAreaTest, MovesOutsideAreReportedWhileAButtonPressedInsideIsHeld) {
  Mouse(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
  Move({-30, 5}, Qt::RightButton);
  Move({1, 400}, Qt::RightButton);
  Mouse(QEvent::MouseButtonRelease, {1, 400}, Qt::RightButton, Qt::NoButton);
  Move({-30, 5});
  EXPECT_EQ(input.log, "move-30,5 move1,400 ");
}

TEST_F(PictureAreaTest, AButtonPressedOnTheEdgeReportsNothingOutside) {
  Mouse(QEvent::MouseButtonPress, {1, 10}, Qt::LeftButton, Qt::LeftButton);
  Move({-30, 5}, Qt::LeftButton);
  Move({5, 5}, Qt::LeftButton);
  EXPECT_EQ(input.log, "move5,5 ");
}

TEST_F(PictureAreaTest, DoubleClickComesAfterTheClickOfItsFirstPress) {
  Mouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
  Mouse(QEvent::MouseButtonDblClick, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {50, 50}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(input.log, "click dblclick ");
}

TEST_F(PictureAreaTest, AClickIsAPressAndReleaseOnTheArea) {
  Mouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {50, -40}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(input.log, "") << "released away from the area";
  Mouse(QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(input.log, "click ") << "released on the edge";
}

// In its window the area's lower rows lie outside the client area: a
// release there is below the window.
TEST(PictureAreaInItsWindow, AClickIsAPressAndReleaseOnItsVisiblePart) {
  QWidget window;
  window.setFixedSize(1004, 373);
  RecordingInput input;
  auto* area = new PictureArea(&window, input);
  const auto mouse = [area](QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent event(type, at, area->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(area, &event);
  };
  for (const QPointF release : {QPointF(500, 372.5), QPointF(500, 373), QPointF(500, 473),
                                QPointF(500, 767.5), QPointF(1003.5, 372.5)}) {
    mouse(QEvent::MouseButtonPress, {500, 100}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, release, Qt::NoButton);
    input.log += "| ";
  }
  EXPECT_EQ(input.log, "click | | | | click | ");
}

// Through the window system, as the operator's pointer comes: a move with
// no button held is reported, and a click takes the keys from a widget
// that had them.
TEST(PictureAreaInItsWindow, TakesTheKeysOnAClickAndReportsMovesWithNoButtonHeld) {
  QWidget window;
  window.setFixedSize(1004, 373);
  auto* other = new QWidget(&window);
  other->setFocusPolicy(Qt::StrongFocus);
  RecordingInput input;
  auto* area = new PictureArea(&window, input);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  other->setFocus();
  ASSERT_FALSE(area->hasFocus());
  input.log.clear();  // where the pointer stood as the window showed
  // A move through the window system arrives when the server sends it: each
  // is waited for, so that the click and the key come after it, as the
  // operator's would.
  const auto moveTo = [&](QPoint at, const std::string& logged) {
    QTest::mouseMove(area, at);
    EXPECT_TRUE(QTest::qWaitFor([&] { return input.log == logged; }, 2000)) << input.log;
  };
  moveTo({50, 60}, "move50,60 ");  // comes in
  moveTo({70, 80}, "move50,60 move70,80 ");
  QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, {70, 80});
  EXPECT_TRUE(area->hasFocus());
  QTest::keyClick(window.windowHandle(), Qt::Key_Period);
  EXPECT_EQ(input.log, "move50,60 move70,80 click key46 ");
}

// The regions the area paints, in order.
class PaintRecorder : public QObject {
 public:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (const auto* paint = dynamic_cast<const QPaintEvent*>(event)) {
      regions.push_back(paint->region());
    }
    return false;
  }
  std::vector<QRegion> regions;
};

QImage Picture(QColor background, QRect mark = {}) {
  QImage picture(1000, 370, QImage::Format_RGB32);
  picture.fill(background);
  QPainter(&picture).fillRect(mark, Qt::red);
  return picture;
}

TEST_F(PictureAreaTest, ANewPictureRepaintsOnlyThePartWherePicturesDiffer) {
  ShowArea();
  PaintRecorder paints;
  area.installEventFilter(&paints);
  const QRect part(100, 50, 20, 10);
  area.SetChangingPart(part);
  area.SetPicture(Picture(Qt::gray));
  area.SetPicture(Picture(Qt::gray, part));
  ASSERT_EQ(paints.regions.size(), 2U);
  EXPECT_EQ(paints.regions[0], QRegion(area.contentsRect()))
      << "the first picture is painted whole";
  EXPECT_EQ(paints.regions[1], QRegion(101, 51, 22, 12)) << "the part and one pixel around it";

  area.SetChangingPart(QRect(0, 0, 1000, 370));
  area.SetPicture(Picture(Qt::darkGray));
  ASSERT_EQ(paints.regions.size(), 3U);
  EXPECT_EQ(paints.regions[2], QRegion(2, 2, 1000, 371)) << "the edge is never repainted";
}

TEST_F(PictureAreaTest, WithoutAChangingPartEveryPictureIsPaintedWhole) {
  ShowArea();
  PaintRecorder paints;
  area.installEventFilter(&paints);
  area.SetPicture(Picture(Qt::gray));
  area.SetPicture(Picture(Qt::darkGray));
  ASSERT_EQ(paints.regions.size(), 2U);
  EXPECT_EQ(paints.regions[1], QRegion(area.contentsRect()));
  EXPECT_EQ(area.grab().toImage().copy(2, 2, 1000, 370), Picture(Qt::darkGray));
}

TEST_F(PictureAreaTest, ThePictureAlreadyShownIsNotPaintedAgain) {
  ShowArea();
  PaintRecorder paints;
  area.installEventFilter(&paints);
  const QImage held = Picture(Qt::gray);
  area.SetPicture(held);
  area.SetPicture(held);
  area.SetPicture(QImage(held));
  EXPECT_EQ(paints.regions.size(), 1U) << "a shared copy is the picture on display";
  area.SetPicture(held.copy());
  EXPECT_EQ(paints.regions.size(), 2U) << "a picture of its own is painted, even if equal";
  area.repaint();
  EXPECT_EQ(paints.regions.size(), 3U) << "an exposure still paints the area";
}

// Nothing shows through from beneath: the edge, the picture and the
// background below it are all painted by the area itself.
TEST_F(PictureAreaTest, PaintsEveryPixelOfTheArea) {
  EXPECT_TRUE(area.testAttribute(Qt::WA_OpaquePaintEvent));
  area.SetPicture(Picture(Qt::gray));
  QImage shown(area.size(), QImage::Format_RGB32);
  shown.fill(Qt::magenta);
  area.render(&shown, {}, {}, QWidget::RenderFlags());
  EXPECT_EQ(shown.pixel(1, 1), area.palette().color(QPalette::Dark).rgb()) << "sunken edge";
  EXPECT_EQ(shown.pixel(500, 100), QColor(Qt::gray).rgb()) << "picture";
  EXPECT_EQ(shown.pixel(500, 372), area.palette().color(QPalette::Window).rgb()) << "below it";
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      ASSERT_NE(shown.pixel(x, y), QColor(Qt::magenta).rgb()) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace zav::app
