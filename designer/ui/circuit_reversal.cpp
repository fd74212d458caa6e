/*
 * Reverses the circuit by swapping pieces from both ends towards the middle. It then moves the
 * origin to where the reversed chain starts and turns the new first piece's heading by half a
 * turn, plus its sweep if it is a curve. Next it flips every orientation except single-racing
 * curves, switches the width of adaptation chicanes and, on request, swaps half borders. Only the
 * first piece's angle is set here; Relink runs last over the new order.
 */
#include "designer/ui/circuit_reversal.h"

#include <numbers>
#include <utility>

namespace corvane {

void ReverseCircuit(TCircuit& c, bool exchangeHalfBorders) {
  const int n = c.Count();
  if (n == 0) return;
  // Example with n = 5: it swaps 1↔5 and 2↔4, and piece 3 stays put.
  for (int j = 1; j <= n / 2; ++j) std::swap(c.Pieces[j], c.Pieces[n + 1 - j]);
  if (c.SelFirst > 0) {
    // Mirrors the selection: piece 2 of 5 becomes 4. A selected range collapses to that one piece.
    c.SelFirst = n - c.SelFirst + 1;
    c.SelLast = c.SelFirst;
  }

  // The old last piece's far corner on its second side is where the
  // reversed chain starts.
  const TRealPoint origin = c.Pieces[1].Kind == tkSingleRacingOuterCurve && n >= 8
                                ? c.Pieces[8].Points[1]
                                : c.Pieces[1].Points[10];
  c.OriginX = origin.X;
  c.OriginY = origin.Y;

  TTrack& first = c.Pieces[1];
  first.Angle += std::numbers::pi;
  const bool turns = (first.Kind >= tkStandardCurve && first.Kind <= tkSuperOuterCurve) ||
                     IsSingleRacingKind(first.Kind);
  // A curve's heading turns the other way once it is reversed, so its sweep is added for
  // orientation 0 and subtracted otherwise.
  if (turns) first.Angle += first.Orientation == 0 ? first.LengthOrSweep : -first.LengthOrSweep;

  for (TTrack& t : c.Pieces) {
    if (!IsSingleRacingKind(t.Kind)) t.Orientation = t.Orientation == 0 ? 1 : 0;
    if (t.Kind == tkAdaptationChicane)
      t.Width = t.Width / c.LanePairs == kScxWidth ? c.LanePairs * kNincoWidth
                                                   : c.LanePairs * kScxWidth;
    if (exchangeHalfBorders &&
        (t.Kind == tkStandardStraight || t.Kind == tkChangeover || t.Kind == tkStartingChicane ||
         t.Kind == tkStraightChicane)) {
      std::swap(t.OuterHalfBorderStart, t.OuterHalfBorderEnd);
      std::swap(t.InnerHalfBorderStart, t.InnerHalfBorderEnd);
    }
  }
  c.Relink(false);
}

}  // namespace corvane
