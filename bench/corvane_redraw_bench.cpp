// Redraw of the work-area bitmap, as every command's refresh does it,
// beside a plain fill of the same bitmap measured in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <ctime>

#include "designer/circuit/circuit.h"
#include "designer/circuit/circuit_drawing.h"
#include "designer/platform/recording_canvas.h"
#include "designer/ui/qt_canvas.h"

namespace {

using namespace corvane;

// A work area large enough that all 300 pieces lie inside it at scale 3
// (3 is the smallest scale it allows), so nothing is clipped away.
constexpr int kAreaLength = 6400;  // mm
constexpr int kAreaWidth = 4400;
constexpr double kScale = 3;

// Four lanes with borders and kerbs, barriers on the turns, the colour code
// and a few surfaces: five rows of short straights joined by U-turns, 300 pieces.
TCircuit Circuit300() {
  TCircuit c(400, 400, kAreaLength, kAreaWidth);
  c.Scale = kScale;
  c.LanePairs = 2;
  c.DetailLevel = 5;
  c.DefaultInnerBorder = true;
  c.DefaultOuterBorder = true;
  c.ShowColorCode = true;
  const int rows[] = {57, 57, 57, 57, 56};
  for (int r = 0; r < 5; ++r) {
    for (int i = 0; i < rows[r]; ++i) c.AppendPiece(tkQuarterStraight, 0, tsNINCO);
    if (r == 4) break;
    const uint8_t turn = r % 2 == 0 ? 0 : 1;  // right, then left, ...
    for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, turn, tsNINCO);
  }
  for (int i = 1; i <= c.Count(); ++i) {
    TTrack& t = c.Pieces[i];
    if (t.Kind == tkStandardCurve) t.OuterBarrier = true;
    if (i % 20 == 0) t.Surface = sfEarth;
  }
  c.Pieces[1].Fixed = true;
  c.Relink(false);
  return c;
}

QImage WorkAreaBitmap(const TCircuit& c) {
  const TRect r = WorkAreaPixels(c, kAreaWidth, kAreaLength);
  return QImage(r.Width(), r.Height(), QImage::Format_RGB32);
}

double fillSeconds = 0;  // per fill, from BM_FillBaseline

// The ratio compares the thread's own processor time: on a shared machine
// wall time mostly measures the other programs.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

void BM_FillBaseline(benchmark::State& state) {
  const TCircuit c = Circuit300();
  QImage bitmap = WorkAreaBitmap(c);
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    bitmap.fill(0xFFFFFF);
    benchmark::DoNotOptimize(bitmap.constBits());
    seconds += ThreadSeconds() - t0;
  }
  fillSeconds = seconds / static_cast<double>(state.iterations());
  state.counters["pixels"] = bitmap.width() * bitmap.height();
}
BENCHMARK(BM_FillBaseline)->Unit(benchmark::kMillisecond);

// The refresh's drawing: the circuit's Draw and the markers over it. A clip
// covering the whole bitmap forces every call through QPainter, the path
// printers and scaled devices take.
void Redraw(benchmark::State& state, bool throughPainter) {
  const TCircuit c = Circuit300();
  QImage bitmap = WorkAreaBitmap(c);
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    QPainter painter(&bitmap);
    if (throughPainter) painter.setClipRect(bitmap.rect());
    QtCanvas canvas(painter);
    c.Draw(canvas, false, kAreaWidth, kAreaLength, {});
    DrawCircuitMarkers(c, canvas);
    painter.end();
    benchmark::DoNotOptimize(bitmap.constBits());
    seconds += ThreadSeconds() - t0;
  }
  state.counters["pieces"] = c.Count();
  if (fillSeconds > 0) {
    state.counters["x_fill_cpu"] = seconds / static_cast<double>(state.iterations()) / fillSeconds;
  }
}

void BM_Redraw300(benchmark::State& state) { Redraw(state, false); }
BENCHMARK(BM_Redraw300)->Unit(benchmark::kMillisecond);

void BM_Redraw300QPainter(benchmark::State& state) { Redraw(state, true); }
BENCHMARK(BM_Redraw300QPainter)->Unit(benchmark::kMillisecond);

// The same drawing walked without pixels: what the geometry costs alone.
void BM_Redraw300Geometry(benchmark::State& state) {
  const TCircuit c = Circuit300();
  for (auto _ : state) {
    RecordingCanvas canvas;
    c.Draw(canvas, false, kAreaWidth, kAreaLength, {});
    benchmark::DoNotOptimize(canvas.Calls().data());
  }
}
BENCHMARK(BM_Redraw300Geometry)->Unit(benchmark::kMillisecond);

}  // namespace
