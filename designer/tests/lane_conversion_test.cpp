// Lane conversion and equilibrating.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "designer/circuit/lane_conversion.h"

namespace corvane {
namespace {

using enum TConversion;

// Builds a 1000 x 600 circuit by appending each (kind, orientation) pair in one track system.
// StartWithNinco follows that system, and LanePairs is set before any piece is appended.
TCircuit Build(std::initializer_list<std::pair<TTrackKind, uint8_t>> pieces, TTrackSystem system = tsNINCO,
               int lanePairs = 1) {
  TCircuit c(1000, 600);
  c.LanePairs = lanePairs;
  c.StartWithNinco = system == tsNINCO;
  for (const auto& [kind, orientation] : pieces) c.AppendPiece(kind, orientation, system);
  return c;
}

// Collects the piece kinds in container order, for comparing before and after a conversion.
std::vector<TTrackKind> Kinds(const TCircuit& c) {
  std::vector<TTrackKind> kinds;
  for (const TTrack& p : c.Pieces) kinds.push_back(p.Kind);
  return kinds;
}

// The conversions offered depend on LanePairs: with one pair only the two additions, with four
// only the two deletions, and with two or three all four.
TEST(Convert, ChoicesFollowTheLanes) {
  EXPECT_EQ(ConversionChoices(1), (std::vector{AddOuter, AddInner}));
  EXPECT_EQ(ConversionChoices(2), (std::vector{AddOuter, AddInner, DeleteOuter, DeleteInner}));
  EXPECT_EQ(ConversionChoices(3), (std::vector{AddOuter, AddInner, DeleteOuter, DeleteInner}));
  EXPECT_EQ(ConversionChoices(4), (std::vector{DeleteOuter, DeleteInner}));
  EXPECT_EQ(ConversionTextEntry(AddOuter), 155);
  EXPECT_EQ(ConversionTextEntry(DeleteInner), 158);
}

// A refused conversion must report Done false and the expected message text, and must leave both
// the piece kinds and LanePairs as they were.
TEST(Convert, RefusalsChangeNothing) {
  struct Row {
    const char* what;
    TCircuit circuit;
    TConversion conversion;
    int text;
  };
  Row rows[] = {
      {"4 lanes with outer curves need super outer ones",
       Build({{tkStandardStraight, 0}, {tkOuterCurve, 0}}, tsNINCO, 2), AddOuter, kTextHasSuperOuter},
      {"adaptation chicane", Build({{tkStandardStraight, 0}, {tkAdaptationChicane, 0}}), AddOuter, kTextTwoWidths},
      {"curved chicane", Build({{tkStandardStraight, 0}, {tkCurvedChicane, 0}}, tsSCX), AddOuter,
       kTextHasCurvedChicanes},
      {"inner curve", Build({{tkInnerCurve, 0}, {tkStandardCurve, 0}}), AddInner, kTextHasInnerCurves},
      {"chicane inside", Build({{tkStandardCurve, 0}, {tkAdaptationChicane, 0}}), AddInner, kTextTwoWidths},
      {"curved chicane inside", Build({{tkCurvedChicane, 0}}, tsSCX), AddInner, kTextHasCurvedChicanes},
      {"lone outer curve", Build({{tkOuterCurve, 0}, {tkStandardStraight, 0}, {tkOuterCurve, 0}}), AddInner,
       kTextHasOuterCurves},
      {"lone outer curve at the end", Build({{tkOuterCurve, 0}, {tkOuterCurve, 0}, {tkOuterCurve, 1}}), AddInner,
       kTextHasOuterCurves},
  };
  for (Row& row : rows) {
    const std::vector<TTrackKind> before = Kinds(row.circuit);
    const int lanes = row.circuit.LanePairs;
    const TEditResult r = Convert(row.circuit, row.conversion);
    EXPECT_FALSE(r.Done) << row.what;
    EXPECT_EQ(r.MessageText, row.text) << row.what;
    EXPECT_EQ(Kinds(row.circuit), before) << row.what;
    EXPECT_EQ(row.circuit.LanePairs, lanes) << row.what;
  }
  // Not offered for the lane count: nothing at all.
  TCircuit eight = Build({{tkStandardStraight, 0}}, tsNINCO, 4);
  const TEditResult r = Convert(eight, AddOuter);
  EXPECT_FALSE(r.Done);
  EXPECT_EQ(r.MessageText, -1);
  EXPECT_EQ(eight.LanePairs, 4);
}

// Adding inner lanes doubles the width of every piece. The standard curve at 2 becomes an inner
// curve with its own system's radius (61.5 for NINCO, 56 for SCX), and the super outer curve at 3
// becomes an outer curve of sweep 22.5.
TEST(Convert, AddInnerKeepsTheSystemOfEachPiece) {
  for (const auto& [system, radius] : {std::pair{tsNINCO, 61.5}, std::pair{tsSCX, 56.0}}) {
    TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardCurve, 0}, {tkSuperOuterCurve, 1}}, system);
    const double width = c.Pieces[1].Width;
    ASSERT_TRUE(Convert(c, AddInner).Done);
    EXPECT_EQ(c.LanePairs, 2);
    EXPECT_EQ(c.Pieces[2].Kind, tkInnerCurve);
    EXPECT_EQ(c.Pieces[2].Radius, radius);
    EXPECT_EQ(c.Pieces[3].Kind, tkOuterCurve);
    EXPECT_EQ(c.Pieces[3].LengthOrSweep, kSweep22_5);
    for (const TTrack& p : c.Pieces) EXPECT_EQ(p.Width, 2 * width);
  }
}

