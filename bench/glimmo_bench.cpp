// Transition frames on a full-HD picture, each measured against the copy of
// the old image that starts every frame (BM_CopyBaseline, same run). The
// table printed at the end gives every effect's time as a ratio to it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/fastest_times.h"
#include "common/program_random.h"
#include "screensaver/platform/blit.h"
#include "screensaver/slideshow/effect_table.h"
#include "screensaver/slideshow/frame.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Every effect of the table.
std::vector<int64_t> MeasuredEffects() {
  std::vector<int64_t> n;
  for (int i = 1; i <= glimmo::kEffectCount; ++i) n.push_back(i);
  return n;
}

// Photo-like content: smooth gradients with some fine structure.
glimmo::Bitmap24 Picture(uint32_t seed) {
  glimmo::Bitmap24 b = glimmo::Bitmap24::Create(kWidth, kHeight);
  common::ProgramRandom random(seed);
  for (int y = 0; y < kHeight; ++y) {
    uint8_t* row = b.Scanline(y);
    for (int x = 0; x < kWidth; ++x) {
      row[3 * x] = static_cast<uint8_t>(x * 255 / kWidth);
      row[3 * x + 1] = static_cast<uint8_t>(y * 255 / kHeight);
      row[3 * x + 2] = static_cast<uint8_t>(random.Random(64) + 96);
    }
  }
  return b;
}

glimmo::FrameState& State() {
  static glimmo::FrameState s = [] {
    glimmo::FrameState st;
    st.oldImage = Picture(1);
    st.newImage = Picture(2);
    st.frame = glimmo::Bitmap24::Create(kWidth, kHeight);
    st.step = 4;
    return st;
  }();
  return s;
}

void BM_CopyBaseline(benchmark::State& state) {
  glimmo::FrameState& s = State();
  for (auto _ : state) {
    glimmo::DrawWhole(s.frame, s.oldImage);
    benchmark::DoNotOptimize(s.frame.Scanline(0));
    benchmark::ClobberMemory();
  }
}
// The machine may be shared: the fastest of the repetitions is the least
// disturbed, so the ratios use minima when they are there.
double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_CopyBaseline)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_Effect(benchmark::State& state) {
  glimmo::FrameState& s = State();
  common::ProgramRandom random(0);
  for (auto _ : state) {
    s.style = static_cast<int>(state.range(0));
    s.progress = static_cast<int>(state.range(1));
    glimmo::DrawFrame(s, random);
    benchmark::DoNotOptimize(s.frame.Scanline(0));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Effect)
    ->ArgsProduct({MeasuredEffects(), {25, 50, 75}})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Fastest);

// Prints the usual console output, then each benchmark as a ratio to the
// baseline: CPU times, the fastest repetition when run with repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    times_.Add(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double base = times_.Time("BM_CopyBaseline");
    if (base <= 0) return;
    std::printf("\n%-24s %12s %8s\n", "benchmark", "CPU (us)", "ratio");
    double worst = 0;
    std::string worstName;
    for (const std::string& name : times_.Names()) {
      const double ratio = times_.Time(name) / base;
      std::printf("%-24s %12.1f %8.2f\n", name.c_str(), times_.Time(name), ratio);
      if (name != "BM_CopyBaseline" && ratio > worst) {
        worst = ratio;
        worstName = name;
      }
    }
    std::printf("largest ratio: %.2f (%s)\n", worst, worstName.c_str());
  }

 private:
  FastestTimes times_{FastestTimes::kCpu};
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
