#include "tests/support/program_under_test.h"

namespace zav::e2e {

const std::string& ProgramUnderTest() {
  static const std::string path = ZAV_PROGRAM;
  return path;
}

}  // namespace zav::e2e
