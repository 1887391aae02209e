#pragma once

#include <string>

namespace zav::e2e {

// The path of the program the build made, which the end-to-end tests and
// the whole-program benchmarks start.
const std::string& ProgramUnderTest();

}  // namespace zav::e2e
