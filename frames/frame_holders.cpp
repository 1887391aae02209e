#include "frames/frame_holders.h"

#include <pthread.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/run_time_error.h"
#include "frames/builtin_pictures.h"
#include "frames/jpeg_decode.h"

namespace zav::frames {
namespace {

// Huge pages halve the page faults of the first touch of the pixels.
constexpr std::size_t HugePage = std::size_t{2} << 20U;
constexpr std::size_t DecodingThreads = 2;
// What tools that list threads show, up to 15 characters.
constexpr const char* DecodingThreadName = "zav-decode";

enum PictureState : int { Pending, Decoded, Failed };

std::size_t RoundedToHugePages(std::size_t bytes) {
  return (bytes + HugePage - 1) / HugePage * HugePage;
}

// Mapped from the system and unmapped when the holders go, not taken from
// the heap: the memory goes back at once, whatever the allocator keeps (the
// set of one density is given back when the window changes to the other).
// Aligned to a huge page: the unaligned ends of a larger mapping go back.
unsigned char* AllocateBlock(std::size_t bytes) {
  const std::size_t rounded = RoundedToHugePages(bytes);
  void* mapped =
      mmap(nullptr, rounded + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    throw std::bad_alloc();
  }
  auto* start = static_cast<unsigned char*>(mapped);
  const std::size_t head =
      (HugePage - reinterpret_cast<std::uintptr_t>(start) % HugePage) % HugePage;
  if (head > 0) {
    munmap(start, head);
  }
  munmap(start + head + rounded, HugePage - head);
  // Only advice: the pictures are the same without it.
  madvise(start + head, rounded, MADV_HUGEPAGE);
  return start + head;
}

// The decoders of the pictures held back give way to the main thread, which
// opens the window meanwhile, once the first picture, which the first frame
// shows, is decoded: on a busy machine a lowered thread waits long for its
// turn, and the window would wait for it. Those of a set decoded at once,
// while the window runs, do not: beside a main thread that never sleeps,
// a lowered thread took over a second for the set. A thread may always
// lower its own priority; should it fail, it decodes all the same.
void GiveWayToTheWindow() {
  constexpr int Niceness = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), Niceness);
}

// A request no address space can hold, so that the system's mapping fails
// as it does when memory runs out.
constexpr std::size_t UnmappableBytes = std::size_t{1} << 62U;

// The error in flight, as the one error type the program reports: memory
// that ran out is out of memory.
std::exception_ptr AsRunTimeError() {
  try {
    throw;
  } catch (const engine::RunTimeError&) {
    return std::current_exception();
  } catch (const std::bad_alloc&) {
    return std::make_exception_ptr(engine::OutOfMemory("decoding a frame picture"));
  }
}

void* NoHandle() { return nullptr; }

}  // namespace

struct FrameHolders::Decoding {
  struct BlockDeleter {
    std::size_t bytes;
    void operator()(unsigned char* block) const { munmap(block, RoundedToHugePages(bytes)); }
  };

  Decoding(const PictureFiles& pictureFiles, int pictureDensity, RestOfPictures rest,
           InjectedFault fault)
      : files(pictureFiles),
        density(pictureDensity),
        bytes(PictureBytesAt(pictureDensity)),
        restMayDecode(rest == RestOfPictures::AtOnce),
        giveWay(rest == RestOfPictures::WhenAsked),
        block(AllocateBlock(fault == InjectedFault::NoBlock ? UnmappableBytes
                                                            : bytes * engine::FrameCount),
              BlockDeleter{bytes * engine::FrameCount}) {
    for (std::size_t k = 0; k < images.size(); ++k) {
      images[k] = QImage(block.get() + k * bytes, PictureWidthAt(density), PictureHeightAt(density),
                         static_cast<qsizetype>(PictureStrideAt(density)), QImage::Format_RGB32);
      images[k].setDevicePixelRatio(density);
    }
  }

  Decoding(const Decoding&) = delete;
  Decoding& operator=(const Decoding&) = delete;
  Decoding(Decoding&&) = delete;
  Decoding& operator=(Decoding&&) = delete;
  ~Decoding() = default;

