#include "app/window/store_prefault.h"

#include <QImage>
#include <QPaintDevice>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <system_error>

namespace zav::app {
namespace {

// Whether the page at `page` has been written already: a store the window
// system cleared before the paint (Qt's on Wayland) needs no prefault.
bool Present(const unsigned char* page) {
  unsigned char present = 0;
  return mincore(const_cast<unsigned char*>(page), 1, &present) == 0 && (present & 1U) != 0;
}

}  // namespace

std::span<const unsigned char> SecondHalfPages(std::span<const unsigned char> bytes,
                                               std::size_t pageSize) {
  const auto start = reinterpret_cast<std::uintptr_t>(bytes.data());
  const std::uintptr_t end = start + bytes.size();
  const std::uintptr_t middle = start + bytes.size() / 2;
  const std::uintptr_t first = (middle + pageSize - 1) / pageSize * pageSize;
  const std::uintptr_t last = end / pageSize * pageSize;
  if (first >= last) {
    return {};
  }
  return bytes.subspan(first - start, last - first);
}

void StorePrefault::Paints(const QPaintDevice* device) {
  const auto* store = dynamic_cast<const QImage*>(device);
  if (store == nullptr || store->constBits() == lastStore_) {
    return;
  }
  lastStore_ = store->constBits();
  const std::span<const unsigned char> pages =
      SecondHalfPages({store->constBits(), static_cast<std::size_t>(store->sizeInBytes())},
                      static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
  if (pages.empty() || Present(pages.data())) {
    return;
  }
  Wait();
  // Only advice, as is the thread: where the kernel knows no such advice or
  // no thread can be had, the paint faults the pages in itself, as it would
  // without this.
  try {
    thread_ = std::jthread([pages] {
      madvise(const_cast<unsigned char*>(pages.data()), pages.size(), MADV_POPULATE_WRITE);
    });
  } catch (const std::system_error&) {
  }
}

void StorePrefault::Wait() {
  if (thread_.joinable()) {
    thread_.join();
  }
}

}  // namespace zav::app
