// Watches one row of the compositor's first output and writes a line each
// time the output shows something new there: when it showed it, in
// nanoseconds of the monotonic clock, and a hash of the row's colours (see
// ColourHash). The first line is the row as the watch finds it. Unlike a
// screenshot program started per look, it waits for nothing but the
// compositor, and the time is the output's own. The row is given in the
// output's logical pixels; on an output of a scale above 1 it is copied
// in device pixels, and the hash is of the first row of them, the one a
// picture of that density has at the logical row's top.
//
//   zav-screen-watch X Y WIDTH

#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client-protocol.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/app/screen_watch/colour_hash.h"
#include "bench/app/screen_watch/screencopy_protocol.h"

namespace {

using zav::bench::ScreencopyFrameListener;

struct Watch {
  wl_display* display = nullptr;
  wl_shm* shm = nullptr;
  wl_output* output = nullptr;
  wl_proxy* manager = nullptr;
  std::int32_t region[4] = {0, 0, 0, 1};  // x, y, width, height
  wl_buffer* buffer = nullptr;
  const std::uint8_t* pixels = nullptr;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t stride = 0;
  bool failed = false;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
  Watch& watch = *static_cast<Watch*>(data);
  if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    watch.shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
  } else if (std::strcmp(interface, wl_output_interface.name) == 0 && watch.output == nullptr) {
    watch.output =
        static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
  } else if (std::strcmp(interface, zav::bench::ScreencopyManagerInterface.name) == 0) {
    watch.manager = static_cast<wl_proxy*>(wl_registry_bind(
        registry, name, &zav::bench::ScreencopyManagerInterface, zav::bench::ScreencopyVersion));
  }
}

const wl_registry_listener RegistryListener = {
    .global = OnGlobal,
    .global_remove = [](void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {},
};

// One shared-memory buffer for every capture: the compositor is done with
// it once it says the copy is ready.
bool MakeBuffer(Watch& watch, std::uint32_t format) {
  const std::size_t size = std::size_t{watch.stride} * watch.height;
  const int fd = memfd_create("zav-screen-watch", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, static_cast<off_t>(size)) != 0) {
    return false;
  }
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) {
    close(fd);
    return false;
  }
  wl_shm_pool* pool = wl_shm_create_pool(watch.shm, fd, static_cast<std::int32_t>(size));
  watch.buffer = wl_shm_pool_create_buffer(pool, 0, static_cast<std::int32_t>(watch.width),
                                           static_cast<std::int32_t>(watch.height),
                                           static_cast<std::int32_t>(watch.stride), format);
  wl_shm_pool_destroy(pool);
  close(fd);
  watch.pixels = static_cast<const std::uint8_t*>(memory);
  return true;
}

void Capture(Watch& watch);

void OnBuffer(void* data, wl_proxy* frame, std::uint32_t format, std::uint32_t width,
              std::uint32_t height, std::uint32_t stride) {
  Watch& watch = *static_cast<Watch*>(data);
  // Blue, green, red and one byte more: what ColourHash reads.
  if (format != WL_SHM_FORMAT_XRGB8888 && format != WL_SHM_FORMAT_ARGB8888) {
    watch.failed = true;
    return;
  }
  if (watch.buffer == nullptr) {
    watch.width = width;
    watch.height = height;
    watch.stride = stride;
    if (!MakeBuffer(watch, format)) {
      watch.failed = true;
      return;
    }
  }
  wl_proxy_marshal_flags(frame, zav::bench::CopyWithDamage, nullptr, zav::bench::ScreencopyVersion,
                         0, watch.buffer);
}

void OnReady(void* data, wl_proxy* frame, std::uint32_t secondsHigh, std::uint32_t secondsLow,
             std::uint32_t nanoseconds) {
  Watch& watch = *static_cast<Watch*>(data);
  const std::uint64_t seconds = (std::uint64_t{secondsHigh} << 32) | secondsLow;
  const std::uint64_t shownNs = seconds * 1'000'000'000 + nanoseconds;
  std::printf("%" PRIu64 " %016" PRIx64 "\n", shownNs,
              zav::bench::ColourHash(watch.pixels, watch.width, 1, watch.stride));
  std::fflush(stdout);
  wl_proxy_marshal_flags(frame, zav::bench::DestroyFrame, nullptr, zav::bench::ScreencopyVersion,
                         WL_MARSHAL_FLAG_DESTROY);
  Capture(watch);
}

const ScreencopyFrameListener FrameListener = {
    .buffer = OnBuffer,
    .flags = [](void* /*data*/, wl_proxy* /*frame*/, std::uint32_t /*flags*/) {},
    .ready = OnReady,
    .failed = [](void* data, wl_proxy* /*frame*/) { static_cast<Watch*>(data)->failed = true; },
    .damage = [](void* /*data*/, wl_proxy* /*frame*/, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t) {},
};

void Capture(Watch& watch) {
  wl_proxy* frame = wl_proxy_marshal_flags(
      watch.manager, zav::bench::CaptureOutputRegion, &zav::bench::ScreencopyFrameInterface,
      zav::bench::ScreencopyVersion, 0, nullptr, std::int32_t{0}, watch.output, watch.region[0],
      watch.region[1], watch.region[2], watch.region[3]);
  // libwayland calls the listener's members as an array of functions.
  wl_proxy_add_listener(
      frame,
      reinterpret_cast<void (**)(void)>(const_cast<ScreencopyFrameListener*>(&FrameListener)),
      &watch);
}

}  // namespace

int main(int argc, char** argv) {
  Watch watch;
  if (argc != 4) {
    std::fprintf(stderr, "usage: zav-screen-watch X Y WIDTH\n");
    return 2;
  }
  for (int k = 0; k < 3; ++k) {
    watch.region[k] = static_cast<std::int32_t>(std::atoi(argv[k + 1]));
  }
  watch.display = wl_display_connect(nullptr);
  if (watch.display == nullptr) {
    std::fprintf(stderr, "zav-screen-watch: no Wayland compositor to connect to\n");
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(watch.display);
  wl_registry_add_listener(registry, &RegistryListener, &watch);
  wl_display_roundtrip(watch.display);
  if (watch.shm == nullptr || watch.output == nullptr || watch.manager == nullptr) {
    std::fprintf(stderr, "zav-screen-watch: the compositor offers no screen copies\n");
    return 1;
  }
  Capture(watch);
  while (!watch.failed && wl_display_dispatch(watch.display) != -1) {
  }
  std::fprintf(stderr, "zav-screen-watch: the copy failed\n");
  return 1;
}
