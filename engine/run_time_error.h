#pragma once

#include <stdexcept>
#include <string>

namespace zav::engine {

// An error that ends the program after a message box with its number and
// description. Normal use raises none. Every error the program raises is
// one of these, made by the functions below, so each number keeps its one
// description. The description is worded where the error is reported, in
// the operator's language; the error carries the number and what the
// raising code knows of the cause.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int number, const std::string& detail)
      : std::runtime_error(Summary(number, detail)), number_(number), detail_(detail) {}
  int Number() const { return number_; }
  // What follows the description, in the raising code's own words or a
  // library's; empty where the number says it all.
  const std::string& Detail() const { return detail_; }

 private:
  // what(), for logs and tools: "run-time error 7: no JPEG decoder".
  static std::string Summary(int number, const std::string& detail) {
    return "run-time error " + std::to_string(number) + (detail.empty() ? "" : ": " + detail);
  }

  int number_;
  std::string detail_;
};

inline constexpr int ErrOverflow = 6;
inline constexpr int ErrOutOfMemory = 7;
inline constexpr int ErrSubscriptOutOfRange = 9;
inline constexpr int ErrInvalidPicture = 481;

// A number too large for the quantity it sets.
inline RunTimeError Overflow() { return {ErrOverflow, ""}; }
// A resource the program needs could not be had.
inline RunTimeError OutOfMemory(const std::string& what) { return {ErrOutOfMemory, what}; }
// An index outside a table.
inline RunTimeError SubscriptOutOfRange() { return {ErrSubscriptOutOfRange, ""}; }
// A picture that does not decode, and why.
inline RunTimeError InvalidPicture(const std::string& why) { return {ErrInvalidPicture, why}; }

}  // namespace zav::engine
