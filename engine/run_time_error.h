#pragma once

#include <stdexcept>
#include <string>

namespace zav::engine {

// An error that ends the program after a message box with its number and
// description. Normal use raises none. Every error the program raises is
// one of these, made by the functions below, so each number keeps its one
// description.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

inline constexpr int ErrOverflow = 6;
inline constexpr int ErrOutOfMemory = 7;
inline constexpr int ErrSubscriptOutOfRange = 9;
inline constexpr int ErrInvalidPicture = 481;

// A number too large for the quantity it sets.
inline RunTimeError Overflow() { return {ErrOverflow, "Overflow"}; }
// A resource the program needs could not be had.
inline RunTimeError OutOfMemory(const std::string& what) {
  return {ErrOutOfMemory, "Out of memory: " + what};
}
// An index outside a table.
inline RunTimeError SubscriptOutOfRange() {
  return {ErrSubscriptOutOfRange, "Subscript out of range"};
}
// A picture that does not decode, and why.
inline RunTimeError InvalidPicture(const std::string& why) {
  return {ErrInvalidPicture, "Invalid picture: " + why};
}

}  // namespace zav::engine
