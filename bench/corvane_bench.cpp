// SlotCorvane benchmarks. Each slow operation is measured beside a baseline
// run in the same program, and the ratio is reported as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <numbers>

#include "designer/circuit/closing_search.h"
#include "designer/circuit/lane_conversion.h"
#include "designer/tests/closing_reference_input.h"

namespace {

using namespace corvane;

// ---------------------------------------------------------------------------
// Closing search, worst case: every code allowed, the heading reachable but
// the target 100 m away, so no candidate ever gets within the clearance and
// all 11^7 candidates are counted.

TClosingProblem WorstCase() {
  TClosingProblem p;
  p.StartX = 1000;
  p.StartY = 600;
  p.StartHeading = 0;
  p.TargetX = 101000;
  p.TargetY = 600;
  p.TargetHeading = 0;
  p.Mask = 0;
  p.Clearance = 5;
  return p;
}

double referenceSeconds = 0;  // per search, from BM_ClosingWorstReference

void BM_ClosingWorstReference(benchmark::State& state) {
  const TClosingProblem p = WorstCase();
  const closing_reference::Input in = closing_reference::FromProblem(p);
  double seconds = 0;
  size_t last = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    closing_reference::Output out = closing_reference::Search(in);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    last = out.Progress.back();
    benchmark::DoNotOptimize(out);
  }
  referenceSeconds = seconds / static_cast<double>(state.iterations());
  state.counters["progress"] = static_cast<double>(last);
}
BENCHMARK(BM_ClosingWorstReference)->Unit(benchmark::kMillisecond);

void BM_ClosingWorst(benchmark::State& state) {
  const TClosingProblem p = WorstCase();
  double seconds = 0;
  int last = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    TSearchOutcome out = SearchClosing(p, [&](int v) { last = v; });
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(out);
  }
  state.counters["progress"] = last;
  if (referenceSeconds > 0) {
    state.counters["x_faster_than_reference"] = referenceSeconds / (seconds / static_cast<double>(state.iterations()));
  }
}
BENCHMARK(BM_ClosingWorst)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------
// Equilibrating a circuit of 300 pieces: every pair of standard straights,
// each with a full lane-length pass.

TCircuit Circuit300() {
  TCircuit c(1500, 1000);
  // An oval of 8 curves and 292 straights, turning at the middle.
  for (int i = 0; i < 146; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  for (int i = 0; i < 146; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  return c;
}

// Baseline: one lane-length pass over the same circuit.
void BM_LaneLengths300(benchmark::State& state) {
  const TCircuit c = Circuit300();
  for (auto _ : state) benchmark::DoNotOptimize(c.GetLaneLengths());
}
BENCHMARK(BM_LaneLengths300)->Unit(benchmark::kMicrosecond);

void BM_Equilibrate300(benchmark::State& state) {
  TCircuit c = Circuit300();
  for (auto _ : state) {
    EquilibrateLanes(c);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Equilibrate300)->Unit(benchmark::kMillisecond);

}  // namespace
