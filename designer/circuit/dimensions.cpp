/*
 * Computes the dimensions dialog's figures from a circuit: the mean lane length from
 * GetLaneLengths, the end-to-start gap from the first and last pieces, and compactness, which sets
 * that mean length against the area of the bounding box.
 */
#include "designer/circuit/dimensions.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "common/rounding.h"

namespace corvane {

double MeanLaneLength(const TCircuit& circuit) {
  const TLaneLengths lengths = circuit.GetLaneLengths();
  if (circuit.SingleRacing) return lengths[1];
  // Lanes are numbered 1..2*LanePairs; with 2 pairs, lanes 1..4 are summed and divided by 4.
  const int n = 2 * circuit.LanePairs;
  double sum = 0;
  for (int j = 1; j <= n; ++j) sum += lengths[j];
  return static_cast<double>(common::RoundHalfEven(sum / n));
}

std::optional<TGap> CircuitGap(const TCircuit& circuit) {
  if (circuit.Count() == 0) return std::nullopt;
  const TTrack& first = circuit.Pieces[1];
  const TTrack& last = circuit.Pieces[circuit.Count()];
  const TRealPoint end = last.EndPoint();
  TGap gap;
  gap.Distance = common::RoundHalfEvenInt(
      std::hypot(end.X - first.Points[1].X, end.Y - first.Points[1].Y));
  gap.Angle = common::RoundHalfEvenInt((last.EndAngle() - first.Angle) * 180 / std::numbers::pi);
  // A difference of exactly one full turn either way means the headings agree.
  if (gap.Angle == 360 || gap.Angle == -360) gap.Angle = 0;
  return gap;
}

double Compactness(const TCircuit& circuit) {
  const double mean = MeanLaneLength(circuit);
  if (mean == 0) return 0;
  const TBounds b = circuit.GetBounds();
  // The area is a 32-bit integer, as the figure has always been computed.
  const auto area = static_cast<int32_t>((static_cast<int64_t>(b.MaxX) - b.MinX) *
                                         (static_cast<int64_t>(b.MaxY) - b.MinY));
  if (area <= 0) return 0;  // a box without area has no share to show
  const double width = circuit.StartWithNinco ? kNincoWidth : kScxWidth;
  // With a mean of 10000, width 180 and a box area of 1800000, this gives 10000*180*100/1800000 =
  // 100.
  const double value = mean * width * 100 / area;
  return circuit.SingleRacing ? value / 2 : value;
}

}  // namespace corvane