  // Each thread takes every other picture: the first picture, which is
  // shown first, is the first one decoded. The threads are not joined:
  // each holds the decoding until it ends, so that holders that go never
  // wait for it.
  static void Start(const std::shared_ptr<Decoding>& decoding, InjectedFault fault) {
    try {
      for (std::size_t t = 0; t < DecodingThreads; ++t) {
        if (fault == InjectedFault::NoThread && t > 0) {
          throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        std::thread([decoding, t, fault] { decoding->DecodeEvery(t, fault); }).detach();
      }
    } catch (...) {
      decoding->Stop();
      throw;
    }
  }

  // Every thread ends before its next picture, the ones held back too.
  void Stop() {
    stopped.store(true, std::memory_order_release);
    LetTheRestDecode();
  }

  // Wakes the threads once; every later picture asked for finds them woken.
  void LetTheRestDecode() {
    if (!restMayDecode.exchange(true, std::memory_order_acq_rel)) {
      restMayDecode.notify_all();
    }
  }

  void WaitForTheRestToBeAskedFor() {
    if (restMayDecode.load(std::memory_order_acquire)) {
      return;
    }
    waiting.fetch_add(1, std::memory_order_acq_rel);
    restMayDecode.wait(false, std::memory_order_acquire);
    waiting.fetch_sub(1, std::memory_order_acq_rel);
  }

  // Nothing may leave the thread, which would end the program unreported:
  // each picture ends decoded or with the error that Picture raises.
  void DecodeEvery(std::size_t first, InjectedFault fault) {
    pthread_setname_np(pthread_self(), DecodingThreadName);
    std::optional<JpegDecoder> decoder;
    std::exception_ptr noDecoder;
    try {
      if (fault == InjectedFault::NoDecoder) {
        decoder.emplace(NoHandle);
      } else {
        decoder.emplace();
      }
    } catch (...) {
      noDecoder = AsRunTimeError();
    }
    if (first > 0 && giveWay) {
      GiveWayToTheWindow();
    }
    for (std::size_t k = first; k < files.size(); k += DecodingThreads) {
      if (k > 0) {
        WaitForTheRestToBeAskedFor();
      }
      if (stopped.load(std::memory_order_acquire)) {
        return;
      }
      std::exception_ptr error = noDecoder;
      if (!error) {
        try {
          decoder->Decode(files[k], {block.get() + k * bytes, bytes}, density);
        } catch (...) {
          error = AsRunTimeError();
        }
      }
      errors[k] = error;
      states[k].store(error ? Failed : Decoded, std::memory_order_release);
      states[k].notify_all();
      if (k == 0 && giveWay) {
        GiveWayToTheWindow();
      }
    }
  }

  const QImage& Picture(std::size_t k) {
    if (k > 0) {
      LetTheRestDecode();
    }
    states[k].wait(Pending, std::memory_order_acquire);
    if (states[k].load(std::memory_order_acquire) == Failed) {
      std::rethrow_exception(errors[k]);
    }
    return images[k];
  }

  PictureFiles files;
  int density;
  std::size_t bytes;  // of one picture
  std::atomic<bool> restMayDecode;
  bool giveWay;
  std::atomic<bool> stopped{false};
  std::atomic<std::size_t> waiting{0};  // threads held until the rest is asked for
  std::unique_ptr<unsigned char, BlockDeleter> block;
  std::array<QImage, engine::FrameCount> images;
  std::array<std::atomic<int>, engine::FrameCount> states{};
  std::array<std::exception_ptr, engine::FrameCount> errors;
};

// What the system may run short of while the decoding starts: memory, or a
// thread (std::thread's own error, which would pass the report unseen).
FrameHolders::FrameHolders(const PictureFiles& files, int density, RestOfPictures rest,
                           InjectedFault fault) try
    : decoding_(std::make_shared<Decoding>(files, density, rest, fault)) {
  Decoding::Start(decoding_, fault);
} catch (const std::bad_alloc&) {
  throw engine::OutOfMemory("no memory for the frame pictures");
} catch (const std::system_error&) {
  throw engine::OutOfMemory("no thread to decode the frame pictures");
}

FrameHolders::FrameHolders(FrameHolders&&) noexcept = default;

FrameHolders& FrameHolders::operator=(FrameHolders&& other) noexcept {
  if (this != &other) {
    if (decoding_) {
      decoding_->Stop();
    }
    decoding_ = std::move(other.decoding_);
  }
  return *this;
}

FrameHolders::~FrameHolders() {
  if (decoding_) {
    decoding_->Stop();
  }
}

FrameHolders FrameHolders::Builtin(int density, RestOfPictures rest) {
  return FrameHolders(BuiltinPictureFiles(density), density, rest);
}

const QImage& FrameHolders::Image(int number) const {
  if (number < 1 || number > engine::FrameCount) {
    throw engine::SubscriptOutOfRange();
  }
  return decoding_->Picture(static_cast<std::size_t>(number - 1));
}

std::span<const QImage, engine::FrameCount> FrameHolders::Images() const {
  for (std::size_t k = 0; k < decoding_->images.size(); ++k) {
    decoding_->Picture(k);
  }
  return decoding_->images;
}

int FrameHolders::Density() const { return decoding_->density; }

bool FrameHolders::Done() const { return Finished() == engine::FrameCount; }

int FrameHolders::Finished() const {
  return static_cast<int>(
      std::count_if(decoding_->states.begin(), decoding_->states.end(), [](const auto& state) {
        return state.load(std::memory_order_acquire) != Pending;
      }));
}

bool FrameHolders::Holding() const {
  return decoding_->waiting.load(std::memory_order_acquire) == DecodingThreads;
}

PictureFiles BuiltinPictureFiles(int density) {
  PictureFiles files;
  for (int k = 0; k < engine::FrameCount; ++k) {
    files[static_cast<std::size_t>(k)] = BuiltinPictureFile(k + 1, density);
  }
  return files;
}

}  // namespace zav::frames
