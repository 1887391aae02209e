#pragma once

#include <span>
#include <thread>

class QPaintDevice;

namespace zav::app {

// The first paint into a window's backing store writes each of its pages
// for the first time, and on a virtual machine such a first write is dear
// (docs/performance.md): at twice the scale the store has four times
// the pages, and they are most of what the first frame costs beyond the
// one at 1. While the paint writes the first half of a new store, a
// thread of its own makes the second half's pages present, on another
// processor. Only the pages' presence changes: no pixel is read or written.
// On X11 the store is a new shared-memory segment that no one has written;
// where the window system clears the store before the paint (Qt's on
// Wayland), its pages are present already and nothing is started.
class StorePrefault {
 public:
  StorePrefault() = default;
  StorePrefault(const StorePrefault&) = delete;
  StorePrefault& operator=(const StorePrefault&) = delete;
  // Waits for a prefault still running.
  ~StorePrefault() = default;

  // `device` is what a paint writes to (its paint engine's device): a store
  // in memory, which is prefaulted the first time it is met; any other
  // device, or a store already met, is left alone.
  void Paints(const QPaintDevice* device);
  // Until the prefault that runs, if any, has ended.
  void Wait();

 private:
  const unsigned char* lastStore_ = nullptr;
  std::jthread thread_;
};

// The page-aligned second half of `bytes`, which a prefault makes present:
// whole pages only, so that nothing outside is touched. Empty where that
// half holds no whole page.
std::span<const unsigned char> SecondHalfPages(std::span<const unsigned char> bytes,
                                               std::size_t pageSize);

}  // namespace zav::app
