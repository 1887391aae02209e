#pragma once

#include <QImage>

#include <array>
#include <memory>
#include <span>

#include "engine/motion_state.h"
#include "frames/picture_format.h"

namespace zav::frames {

using PictureFiles = std::array<std::span<const unsigned char>, engine::FrameCount>;

// A failure of the system that a test has the holders meet, to see what the
// program does where memory runs out: no block of memory for the pictures,
// no second decoding thread, or no decoder in either thread.
enum class InjectedFault { None, NoBlock, NoThread, NoDecoder };

// When the pictures after the first decode: at once, beside the first, for
// a window already open; or only once one of them is asked for, so that
// while the window opens and shows the first they take no processor from it
// or from the window system, and at a lower priority then.
enum class RestOfPictures { AtOnce, WhenAsked };

// The frame holders Image1 to Image18: each owns its decoded picture of one
// density (see picture_format.h) for as long as the holders live. All
// eighteen are decoded once, into one block allocated once, and the images
// wrap that block without a copy, with the density as their device pixel
// ratio. Decoding runs on threads of the holders' own, so that it overlaps
// the start of the window; a picture is handed out only once it is decoded.
// The first picture is always the first one decoded. Holders that go while
// decoding never wait for it: the decoding stops at the next picture, and
// its threads give the memory back as they end.
class FrameHolders {
 public:
  // Starts decoding and returns at once. The files must stay in memory
  // until the decoding threads end (the built-in ones always are). Throws
  // RunTimeError (out of memory) when there is no memory or thread for the
  // decoding; a decoder that cannot be made is an error of the pictures it
  // would decode, raised by Image.
  explicit FrameHolders(const PictureFiles& files, int density = SingleDensity,
                        RestOfPictures rest = RestOfPictures::AtOnce,
                        InjectedFault fault = InjectedFault::None);
  static FrameHolders Builtin(int density = SingleDensity,
                              RestOfPictures rest = RestOfPictures::AtOnce);
  FrameHolders(const FrameHolders&) = delete;
  FrameHolders& operator=(const FrameHolders&) = delete;
  FrameHolders(FrameHolders&&) noexcept;
  FrameHolders& operator=(FrameHolders&&) noexcept;
  // Stops the decoding at the next picture and returns at once.
  ~FrameHolders();

  // The picture of holder Image(number), number 1..18, waiting for it if it
  // is still being decoded; any but the first sets the rest decoding if it
  // waits to be asked for. Throws RunTimeError: subscript out of range for a
  // number outside 1..18, invalid picture if its file does not decode, out
  // of memory if decoding it ran out.
  const QImage& Image(int number) const;
  // All eighteen, holder Image1 first, once all are decoded; throws as Image.
  std::span<const QImage, engine::FrameCount> Images() const;
  int Density() const;
  // Whether every picture has been decoded (or has failed to), so that
  // Image and Images return without waiting.
  bool Done() const;
  // How many pictures have been decoded, or have failed to, so far.
  int Finished() const;
  // Whether the decoding stands still until a picture after the first is
  // asked for: every decoding thread waits for that. Tests ask it, to tell
  // a decoding held back from one that is only slow.
  bool Holding() const;

 private:
  struct Decoding;
  // Shared with the decoding threads, which may outlive the holders by a
  // picture each; empty once moved from.
  std::shared_ptr<Decoding> decoding_;
};

// The built-in files of holders Image1 to Image18 at the given density, in
// that order.
PictureFiles BuiltinPictureFiles(int density = SingleDensity);

}  // namespace zav::frames
