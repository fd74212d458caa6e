#include "designer/pieces/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/rounding.h"
#include "designer/circuit/circuit.h"

namespace corvane {

namespace {

constexpr double kPi = std::numbers::pi;

TPoint ToScreen(const TRealPoint& p, double scale) {
  return {common::RoundHalfEvenInt(p.X / scale), common::RoundHalfEvenInt(p.Y / scale)};
}

double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

// Collapses one half of a border polygon onto its middle cross-section.
void KeepSecondHalf(TScreenOutline& border) {
  for (int i = 1; i <= 4; ++i) border[i] = border[5];
  for (int i = 15; i <= 18; ++i) border[i] = border[14];
}

void KeepFirstHalf(TScreenOutline& border) {
  for (int i = 5; i <= 9; ++i) border[i] = border[5];
  for (int i = 10; i <= 14; ++i) border[i] = border[14];
}

}  // namespace

TTrack TTrack::Create(const TCircuit& circuit, TTrackKind kind, double x, double y, double angle,
                      uint8_t orientation, TTrackSystem system) {
  TTrack t;
  t.Kind = kind;
  t.X = x;
  t.Y = y;
  t.Angle = angle;
  t.Orientation = orientation;
  const bool bare = kind == tkAdaptationChicane || kind == tkStartingStraight ||
                    IsSingleRacingKind(kind);
  t.InnerBorder = !bare && circuit.DefaultInnerBorder;
  t.OuterBorder = !bare && circuit.DefaultOuterBorder;
  const TTrackSystem sys = system == tsNINCO ? tsNINCO : tsSCX;
  if (sys == tsNINCO) {
    t.Width = kNincoWidth;
    t.BorderWidth = kNincoBorderWidth;
  } else {
    t.Width = kScxWidth;
    t.BorderWidth = kScxBorderWidth;
    // SCX straights come without border pieces.
    switch (kind) {
      case tkStandardStraight: case tkHalfStraight: case tkQuarterStraight:
      case tkChangeover: case tkStartingStraight:
        t.InnerBorder = t.OuterBorder = false;
        break;
      default:
        break;
    }
  }
  const TKindDimensions& dims = KindDimensions(kind, sys);
  if (dims.Exists) {
    t.LengthOrSweep = dims.LengthOrSweep;
    t.Radius = dims.Radius;
  }
  t.Width *= circuit.LanePairs;
  t.ComputeOutline(circuit);
  return t;
}

void TTrack::SetDimensions(const TCircuit& circuit) {
  const TKindDimensions& dims = KindDimensions(Kind, System(circuit.LanePairs));
  if (!dims.Exists) return;
  LengthOrSweep = dims.LengthOrSweep;
  if (!IsStraightKind(Kind)) Radius = dims.Radius;
}

void TTrack::ComputeOutline(const TCircuit& circuit) {
  const double L = LengthOrSweep;
  const double R = Radius;
  const double W = Width;
  const int lanePairs = circuit.LanePairs;

  // 1. Local outline along +x from the start corner.
  for (int i = 1; i <= 9; ++i) {
    const double s = (i - 1) * L / 8;
    TRealPoint& a = Points[i];
    TRealPoint& b = Points[19 - i];
    if (IsCurveKind(Kind) || IsSingleRacingKind(Kind)) {
      const double w = IsSingleRacingKind(Kind) ? W / 2 : W;
      a = {X + std::sin(s) * (R + w), Y + (1 - std::cos(s)) * (R + w)};
      b = {X + std::sin(s) * R, Y + R + w - std::cos(s) * R};
    } else if (Kind == tkAdaptationChicane) {
      // Fixed 180/156 mm ends, whatever the lane count.
      const double step = 1.5 * (i - 1);
      if (W / lanePairs == kScxWidth) {
        a = {X + s, Y + step};
        b = {X + s, Y + 180 - step};
      } else {
        a = {X + s, Y - step};
        b = {X + s, Y + 156 + step};
      }
    } else {
      a = {X + s, Y};
      b = {X + s, Y + W};
    }
  }

  // 2. Connection box of the starting straight, sticking out on the 1..9 side.
  if (Kind == tkStartingStraight) {
    if (IsNinco(lanePairs)) {
      Points[3].X = Points[4].X;
      Points[5].X = Points[6].X;
      Points[4].Y -= 30;
      Points[5].Y -= 30;
    } else if (Orientation != 0) {
      Points[6].X = Points[5].X;
      Points[4].X = Points[3].X;
      Points[4].Y -= 30;
      Points[5].Y -= 30;
    } else {
      Points[7].X = Points[8].X;
      Points[5].X = Points[6].X;
      Points[6].Y -= 30;
      Points[7].Y -= 30;
    }
  }

  // 3. Left-hand pieces: mirror across the centre line of the start edge.
  if (Orientation == 1) {
    const double c = (Points[1].Y + Points[18].Y) / 2;
    for (TRealPoint& p : Points) p.Y = 2 * c - p.Y;
    for (int i = 1; i <= 9; ++i) std::swap(Points[i], Points[19 - i]);
  }

  // 4. Turn about the start corner. Written as a rotation matrix rather than
  // through the polar angle of each point: the same rotation, but a heading
  // of 0 leaves the outline exact, so edges and pixel halves stay where the
  // local outline put them.
  const double cosA = std::cos(Angle);
  const double sinA = std::sin(Angle);
  for (int i = 2; i <= 18; ++i) {
    const double dx = Points[i].X - X;
    const double dy = Points[i].Y - Y;
    Points[i] = {X + dx * cosA - dy * sinA, Y + dx * sinA + dy * cosA};
  }

  // 5. Screen outline.
  const double scale = circuit.Scale;
  for (int i = 1; i <= 18; ++i) ScreenPoints[i] = ToScreen(Points[i], scale);

  // 6. Border polygons: along each edge, then back BorderWidth further out.
  for (int i = 1; i <= 9; ++i) {
    const TRealPoint a = Points[i];
    const TRealPoint b = Points[19 - i];
    auto along = [&](double t) {
      return TRealPoint{a.X + (b.X - a.X) * t / W, a.Y + (b.Y - a.Y) * t / W};
    };
    TScreenOutline& left = Orientation == 1 ? InnerBorderPoints : OuterBorderPoints;
    TScreenOutline& right = Orientation == 1 ? OuterBorderPoints : InnerBorderPoints;
    left[i] = ToScreen(a, scale);
    right[i] = ToScreen(b, scale);
    right[19 - i] = ToScreen(along(W + BorderWidth), scale);
    left[19 - i] = ToScreen(along(-BorderWidth), scale);
  }

  // 7. Half borders; End before Start.
  if (InnerHalfBorderEnd) KeepSecondHalf(InnerBorderPoints);
  if (InnerHalfBorderStart) KeepFirstHalf(InnerBorderPoints);
  if (OuterHalfBorderEnd) KeepSecondHalf(OuterBorderPoints);
  if (OuterHalfBorderStart) KeepFirstHalf(OuterBorderPoints);
}

double TTrack::EndAngle() const {
  const TRealPoint& p9 = Points[9];
  const TRealPoint& p10 = Points[10];
  double result;
  if (p9.Y == p10.Y) {
    result = p10.X > p9.X ? -kPi / 2 : kPi / 2;
  } else if (p10.Y - p9.Y > 0) {
    result = std::atan((p9.X - p10.X) / (p10.Y - p9.Y));
  } else {
    result = std::atan((p9.X - p10.X) / (p10.Y - p9.Y)) + kPi;
  }
  // A tiny negative value plus 2*pi rounds to 2*pi: keep looping until the
  // result really lies in [0, 2*pi).
  while (result >= 2 * kPi || result < 0) {
    result += result < 0 ? 2 * kPi : -2 * kPi;
  }
  return result;
}

TRealPoint TTrack::EndPoint() const { return Points[9]; }

bool TTrack::ContainsPoint(int px, int py) const {
  if (IsSingleRacingKind(Kind)) return false;
  // A piece without dimensions has no area (a degenerate curve would
  // otherwise accept points along its start edge).
  if (LengthOrSweep <= 0) return false;
  const TRealPoint& a = Points[1];
  const TRealPoint& b = Points[9];
  const TRealPoint& c = Points[10];
  const TRealPoint& d = Points[18];
  const double x = px;
  const double y = py;
  if (IsStraightKind(Kind)) {
    return Dot(x - a.X, y - a.Y, b.X - a.X, b.Y - a.Y) > 0 &&
           Dot(x - a.X, y - a.Y, d.X - a.X, d.Y - a.Y) > 0 &&
           Dot(x - c.X, y - c.Y, d.X - a.X, d.Y - a.Y) < 0 &&
           Dot(x - c.X, y - c.Y, d.X - c.X, d.Y - c.Y) > 0;
  }
  if (!IsCurveKind(Kind)) return false;
  const double W = Width;
  const double R = Radius;
  const double f = (R + W) / W;
  const TRealPoint m = Orientation == 0 ? TRealPoint{a.X + (d.X - a.X) * f, a.Y + (d.Y - a.Y) * f}
                                        : TRealPoint{d.X + (a.X - d.X) * f, d.Y + (a.Y - d.Y) * f};
  const double r = std::hypot(x - m.X, y - m.Y);
  if (!(R < r && r < R + W)) return false;
  auto angleTo = [&](const TRealPoint& q) {
    const double len = std::hypot(q.X - m.X, q.Y - m.Y);
    const double cosine = Dot(x - m.X, y - m.Y, q.X - m.X, q.Y - m.Y) / (r * len);
    return std::acos(std::clamp(cosine, -1.0, 1.0));
  };
  return std::abs(angleTo(a) + angleTo(b) - LengthOrSweep) < 0.1;
}

}  // namespace corvane
