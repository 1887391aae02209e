// Decoding the eighteen built-in pictures at start, against a bare
// TurboJPEG loop over the same files into one buffer; finding the part in
// which they differ; and the cost of showing a frame, which must not depend
// on the picture.

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <vector>

#include "frames/changing_part.h"
#include "frames/frame_holders.h"
#include "frames/frame_table.h"
#include "frames/jpeg_decode.h"

namespace {

using zav::frames::PictureBytes;

void BM_FrameHolders(benchmark::State& state) {
  for (auto _ : state) {
    zav::frames::FrameHolders holders =
        zav::frames::FrameHolders::Builtin(static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(holders.Images().data());
  }
}
// Argument: the density of the set, 1 or 2.
BENCHMARK(BM_FrameHolders)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same decoding with nothing of ours around it, into memory already
// touched, so it is the floor the holders are measured against.
void BM_BareTurboJpeg(benchmark::State& state) {
  const zav::frames::PictureFiles files = zav::frames::BuiltinPictureFiles();
  std::vector<unsigned char> pixels(PictureBytes * files.size());
  tjhandle handle = tjInitDecompress();
  for (auto _ : state) {
    for (std::size_t k = 0; k < files.size(); ++k) {
      tjDecompress2(handle, const_cast<unsigned char*>(files[k].data()), files[k].size(),
                    pixels.data() + k * PictureBytes, 1000, 4000, 370, TJPF_BGRA, 0);
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  tjDestroy(handle);
}
BENCHMARK(BM_BareTurboJpeg)->Unit(benchmark::kMillisecond);

// Found once, after the first frame is on screen.
void BM_ChangingPart(benchmark::State& state) {
  const zav::frames::FrameHolders holders =
      zav::frames::FrameHolders::Builtin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(zav::frames::ChangingPart(holders.Images()));
  }
}
BENCHMARK(BM_ChangingPart)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

class NoWindow : public zav::frames::FrameDisplay<QImage> {
 public:
  void ShowPicture(const QImage& picture) override { shown = picture; }
  void PumpEvents() override {}
  QImage shown;
};

void BM_ShowFrame(benchmark::State& state) {
  const zav::frames::FrameHolders holders = zav::frames::FrameHolders::Builtin();
  zav::frames::FrameTable<QImage> frames;
  NoWindow window;
  zav::frames::LoadFrames(frames, holders, window);
  int index = 0;
  for (auto _ : state) {
    zav::frames::ShowFrame(frames, index, window);
    index = (index + 1) % 18;
  }
}
BENCHMARK(BM_ShowFrame);

}  // namespace

BENCHMARK_MAIN();
