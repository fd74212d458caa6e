/*
 * Exercises the TCircuit editing model through its public calls: grid snapping of a new circuit's
 * origin, inserting, replacing and deleting pieces, closure detection, rotation, moves within the
 * work area, hit testing, bounds, the required-piece table, single racing sets, the piece limit
 * and Copy. Pieces are numbered from 1 to Count(), and a selection index of 0 means nothing is
 * selected. SelectOnly and BuildChain reproduce a user's clicks: the first InsertPiece selects
 * nothing, so BuildChain clicks piece 1 once and then relies on each later insert selecting the
 * piece it added.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "designer/circuit/circuit.h"

namespace corvane {
namespace {

constexpr double kPi = std::numbers::pi;

// Only piece i selected, as after a click on it.
void SelectOnly(TCircuit& c, int i) {
  // Replacing is cleared as well, so the next InsertPiece adds a piece after this one instead of
  // changing it in place.
  for (TTrack& p : c.Pieces) p.Selected = p.Replacing = false;
  c.Pieces[i].Selected = true;
  // The range fields are set alongside the flags; the range test below shows an insert landing
  // after the last piece of the range.
  c.SelFirst = c.SelLast = i;
}

// A chain built as the user does: first piece, click it, then insert after
// insert (each insert selects the new piece).
TCircuit BuildChain(std::initializer_list<TTrackKind> kinds, uint8_t orientation = 0) {
  // The origin snaps on construction: 1500, 1000 becomes 1600, 1000, so every chain built here
  // starts there.
  TCircuit c(1500, 1000);
  for (TTrackKind kind : kinds) {
    // TEditResult tests as true when the edit was done; a refused insert is reported as a failure
    // of the calling test.
    EXPECT_TRUE(c.InsertPiece(kind, orientation));
    // A click is needed only after the first insert, which leaves nothing selected; without a
    // selection the next insert would be refused with message 104.
    if (c.Count() == 1) SelectOnly(c, 1);
  }
  return c;
}

// A snapshot of a piece's position and heading, taken before an edit so the pose can be compared
// afterwards.
struct Pose {
  double x, y, angle;
};
Pose PoseOf(const TTrack& t) { return {t.X, t.Y, t.Angle}; }
// The default tolerance of 1e-9 suits poses that should not move at all; the fixed-piece test
// widens it to 0.011.
void ExpectSamePose(const TTrack& t, const Pose& p, double eps = 1e-9) {
  EXPECT_NEAR(t.X, p.x, eps);
  EXPECT_NEAR(t.Y, p.y, eps);
  EXPECT_NEAR(t.Angle, p.angle, eps);
}

TEST(CircuitModel, NewCircuitSnapsItsOriginToTheGrid) {
  const TCircuit a(1500, 1000);  // 7.5 -> 8, halves to even
  EXPECT_EQ(a.OriginX, 1600);
  EXPECT_EQ(a.OriginY, 1000);
  const TCircuit b(100, 300, 4000, 2500);  // 0.5 -> 0, 1.5 -> 2
  EXPECT_EQ(b.OriginX, 0);
  EXPECT_EQ(b.OriginY, 400);
  // The third and fourth constructor arguments become the work area's length and width.
  EXPECT_EQ(b.WorkShape.WorkLength, 4000);
  EXPECT_EQ(b.WorkShape.WorkWidth, 2500);
  EXPECT_EQ(b.Count(), 0);
  // An empty circuit reports default-constructed bounds.
  EXPECT_EQ(b.GetBounds(), TBounds{});
}

TEST(CircuitModel, FirstInsertPlacesAFixedPieceAtTheOriginAndSelectsNothing) {
  TCircuit c(1500, 1000);
  // With StartWithNinco off, the first piece takes the SCX width, checked below against kScxWidth.
  c.StartWithNinco = false;
  const TEditResult first = c.InsertPiece(tkStandardCurve, 0);
  EXPECT_TRUE(first.Done);
  ASSERT_EQ(c.Count(), 1);
  const TTrack& p = c.Pieces[1];
  EXPECT_EQ(p.X, 1600);
  EXPECT_EQ(p.Y, 1000);
  EXPECT_EQ(p.Angle, 0);
  EXPECT_EQ(p.Width, kScxWidth);
  // The first piece is fixed and sits exactly on the snapped origin with heading 0.
  EXPECT_TRUE(p.Fixed);
  EXPECT_FALSE(p.Selected);
  EXPECT_EQ(c.SelFirst, 0);
  EXPECT_TRUE(c.Modified);
  EXPECT_EQ(c.MaxX, c.GetBounds().MaxX);

  // Nothing is selected, so the second insert is refused: 104 and 105 are its message text and
  // caption, and LimitReached stays false, which tells this refusal apart from the piece limit.
  const TEditResult second = c.InsertPiece(tkStandardCurve, 0);
  EXPECT_FALSE(second);
  EXPECT_EQ(second.MessageText, 104);
  EXPECT_EQ(second.MessageCaption, 105);
  EXPECT_FALSE(second.LimitReached);
  EXPECT_EQ(c.Count(), 1);
}

TEST(CircuitModel, InsertAfterAMiddlePieceKeepsTheFixedPieceInPlace) {
  TCircuit c = BuildChain({tkStandardStraight, tkStandardCurve, tkHalfStraight, tkStandardCurve,
                           tkStandardStraight});
  // BuildChain leaves piece 1 fixed; the fixed flag is moved to piece 4, downstream of the
  // insertion point.
  c.Pieces[1].Fixed = false;
  c.Pieces[4].Fixed = true;
  const Pose fixedBefore = PoseOf(c.Pieces[4]);
  const TRealPoint joint = c.Pieces[2].EndPoint();
  SelectOnly(c, 2);

  // Orientation 1 is stored on the new piece as given.
  ASSERT_TRUE(c.InsertPiece(tkInnerCurve, 1));
  ASSERT_EQ(c.Count(), 6);
  EXPECT_EQ(c.Pieces[3].Kind, tkInnerCurve);
  EXPECT_EQ(c.Pieces[3].Orientation, 1);
  EXPECT_EQ(c.Pieces[5].Kind, tkStandardCurve);  // the old piece 4
  EXPECT_TRUE(c.Pieces[5].Fixed);
  // The fixed piece, now at index 5 after the shift, keeps its pose to within 0.011 mm, a looser
  // bound than the 1e-9 default.
  ExpectSamePose(c.Pieces[5], fixedBefore, 0.011);
  // The new piece joins the end of the clicked one.
  EXPECT_NEAR(c.Pieces[3].X, c.Pieces[2].EndPoint().X, 1e-9);
  EXPECT_NEAR(c.Pieces[3].Y, c.Pieces[2].EndPoint().Y, 1e-9);
  EXPECT_FALSE(c.Pieces[2].Selected);
  EXPECT_TRUE(c.Pieces[3].Selected);
  EXPECT_EQ(c.SelFirst, 3);
  EXPECT_EQ(c.SelLast, 3);
  // The rest turned around the fixed piece, so piece 2 moved.
  EXPECT_GT(std::hypot(c.Pieces[2].EndPoint().X - joint.X, c.Pieces[2].EndPoint().Y - joint.Y), 1);
  // The insert refreshes the cached extent fields, which match a fresh GetBounds.
  EXPECT_EQ(TBounds({c.MinX, c.MinY, c.MaxX, c.MaxY}), c.GetBounds());
}

TEST(CircuitModel, InsertReducesASelectedRangeToItsLastPiece) {
  TCircuit c = BuildChain({tkStandardStraight, tkStandardStraight, tkStandardStraight,
                           tkStandardStraight, tkStandardStraight, tkStandardStraight,
                           tkStandardStraight, tkHalfStraight});
  for (TTrack& p : c.Pieces) p.Selected = false;
  for (int i = 3; i <= 7; ++i) c.Pieces[i].Selected = true;
  c.SelFirst = 3;
  c.SelLast = 7;
  // The insert goes after piece 7, the end of the range: the new quarter straight becomes piece 8
  // and the half straight that was piece 8 moves to 9.
  ASSERT_TRUE(c.InsertPiece(tkQuarterStraight, 0));
  ASSERT_EQ(c.Count(), 9);
  EXPECT_EQ(c.Pieces[8].Kind, tkQuarterStraight);
  EXPECT_EQ(c.Pieces[9].Kind, tkHalfStraight);
  // Only the new piece stays selected; the rest of the old range is cleared.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(c.Pieces[i].Selected, i == 8) << i;
  EXPECT_EQ(c.SelFirst, 8);
  EXPECT_EQ(c.SelLast, 8);
}

TEST(CircuitModel, ReplacingAPieceKeepsItsPlaceAndSelection) {
  TCircuit c = BuildChain({tkStandardStraight, tkStandardStraight, tkStandardStraight});
  SelectOnly(c, 2);
  TTrack& s = c.Pieces[2];
  // With Replacing set on the selected piece, InsertPiece changes that piece's kind in place, so
  // Count stays 3.
  s.Replacing = true;
  s.OuterBorder = true;
  s.InnerBorder = true;
  s.OuterHalfBorderEnd = true;
  s.InnerHalfBorderStart = true;
  ASSERT_TRUE(c.InsertPiece(tkStandardCurve, 0));
  ASSERT_EQ(c.Count(), 3);
  EXPECT_EQ(s.Kind, tkStandardCurve);
  // 241.5 is the NINCO standard curve's Radius; the PieceAt test below places its centreline at
  // 241.5 plus half the 180 mm width, 331.5.
  EXPECT_EQ(s.Radius, 241.5);
  // Half-border flags are cleared on replacement, while the full OuterBorder flag survives.
  EXPECT_FALSE(s.OuterHalfBorderEnd);
  EXPECT_FALSE(s.InnerHalfBorderStart);
  EXPECT_TRUE(s.OuterBorder);
  EXPECT_TRUE(s.Selected);
  EXPECT_TRUE(s.Replacing);
  // The following piece is relinked to the new curve's end.
  EXPECT_NEAR(c.Pieces[3].X, s.EndPoint().X, 1e-9);
  // An adaptation chicane takes no borders at all.
  ASSERT_TRUE(c.InsertPiece(tkAdaptationChicane, 0));
  EXPECT_FALSE(s.OuterBorder);
  EXPECT_FALSE(s.InnerBorder);
}

TEST(CircuitModel, AdaptationChicaneLeadsIntoTheOtherSystem) {
  TCircuit c = BuildChain({tkStandardStraight, tkAdaptationChicane, tkStandardStraight,
                           tkAdaptationChicane, tkStandardCurve});
  // 180 is the NINCO width and 156 the SCX width: each chicane already takes the width of the
  // system it leads into, and the pieces after it keep that width until the next chicane.
  const double widths[] = {180, 156, 156, 180, 180};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(c.Pieces[i].Width, widths[i - 1]) << i;
  // After the chicane back into NINCO, the curve takes the NINCO radius 241.5.
  EXPECT_EQ(c.Pieces[5].Radius, 241.5);
}

TEST(CircuitModel, ClosedWhenTheEndEdgeLiesWithinTenMillimetresOfTheStartEdge) {
  struct ClosedCase {
    double angle, length;
    bool closed;
  };
  // At pi/4 the lengths 9√2 and 11√2 shift each coordinate of the end edge by 9 and 11 mm; the
  // first counts as closed although its straight-line gap is about 12.7 mm. The 9.999 and 10 cases
  // show that 10 itself is excluded.
  const ClosedCase cases[] = {
      {0, 9, true},           {0, 9.999, true},       {0, 10, false},
      {kPi / 2, 9, true},     {kPi / 2, 10, false},   {kPi / 4, 9 * std::sqrt(2.0), true},
      {kPi / 4, 11 * std::sqrt(2.0), false},
  };
  for (const ClosedCase& k : cases) {
    // One piece is both the first and the last: its own end edge is
    // compared with its start edge.
    TCircuit c(1000, 1000);
    // AppendPiece adds a piece without needing a selection, unlike InsertPiece.
    c.AppendPiece(tkStandardStraight, 0, tsNINCO);
    c.Pieces[1].LengthOrSweep = k.length;
    c.Pieces[1].Angle = k.angle;
    // Length and heading were written directly, so Relink recomputes the geometry and Closed from
    // them.
    c.Relink(false);
    EXPECT_EQ(c.Closed, k.closed) << k.angle << " " << k.length;
  }
  // Each standard curve turns pi/4 (piece 1's middle lies at pi/8 in the PieceAt test), so seven
  // curves leave a gap and the eighth completes the ring.
  TCircuit ring = BuildChain({tkStandardCurve, tkStandardCurve, tkStandardCurve,
                              tkStandardCurve, tkStandardCurve, tkStandardCurve,
                              tkStandardCurve});
  EXPECT_FALSE(ring.Closed);
  ring.InsertPiece(tkStandardCurve, 0);
  EXPECT_TRUE(ring.Closed);
}

TEST(CircuitModel, SixteenRightTurnsBringTheHeadingBack) {
  TCircuit c = BuildChain({tkStandardStraight, tkStandardCurve, tkHalfStraight});
  const double start = c.Pieces[1].Angle;
  // Rotate takes degrees: 16 × 22.5 = 360, a full turn.
  for (int k = 0; k < 16; ++k) c.Rotate(22.5);
  // remainder folds the difference into [-pi, pi], so a heading that came back as start ± 2pi
  // still passes.
  EXPECT_NEAR(std::remainder(c.Pieces[1].Angle - start, 2 * kPi), 0, 1e-9);
  // Every piece follows the chain again.
  EXPECT_NEAR(c.Pieces[2].X, c.Pieces[1].EndPoint().X, 1e-9);
}

TEST(CircuitModel, RotateSnapsNearlyRoundHeadings) {
  struct SnapCase {
    double before, degrees, after;
  };
  // Each of the first three cases lands 0.0005, 0.0009 or 0.0004 rad from 0, pi or -pi and is
  // snapped there; the last lands 0.002 from 0 and is left alone, so the window lies between
  // 0.0009 and 0.002 rad.
  const SnapCase cases[] = {
      {-kPi / 8 + 0.0005, 22.5, 0},
      {kPi - kPi / 8 - 0.0009, 22.5, kPi},
      {-kPi + kPi / 8 + 0.0004, -22.5, -kPi},
      {kPi / 8 + 0.002, -22.5, 0.002},  // outside the snap window
  };
  for (const SnapCase& s : cases) {
    TCircuit c = BuildChain({tkStandardStraight});
    c.Pieces[1].Angle = s.before;
    // Relink follows the direct heading write, before the rotation.
    c.Relink(false);
    c.Rotate(s.degrees);
    EXPECT_NEAR(c.Pieces[1].Angle, s.after, 1e-12) << s.before;
    // Snapped headings must be exact, not just within 1e-12; -pi stays -pi rather than becoming
    // pi.
    if (s.after == 0 || std::abs(s.after) == kPi) {
      EXPECT_EQ(c.Pieces[1].Angle, s.after);
    }
  }
}

TEST(CircuitModel, RotateTurnsPiecesAndIconsAboutTheBoxCentre) {
  TCircuit c(1000, 1000);
  c.InsertPiece(tkStandardStraight, 0);  // box 1000,1000 .. 1400,1180
  c.Icons[3] = {7, 1300 - 80, 1090 - 80, false};  // centre 100 mm right of the box centre
  c.Rotate(90);
  // The box centre is (1200, 1090); the piece's origin lies at (-200, -90) from it, and a 90° turn
  // maps (dx, dy) to (-dy, dx), giving (90, -200), hence 1290, 890.
  EXPECT_NEAR(c.Pieces[1].X, 1290, 1e-9);
  EXPECT_NEAR(c.Pieces[1].Y, 890, 1e-9);
  EXPECT_NEAR(c.Pieces[1].Angle, kPi / 2, 1e-12);
  // The icon's centre offset (100, 0) becomes (0, 100), a centre of (1200, 1190); the stored X and
  // Y sit 80 below the centre coordinates.
  EXPECT_NEAR(c.Icons[3].X, 1200 - 80, 1e-9);
  EXPECT_NEAR(c.Icons[3].Y, 1190 - 80, 1e-9);
  // Icon slots that were never set stay default.
  EXPECT_EQ(c.Icons[4], TCircuitIcon{});
}

TEST(CircuitModel, MovesStopAtTheWorkArea) {
  TCircuit c(0, 0);
  c.OriginX = 400;
  c.OriginY = 150;
  // With the origin set by hand, the straight spans 400..800 by 150..330.
  c.InsertPiece(tkStandardStraight, 0);
  c.Icons[1] = {5, 10, 300, false};
  c.Modified = false;
  // MoveUp moves only the 150 mm left above the edge of the 3000 by 2000 area, and the icon moves
  // by the same 150.
  EXPECT_TRUE(c.MoveUp(3000, 2000));
  EXPECT_EQ(c.OriginY, 0);
  EXPECT_EQ(c.MinY, 0);
  EXPECT_EQ(c.Icons[1].Y, 150);
  EXPECT_TRUE(c.Modified);
  // Nothing can move any further, so the call reports false.
  EXPECT_FALSE(c.MoveUp(3000, 2000));
  EXPECT_EQ(c.OriginY, 0);

  // 2000 - 1900: the last step down is shorter than the grid.
  c.OriginY = 1720;
  c.Relink(false);
  // 1720 + 180 = 1900.
  ASSERT_EQ(c.MaxY, 1900);
  EXPECT_TRUE(c.MoveDown(3000, 2000));
  EXPECT_EQ(c.MaxY, 2000);
  EXPECT_FALSE(c.MoveDown(3000, 2000));

  // Away from the edge the step is a full 200 mm; icons move with it and may go negative, 10 to
  // -190.
  EXPECT_TRUE(c.MoveLeft(3000, 2000));  // MinX 400 -> 200
  EXPECT_EQ(c.MinX, 200);
  EXPECT_EQ(c.Icons[1].X, -190);
  c.OriginX = 2500;
  c.Relink(false);
  // 2500 + 400 = 2900, and the step is cut to the 100 mm left.
  EXPECT_TRUE(c.MoveRight(3000, 2000));  // MaxX 2900 -> 3000
  EXPECT_EQ(c.MaxX, 3000);
  EXPECT_FALSE(c.MoveRight(3000, 2000));
}

TEST(CircuitModel, DeletingARangeFromPieceOneKeepsTheRestInPlace) {
  TCircuit c = BuildChain({tkStandardStraight, tkStandardCurve, tkHalfStraight, tkStandardCurve,
                           tkStandardStraight});
  std::vector<Pose> kept;
  for (int i = 3; i <= 5; ++i) kept.push_back(PoseOf(c.Pieces[i]));
  for (TTrack& p : c.Pieces) p.Selected = false;
  // The range includes the first piece.
  c.Pieces[1].Selected = c.Pieces[2].Selected = true;
  c.SelFirst = 1;
  c.SelLast = 2;
  c.DeleteSelection();
  // Relink recomputes from the start, yet the remaining pieces land exactly where they were, so
  // the delete carries the chain's start over to the old piece 3.
  c.Relink(false);
  ASSERT_EQ(c.Count(), 3);
  for (int i = 1; i <= 3; ++i) ExpectSamePose(c.Pieces[i], kept[i - 1]);
  EXPECT_EQ(c.SelFirst, 1);
  EXPECT_EQ(c.SelLast, 1);
  // After the delete, the new first piece is selected alone.
  EXPECT_TRUE(c.Pieces[1].Selected);
}

TEST(CircuitModel, DeleteSelectionSparesTheSingleRacingSets) {
  TCircuit c(0, 0);
  // Twenty straights with no selected flags; DeleteSelection here works from SelFirst and SelLast
  // alone.
  for (int i = 0; i < 20; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  c.SingleRacing = true;
  c.SelFirst = 9;
  c.SelLast = 12;
  // Four pieces lie in the range, but only three are removed.
  c.DeleteSelection();
  EXPECT_EQ(c.Count(), 17);  // piece 9 stays between the sets
  EXPECT_EQ(c.SelFirst, 9);
  EXPECT_TRUE(c.Pieces[9].Selected);
}

TEST(CircuitModel, DeleteSelectedPieceSelectsANeighbour) {
  struct NeighbourCase {
    std::vector<TTrackKind> kinds;
    int selected;
    int expectSelected;  // 0: none
  };
  // Deleting piece 2 of four selects the piece that moved into index 2, deleting the last of two
  // selects its predecessor, deleting piece 3 of four selects piece 2, deleting piece 1 selects
  // nothing, and deleting next to a single racing curve selects nothing.
  const NeighbourCase cases[] = {
      {{tkStandardStraight, tkStandardStraight, tkStandardStraight, tkStandardStraight}, 2, 2},
      {{tkStandardStraight, tkStandardStraight}, 2, 1},
      {{tkStandardStraight, tkStandardStraight, tkStandardStraight, tkStandardStraight}, 3, 2},
      {{tkStandardStraight, tkStandardStraight, tkStandardStraight}, 1, 0},
      {{tkStandardStraight, tkStandardStraight, tkSingleRacingInnerCurve, tkStandardStraight}, 4, 0},
      {{tkStandardStraight, tkStandardStraight, tkSingleRacingOuterCurve}, 2, 0},
  };
  for (const NeighbourCase& k : cases) {
    TCircuit c(0, 0);
    for (TTrackKind kind : k.kinds) c.AppendPiece(kind, 0, tsNINCO);
    SelectOnly(c, k.selected);
    // True when a piece was deleted.
    ASSERT_TRUE(c.DeleteSelectedPiece());
    EXPECT_EQ(c.Count(), static_cast<int>(k.kinds.size()) - 1);
    EXPECT_TRUE(c.Modified);
    for (int i = 1; i <= c.Count(); ++i) {
      EXPECT_EQ(c.Pieces[i].Selected, i == k.expectSelected) << k.selected << " -> " << i;
    }
  }
  TCircuit none(0, 0);
  none.AppendPiece(tkStandardStraight, 0, tsNINCO);
  // With nothing selected, the call refuses and leaves Modified false.
  EXPECT_FALSE(none.DeleteSelectedPiece());
  EXPECT_EQ(none.Count(), 1);
  EXPECT_FALSE(none.Modified);
}

TEST(CircuitModel, PieceAtPrefersTheHigherIndexWhereThePiecesOverlap) {
  // Nine curves: the ninth lies on top of the first.
  TCircuit c(0, 0);
  // Nine pi/4 curves turn through 405°, so the ninth covers the first.
  for (int i = 0; i < 9; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  c.Pieces[3].Selected = true;
  c.Pieces[2].Replacing = true;
  c.SelFirst = c.SelLast = 3;
  // Middle of piece 1: centre (0, 421.5), radius 331.5, at pi/8.
  const int x = static_cast<int>(331.5 * std::sin(kPi / 8));
  const int y = static_cast<int>(421.5 - 331.5 * std::cos(kPi / 8));
  // The hit selects piece 9 alone, clearing piece 3's flag, while Replacing on piece 2 and
  // SelFirst are left as they were.
  EXPECT_EQ(c.PieceAt(x, y), 9);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(c.Pieces[i].Selected, i == 9) << i;
  EXPECT_TRUE(c.Pieces[2].Replacing);
  EXPECT_EQ(c.SelFirst, 3);
  // A point on no piece returns 0 and clears the selection again.
  EXPECT_EQ(c.PieceAt(-5000, -5000), 0);
  EXPECT_FALSE(c.Pieces[9].Selected);
}

TEST(CircuitModel, BoundsCountBordersThatAreOn) {
  TCircuit c(1000, 1000);
  // A 400 × 180 straight at (1000, 1000).
  c.InsertPiece(tkStandardStraight, 0);
  EXPECT_EQ(c.GetBounds(), (TBounds{1000, 1000, 1400, 1180}));
  c.Pieces[1].OuterBorder = true;
  // The outer border adds 50 mm on the low-y side: 1000 becomes 950.
  EXPECT_EQ(c.GetBounds(), (TBounds{1000, 950, 1400, 1180}));
  c.Pieces[1].OuterBorder = false;
  c.Pieces[1].InnerHalfBorderStart = true;
  c.Pieces[1].ComputeOutline(c);
  // The inner half border adds 50 mm on the other side: 1180 becomes 1230.
  EXPECT_EQ(c.GetBounds(), (TBounds{1000, 1000, 1400, 1230}));
}

TEST(CircuitModel, CanInsertWithinEightHundredMillimetresOfTheWorkArea) {
  struct GuardCase {
    double originX, originY;
    bool allowed;
  };
  // A straight's box must stay within 800 mm of the 3000 × 2000 area: origin x −800 keeps MinX at
  // −800, x 3400 gives MaxX 3800 = 3000 + 800, and y 2620 gives MaxY 2800; one more millimetre on
  // any side is refused.
  const GuardCase cases[] = {
      {-800, 0, true},  {-801, 0, false}, {0, -800, true},     {0, -801, false},
      {3400, 0, true},  {3401, 0, false}, {0, 2000 + 800 - 180, true},
      {0, 2000 + 801 - 180, false},
  };
  for (const GuardCase& k : cases) {
    TCircuit c(0, 0);
    c.OriginX = k.originX;
    c.OriginY = k.originY;
    c.InsertPiece(tkStandardStraight, 0);
    EXPECT_EQ(c.CanInsert(3000, 2000), k.allowed) << k.originX << "," << k.originY;
  }
}

TEST(CircuitModel, RequiredCountTable) {
  struct CountCase {
    TTrackKind piece;
    TTrackSystem system;
    int lanePairs;
    TTrackKind wanted;
    int expected;
  };
  const CountCase cases[] = {
      {tkStandardCurve, tsNINCO, 3, tkOuterCurve, 2},
      {tkStandardCurve, tsNINCO, 3, tkSuperOuterCurve, 2},
      {tkStandardCurve, tsNINCO, 3, tkStandardCurve, 1},
      {tkStandardCurve, tsNINCO, 1, tkOuterCurve, 0},
      {tkStandardCurve, tsSCX, 2, tkOuterCurve, 2},
      {tkStandardCurve, tsSCX, 2, tkSuperOuterCurve, 0},
      {tkInnerCurve, tsNINCO, 4, tkInnerCurve, 1},
      {tkInnerCurve, tsNINCO, 4, tkStandardCurve, 1},
      {tkInnerCurve, tsNINCO, 4, tkOuterCurve, 2},
      {tkInnerCurve, tsNINCO, 4, tkSuperOuterCurve, 2},
      {tkInnerCurve, tsNINCO, 3, tkSuperOuterCurve, 0},
      {tkInnerCurve, tsNINCO, 2, tkOuterCurve, 0},
      {tkOuterCurve, tsNINCO, 2, tkSuperOuterCurve, 1},
      {tkOuterCurve, tsNINCO, 1, tkSuperOuterCurve, 0},
      {tkSuperOuterCurve, tsSCX, 4, tkSuperOuterCurve, 1},
      {tkSuperOuterCurve, tsSCX, 4, tkOuterCurve, 0},
      {tkStandardStraight, tsNINCO, 3, tkStandardStraight, 3},
      {tkStandardStraight, tsNINCO, 3, tkHalfStraight, 0},
      {tkAdaptationChicane, tsSCX, 2, tkAdaptationChicane, 2},
      {tkCurvedChicane, tsSCX, 1, tkCurvedChicane, 1},
      {tkCurvedChicane, tsSCX, 1, tkStandardCurve, 0},
      {tkSingleRacingInnerCurve, tsNINCO, 1, tkSingleRacingInnerCurve, 0},
      {tkSingleRacingOuterCurve, tsNINCO, 1, tkSingleRacingOuterCurve, 0},
  };
  for (const CountCase& k : cases) {
    TCircuit c(0, 0);
    c.LanePairs = k.lanePairs;
    c.AppendPiece(k.piece, 0, k.system);
    // Two pieces with orientations 0 and 1, so each expected count doubles: both orientations need
    // the same.
    c.AppendPiece(k.piece, 1, k.system);
    const bool ninco = k.system == tsNINCO;
    SCOPED_TRACE(testing::Message() << int(k.piece) << " x" << k.lanePairs << " -> "
                                    << int(k.wanted));
    // For example, a NINCO standard curve with 3 lane pairs needs 2 outer curves each, 4 in all,
    // but with 1 lane pair it needs none.
    EXPECT_EQ(c.RequiredCount(k.wanted, ninco), 2 * k.expected);
    EXPECT_EQ(c.RequiredCount(k.wanted, !ninco), 0);  // the other system's pieces
  }
}

TEST(CircuitModel, ContainsKind) {
  const TCircuit c = BuildChain({tkStandardStraight, tkChangeover});
  EXPECT_TRUE(c.ContainsKind(tkChangeover));
  EXPECT_FALSE(c.ContainsKind(tkStandardCurve));
}

TEST(CircuitModel, SingleRacingSetReturnsOntoTheOtherHalfOfTheTrack) {
  TCircuit c = BuildChain({tkStandardStraight});
  const TRealPoint end = c.Pieces[1].EndPoint();
  // The set follows the selected piece 1: an outer curve, six inner curves and another outer
  // curve, both outer ones with orientation 1.
  ASSERT_TRUE(c.AddSingleRacingSet());
  ASSERT_EQ(c.Count(), 9);
  const TTrackKind kinds[] = {tkStandardStraight,       tkSingleRacingOuterCurve,
                              tkSingleRacingInnerCurve, tkSingleRacingInnerCurve,
                              tkSingleRacingInnerCurve, tkSingleRacingInnerCurve,
                              tkSingleRacingInnerCurve, tkSingleRacingInnerCurve,
                              tkSingleRacingOuterCurve};
  const int orientations[] = {0, 1, 0, 0, 0, 0, 0, 0, 1};
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(c.Pieces[i].Kind, kinds[i - 1]) << i;
    EXPECT_EQ(c.Pieces[i].Orientation, orientations[i - 1]) << i;
    EXPECT_FALSE(c.Pieces[i].Selected) << i;
  }
  // The set ends 180 mm, the NINCO width, beside the straight's end, heading back at pi.
  EXPECT_NEAR(c.Pieces[9].EndPoint().X, end.X, 0.001);
  EXPECT_NEAR(c.Pieces[9].EndPoint().Y, end.Y + 180, 0.001);
  EXPECT_NEAR(c.Pieces[9].EndAngle(), kPi, 1e-9);

  // Nothing to follow: refused with the insert message, nothing added.
  TCircuit unselected(0, 0);
  unselected.AppendPiece(tkStandardStraight, 0, tsNINCO);
  const TEditResult r = unselected.AddSingleRacingSet();
  // Refused with message 104, the same as an insert without a selection.
  EXPECT_FALSE(r);
  EXPECT_EQ(r.MessageText, 104);
  EXPECT_EQ(unselected.Count(), 1);
}

TEST(CircuitModel, SingleRacingCircuitEndingInAnOuterCurveCountsAsClosed) {
  TCircuit c(0, 0);
  for (int i = 0; i < 15; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  // The chain ends in a single racing outer curve.
  c.AppendPiece(tkSingleRacingOuterCurve, 1, tsNINCO);
  c.Relink(false);
  // Without SingleRacing, the chain is open.
  EXPECT_FALSE(c.Closed);
  c.SingleRacing = true;
  // Relink follows the toggle of SingleRacing, since Closed is recomputed there.
  c.Relink(false);
  EXPECT_TRUE(c.Closed);
}

// Fills the chain to n pieces with the last one selected.
TCircuit FilledTo(int n) {
  TCircuit c(0, 0);
  for (int i = 0; i < n; ++i) c.AppendPiece(tkQuarterStraight, 0, tsNINCO);
  SelectOnly(c, n);
  // Modified is cleared so the refusals below can be shown to leave it untouched.
  c.Modified = false;
  return c;
}

TEST(CircuitModel, TheChainNeverPassesThreeHundredPieces) {
  TCircuit c = FilledTo(kMaxPieces);
  // A full chain of 300 pieces refuses even a plain append.
  EXPECT_FALSE(c.AppendPiece(tkStandardStraight, 0, tsNINCO));
  EXPECT_EQ(c.Count(), 300);

  // A range selection stays as it was: the refusal comes first.
  for (int i = 3; i <= 5; ++i) c.Pieces[i].Selected = true;
  c.Pieces[300].Selected = false;
  c.SelFirst = 3;
  c.SelLast = 5;
  // The limit check runs before the range is reduced to its last piece, so the selection and flags
  // stay as set.
  const TEditResult r = c.InsertPiece(tkStandardStraight, 0);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.LimitReached);
  EXPECT_EQ(c.Count(), 300);
  EXPECT_EQ(c.SelFirst, 3);
  EXPECT_TRUE(c.Pieces[3].Selected && c.Pieces[4].Selected && c.Pieces[5].Selected);
  EXPECT_FALSE(c.Modified);

  // Replacing adds nothing, so it still works at the limit.
  SelectOnly(c, 150);
  c.Pieces[150].Replacing = true;
  // Replacing keeps Count at 300, so it is allowed.
  EXPECT_TRUE(c.InsertPiece(tkStandardCurve, 0));
  EXPECT_EQ(c.Pieces[150].Kind, tkStandardCurve);
  EXPECT_EQ(c.Count(), 300);

  // At the limit, inserting even one piece at index 1 is refused.
  EXPECT_FALSE(c.InsertPiecesAt(1, {c.Pieces[1]}));
  EXPECT_EQ(c.Count(), 300);
}

TEST(CircuitModel, SeveralPiecesAreRefusedWholeNearTheLimit) {
  TCircuit tight = FilledTo(293);
  // A set adds eight pieces: 293 + 8 = 301 exceeds 300, so nothing is added and piece 293 stays
  // selected.
  const TEditResult r = tight.AddSingleRacingSet();
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.LimitReached);
  EXPECT_EQ(tight.Count(), 293);
  EXPECT_TRUE(tight.Pieces[293].Selected);

  TCircuit room = FilledTo(292);
  // 292 + 8 = 300 exactly.
  EXPECT_TRUE(room.AddSingleRacingSet());
  EXPECT_EQ(room.Count(), 300);

  TCircuit paste = FilledTo(298);
  const std::vector<TTrack> three(3, paste.Pieces[1]);
  // 298 + 3 = 301 is refused whole, so none of the three is added; two pieces fit exactly.
  EXPECT_FALSE(paste.InsertPiecesAt(5, three));
  EXPECT_EQ(paste.Count(), 298);
  EXPECT_TRUE(paste.InsertPiecesAt(5, {three[0], three[1]}));
  EXPECT_EQ(paste.Count(), 300);
}

TEST(CircuitModel, CopyKeepsWhatTheUndoCopyKeeps) {
  TCircuit c = BuildChain({tkStandardStraight, tkStandardCurve, tkStartingStraight});
  c.LanePairs = 1;
  c.GridVisible = false;
  c.GridSize = 300;
  c.DetailLevel = 5;
  c.Scale = 2.5;
  c.Title = "Óvalo";
  c.ShowColorCode = true;
  c.TemplateFile = "/tmp/plan.bmp";
  c.ShowTemplate = true;
  c.SingleRacing = true;
  c.BackgroundColor = 0x60A060;
  c.Icons[40] = {12, 33.5, 44.5, true};
  c.ShowRulers = true;
  c.WorkShape.C = 77;
  c.WorkShape.ShapeKind = 1;
  TTrack& p = c.Pieces[2];
  p.Replacing = true;
  p.InnerBarrier = true;
  p.OuterHalfBorderStart = true;
  p.Surface = sfSnow;
  c.Relink(false);
  ASSERT_TRUE(c.Modified);

  // Copy takes the work-area length and width for the new circuit, like the constructor.
  const TCircuit copy = c.Copy(4000, 2500);
  EXPECT_EQ(copy.Count(), 3);
  // Layout, display settings, title, template, icons, selection and cached extents carry over.
  EXPECT_EQ(copy.OriginX, c.OriginX);
  EXPECT_EQ(copy.GridVisible, false);
  EXPECT_EQ(copy.GridSize, 300);
  EXPECT_EQ(copy.DetailLevel, 5);
  EXPECT_EQ(copy.Scale, 2.5);
  EXPECT_EQ(copy.Title, "Óvalo");
  EXPECT_TRUE(copy.ShowColorCode);
  EXPECT_EQ(copy.TemplateFile, "/tmp/plan.bmp");
  EXPECT_TRUE(copy.ShowTemplate);
  EXPECT_TRUE(copy.SingleRacing);
  EXPECT_EQ(copy.BackgroundColor, 0x60A060u);
  EXPECT_EQ(copy.Icons, c.Icons);
  EXPECT_EQ(copy.SelFirst, c.SelFirst);
  EXPECT_EQ(copy.SelLast, c.SelLast);
  EXPECT_EQ((TBounds{copy.MinX, copy.MinY, copy.MaxX, copy.MaxY}),
            (TBounds{c.MinX, c.MinY, c.MaxX, c.MaxY}));
  // Not carried: these start as in a new circuit.
  EXPECT_FALSE(copy.Modified);
  EXPECT_FALSE(copy.ShowRulers);
  EXPECT_EQ(copy.WorkShape.WorkLength, 4000);
  EXPECT_EQ(copy.WorkShape.C, 0);
  EXPECT_EQ(copy.WorkShape.ShapeKind, 0);
  // Each piece is compared field by field, including its computed outline and border points.
  for (int i = 1; i <= 3; ++i) {
    const TTrack& a = c.Pieces[i];
    const TTrack& b = copy.Pieces[i];
    EXPECT_EQ(b.Kind, a.Kind);
    EXPECT_EQ(b.Fixed, a.Fixed);
    EXPECT_EQ(b.Selected, a.Selected);
    EXPECT_EQ(b.Replacing, a.Replacing);
    EXPECT_EQ(b.InnerBarrier, a.InnerBarrier);
    EXPECT_EQ(b.OuterHalfBorderStart, a.OuterHalfBorderStart);
    EXPECT_EQ(b.Surface, a.Surface);
    EXPECT_EQ(b.Points, a.Points);
    EXPECT_EQ(b.OuterBorderPoints, a.OuterBorderPoints);
  }
}

}  // namespace
}  // namespace corvane
