// One frame of a transition in the shown picture control, from the new
// progress to the pixels on the (offscreen) window, against the frame's
// drawing alone (BM_FrameDrawing, same run). The difference is what
// putting each frame on the screen costs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/fastest_times.h"
#include "common/program_random.h"
#include "screensaver/platform/blit.h"
#include "screensaver/slideshow/frame.h"
#include "screensaver/slideshow/glimmoscreen.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kStyle = 1;  // a strip growing from the right: part of the picture changes

glimmo::Bitmap24 Solid(glimmo::Rgb c) {
  glimmo::Bitmap24 b = glimmo::Bitmap24::Create(kWidth, kHeight);
  glimmo::FillRect(b, b.Bounds(), c);
  return b;
}

// Steps the progress 1..99 and round again.
int NextProgress(int p) { return p >= 99 ? 1 : p + 1; }

double Fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_FrameDrawing(benchmark::State& state) {
  glimmo::FrameState s;
  s.oldImage = Solid({10, 20, 30});
  s.newImage = Solid({200, 100, 50});
  s.frame = glimmo::Bitmap24::Create(kWidth, kHeight);
  s.style = kStyle;
  s.step = 4;
  common::ProgramRandom random(0);
  int p = 0;
  for (auto _ : state) {
    s.progress = p = NextProgress(p);
    glimmo::DrawFrame(s, random);
    benchmark::DoNotOptimize(s.frame.Scanline(0));
  }
}
BENCHMARK(BM_FrameDrawing)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The events are served after every frame, as the pacing does between
// frames: whatever paint a frame leaves pending is done inside the loop.
void BM_ControlFrame(benchmark::State& state) {
  QWidget window;
  window.resize(kWidth, kHeight);
  auto* screen = new glimmo::TGlimmoscreen(&window);
  screen->SetAutoSize(false);
  screen->setGeometry(0, 0, kWidth, kHeight);
  screen->SetColor(0);
  screen->SetStyle(kStyle);
  screen->SetManual(true);
  window.show();
  screen->SetPicture(Solid({200, 100, 50}));
  screen->Animate();
  QCoreApplication::processEvents();
  int p = 0;
  for (auto _ : state) {
    screen->SetProgress(p = NextProgress(p));
    QCoreApplication::processEvents();
  }
  screen->StopAnimation();
}
BENCHMARK(BM_ControlFrame)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void PrintRatio(const FastestTimes& times) {
  const double drawing = times.Time("BM_FrameDrawing");
  const double shown = times.Time("BM_ControlFrame");
  if (drawing > 0 && shown > 0) std::printf("\nBM_ControlFrame / BM_FrameDrawing = %.2f\n", shown / drawing);
}

}  // namespace

int main(int argc, char** argv) {
  // No display is needed: the offscreen platform paints into memory.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  SummaryReporter reporter(FastestTimes::kReal, PrintRatio);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