// Each pair of consecutive outer curves with the same orientation becomes one standard curve of
// radius 241.5, so five pieces become three. SelLast must not point past the shortened chain.
TEST(Convert, AddInnerJoinsOuterCurvePairs) {
  TCircuit c = Build({{tkOuterCurve, 0}, {tkOuterCurve, 0}, {tkStandardStraight, 0}, {tkOuterCurve, 1},
                      {tkOuterCurve, 1}});
  ASSERT_TRUE(InnerLanesConvertible(c));
  ASSERT_TRUE(Convert(c, AddInner).Done);
  EXPECT_EQ(Kinds(c), (std::vector{tkStandardCurve, tkStandardStraight, tkStandardCurve}));
  EXPECT_EQ(c.Pieces[3].Orientation, 1);
  EXPECT_EQ(c.Pieces[1].Radius, 241.5);
  EXPECT_LE(c.SelLast, c.Count());
}

// Deleting inner lanes splits the standard curve into two outer curves (radius 421.5) that keep
// its orientation. The inner curve becomes a standard curve and the outer curve a super outer
// curve, so four pieces become five, each 180 wide.
TEST(Convert, DeleteInnerSplitsStandardCurves) {
  TCircuit c = Build({{tkStandardCurve, 1}, {tkStandardStraight, 0}, {tkInnerCurve, 0}, {tkOuterCurve, 0}},
                     tsNINCO, 2);
  ASSERT_TRUE(Convert(c, DeleteInner).Done);
  EXPECT_EQ(c.LanePairs, 1);
  EXPECT_EQ(Kinds(c), (std::vector{tkOuterCurve, tkOuterCurve, tkStandardStraight, tkStandardCurve,
                                   tkSuperOuterCurve}));
  EXPECT_EQ(c.Pieces[1].Orientation, 1);
  EXPECT_EQ(c.Pieces[2].Orientation, 1);
  EXPECT_EQ(c.Pieces[1].Radius, 421.5);
  for (const TTrack& p : c.Pieces) EXPECT_EQ(p.Width, 180);
}

// 290 quarter straights plus 8 curves make 298 pieces. Splitting the 8 curves would give 306,
// which is over 300, so the whole conversion is refused with LimitReached set and nothing changed.
TEST(Convert, DeleteInnerRefusedWholeBeyondThreeHundredPieces) {
  TCircuit c(1000, 600);
  c.LanePairs = 2;
  for (int i = 0; i < 290; ++i) c.AppendPiece(tkQuarterStraight, 0, tsNINCO);
  for (int i = 0; i < 8; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  const std::vector<TTrackKind> before = Kinds(c);
  const TEditResult r = DeleteInnerLanes(c);
  EXPECT_FALSE(r.Done);
  EXPECT_TRUE(r.LimitReached);
  EXPECT_EQ(Kinds(c), before);
  EXPECT_EQ(c.LanePairs, 2);
}

TEST(Convert, FixedPieceStaysWhereItIs) {
  for (TConversion conversion : {AddOuter, AddInner, DeleteOuter, DeleteInner}) {
    TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0},
                        {tkStandardStraight, 0}, {tkOuterCurve, 1}, {tkOuterCurve, 1}, {tkHalfStraight, 0}},
                       tsNINCO, 2);
    // Piece 7 is the last piece, and it is fixed. Each conversion changes the piece count
    // differently, so the chain has to be rebuilt around it.
    c.Pieces[7].Fixed = true;
    const TTrack before = c.Pieces[7];
    bool done = false;
    switch (conversion) {
      case AddOuter: done = AddOuterLanes(c); break;
      case AddInner: done = AddInnerLanes(c); break;
      case DeleteOuter: done = DeleteOuterLanes(c); break;
      case DeleteInner: done = DeleteInnerLanes(c).Done; break;
    }
    ASSERT_TRUE(done) << ConversionTextEntry(conversion);
    // The fixed piece stays last, so after any conversion it is again found at Count(). Its
    // position and angle must agree within 0.011.
    const TTrack& after = c.Pieces[c.Count()];
    ASSERT_TRUE(after.Fixed);
    EXPECT_NEAR(after.X, before.X, 0.011) << ConversionTextEntry(conversion);
    EXPECT_NEAR(after.Y, before.Y, 0.011) << ConversionTextEntry(conversion);
    EXPECT_NEAR(after.Angle, before.Angle, 0.011) << ConversionTextEntry(conversion);
  }
}

