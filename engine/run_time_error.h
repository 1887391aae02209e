#pragma once

#include <stdexcept>
#include <string>

namespace zav::engine {

// An error that ends the program after a message box with its number and
// description. Normal use raises none.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

inline constexpr int ErrOverflow = 6;
inline constexpr int ErrSubscriptOutOfRange = 9;
inline constexpr int ErrInvalidPicture = 481;

}  // namespace zav::engine
