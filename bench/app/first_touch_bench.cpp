// What the first write to fresh memory costs on this machine: the window's
// backing store is a new shared-memory segment of the X server's (MIT-SHM)
// or a new anonymous block, and its first paint writes every page of it
// once. At twice the scale the store is four times the pages, so this cost
// is what the first frame at twice the scale pays beyond the one at 1
// before the X server has even read a pixel. Anonymous memory with huge
// pages, as the frame holders take it, for comparison.
//
//   first_touch_bench

#include <benchmark/benchmark.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "layout/window_layout.h"

namespace {

enum Memory : std::int64_t { SharedSegment, Anonymous, AnonymousHugePages };

// The client area in device pixels of 32 bits at the given scale.
std::size_t StoreBytes(std::int64_t scale) {
  return static_cast<std::size_t>(zav::layout::ClientWidth * scale) *
         static_cast<std::size_t>(zav::layout::ClientHeight * scale) * 4;
}

unsigned char* Map(Memory memory, std::size_t bytes, int& segment) {
  if (memory == SharedSegment) {
    segment = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    void* attached = segment < 0 ? reinterpret_cast<void*>(-1) : shmat(segment, nullptr, 0);
    return attached == reinterpret_cast<void*>(-1) ? nullptr : static_cast<unsigned char*>(attached);
  }
  void* mapped =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    return nullptr;
  }
  if (memory == AnonymousHugePages) {
    madvise(mapped, bytes, MADV_HUGEPAGE);
  }
  return static_cast<unsigned char*>(mapped);
}

void Unmap(Memory memory, unsigned char* block, std::size_t bytes, int segment) {
  if (memory == SharedSegment) {
    shmdt(block);
    shmctl(segment, IPC_RMID, nullptr);
  } else {
    munmap(block, bytes);
  }
}

void BM_FirstWriteOfEachPage(benchmark::State& state) {
  const auto memory = static_cast<Memory>(state.range(0));
  const std::size_t bytes = StoreBytes(state.range(1));
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  for (auto _ : state) {
    state.PauseTiming();
    int segment = -1;
    unsigned char* block = Map(memory, bytes, segment);
    if (block == nullptr) {
      state.SkipWithError("no memory to map");
      break;
    }
    state.ResumeTiming();
    for (std::size_t offset = 0; offset < bytes; offset += page) {
      block[offset] = 1;
    }
    benchmark::DoNotOptimize(block);
    state.PauseTiming();
    Unmap(memory, block, bytes, segment);
    state.ResumeTiming();
  }
  state.counters["pages"] = static_cast<double>((bytes + page - 1) / page);
}

}  // namespace

BENCHMARK(BM_FirstWriteOfEachPage)
    ->ArgNames({"memory", "scale"})
    ->ArgsProduct({{SharedSegment, Anonymous, AnonymousHugePages}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

BENCHMARK_MAIN();
