// Each test program gets its own Xvfb; the probe's Qt connection reads that
// server's screen.

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdlib>

#include "e2e_environment.h"
#include "tests/support/x_server.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  // Wide enough for the window at twice the size.
  zav::e2e::XServer server({2560, 1440});
  zav::e2e::SetServer(server);
  setenv("DISPLAY", server.Display().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
