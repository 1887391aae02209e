// zav-virtual-pointer WIDTH HEIGHT
//
// Keeps one virtual pointer on the Wayland compositor of WAYLAND_DISPLAY
// until its standard input ends, so that every pointer action of a test
// comes from one device: a pointer made afresh for each action loses its
// first events while the client binds to it. WIDTH x HEIGHT is the size of
// the compositor's layout in logical pixels. Reads one command a line:
//
//   move X Y    the pointer to (X, Y) of the layout
//   press       the left button down
//   release     the left button up
//
// and answers each on standard output with "ok N", N counting the lines
// from 1, once the compositor has handled it; a line it does not know with
// "error N: LINE". Exits 1 when it cannot make the pointer, 2 on wrong
// arguments.

#include <cstdint>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/support/virtual_pointer/virtual_pointer_device.h"

namespace {

bool Perform(zav::e2e::VirtualPointerDevice& pointer, const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command == "move") {
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    if (!(words >> x >> y)) {
      return false;
    }
    pointer.MoveTo(x, y);
  } else if (command == "press" || command == "release") {
    pointer.LeftButton(command == "press");
  } else {
    return false;
  }
  pointer.Sync();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zav-virtual-pointer WIDTH HEIGHT\n";
    return 2;
  }
  try {
    zav::e2e::VirtualPointerDevice pointer(static_cast<std::uint32_t>(std::stoul(argv[1])),
                                           static_cast<std::uint32_t>(std::stoul(argv[2])));
    int number = 0;
    for (std::string line; std::getline(std::cin, line);) {
      ++number;
      if (Perform(pointer, line)) {
        std::cout << "ok " << number << std::endl;
      } else {
        std::cout << "error " << number << ": " << line << std::endl;
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "zav-virtual-pointer: " << error.what() << "\n";
    return 1;
  }
}
