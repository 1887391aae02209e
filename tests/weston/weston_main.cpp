// The test program gets its own headless weston, in which the program runs
// as a native Wayland client. The tests themselves need Qt for pictures
// only, so their own Qt draws off screen.

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/weston_session.h"
#include "weston_environment.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  zav::e2e::WestonSession session;
  zav::e2e::SetSession(session);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
