#include "tests/support/motion_script.h"

#include <sstream>
#include <stdexcept>

#include "controls/key_press.h"
#include "controls/pointer.h"
#include "engine/loop_pass.h"
#include "engine/pause.h"
#include "tests/support/fake_window_end.h"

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

std::string Joined(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    joined += (joined.empty() ? "" : " ") + word;
  }
  return joined;
}

}  // namespace

MotionScript::MotionScript(int frame) {
  state.FramePos = frame;
  engine::SetStartValues(state);
}

MotionScript& MotionScript::Loading(const std::string& events) {
  state = engine::MotionState{};
  try {
    Handle(events);
    engine::SetStartValues(state);
  } catch (const ProgramEnded&) {
    ended_ = true;
  }
  return *this;
}

std::string MotionScript::Play(const std::vector<std::string>& pauses, int passes) {
  shown_.clear();
  if (ended_) {
    return "END";
  }
  pauses_ = &pauses;
  nextPause_ = 0;
  try {
    // The pause of the pass that showed the frame on display.
    engine::Pause(state.PauseCount, *this);
    for (int i = 0; i < passes; ++i) {
      engine::RunPass(state, *this);
    }
  } catch (const ProgramEnded&) {
    ended_ = true;
    shown_.emplace_back("END");
  }
  pauses_ = nullptr;
  return Joined(shown_);
}

void MotionScript::ShowFrame(int index) {
  shown_.push_back(std::to_string(index));
  if (onShown) {
    onShown(state);
  }
}

void MotionScript::PumpEvents() {
  if (pauses_ != nullptr && nextPause_ < pauses_->size()) {
    Handle((*pauses_)[nextPause_]);
  }
  ++nextPause_;
}

void MotionScript::CountPasses(std::int64_t passes) { counted.push_back(passes); }

void MotionScript::Handle(const std::string& events) {
  FakeWindowEnd window;
  std::istringstream tokens(events);
  std::string token;
  while (tokens >> token) {
    if (token.starts_with("key:")) {
      Picture1_KeyPress(state, window, KeyCode(token.substr(4)));
    } else if (token.starts_with("move:")) {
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
}

}  // namespace zav::controls
