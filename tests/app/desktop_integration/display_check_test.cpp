#include "app/desktop_integration/display_check.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdlib>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zav::app {
namespace {

// What reached the handler that was there before the guard.
std::mutex shownLock;
std::vector<std::string> shown;

void Show(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  const std::lock_guard lock(shownLock);
  shown.push_back(message.toStdString());
}

// A message the start failure is read from is kept for the one line; any
// other is shown at once, as Qt shows it, and not lost if the start
// succeeds.
TEST(StartGuard, ShowsWhatTellsNoFailureAtOnce) {
  qInstallMessageHandler(Show);
  GuardDisplayConnection([] {});
  qWarning("could not connect to display :99");
  qWarning("QStandardPaths: wrong permissions on runtime directory");
  EndDisplayGuard();
  qInstallMessageHandler(nullptr);
  EXPECT_EQ(shown,
            std::vector<std::string>{"QStandardPaths: wrong permissions on runtime directory"});
}

constexpr int Threads = 4;
constexpr int MessagesEach = 5000;

// Qt's threads speak while the main thread starts Qt: the program reads
// their messages and ends with its one line, as when one thread speaks.
TEST(StartGuardDeathTest, ReadsTheMessagesOfManyThreadsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("DISPLAY", ":99", 1);
        GuardDisplayConnection([] {});
        std::latch start(Threads);
        std::vector<std::thread> threads;
        for (int t = 0; t < Threads; ++t) {
          threads.emplace_back([&start] {
            start.arrive_and_wait();
            for (int i = 0; i < MessagesEach; ++i) {
              qWarning("could not connect to display :99");
            }
          });
        }
        for (std::thread& thread : threads) {
          thread.join();
        }
        qWarning("Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.");
        qFatal(
            "This application failed to start because no Qt platform plugin could be "
            "initialized.");
      },
      testing::ExitedWithCode(1), "^zav: cannot open the X11 display \":99\"\n$");
}

}  // namespace
}  // namespace zav::app
