// Where the circuit lies: bounds, hit test, turning and shifting it whole.
#include <cmath>
#include <numbers>

#include "common/rounding.h"
#include "designer/circuit/circuit.h"

namespace corvane {

namespace {

constexpr double kPi = std::numbers::pi;

// Every coordinate that goes into the bounds passes through this one shared rounding helper.
int Round(double v) { return common::RoundHalfEvenInt(v); }

// Widens the box with a point; compared exactly, stored rounded.
void Widen(TBounds& b, double x, double y) {
  // The test uses the unrounded value and only the stored edge is rounded: with MaxX at 10, a
  // point at 10.4 still sets MaxX to 10 and a point at 10.6 sets it to 11.
  if (x < b.MinX) b.MinX = Round(x);
  if (x > b.MaxX) b.MaxX = Round(x);
  if (y < b.MinY) b.MinY = Round(y);
  if (y > b.MaxY) b.MaxY = Round(y);
}

void WidenByBorder(TBounds& b, const TScreenOutline& border, double scale) {
  // Border outline coordinates are multiplied by the circuit scale and rounded here, so Widen
  // receives whole numbers in the same units as the piece points.
  for (const TPoint& p : border) Widen(b, Round(p.X * scale), Round(p.Y * scale));
}

// (px, py) turned by a about c; the direction is measured from the point
// to the centre, as the original arithmetic does.
TRealPoint TurnAbout(double px, double py, double cx, double cy, double a) {
  // The turn keeps this distance, so the point stays on its circle about the centre.
  const double r = std::hypot(cx - px, cy - py);
  double phi;
  // atan cannot be used when the point is straight above or below the centre, because its divisor
  // would be zero.
  if (px == cx) {
    phi = cy > py ? kPi / 2 : -kPi / 2;
  } else {
    phi = std::atan((py - cy) / (px - cx));
    // atan only returns values between -pi/2 and pi/2, so pi is added on this side. Example: point
    // (1, 0) about centre (0, 0) gives phi = pi, and with a = 0 the result is (0 - cos pi, 0 - sin
    // pi) = (1, 0), the point itself.
    if (cx <= px) phi += kPi;
  }
  return {cx - r * std::cos(a + phi), cy - r * std::sin(a + phi)};
}

}  // namespace

TBounds TCircuit::GetBounds() const {
  TBounds b;
  // With no pieces the default box is returned unchanged.
  if (Count() == 0) return b;
  const TTrack& first = Pieces[1];
  // Seeding the box from piece 1's position gives Widen a real point to compare against.
  b.MinX = b.MaxX = Round(first.X);
  b.MinY = b.MaxY = Round(first.Y);
  for (const TTrack& p : Pieces) {
    for (const TRealPoint& q : p.Points) Widen(b, q.X, q.Y);
    // A side's outline only counts when that side has a full or half border drawn.
    if (p.OuterBorder || p.OuterHalfBorderEnd || p.OuterHalfBorderStart) {
      WidenByBorder(b, p.OuterBorderPoints, Scale);
    }
    if (p.InnerBorder || p.InnerHalfBorderEnd || p.InnerHalfBorderStart) {
      WidenByBorder(b, p.InnerBorderPoints, Scale);
    }
  }
  return b;
}

// The cached edges are what Rotate uses to find its centre, so they must be refreshed after every
// change of shape.
void TCircuit::RefreshBounds() {
  const TBounds b = GetBounds();
  MinX = b.MinX;
  MinY = b.MinY;
  MaxX = b.MaxX;
  MaxY = b.MaxY;
}

int TCircuit::PieceAt(int x, int y) {
  // Everything is deselected first, so a miss leaves no piece selected.
  for (TTrack& p : Pieces) p.Selected = false;
  // Scanning from the last piece down means that where pieces overlap, the highest-numbered one is
  // picked; single-racing pieces are never hit.
  for (int i = Count(); i >= 1; --i) {
    TTrack& p = Pieces[i];
    if (!IsSingleRacingKind(p.Kind) && p.ContainsPoint(x, y)) {
      p.Selected = true;
      return i;
    }
  }
  return 0;
}

bool TCircuit::CanInsert(int workAreaLength, int workAreaWidth) const {
  const TBounds b = GetBounds();
  // Allows an 800-unit margin past every edge, e.g. a work area 1000 long accepts MaxX up to 1800.
  return b.MinX >= -800 && b.MinY >= -800 && b.MaxX <= workAreaLength + 800 &&
         b.MaxY <= workAreaWidth + 800;
}

void TCircuit::Rotate(double degrees) {
  if (Count() == 0) return;
  const double a = degrees * kPi / 180;
  TTrack& first = Pieces[1];
  double angle = first.Angle + a;
  // Only one wrap is applied: 350 degrees plus 20 becomes 370, and 2 pi is taken off to give 10
  // degrees.
  if (angle > 2 * kPi) angle -= 2 * kPi;
  if (angle < -2 * kPi) angle += 2 * kPi;
  // Angles within 0.001 rad of 0, pi or -pi are snapped exactly, so repeated quarter turns do not
  // drift.
  if (std::abs(angle) < 0.001) {
    angle = 0;
  } else if (std::abs(angle - kPi) < 0.001) {
    angle = kPi;
  } else if (std::abs(angle + kPi) < 0.001) {
    angle = -kPi;
  }
  const double cx = (MinX + MaxX) / 2.0;
  const double cy = (MinY + MaxY) / 2.0;
  // Only piece 1's start is turned here; the other pieces follow from the new origin and angle
  // when Relink runs.
  const TRealPoint start = TurnAbout(first.X, first.Y, cx, cy, a);
  // Icons are stored by corner, so an offset of 16 * Scale on each axis gives the point they turn
  // about.
  const double half = 16 * Scale;  // icons turn about their centre
  for (TCircuitIcon& icon : Icons) {
    // Icons of kind 0 are left in place, here and in ShiftBy.
    if (icon.Kind == 0) continue;
    const TRealPoint centre = TurnAbout(icon.X + half, icon.Y + half, cx, cy, a);
    icon.X = centre.X - half;
    icon.Y = centre.Y - half;
  }
  first.Angle = angle;
  OriginX = start.X;
  OriginY = start.Y;
  // The pieces are rebuilt, but the cached bounds are not refreshed here.
  Relink(false);
}

namespace {

// Shift towards the low edge (up/left): never past 0.
int ShiftTowardsZero(int low, int step) {
  if (low <= 0) return 0;
  // Example: low 5 with step 10 would pass 0, so the shift is 5 and lands exactly on 0; low 30
  // shifts by the full 10.
  return low - step < 0 ? low : step;
}

// Shift towards the far edge (down/right): never past the work area.
int ShiftTowardsLimit(int high, int limit, int step) {
  if (high >= limit) return 0;
  // Example: high 995, limit 1000, step 10 gives 5, stopping exactly at the limit.
  return high + step > limit ? limit - high : step;
}

}  // namespace

bool TCircuit::MoveUp(int workAreaLength, int workAreaWidth) {
  return ShiftBy(0, -ShiftTowardsZero(GetBounds().MinY, GridSize));
}

bool TCircuit::MoveDown(int workAreaLength, int workAreaWidth) {
  return ShiftBy(0, ShiftTowardsLimit(GetBounds().MaxY, workAreaWidth, GridSize));
}

bool TCircuit::MoveLeft(int workAreaLength, int workAreaWidth) {
  return ShiftBy(-ShiftTowardsZero(GetBounds().MinX, GridSize), 0);
}

bool TCircuit::MoveRight(int workAreaLength, int workAreaWidth) {
  return ShiftBy(ShiftTowardsLimit(GetBounds().MaxX, workAreaLength, GridSize), 0);
}

bool TCircuit::ShiftBy(int dx, int dy) {
  // A zero shift reports false and leaves Modified untouched.
  if (dx == 0 && dy == 0) return false;
  OriginX += dx;
  OriginY += dy;
  for (TCircuitIcon& icon : Icons) {
    if (icon.Kind == 0) continue;
    icon.X += dx;
    icon.Y += dy;
  }
  // Icons were moved directly; the pieces are recomputed from the shifted origin.
  Relink(false);
  Modified = true;
  return true;
}

}  // namespace corvane
