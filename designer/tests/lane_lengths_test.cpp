#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "designer/circuit/circuit.h"

namespace corvane {
namespace {

constexpr double kPi = std::numbers::pi;

TCircuit Appended(std::initializer_list<TTrackKind> kinds, int lanePairs = 1,
                  TTrackSystem system = tsNINCO) {
  TCircuit c(0, 0);
  c.LanePairs = lanePairs;
  for (TTrackKind kind : kinds) c.AppendPiece(kind, 0, system);
  return c;
}

// Straight, four curves, straight, four curves: a two-lane NINCO oval.
constexpr std::initializer_list<TTrackKind> kOval = {
    tkStandardStraight, tkStandardCurve, tkStandardCurve,  tkStandardCurve, tkStandardCurve,
    tkStandardStraight, tkStandardCurve, tkStandardCurve, tkStandardCurve, tkStandardCurve};

TEST(LaneLengths, OvalInnerLaneIsShorterByWidthTimesPi) {
  const TCircuit c = Appended(kOval);
  const TLaneLengths l = c.GetLaneLengths();
  // Lane 1 runs 45 mm, lane 2 135 mm from the inner edge (radius 241.5).
  EXPECT_NEAR(l[1], 800 + 2 * kPi * (241.5 + 45), 1e-9);
  EXPECT_NEAR(l[2], 800 + 2 * kPi * (241.5 + 135), 1e-9);
  EXPECT_NEAR(l[2] - l[1], 180 * kPi, 1e-9);
  for (int j = 3; j <= 8; ++j) EXPECT_EQ(l[j], 0);
}

TEST(LaneLengths, ChangeoverExchangesTheLanesOfEachPair) {
  // The second straight becomes a changeover: the four curves after it count
  // the other lane of the pair, which evens the two lanes out.
  TCircuit c = Appended(kOval);
  c.Pieces[6].Kind = tkChangeover;
  const TLaneLengths l = c.GetLaneLengths();
  const double diagonal = std::sqrt(400.0 * 400.0 + 90.0 * 90.0);
  const double curves = kPi * (241.5 + 45) + kPi * (241.5 + 135);
  EXPECT_NEAR(l[1], 400 + diagonal + curves, 1e-9);
  EXPECT_NEAR(l[2], l[1], 1e-9);
}

TEST(LaneLengths, MirroredCurvesPutLaneOneOnTheOuterEdge) {
  TCircuit c(0, 0);
  c.AppendPiece(tkOuterCurve, 1, tsSCX);
  const TLaneLengths l = c.GetLaneLengths();
  EXPECT_NEAR(l[1], (368 + 156 - 39) * kPi / 8, 1e-9);
  EXPECT_NEAR(l[2], (368 + 156 - 117) * kPi / 8, 1e-9);
}

TEST(LaneLengths, FourLanesFillFourEntries) {
  TCircuit c = Appended({tkStandardCurve, tkChangeover, tkHalfStraight, tkStandardCurve}, 2);
  const TLaneLengths l = c.GetLaneLengths();
  const double diagonal = std::sqrt(400.0 * 400.0 + 90.0 * 90.0);
  // Lane j at (2j - 1) * 45 mm from the inner edge; after the changeover
  // 1 <-> 2 and 3 <-> 4.
  const double before[] = {45, 135, 225, 315};
  const double after[] = {135, 45, 315, 225};
  for (int j = 1; j <= 4; ++j) {
    const double expected = (241.5 + before[j - 1]) * kPi / 4 + diagonal + 200 +
                            (241.5 + after[j - 1]) * kPi / 4;
    EXPECT_NEAR(l[j], expected, 1e-9) << j;
  }
  for (int j = 5; j <= 8; ++j) EXPECT_EQ(l[j], 0);
}

TEST(LaneLengths, ChicanesAndSingleRacingCurves) {
  TCircuit chicanes = Appended({tkStartingChicane, tkCurvedChicane, tkAdaptationChicane}, 1, tsSCX);
  const TLaneLengths l = chicanes.GetLaneLengths();
  // The curved chicane counts its centre line for both lanes.
  const double centre = (78 + 212) * kPi / 4;
  EXPECT_NEAR(l[1], 350 + centre + 200, 1e-9);
  EXPECT_NEAR(l[2], 350 + centre + 200, 1e-9);

  TCircuit single = Appended({tkStandardStraight, tkSingleRacingOuterCurve,
                              tkSingleRacingInnerCurve});
  single.SingleRacing = true;
  const TLaneLengths s = single.GetLaneLengths();
  // The single slot runs along the middle of the half-width piece; in
  // single-racing mode the two lanes make one long lane.
  const double curves = (45 + 217.28) * kPi / 4 + (45 + 127.28) * kPi / 4;
  EXPECT_NEAR(s[1], 400 + curves + 400, 1e-9);
  EXPECT_EQ(s[2], 0);
}

TEST(LaneLengths, EmptyCircuitHasNoLength) {
  const TCircuit c(0, 0);
  for (double v : c.GetLaneLengths()) EXPECT_EQ(v, 0);
}

}  // namespace
}  // namespace corvane
