#include <QApplication>

#include <cstdlib>

#include "app/display_check.h"
#include "app/run_time_error_report.h"
#include "app/zav_window.h"
#include "engine/run_time_error.h"
#include "frames/frame_holders.h"

int main(int argc, char** argv) {
  zav::app::GuardDisplayConnection();
  QApplication application(argc, argv);
  zav::app::EndDisplayGuard();
  try {
    zav::app::ZAV window(zav::frames::FrameHolders::Builtin());
    window.ShowCentred();
    return QApplication::exec();
  } catch (const zav::engine::RunTimeError& error) {
    zav::app::ReportRunTimeError(error, nullptr);
  }
}
