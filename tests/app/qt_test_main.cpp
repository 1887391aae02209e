// Runs widget tests headless unless a Qt platform is chosen, at 96 dpi, so
// that one binary runs the same on a bare machine and under X.

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Qt runs threads of its own; a death test must start afresh, not fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("QT_FONT_DPI", "96", 1);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
