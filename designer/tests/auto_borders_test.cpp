/*
 * Tests that AddAutoBorders and DeleteAutoBorders set and clear the six border flags on the curve
 * run at a chosen piece and on its neighbours. Chain builds a NINCO circuit from kinds and
 * orientations, marking it closed or open. Flags writes each piece's flags as a six-letter string,
 * so a whole circuit compares as a list of strings. Each table case adds borders, checks every
 * piece, then deletes from the same piece and expects every flag cleared. Two more tests cover
 * overlapping half borders and refused calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "designer/circuit/circuit.h"
#include "designer/ui/auto_borders.h"

namespace corvane {
namespace {

struct Piece {
  TTrackKind Kind;
  uint8_t Orientation;
};

TCircuit Chain(const std::vector<Piece>& pieces, bool closed = false) {
  TCircuit c(1500, 1000);
  // Each append must succeed, or the case would test a different chain.
  for (const Piece& p : pieces) EXPECT_TRUE(c.AppendPiece(p.Kind, p.Orientation, tsNINCO));
  c.Relink(false);
  c.Closed = closed;  // only the flag matters to the run
  return c;
}

// The six border flags: outer full, end half, start half, then inner.
std::string Flags(const TTrack& t) {
  // A piece with only an outer border gives "O-----"; one with only an inner start half gives
  // "-----s".
  std::string s;
  s += t.OuterBorder ? "O" : "-";
  s += t.OuterHalfBorderEnd ? "E" : "-";
  s += t.OuterHalfBorderStart ? "S" : "-";
  s += t.InnerBorder ? "I" : "-";
  s += t.InnerHalfBorderEnd ? "e" : "-";
  s += t.InnerHalfBorderStart ? "s" : "-";
  return s;
}

std::vector<std::string> AllFlags(const TCircuit& c) {
  std::vector<std::string> v;
  for (const TTrack& t : c.Pieces) v.push_back(Flags(t));
  return v;
}

TEST(AutoBorders, RunOfCurvesAndTheirNeighbours) {
  struct Case {
    const char* name;
    std::vector<Piece> pieces;
    bool closed;
    // Piece passed to both AddAutoBorders and DeleteAutoBorders.
    int taken;
    std::vector<std::string> expected;
  };
  // The closed and open cases use the same four pieces, so their difference comes from the wrap
  // alone.
  const Case cases[] = {
      {"straight before, opposite curve after",
       {{tkStandardStraight, 1}, {tkStandardCurve, 1}, {tkStandardCurve, 1}, {tkStandardCurve, 0},
        {tkHalfStraight, 1}},
       false,
       3,
       {"-E----", "O-----", "O-----", "---I--", "------"}},
      {"straight of the other orientation after: inner start half",
       {{tkStandardCurve, 0}, {tkStandardStraight, 1}},
       false,
       1,
       {"O-----", "-----s"}},
      {"half and quarter straights take the full border",
       {{tkQuarterStraight, 0}, {tkInnerCurve, 0}, {tkHalfStraight, 1}},
       false,
       2,
       {"O-----", "O-----", "---I--"}},
      {"closed: the run wraps and both halves of the straight make a full border",
       {{tkStandardCurve, 1}, {tkStandardStraight, 1}, {tkStandardCurve, 1}, {tkStandardCurve, 1}},
       true,
       4,
       {"O-----", "O-----", "O-----", "O-----"}},
      {"open: no wrap past the ends",
       {{tkStandardCurve, 1}, {tkStandardStraight, 1}, {tkStandardCurve, 1}, {tkStandardCurve, 1}},
       false,
       4,
       {"------", "-E----", "O-----", "O-----"}},
      {"a starting straight gets nothing",
       {{tkStartingStraight, 0}, {tkStandardCurve, 0}, {tkStandardStraight, 0}},
       false,
       2,
       {"------", "O-----", "--S---"}},
  };
  for (const Case& k : cases) {
    TCircuit c = Chain(k.pieces, k.closed);
    ASSERT_TRUE(AddAutoBorders(c, k.taken)) << k.name;
    EXPECT_EQ(AllFlags(c), k.expected) << k.name;
    // Deleting from the same curve takes everything away again.
    ASSERT_TRUE(DeleteAutoBorders(c, k.taken)) << k.name;
    // All six flags clear on every piece.
    EXPECT_EQ(AllFlags(c), std::vector<std::string>(k.pieces.size(), "------")) << k.name;
  }
}

TEST(AutoBorders, DeletingLeavesTheOtherHalf) {
  // A straight between two runs: each run gives one half, deleting one run
  // leaves the other half.
  TCircuit c = Chain({{tkStandardCurve, 1}, {tkStandardStraight, 1}, {tkStandardCurve, 1}});
  // Both runs give their half to the straight between them; the two halves together are stored as
  // a full outer border.
  ASSERT_TRUE(AddAutoBorders(c, 1));
  ASSERT_TRUE(AddAutoBorders(c, 3));
  EXPECT_EQ(Flags(c.Pieces[2]), "O-----");
  // After deleting one run, only the start half from the other run remains.
  ASSERT_TRUE(DeleteAutoBorders(c, 3));
  EXPECT_EQ(Flags(c.Pieces[2]), "--S---");
}

TEST(AutoBorders, RefusedOnOtherPieces) {
  TCircuit c = Chain({{tkStandardStraight, 0}, {tkStandardCurve, 0}});
  // Each refused call returns false and changes no flag, as the final check confirms.
  EXPECT_FALSE(AddAutoBorders(c, 1));
  EXPECT_FALSE(AddAutoBorders(c, 0));
  EXPECT_FALSE(DeleteAutoBorders(c, 2));  // no border yet
  EXPECT_EQ(AllFlags(c), (std::vector<std::string>{"------", "------"}));
}

}  // namespace
}  // namespace corvane
