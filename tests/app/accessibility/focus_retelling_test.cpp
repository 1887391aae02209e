// The picture's focus told again when the accessibility bridge becomes
// active after the window had the focus, and only then.

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

#include "app/accessibility/focus_retelling.h"

namespace zav::app {
namespace {

std::vector<const QObject*>& FocusEvents() {
  static std::vector<const QObject*> events;
  return events;
}

// Qt hands no event on while no bridge is active, as in these tests; the
// tests record what would be told instead.
void RecordFocus(QWidget& area) { FocusEvents().push_back(&area); }

bool WaitForActive(const QWidget& window) {
  QElapsedTimer waited;
  waited.start();
  while (!window.isActiveWindow() && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return window.isActiveWindow();
}

class FocusRetellingTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    area.setFocusPolicy(Qt::StrongFocus);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(WaitForActive(window));
    FocusEvents().clear();
  }
  void TearDown() override { QAccessible::setActive(false); }

  QWidget window;
  QWidget area{&window};
};

TEST_F(FocusRetellingTest, FocusHeldWhenTheBridgeBecomesActiveIsToldOnceAfterThePass) {
  area.setFocus();
  ASSERT_TRUE(area.hasFocus());
  FocusRetelling retelling(area, RecordFocus);
  FocusEvents().clear();
  QAccessible::setActive(true);
  EXPECT_TRUE(FocusEvents().empty()) << "told before the pass, while the bridge sets itself up";
  retelling.PassShown();
  ASSERT_EQ(FocusEvents().size(), 1U);
  EXPECT_EQ(FocusEvents().front(), &area);
  retelling.PassShown();
  EXPECT_EQ(FocusEvents().size(), 1U) << "told more than once";
}

TEST_F(FocusRetellingTest, NothingIsToldWhereNoFocusWasMissed) {
  struct Case {
    const char* what;
    bool focusBefore;
    bool active;
  };
  for (const Case& row : {Case{"the focus comes later, and Qt tells it", false, true},
                          Case{"the bridge goes away", true, false}}) {
    SCOPED_TRACE(row.what);
    if (row.focusBefore) {
      area.setFocus();
    } else {
      area.clearFocus();
    }
    FocusRetelling retelling(area, RecordFocus);
    QAccessible::setActive(row.active);
    FocusEvents().clear();
    retelling.PassShown();
    EXPECT_TRUE(FocusEvents().empty());
  }
}

TEST_F(FocusRetellingTest, FocusLostBeforeThePassIsNotTold) {
  area.setFocus();
  FocusRetelling retelling(area, RecordFocus);
  QAccessible::setActive(true);
  area.clearFocus();
  FocusEvents().clear();
  retelling.PassShown();
  EXPECT_TRUE(FocusEvents().empty());
}

}  // namespace
}  // namespace zav::app
