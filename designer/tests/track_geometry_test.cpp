/*
 * Builds TTrack pieces with TTrack::Create and checks their geometry: catalogue dimensions, the
 * outline in Points[1..18], the end point and heading, and rotation by heading. Points 1..9 run
 * down one side from the start edge to the end edge and 10..18 run back along the other, so 1–18
 * is the start edge and 9–10 the end edge. Chained tests feed one piece's EndPoint and EndAngle
 * into the next Create call to lay runs of curves. Further tests cover lane pairs, the starting
 * straight's connection box, rounding to screen points, border and half-border polygons,
 * ContainsPoint, default borders and SetDimensions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include "designer/circuit/circuit.h"
#include "designer/pieces/track.h"

namespace corvane {
namespace {

constexpr double kPi = std::numbers::pi;
// Tolerance for values derived through trigonometry; inputs taken straight from the catalogue are
// compared exactly.
constexpr double kEps = 1e-9;

double Dist(const TRealPoint& a, const TRealPoint& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// One row per kind, system and orientation, the piece laid at heading 0.
// End points and widths come from the catalogue geometry: a curve turns
// about a centre at its inner radius; a mirrored piece turns the other way.
struct OutlineCase {
  // A raw kind number, cast to TTrackKind in the test, so the table covers kinds 0..14 for each
  // system.
  int kind;
  TTrackSystem system;
  int orientation;
  // Length in mm for straights and sweep in radians for curves, matching LengthOrSweep. The radius
  // is the inner radius, and 0 for straights.
  double length;
  double radius;
  // End offsets are measured from the start corner; end angles lie in [0, 2 pi).
  double endX, endY, endAngle;
  double startWidth, endWidth;  // across the start and end edges
};

// Worked row, kind 3 NINCO orientation 0: inner radius 241.5 plus width 180 puts the start corner
// 421.5 from the centre. The end is therefore 421.5 sin(pi/4) = 298.05 across and 421.5 (1 -
// cos(pi/4)) = 123.45 down. Mirrored, the corner lies on the inner radius, giving 170.77 and
// -70.73 with heading 7 pi / 4. Zero-length rows collapse onto the start edge, and rows with
// unequal widths taper.
const OutlineCase kOutlineCases[] = {
    {0, tsNINCO, 0, 400, 0, 400, 0, 0, 180, 180},
    {0, tsNINCO, 1, 400, 0, 400, 0, 0, 180, 180},
    {1, tsNINCO, 0, 200, 0, 200, 0, 0, 180, 180},
    {1, tsNINCO, 1, 200, 0, 200, 0, 0, 180, 180},
    {2, tsNINCO, 0, 100, 0, 100, 0, 0, 180, 180},
    {2, tsNINCO, 1, 100, 0, 100, 0, 0, 180, 180},
    {3, tsNINCO, 0, kPi / 4, 241.5, 298.04550827012974, 123.4544917298702, kPi / 4, 180, 180},
    {3, tsNINCO, 1, kPi / 4, 241.5, 170.7662876565512, -70.73371234344876, 7 * kPi / 4, 180, 180},
    {4, tsNINCO, 0, kPi / 4, 61.5, 170.7662876565512, 70.73371234344876, kPi / 4, 180, 180},
    {4, tsNINCO, 1, kPi / 4, 61.5, 43.48706704297267, -18.012932957027324, 7 * kPi / 4, 180, 180},
    {5, tsNINCO, 0, kPi / 8, 421.5, 230.1840845676015, 45.786461194461026, kPi / 8, 180, 180},
    {5, tsNINCO, 1, kPi / 8, 421.5, 161.30106674188534, -32.08477704649264, 15 * kPi / 8, 180, 180},
    {6, tsNINCO, 0, kPi / 8, 601.5, 299.06710239331767, 59.48814534242941, kPi / 8, 180, 180},
    {6, tsNINCO, 1, kPi / 8, 601.5, 230.1840845676015, -45.786461194461026, 15 * kPi / 8, 180, 180},
    {7, tsNINCO, 0, 400, 0, 400, 0, 0, 180, 180},
    {7, tsNINCO, 1, 400, 0, 400, 0, 0, 180, 180},
    {8, tsNINCO, 0, 200, 0, 200, -12, 0, 156, 180},
    {8, tsNINCO, 1, 200, 0, 200, -12, 0, 156, 180},
    {9, tsNINCO, 0, 400, 0, 400, 0, 0, 180, 180},
    {9, tsNINCO, 1, 400, 0, 400, 0, 0, 180, 180},
    {10, tsNINCO, 0, 0, 0, 0, 0, 0, 180, 180},
    {10, tsNINCO, 1, 0, 0, 0, 0, 0, 180, 180},
    {11, tsNINCO, 0, 0, 0, 0, 0, 0, 180, 180},
    {11, tsNINCO, 1, 0, 0, 0, 0, 0, 180, 180},
    {12, tsNINCO, 0, 0, 0, 0, 0, 0, 180, 180},
    {12, tsNINCO, 1, 0, 0, 0, 0, 0, 180, 180},
    {13, tsNINCO, 0, kPi / 4, 127.28, 153.64016141621303, 63.63983858378695, kPi / 4, 90, 90},
    {13, tsNINCO, 1, kPi / 4, 127.28, 90.00055110942377, -37.27944889057623, 7 * kPi / 4, 90, 90},
    {14, tsNINCO, 0, kPi / 4, 217.28, 217.27977172300228, 90.00022827699766, kPi / 4, 90, 90},
    {14, tsNINCO, 1, kPi / 4, 217.28, 153.64016141621303, -63.63983858378695, 7 * kPi / 4, 90, 90},
    {0, tsSCX, 0, 350, 0, 350, 0, 0, 156, 156},
    {0, tsSCX, 1, 350, 0, 350, 0, 0, 156, 156},
    {1, tsSCX, 0, 175, 0, 175, 0, 0, 156, 156},
    {1, tsSCX, 1, 175, 0, 175, 0, 0, 156, 156},
    {2, tsSCX, 0, 87.5, 0, 87.5, 0, 0, 156, 156},
    {2, tsSCX, 1, 87.5, 0, 87.5, 0, 0, 156, 156},
    {3, tsSCX, 0, kPi / 4, 212, 260.2152954766495, 107.7847045233505, kPi / 4, 156, 156},
    {3, tsSCX, 1, kPi / 4, 212, 149.90663761154806, -62.093362388451915, 7 * kPi / 4, 156, 156},
    {4, tsSCX, 0, kPi / 4, 56, 149.90663761154806, 62.093362388451915, kPi / 4, 156, 156},
    {4, tsSCX, 1, kPi / 4, 56, 39.597979746446654, -16.402020253553335, 7 * kPi / 4, 156, 156},
    {5, tsSCX, 0, kPi / 8, 368, 200.52611855930704, 39.88712496408575, kPi / 8, 156, 156},
    {5, tsSCX, 1, kPi / 8, 368, 140.82750311035304, -28.01233203584648, 15 * kPi / 8, 156, 156},
    {6, tsSCX, 0, kPi / 8, 524, 260.22473400826107, 51.761917892325016, kPi / 8, 156, 156},
    {6, tsSCX, 1, kPi / 8, 524, 200.52611855930704, -39.88712496408575, 15 * kPi / 8, 156, 156},
    {7, tsSCX, 0, 350, 0, 350, 0, 0, 156, 156},
    {7, tsSCX, 1, 350, 0, 350, 0, 0, 156, 156},
    {8, tsSCX, 0, 200, 0, 200, 12, 0, 180, 156},
    {8, tsSCX, 1, 200, 0, 200, 12, 0, 180, 156},
    {9, tsSCX, 0, 350, 0, 350, 0, 0, 156, 156},
    {9, tsSCX, 1, 350, 0, 350, 0, 0, 156, 156},
    {10, tsSCX, 0, 350, 0, 350, 0, 0, 156, 156},
    {10, tsSCX, 1, 350, 0, 350, 0, 0, 156, 156},
    {11, tsSCX, 0, 350, 0, 350, 0, 0, 156, 156},
    {11, tsSCX, 1, 350, 0, 350, 0, 0, 156, 156},
    {12, tsSCX, 0, kPi / 4, 212, 260.2152954766495, 107.7847045233505, kPi / 4, 156, 156},
    {12, tsSCX, 1, kPi / 4, 212, 149.90663761154806, -62.093362388451915, 7 * kPi / 4, 156, 156},
    {13, tsSCX, 0, 0, 0, 0, 0, 0, 78, 78},
    {13, tsSCX, 1, 0, 0, 0, 0, 0, 78, 78},
    {14, tsSCX, 0, 0, 0, 0, 0, 0, 78, 78},
    {14, tsSCX, 1, 0, 0, 0, 0, 0, 78, 78},
};

// gtest calls this to name a failing parameter instead of printing the struct's bytes.
void PrintTo(const OutlineCase& c, std::ostream* os) {
  *os << "kind " << c.kind << (c.system == tsNINCO ? " NINCO" : " SCX") << " orientation "
      << c.orientation;
}

class OutlineTable : public testing::TestWithParam<OutlineCase> {};

TEST_P(OutlineTable, DimensionsEndsAndEveryOutlinePoint) {
  const OutlineCase& c = GetParam();
  TCircuit circuit(0, 0);
  const double x0 = 1000, y0 = 500;
  // Created at heading 0, so the table's offsets are plain x and y from the start corner.
  const TTrack t = TTrack::Create(circuit, static_cast<TTrackKind>(c.kind), x0, y0, 0,
                                  static_cast<uint8_t>(c.orientation), c.system);
  const double pairWidth = c.system == tsNINCO ? 180 : 156;
  // Width is the full lane-pair width even for rows whose edges are narrower or tapered; the
  // edge-length checks below cover those rows.
  EXPECT_EQ(t.Width, pairWidth);
  EXPECT_EQ(t.BorderWidth, c.system == tsNINCO ? 50 : 40);
  EXPECT_EQ(t.LengthOrSweep, c.length);
  EXPECT_EQ(t.Radius, c.radius);

  // The start corner equals the creation point exactly.
  EXPECT_EQ(t.Points[1], (TRealPoint{x0, y0}));
  // The start edge 1–18 and end edge 9–10 give the two widths, which differ for a taper such as
  // 156 to 180.
  EXPECT_NEAR(Dist(t.Points[1], t.Points[18]), c.startWidth, kEps);
  EXPECT_NEAR(Dist(t.Points[9], t.Points[10]), c.endWidth, kEps);
  EXPECT_NEAR(t.EndPoint().X, x0 + c.endX, kEps);
  EXPECT_NEAR(t.EndPoint().Y, y0 + c.endY, kEps);
  EXPECT_NEAR(t.EndAngle(), c.endAngle, kEps);

  // Every cross-section i / 19 - i, and each side in eight equal steps.
  const bool curve = IsCurveKind(c.kind) || IsSingleRacingKind(c.kind);
  const double w = c.startWidth;
  for (int i = 1; i <= 9; ++i) {
    const TRealPoint& a = t.Points[i];
    const TRealPoint& b = t.Points[19 - i];
    // For straights this is eight equal steps, e.g. 400 / 8 = 50 mm per point. It is unused for
    // curves, whose length is a sweep.
    const double s = (i - 1) * c.length / 8;
    if (curve) {
      // Right-hand curves turn about a centre beyond the 10..18 side,
      // mirrored ones about a centre beyond the 1..9 side.
      const TRealPoint centre = c.orientation == 0 ? TRealPoint{x0, y0 + c.radius + w}
                                                   : TRealPoint{x0, y0 - c.radius};
      // Worked for kind 3 NINCO: the centre is (1000, 500 + 241.5 + 180) = (1000, 921.5). Points
      // 1..9 lie 421.5 from it and points 10..18 lie 241.5.
      const double outer = c.radius + w;
      EXPECT_NEAR(Dist(a, centre), c.orientation == 0 ? outer : c.radius, kEps) << "point " << i;
      EXPECT_NEAR(Dist(b, centre), c.orientation == 0 ? c.radius : outer, kEps) << "point " << i;
      // Each cross-section is radial, so its length equals the width at every step.
      EXPECT_NEAR(Dist(a, b), w, kEps) << "section " << i;
    } else if (c.kind != tkStartingStraight) {
      EXPECT_NEAR(a.X, x0 + s, kEps) << "point " << i;
      EXPECT_NEAR(b.X, x0 + s, kEps) << "point " << i;
      // A linear taper: 156 to 180 mm gives 168 at section 5.
      const double width = c.startWidth + (c.endWidth - c.startWidth) * (i - 1) / 8;
      EXPECT_NEAR(b.Y - a.Y, width, kEps) << "section " << i;
    }
  }
}

// Names each instance from its kind, system and orientation. This makes all 60 rows unique and
// keeps the names to the letters and digits gtest accepts.
INSTANTIATE_TEST_SUITE_P(AllKinds, OutlineTable, testing::ValuesIn(kOutlineCases),
                         [](const testing::TestParamInfo<OutlineCase>& info) {
                           const OutlineCase& c = info.param;
                           return "Kind" + std::to_string(c.kind) +
                                  (c.system == tsNINCO ? "Ninco" : "Scx") + "Orientation" +
                                  std::to_string(c.orientation);
                         });

// The outline at any heading is the heading-0 outline turned about the start
// corner, in every quadrant.
TEST(TrackGeometry, HeadingTurnsTheWholeOutlineAboutTheStartCorner) {
  TCircuit circuit(0, 0);
  // Headings in every quadrant, plus a negative heading.
  const double headings[] = {kPi / 4, 3 * kPi / 4, kPi, 5 * kPi / 4, 3 * kPi / 2, -kPi / 3};
  const TTrackKind kinds[] = {tkStandardCurve, tkStartingStraight, tkAdaptationChicane,
                              tkSingleRacingOuterCurve};
  for (TTrackKind kind : kinds) {
    for (uint8_t o : {0, 1}) {
      // The heading-0 outline is the reference. Each turned point must equal it rotated by h about
      // (100, 200), using x cos - y sin and x sin + y cos.
      const TTrack flat = TTrack::Create(circuit, kind, 100, 200, 0, o, tsNINCO);
      for (double h : headings) {
        const TTrack turned = TTrack::Create(circuit, kind, 100, 200, h, o, tsNINCO);
        for (int i = 1; i <= 18; ++i) {
          const double dx = flat.Points[i].X - 100, dy = flat.Points[i].Y - 200;
          EXPECT_NEAR(turned.Points[i].X, 100 + dx * std::cos(h) - dy * std::sin(h), 1e-9);
          EXPECT_NEAR(turned.Points[i].Y, 200 + dx * std::sin(h) + dy * std::cos(h), 1e-9);
        }
      }
    }
  }
}

TEST(TrackGeometry, NincoStandardStraight) {
  TCircuit circuit(0, 0);
  const TTrack t = TTrack::Create(circuit, tkStandardStraight, 1000, 1000, 0, 0, tsNINCO);
  // The end edge lies 400 mm along x and spans 180 mm down at heading 0.
  EXPECT_EQ(t.Points[9], (TRealPoint{1400, 1000}));
  EXPECT_EQ(t.Points[10], (TRealPoint{1400, 1180}));
  EXPECT_EQ(t.EndAngle(), 0);
}

TEST(TrackGeometry, EightCurvesCloseACircle) {
  TCircuit circuit(0, 0);
  for (uint8_t o : {0, 1}) {
    TTrack t = TTrack::Create(circuit, tkStandardCurve, 300, 400, 0, o, tsNINCO);
    const TRealPoint start = t.Points[1];
    // Seven more pieces, each started at the previous end with its end heading, make eight pi / 4
    // curves, a full turn.
    for (int k = 1; k < 8; ++k) {
      t = TTrack::Create(circuit, tkStandardCurve, t.EndPoint().X, t.EndPoint().Y, t.EndAngle(),
                         o, tsNINCO);
    }
    // A looser tolerance, because error builds up over eight pieces.
    EXPECT_NEAR(t.EndPoint().X, start.X, 1e-6);
    EXPECT_NEAR(t.EndPoint().Y, start.Y, 1e-6);
    const double heading = t.EndAngle();
    // The final heading may land just below 2 pi or just above 0, so the distance to either is
    // tested.
    EXPECT_NEAR(std::min(heading, 2 * kPi - heading), 0, 1e-9);
  }
}

// Outer curve (mirrored), six inner curves, outer curve (mirrored), started at
// the end edge of a straight: the set comes back onto the other half of it.
TEST(TrackGeometry, SingleRacingSequenceReturnsOntoTheOtherHalf) {
  TCircuit circuit(0, 0);
  // Net turn: two mirrored outer curves of -pi / 4 and six inner curves of pi / 4 give 6 pi/4 - 2
  // pi/4 = pi. The run ends heading back along -x, 180 mm (one NINCO pair) over from the start.
  TTrack t = TTrack::Create(circuit, tkSingleRacingOuterCurve, 0, 0, 0, 1, tsNINCO);
  for (int k = 0; k < 6; ++k) {
    t = TTrack::Create(circuit, tkSingleRacingInnerCurve, t.EndPoint().X, t.EndPoint().Y,
                       t.EndAngle(), 0, tsNINCO);
  }
  t = TTrack::Create(circuit, tkSingleRacingOuterCurve, t.EndPoint().X, t.EndPoint().Y,
                     t.EndAngle(), 1, tsNINCO);
  EXPECT_NEAR(t.EndPoint().X, 0, 0.001);
  EXPECT_NEAR(t.EndPoint().Y, 180, 0.001);
  EXPECT_NEAR(t.EndAngle(), kPi, 1e-9);
}

TEST(TrackGeometry, LanePairsWidenPiecesButKeepTheInnerRadius) {
  TCircuit circuit(0, 0);
  circuit.LanePairs = 2;
  const TTrack curve = TTrack::Create(circuit, tkStandardCurve, 0, 0, 0, 0, tsNINCO);
  // Two NINCO pairs make the piece 2 x 180 = 360 wide, while the inner radius stays 241.5.
  EXPECT_EQ(curve.Width, 360);
  EXPECT_EQ(curve.Radius, 241.5);
  EXPECT_TRUE(curve.IsNinco(2));
  circuit.LanePairs = 3;
  const TTrack straight = TTrack::Create(circuit, tkStandardStraight, 0, 0, 0, 0, tsSCX);
  // Three SCX pairs make the piece 3 x 156 = 468 wide.
  EXPECT_EQ(straight.Width, 468);
  EXPECT_EQ(straight.System(3), tsSCX);
  // The adaptation chicane keeps its fixed ends whatever the lane count.
  const TTrack chicane = TTrack::Create(circuit, tkAdaptationChicane, 0, 0, 0, 0, tsSCX);
  EXPECT_NEAR(Dist(chicane.Points[1], chicane.Points[18]), 180, kEps);
  EXPECT_NEAR(Dist(chicane.Points[9], chicane.Points[10]), 156, kEps);
}

TEST(TrackGeometry, PieceWithoutDimensionsCollapsesOntoItsStartEdge) {
  TCircuit circuit(0, 0);
  for (TTrackKind kind : {tkStartingChicane, tkStraightChicane}) {
    // Heading -pi / 2 checks that a collapsed piece still reports a normalised end heading, 3 pi /
    // 2.
    const TTrack t = TTrack::Create(circuit, kind, 500, 500, -kPi / 2, 0, tsNINCO);
    EXPECT_EQ(t.LengthOrSweep, 0);
    // With zero length, every point on the 1..9 side sits on the start corner.
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(t.Points[i], t.Points[1]);
    EXPECT_NEAR(t.EndAngle(), 3 * kPi / 2, 1e-9);
    // A grid of 31 by 41 points around the start at (500, 500); no point may hit a zero-area
    // piece.
    for (int x = 400; x <= 700; x += 10) {
      for (int y = 300; y <= 700; y += 10) EXPECT_FALSE(t.ContainsPoint(x, y));
    }
  }
}

TEST(TrackGeometry, EndAngleIsBroughtIntoZeroToTwoPi) {
  // EndAngle is derived only from the end edge, Points[9] to Points[10]: the heading is the edge
  // direction minus pi / 2, brought into [0, 2 pi). An edge pointing down the screen, (0, 1),
  // gives heading 0.
  TTrack t;
  // A heading that rounds to exactly 2*pi comes back as 0.
  t.Points[9] = {0, 0};
  t.Points[10] = {1e-20, 1};
  EXPECT_EQ(t.EndAngle(), 0);
  // End edge along +x: the heading is -pi/2, i.e. 3*pi/2.
  t.Points[10] = {1, 0};
  EXPECT_DOUBLE_EQ(t.EndAngle(), 3 * kPi / 2);
  t.Points[10] = {-1, 0};
  EXPECT_DOUBLE_EQ(t.EndAngle(), kPi / 2);
  // End edge pointing up the screen: heading towards -x.
  t.Points[10] = {0, -1};
  EXPECT_DOUBLE_EQ(t.EndAngle(), kPi);
}

TEST(TrackGeometry, StartingStraightConnectionBox) {
  TCircuit circuit(0, 0);
  struct BoxCase {
    TTrackSystem system;
    uint8_t orientation;
    int first, second;      // the two outline points moved outwards
    double from, to, outY;  // x span of the box and its outer y
  };
  // The box reaches 30 mm beyond the track edge: y -30 above, or 180 + 30 = 210 and 156 + 30 = 186
  // below for the mirrored rows.
  const BoxCase cases[] = {
      {tsNINCO, 0, 4, 5, 150, 250, -30},     // 3/8 .. 5/8 of 400
      {tsNINCO, 1, 15, 14, 150, 250, 210},   // mirrored onto the other side
      {tsSCX, 0, 6, 7, 218.75, 306.25, -30}, // 5/8 .. 7/8 of 350
      {tsSCX, 1, 15, 14, 87.5, 175, 186},    // 2/8 .. 4/8, mirrored
  };
  for (const BoxCase& c : cases) {
    const TTrack t = TTrack::Create(circuit, tkStartingStraight, 0, 0, 0, c.orientation, c.system);
    SCOPED_TRACE(testing::Message() << int(c.system) << "/" << int(c.orientation));
    EXPECT_NEAR(t.Points[c.first].X, c.from, kEps);
    EXPECT_NEAR(t.Points[c.second].X, c.to, kEps);
    EXPECT_NEAR(t.Points[c.first].Y, c.outY, kEps);
    EXPECT_NEAR(t.Points[c.second].Y, c.outY, kEps);
    // The neighbours on the track edge close the notch at the same x.
    const int before = c.first < c.second ? c.first - 1 : c.first + 1;
    const int after = c.first < c.second ? c.second + 1 : c.second - 1;
    EXPECT_NEAR(t.Points[before].X, c.from, kEps);
    EXPECT_NEAR(t.Points[after].X, c.to, kEps);
    // The first neighbour sits on the track edge: y 0 for a box above, or outY - 30, the lower
    // edge, for a box below.
    EXPECT_NEAR(t.Points[before].Y, c.outY < 0 ? 0 : c.outY - 30, kEps);
  }
}

TEST(TrackGeometry, ScreenPointsRoundHalvesToEven) {
  TCircuit circuit(0, 0);
  circuit.Scale = 5;
  // 12.5 / 5 = 2.5 -> 2; 17.5 / 5 = 3.5 -> 4; -12.5 / 5 = -2.5 -> -2.
  const TTrack t = TTrack::Create(circuit, tkQuarterStraight, 12.5, -12.5, 0, 0, tsNINCO);
  EXPECT_EQ(t.ScreenPoints[1], (TPoint{2, -2}));
  EXPECT_EQ(t.ScreenPoints[2], (TPoint{5, -2}));    // x 25
  EXPECT_EQ(t.ScreenPoints[18], (TPoint{2, 34}));   // y 167.5 -> 33.5 -> 34
  // 17.5 / 5 = 3.5 rounds to 4, and 7.5 / 5 = 1.5 rounds to 2.
  const TTrack u = TTrack::Create(circuit, tkQuarterStraight, 17.5, 7.5, 0, 0, tsNINCO);
  EXPECT_EQ(u.ScreenPoints[1], (TPoint{4, 2}));
}

TEST(TrackGeometry, BorderPolygonsFollowTheInnerAndOuterSides) {
  TCircuit circuit(0, 0);
  // At scale 1 screen points equal mm, so the border offsets can be read directly.
  circuit.Scale = 1;
  for (uint8_t o : {0, 1}) {
    const TTrack t = TTrack::Create(circuit, tkStandardStraight, 0, 0, 0, o, tsNINCO);
    // Right-hand pieces have their inner side on the 10..18 side (y 180).
    const TScreenOutline& top = o == 0 ? t.OuterBorderPoints : t.InnerBorderPoints;
    const TScreenOutline& bottom = o == 0 ? t.InnerBorderPoints : t.OuterBorderPoints;
    for (int i = 1; i <= 9; ++i) {
      // Steps of 400 / 8 = 50 mm. Each border is 50 mm deep: 0..-50 above the track and 180..230
      // below it.
      const int x = (i - 1) * 50;
      EXPECT_EQ(top[i], (TPoint{x, 0}));
      EXPECT_EQ(top[19 - i], (TPoint{x, -50}));
      EXPECT_EQ(bottom[i], (TPoint{x, 180}));
      EXPECT_EQ(bottom[19 - i], (TPoint{x, 230}));
    }
  }
}

TEST(TrackGeometry, HalfBordersKeepOneHalfOfThePolygon) {
  TCircuit circuit(0, 0);
  circuit.Scale = 1;
  const TTrack full = TTrack::Create(circuit, tkStandardStraight, 0, 0, 0, 0, tsNINCO);
  TTrack t = full;
  t.InnerHalfBorderEnd = true;
  t.OuterHalfBorderStart = true;
  // ComputeOutline rebuilds the border polygons from the half flags, while the copy in full keeps
  // the unflagged reference.
  t.ComputeOutline(circuit);
  for (int i = 1; i <= 18; ++i) {
    // Point 5 and its partner 14 form the middle cross-section at x 200. The end half is therefore
    // 5..14, and the start half is 1..5 plus 14..18; dropped points fold onto the nearest middle
    // point.
    const bool innerKept = i >= 5 && i <= 14;
    EXPECT_EQ(t.InnerBorderPoints[i], innerKept ? full.InnerBorderPoints[i]
                                                : full.InnerBorderPoints[i <= 4 ? 5 : 14])
        << i;
    const bool outerKept = i <= 5 || i >= 14;
    EXPECT_EQ(t.OuterBorderPoints[i], outerKept ? full.OuterBorderPoints[i]
                                                : full.OuterBorderPoints[i <= 9 ? 5 : 14])
        << i;
  }
  // Both halves flagged: the polygon shrinks to its middle section.
  t.OuterHalfBorderEnd = true;
  t.ComputeOutline(circuit);
  for (int i = 1; i <= 18; ++i) {
    // With both outer flags set, every point sits on 5 or 14, which makes a zero-area polygon.
    EXPECT_EQ(t.OuterBorderPoints[i], full.OuterBorderPoints[i <= 9 ? 5 : 14]) << i;
  }
}

TEST(TrackGeometry, ContainsPointIsStrictOnStraights) {
  TCircuit circuit(0, 0);
  const TTrack t = TTrack::Create(circuit, tkStandardStraight, 0, 0, 0, 0, tsNINCO);
  // Interior points hit. Every point on an edge line (x 0 or 400, y 0 or 180) misses, as does any
  // point beyond.
  EXPECT_TRUE(t.ContainsPoint(200, 90));
  EXPECT_TRUE(t.ContainsPoint(1, 1));
  EXPECT_TRUE(t.ContainsPoint(399, 179));
  for (auto [x, y] : {std::pair{0, 90}, {400, 90}, {200, 0}, {200, 180}, {0, 0}, {401, 90}}) {
    EXPECT_FALSE(t.ContainsPoint(x, y)) << x << "," << y;
  }
}

TEST(TrackGeometry, ContainsPointOnCurves) {
  TCircuit circuit(0, 0);
  // Right-hand NINCO standard curve: centre (0, 421.5), radii 241.5 .. 421.5.
  const TTrack right = TTrack::Create(circuit, tkStandardCurve, 0, 0, 0, 0, tsNINCO);
  // The middle radius is (241.5 + 421.5) / 2 = 331.5, tested at the middle sweep pi / 8. A radius
  // of 230 falls inside the inner radius, and 430 lies beyond the outer one.
  const double mid = kPi / 8, r = 331.5;
  EXPECT_TRUE(right.ContainsPoint(int(r * std::sin(mid)), int(421.5 - r * std::cos(mid))));
  EXPECT_FALSE(right.ContainsPoint(int(230 * std::sin(mid)), int(421.5 - 230 * std::cos(mid))));
  EXPECT_FALSE(right.ContainsPoint(int(430 * std::sin(mid)), int(421.5 - 430 * std::cos(mid))));
  EXPECT_FALSE(right.ContainsPoint(-50, 100));  // before the start edge
  // Mirrored: centre (0, -241.5), the same shape turned up the screen.
  const TTrack left = TTrack::Create(circuit, tkStandardCurve, 0, 0, 0, 1, tsNINCO);
  EXPECT_TRUE(left.ContainsPoint(int(r * std::sin(mid)), int(-241.5 + r * std::cos(mid))));
  const double late = 7 * kPi / 32;  // well inside the right-hand curve only
  EXPECT_TRUE(right.ContainsPoint(int(r * std::sin(late)), int(421.5 - r * std::cos(late))));
  // That point, about (210, 165), lies some 457 mm from the mirrored centre (0, -241.5), beyond
  // its outer radius of 421.5.
  EXPECT_FALSE(left.ContainsPoint(int(r * std::sin(late)), int(421.5 - r * std::cos(late))));
  // Single-racing curves are never hit.
  const TTrack single = TTrack::Create(circuit, tkSingleRacingInnerCurve, 0, 0, 0, 0, tsNINCO);
  EXPECT_FALSE(single.ContainsPoint(40, 40));
}

TEST(TrackGeometry, CreateTakesTheDefaultBordersExceptWhereTheKindHasNone) {
  TCircuit circuit(0, 0);
  // Both defaults are on. The table lists which kind and system combinations still come out
  // without borders, such as SCX straights and changeovers, while SCX curves and the straight
  // chicane keep them.
  circuit.DefaultInnerBorder = true;
  circuit.DefaultOuterBorder = true;
  struct BorderCase {
    TTrackKind kind;
    TTrackSystem system;
    bool borders;
  };
  const BorderCase cases[] = {
      {tkStandardStraight, tsNINCO, true},        {tkStandardCurve, tsNINCO, true},
      {tkAdaptationChicane, tsNINCO, false},      {tkStartingStraight, tsNINCO, false},
      {tkSingleRacingInnerCurve, tsNINCO, false}, {tkSingleRacingOuterCurve, tsNINCO, false},
      {tkStandardStraight, tsSCX, false},         {tkQuarterStraight, tsSCX, false},
      {tkChangeover, tsSCX, false},               {tkStandardCurve, tsSCX, true},
      {tkStraightChicane, tsSCX, true},
  };
  for (const BorderCase& c : cases) {
    const TTrack t = TTrack::Create(circuit, c.kind, 0, 0, 0, 0, c.system);
    EXPECT_EQ(t.InnerBorder, c.borders) << int(c.kind) << "/" << int(c.system);
    EXPECT_EQ(t.OuterBorder, c.borders) << int(c.kind) << "/" << int(c.system);
  }
}

TEST(TrackGeometry, SetDimensionsFollowsKindAndSystem) {
  TCircuit circuit(0, 0);
  circuit.LanePairs = 2;
  TTrack ninco = TTrack::Create(circuit, tkStandardCurve, 0, 0, 0, 0, tsNINCO);
  // SetDimensions reads the piece's Kind and the system it was created with, so changing Kind
  // alone re-derives the radius and sweep.
  ninco.Kind = tkInnerCurve;
  ninco.SetDimensions(circuit);
  EXPECT_EQ(ninco.Radius, 61.5);
  EXPECT_EQ(ninco.LengthOrSweep, kPi / 4);
  TTrack scx = TTrack::Create(circuit, tkStandardCurve, 0, 0, 0, 0, tsSCX);
  scx.Kind = tkInnerCurve;
  scx.SetDimensions(circuit);
  // The same kind gives an inner radius of 56 on SCX against 61.5 on NINCO.
  EXPECT_EQ(scx.Radius, 56);
  // A straight kind leaves the radius alone.
  scx.Kind = tkHalfStraight;
  scx.SetDimensions(circuit);
  EXPECT_EQ(scx.LengthOrSweep, 175);
  EXPECT_EQ(scx.Radius, 56);
  // A kind the system lacks changes nothing.
  ninco.Kind = tkCurvedChicane;
  ninco.SetDimensions(circuit);
  EXPECT_EQ(ninco.Radius, 61.5);
  // tkSingleRacingOuterCurve is available on NINCO, so this call does set the radius, to 217.28.
  ninco.Kind = tkSingleRacingOuterCurve;
  ninco.SetDimensions(circuit);
  EXPECT_EQ(ninco.Radius, 217.28);
}

}  // namespace
}  // namespace corvane
