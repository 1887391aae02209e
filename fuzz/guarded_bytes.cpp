#include "guarded_bytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace zav::fuzz {
namespace {

std::size_t PageSize() { return static_cast<std::size_t>(sysconf(_SC_PAGESIZE)); }

[[noreturn]] void RaiseSystemError(const char* what) {
  throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

GuardedBytes::GuardedBytes(std::size_t size) : size_(size) {
  const std::size_t page = PageSize();
  const std::size_t usable = (size + page - 1) / page * page;
  mapped_ = usable + page;
  mapping_ = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping_ == MAP_FAILED) {
    RaiseSystemError("mmap");
  }
  auto* guard = static_cast<unsigned char*>(mapping_) + usable;
  if (mprotect(guard, page, PROT_NONE) != 0) {
    munmap(mapping_, mapped_);
    RaiseSystemError("mprotect");
  }
  first_ = guard - size;
}

GuardedBytes::~GuardedBytes() { munmap(mapping_, mapped_); }

}  // namespace zav::fuzz
