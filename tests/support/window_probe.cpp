#include "tests/support/window_probe.h"

#include <QPainter>

#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

#include "frames/picture_format.h"
#include "layout/window_layout.h"
#include "tests/support/program_under_test.h"
#include "tests/support/suite_priority.h"
#include "tests/support/wait_until.h"

namespace zav::e2e {
namespace {

// Whether `client` shows `frame` at the inner corner, but for `hole`.
bool ShowsFrame(const QImage& client, const QImage& frame, const QRect& hole) {
  const auto bytes = [](int pixels) {
    return static_cast<std::size_t>(pixels) * frames::PictureBytesPerPixel;
  };
  const QRect inner(layout::InnerLeft, layout::InnerTop, frame.width(), frame.height());
  const QRect skipped = hole.intersected(inner).translated(-inner.topLeft());
  for (int row = 0; row < frame.height(); ++row) {
    const uchar* shown = client.constScanLine(inner.top() + row) + bytes(inner.left());
    const uchar* drawn = frame.constScanLine(row);
    const bool split = row >= skipped.top() && row <= skipped.bottom();
    const int before = split ? skipped.left() : frame.width();
    const int after = split ? skipped.right() + 1 : frame.width();
    if (std::memcmp(shown, drawn, bytes(before)) != 0 ||
        std::memcmp(shown + bytes(after), drawn + bytes(after), bytes(frame.width() - after)) !=
            0) {
      return false;
    }
  }
  return true;
}

}  // namespace

WindowProbe::WindowProbe() : WindowProbe(ProgramUnderTest()) {}

WindowProbe::WindowProbe(std::string program) : programPath_(std::move(program)) {}

const frames::FrameHolders& WindowProbe::Frames() {
  static const frames::FrameHolders holders = frames::FrameHolders::Builtin();
  return holders;
}

void WindowProbe::Start(const std::vector<std::string>& environment, bool waitForFrame,
                        const std::vector<std::string>& arguments) {
  std::vector<std::string> variables = environment;
  for (std::string& variable : SessionEnvironment()) {
    variables.push_back(std::move(variable));
  }
  std::vector<std::string> command{programPath_};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ParkPointer();
  program_ = std::make_unique<ChildProcess>(command, variables);
  GiveTheSuitesNiceness(program_->Pid());
  WaitForWindow();
  // The first frame shows while the frames load; the loop shows the next.
  // Input before that is undone by the start values the loop sets.
  if (waitForFrame && !WaitUntil([this] { return FrameShown() > 0; }, 10s)) {
    throw std::runtime_error("no frame after the first on screen");
  }
  framesSeen_ = waitForFrame;
}

QRect WindowProbe::ClientGeometry() const {
  // The window neither moves nor resizes once it shows a frame, so one
  // look serves every later grab.
  if (!clientGeometry_.isValid() || !framesSeen_) {
    clientGeometry_ = LookUpClientGeometry();
  }
  return clientGeometry_;
}

int WindowProbe::FrameShown() const { return FrameIn(GrabClient(), PointerImageArea()); }

int WindowProbe::FrameIn(const QImage& client, const QRect& hole) {
  if (client.width() < layout::InnerLeft + frames::PictureWidth ||
      client.height() < layout::InnerTop + frames::PictureHeight) {
    return -1;
  }
  for (int number = 1; number <= 18; ++number) {
    if (ShowsFrame(client, Frames().Image(number), hole)) {
      return number - 1;
    }
  }
  return -1;
}

int WindowProbe::WaitForChange(int frame, std::chrono::milliseconds timeout) const {
  int now = -1;
  WaitUntil(
      [&] {
        now = FrameShown();
        return now >= 0 && now != frame;
      },
      timeout);
  return now != frame ? now : -1;
}

int WindowProbe::WaitForHold(std::chrono::milliseconds calm,
                             std::chrono::milliseconds timeout) const {
  return WaitForSteady<int>([this] { return FrameShown(); }, calm, timeout).value_or(-1);
}

QImage WindowProbe::WaitForSteadyPicture(std::chrono::milliseconds calm,
                                         std::chrono::milliseconds timeout) const {
  // The pointer's image is left out: where it lies over the picture, the
  // compositor need not draw it the same in every grab.
  const auto grab = [this] {
    QImage client = GrabClient();
    QPainter(&client).fillRect(PointerImageArea(), Qt::black);
    return client;
  };
  return WaitForSteady<QImage>(grab, calm, timeout).value_or(QImage());
}

}  // namespace zav::e2e
