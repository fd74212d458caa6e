/*
 * Sets or clears automatic borders along a run of curves. ApplyRun walks out from piece k in both
 * directions while the neighbours are curves with the same orientation, and sets OuterBorder on
 * each one; in closed circuits the walk wraps round. It then marks the first piece past each end
 * of the run with MarkNeighbour. For straights that take half borders, SetHalf merges two halves
 * into a full border or splits a full border back into one half. The two public functions first
 * check that k is within 1..Count and is a curve.
 */
#include "designer/ui/auto_borders.h"

namespace corvane {
namespace {

bool IsFullWidthCurve(const TTrack& t) { return IsCurveKind(t.Kind); }

bool HalfBorderKind(TTrackKind k) {
  return k == tkStandardStraight || k == tkChangeover || k == tkStartingChicane ||
         k == tkStraightChicane;
}

// Sets or clears one half of a side; both halves together are the full border.
void SetHalf(bool& full, bool& thisHalf, bool& otherHalf, bool on) {
  if (on) {
    if (full || otherHalf) {
      full = true;
      thisHalf = otherHalf = false;
    } else {
      thisHalf = true;
    }
    return;
  }
  if (full) {
    full = false;
    otherHalf = true;
  }
  thisHalf = false;
}

// The piece next to the run: `atEnd` when the run follows it (its end half
// touches the run).
void MarkNeighbour(TTrack& t, uint8_t runOrientation, bool atEnd, bool on) {
  // A curve next to the run differs in orientation, or it would be part of the run, so its inner
  // side gets the border.
  if (IsFullWidthCurve(t)) {
    t.InnerBorder = on;
    return;
  }
  // A straight with the run's orientation meets the run on its outer side.
  const bool outer = t.Orientation == runOrientation;
  if (t.Kind == tkHalfStraight || t.Kind == tkQuarterStraight) {
    (outer ? t.OuterBorder : t.InnerBorder) = on;
    // Turning a side on clears its half flags so the full flag stands alone. Turning it off leaves
    // the half flags as they are.
    if (!on) return;
    (outer ? t.OuterHalfBorderEnd : t.InnerHalfBorderEnd) = false;
    (outer ? t.OuterHalfBorderStart : t.InnerHalfBorderStart) = false;
    return;
  }
  // Kinds without half borders, other than the half and quarter straights above, are left alone.
  if (!HalfBorderKind(t.Kind)) return;
  bool& full = outer ? t.OuterBorder : t.InnerBorder;
  bool& end = outer ? t.OuterHalfBorderEnd : t.InnerHalfBorderEnd;
  bool& start = outer ? t.OuterHalfBorderStart : t.InnerHalfBorderStart;
  if (atEnd)
    SetHalf(full, end, start, on);
  else
    SetHalf(full, start, end, on);
}

bool ApplyRun(TCircuit& c, int k, bool on) {
  const int n = c.Count();
  const uint8_t orientation = c.Pieces[k].Orientation;
  auto inRun = [&](int i) {
    return IsFullWidthCurve(c.Pieces[i]) && c.Pieces[i].Orientation == orientation;
  };
  // Returns the neighbouring index in direction d. An open circuit gives 0 past either end; a
  // closed one wraps from n to 1 and back.
  auto step = [&](int i, int d) {  // 0 past an open end
    i += d;
    if (i >= 1 && i <= n) return i;
    if (!c.Closed) return 0;
    return i < 1 ? n : 1;
  };
  c.Pieces[k].OuterBorder = on;
  // `seen` counts the pieces in the run so far. In a closed circuit made only of curves, it stops
  // both walks after n pieces instead of looping forever.
  int first = k, last = k, seen = 1;
  while (seen < n) {
    const int i = step(first, -1);
    if (i == 0 || !inRun(i)) break;
    first = i;
    c.Pieces[i].OuterBorder = on;
    ++seen;
  }
  while (seen < n) {
    const int i = step(last, 1);
    if (i == 0 || !inRun(i)) break;
    last = i;
    c.Pieces[i].OuterBorder = on;
    ++seen;
  }
  // Example: a closed circuit of 4 curves that all turn the same way. The backward walk marks
  // pieces 4, 3 and 2, so seen reaches 4 and no neighbour is marked.
  if (seen == n) return true;  // the whole circuit is one run
  // In a closed circuit where the run leaves only one other piece, `before` and `after` are that
  // same piece. Its end half and then its start half are set, and SetHalf merges them into a full
  // border.
  if (const int before = step(first, -1); before != 0)
    MarkNeighbour(c.Pieces[before], orientation, true, on);
  if (const int after = step(last, 1); after != 0)
    MarkNeighbour(c.Pieces[after], orientation, false, on);
  return true;
}

}  // namespace

bool AddAutoBorders(TCircuit& circuit, int k) {
  if (k < 1 || k > circuit.Count() || !IsFullWidthCurve(circuit.Pieces[k])) return false;
  return ApplyRun(circuit, k, true);
}

bool DeleteAutoBorders(TCircuit& circuit, int k) {
  if (k < 1 || k > circuit.Count() || !IsFullWidthCurve(circuit.Pieces[k]) ||
      !circuit.Pieces[k].OuterBorder)
    return false;
  return ApplyRun(circuit, k, false);
}

}  // namespace corvane
