// The one main of the end-to-end test programs: each runs its cases on a
// session of its own (e2e_environment.h), started once for all of them.

#include <QGuiApplication>

#include <gtest/gtest.h>

#include "e2e_environment.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) {
    return RUN_ALL_TESTS();
  }
  const zav::e2e::TestSession session(zav::e2e::SessionKindOf(argc, argv));
  QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