// The pair's start is where the joined curve starts: the circuit stays put.
TEST(Convert, AddInnerKeepsTheFixOfAJoinedOuterCurve) {
  // The second curve of the outer pair is fixed. After joining, the pair is the single piece 3,
  // which must carry the fix and start where the pair's first curve started.
  TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkOuterCurve, 1}, {tkOuterCurve, 1}},
                     tsNINCO, 2);
  c.Pieces[4].Fixed = true;
  c.Relink(true);
  const TTrack pairStart = c.Pieces[3];
  ASSERT_TRUE(AddInnerLanes(c));
  ASSERT_EQ(c.Count(), 3);
  EXPECT_TRUE(c.Pieces[3].Fixed);
  EXPECT_NEAR(c.Pieces[3].X, pairStart.X, 0.011);
  EXPECT_NEAR(c.Pieces[3].Y, pairStart.Y, 0.011);
  EXPECT_NEAR(c.Pieces[3].Angle, pairStart.Angle, 0.011);
}

// An empty circuit with two pairs accepts every conversion, and only LanePairs moves, to 3 or to
// 1.
TEST(Convert, EmptyCircuitOnlyChangesItsLanes) {
  for (TConversion conversion : {AddOuter, AddInner, DeleteOuter, DeleteInner}) {
    TCircuit c(1000, 600);
    c.LanePairs = 2;
    ASSERT_TRUE(Convert(c, conversion).Done);
    const bool adds = conversion == AddOuter || conversion == AddInner;
    EXPECT_EQ(c.LanePairs, adds ? 3 : 1);
    EXPECT_EQ(c.Count(), 0);
  }
}

// GetLaneLengths is indexed from 1, so this is the difference between the first two lanes.
double LaneGap(const TCircuit& c) {
  const TLaneLengths l = c.GetLaneLengths();
  return std::abs(l[1] - l[2]);
}

// Fourteen pieces with eight curves all turning the same way give a gap of 180π. Equilibrating
// must turn the straights at 1 and 8 into changeovers and leave a gap of under 0.5 mm.
TEST(Equilibrate, OvalGetsTwoChangeoversAroundOneEnd) {
  TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkStandardStraight, 0},
                      {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0},
                      {tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkStandardStraight, 0},
                      {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0}});
  // Lane 1 runs inside all eight curves: shorter by W * pi.
  EXPECT_NEAR(LaneGap(c), 180 * std::numbers::pi, 1e-9);
  EquilibrateLanes(c);
  int changeovers = 0;
  for (int i = 1; i <= c.Count(); ++i) changeovers += c.Pieces[i].Kind == tkChangeover;
  EXPECT_EQ(changeovers, 2);
  // The first pair that swaps the lanes round one end of the oval.
  EXPECT_EQ(c.Pieces[1].Kind, tkChangeover);
  EXPECT_EQ(c.Pieces[8].Kind, tkChangeover);
  EXPECT_LT(LaneGap(c), 0.5);
}

// The lanes are already equal, so both changeovers go back to standard straights.
TEST(Equilibrate, EqualLanesLoseTheirChangeovers) {
  TCircuit c = Build({{tkStandardStraight, 0}, {tkChangeover, 0}, {tkStandardStraight, 0}, {tkChangeover, 0},
                      {tkStandardStraight, 0}});
  EquilibrateLanes(c);
  EXPECT_EQ(Kinds(c), std::vector<TTrackKind>(5, tkStandardStraight));
}

TEST(Equilibrate, SearchStartsAfterTheFirstChangeover) {
  // With a changeover at piece 3 the pair may not start before piece 4.
  TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkChangeover, 0},
                      {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardStraight, 0},
                      {tkStandardCurve, 0}, {tkStandardStraight, 0}, {tkStandardStraight, 0}});
  // The changeover that was at 3 is removed, and the new pair sits at pieces 6 and 8.
  EquilibrateLanes(c);
  EXPECT_EQ(c.Pieces[1].Kind, tkStandardStraight);
  EXPECT_EQ(c.Pieces[2].Kind, tkStandardStraight);
  EXPECT_EQ(c.Pieces[3].Kind, tkStandardStraight);
  EXPECT_EQ(c.Pieces[6].Kind, tkChangeover);
  EXPECT_EQ(c.Pieces[8].Kind, tkChangeover);
}

}  // namespace
}  // namespace corvane
