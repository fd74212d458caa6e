// Turning a circuit round: order, origin, headings, orientations, the
// adaptation chicane's system and the half borders of straights.

#include <gtest/gtest.h>

#include <numbers>

#include "designer/ui/circuit_reversal.h"

namespace corvane {
namespace {

// Pieces appended after piece 1, each joined to the one before.
TCircuit Chain(std::initializer_list<std::pair<TTrackKind, uint8_t>> pieces, bool ninco = true) {
  TCircuit c(1000, 1000);
  c.StartWithNinco = ninco;
  for (const auto& [kind, orientation] : pieces)
    c.AppendPiece(kind, orientation, ninco ? tsNINCO : tsSCX);
  c.Relink(false);
  return c;
}

TEST(CircuitReversal, ReversesOrderAndStartsAtTheOldEnd) {
  TCircuit c = Chain({{tkStandardStraight, 1}, {tkStandardCurve, 1}, {tkHalfStraight, 1}});
  c.SelFirst = c.SelLast = 1;
  const TRealPoint oldEnd = c.Pieces[3].Points[10];
  const TRealPoint oldStart = c.Pieces[1].Points[18];  // start edge, second side
  ReverseCircuit(c, true);
  EXPECT_EQ(c.Pieces[1].Kind, tkHalfStraight);
  EXPECT_EQ(c.Pieces[3].Kind, tkStandardStraight);
  EXPECT_EQ(c.SelFirst, 3);
  EXPECT_EQ(c.SelLast, 3);
  EXPECT_EQ(c.OriginX, oldEnd.X);
  EXPECT_EQ(c.OriginY, oldEnd.Y);
  for (const TTrack& t : c.Pieces) EXPECT_EQ(t.Orientation, 0);
  // The reversed chain covers the same ground: it ends on the old start edge.
  EXPECT_NEAR(c.Pieces[3].EndPoint().X, oldStart.X, 1e-6);
  EXPECT_NEAR(c.Pieces[3].EndPoint().Y, oldStart.Y, 1e-6);
}

TEST(CircuitReversal, CurveFirstTurnsByItsSweep) {
  TCircuit c = Chain({{tkStandardStraight, 1}, {tkStandardCurve, 0}});
  const double angle = c.Pieces[2].Angle;
  ReverseCircuit(c, true);
  EXPECT_NEAR(c.Pieces[1].Angle, angle + std::numbers::pi + kSweep45, 1e-9);
}

TEST(CircuitReversal, AdaptationChicaneChangesSystem) {
  // NINCO straight, chicane into SCX, SCX straight.
  TCircuit c = Chain({{tkStandardStraight, 1}});
  c.AppendPiece(tkAdaptationChicane, 1, tsSCX);
  c.AppendPiece(tkStandardStraight, 1, tsSCX);
  c.Relink(false);
  ASSERT_EQ(c.Pieces[2].Width, kScxWidth);
  ReverseCircuit(c, true);
  EXPECT_EQ(c.Pieces[2].Kind, tkAdaptationChicane);
  EXPECT_EQ(c.Pieces[1].Width, kScxWidth);
  EXPECT_EQ(c.Pieces[2].Width, kNincoWidth);  // now leading back into NINCO
  EXPECT_EQ(c.Pieces[3].Width, kNincoWidth);
  ReverseCircuit(c, true);
  EXPECT_EQ(c.Pieces[2].Width, kScxWidth);
  EXPECT_EQ(c.Pieces[3].Width, kScxWidth);
}

TEST(CircuitReversal, HalfBordersOfStraightsSwapOnlyWhenAsked) {
  for (const bool exchange : {true, false}) {
    TCircuit c = Chain({{tkStandardStraight, 1}, {tkHalfStraight, 1}});
    c.Pieces[1].OuterHalfBorderStart = true;
    c.Pieces[1].InnerHalfBorderEnd = true;
    c.Pieces[2].OuterHalfBorderStart = true;  // half straights have no halves to swap
    ReverseCircuit(c, exchange);
    const TTrack& straight = c.Pieces[2];
    EXPECT_EQ(straight.OuterHalfBorderEnd, exchange);
    EXPECT_EQ(straight.OuterHalfBorderStart, !exchange);
    EXPECT_EQ(straight.InnerHalfBorderStart, exchange);
    EXPECT_TRUE(c.Pieces[1].OuterHalfBorderStart);
  }
}

TEST(CircuitReversal, SingleRacingCurvesKeepTheirOrientation) {
  TCircuit c = Chain({{tkStandardStraight, 1}});
  c.Pieces[1].Selected = true;
  c.SelFirst = c.SelLast = 1;
  ASSERT_TRUE(c.AddSingleRacingSet());
  const int n = c.Count();
  ASSERT_EQ(c.Pieces[n].Kind, tkSingleRacingOuterCurve);
  const TRealPoint start = c.Pieces[n - 7].Points[1];
  ReverseCircuit(c, true);
  EXPECT_EQ(c.Pieces[1].Kind, tkSingleRacingOuterCurve);
  EXPECT_EQ(c.Pieces[1].Orientation, 1);
  EXPECT_EQ(c.Pieces[2].Orientation, 0);
  // The set's far end is where the reversed chain starts.
  EXPECT_EQ(c.OriginX, start.X);
  EXPECT_EQ(c.OriginY, start.Y);
}

}  // namespace
}  // namespace corvane
