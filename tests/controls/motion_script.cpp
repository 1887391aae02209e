#include "motion_script.h"

#include <sstream>
#include <stdexcept>

#include "controls/key_press.h"
#include "controls/pointer.h"
#include "engine/loop_pass.h"
#include "fake_window_end.h"

namespace zav::controls {
namespace {

std::int16_t KeyCode(const std::string& key) {
  if (key == "space") {
    return ' ';
  }
  if (key.size() == 1) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(key[0]));
  }
  return static_cast<std::int16_t>(std::stoi(key));
}

}  // namespace

MotionScript::MotionScript(int frame) {
  state.FramePos = frame;
  engine::SetStartValues(state);
}

MotionScript& MotionScript::Loading(const std::string& events) {
  state = engine::MotionState{};
  if (Handle(events)) {
    engine::SetStartValues(state);
  }
  return *this;
}

bool MotionScript::Handle(const std::string& events) {
  FakeWindowEnd window;
  std::istringstream tokens(events);
  std::string token;
  try {
    while (tokens >> token) {
      if (token.rfind("key:", 0) == 0) {
        Picture1_KeyPress(state, window, KeyCode(token.substr(4)));
      } else if (token.rfind("move:", 0) == 0) {
        const std::size_t comma = token.find(',');
        Picture1_MouseMove(state, 0, 0, std::stof(token.substr(5, comma - 5)),
                           std::stof(token.substr(comma + 1)));
      } else if (token == "click") {
        Picture1_Click(state);
      } else if (token == "dblclick") {
        Picture1_DblClick(window);
      } else {
        throw std::invalid_argument("unknown event " + token);
      }
    }
  } catch (const ProgramEnded&) {
    ended_ = true;
    return false;
  }
  return true;
}

std::string MotionScript::Play(const std::vector<std::string>& pauses, int passes) {
  std::string shown;
  if (ended_) {
    return "END";
  }
  for (int i = 0; i < passes; ++i) {
    if (i < static_cast<int>(pauses.size()) && !Handle(pauses[static_cast<std::size_t>(i)])) {
      return shown + "END";
    }
    engine::MoveFrame(state);
    shown += std::to_string(state.FramePos) + (i + 1 < passes ? " " : "");
  }
  return shown;
}

}  // namespace zav::controls
