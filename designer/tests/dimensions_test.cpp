/*
 * Checks the circuit measures against worked numbers: lane lengths and their rounded mean, the gap
 * between a circuit's end and its start, compactness, and the three status-bar texts. Cases come
 * from a saved oval file or from MakeCircuit chains, and some append pieces directly and then call
 * Relink before measuring. Compactness behaves as mean length times track width times 100 over the
 * bounding box area, so a lone straight scores exactly 100.
 */
#include "designer/circuit/dimensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "designer/circuit/circuit_file.h"
#include "designer/circuit/status_texts.h"
#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::DataPath;
using testing::MakeCircuit;

constexpr double kPi = std::numbers::pi;

// Returns the circuit even when loading fails, so the EXPECT records the failure and the test
// still runs its checks.
TCircuit Oval() {
  TCircuit c(0, 0);
  EXPECT_TRUE(LoadFromFile(c, DataPath("oval.CVC")).Loaded);
  return c;
}

TEST(Dimensions, ClosedOvalOfFourStraightsAndEightCurves) {
  const TCircuit c = Oval();
  // Lane 1 runs 45 mm from the inner edge of every curve, lane 2 at 135 mm.
  const TLaneLengths lanes = c.GetLaneLengths();
  // Each lane is the four straights' 1600 mm plus one full circle at its radius: 286.5 x 2π ≈
  // 1800.1 gives 3400.1 mm, and 376.5 x 2π ≈ 2365.6 gives 3965.6 mm.
  EXPECT_NEAR(lanes[1], 1600 + 286.5 * 2 * kPi, 1e-9);
  EXPECT_NEAR(lanes[2], 1600 + 376.5 * 2 * kPi, 1e-9);
  EXPECT_EQ(MeanLaneLength(c), 3683);  // 3682.88 rounded
  EXPECT_EQ(CircuitGap(c), (TGap{0, 0}));
  // 3683 x 180 x 100 / (1643 x 843)
  EXPECT_NEAR(Compactness(c), 66294000.0 / 1385049.0, 1e-12);
  EXPECT_EQ(StatusClosedText(c, kEnglish), "Circuit closed ");
  EXPECT_EQ(StatusClosedText(c, kSpanish), "Circuito cerrado ");
  // Millimetres are divided by ten and rounded: 1643 and 843 mm read 164 and 84 cm, and lanes of
  // 3400.1 and 3965.6 mm read 340 and 397.
  EXPECT_EQ(StatusSizeText(c), "164 x 84 cm");
  EXPECT_EQ(StatusLanesText(c), "340 + 397 cm");
}

TEST(Dimensions, EmptyCircuitShowsZerosAndNoGap) {
  const TCircuit c(0, 0);
  EXPECT_EQ(MeanLaneLength(c), 0);
  EXPECT_FALSE(CircuitGap(c).has_value());
  // With no pieces the box is empty, and compactness reads 0 instead of a quotient.
  EXPECT_EQ(Compactness(c), 0);
  EXPECT_EQ(StatusClosedText(c, kEnglish), "Circuit opened ");
  EXPECT_EQ(StatusSizeText(c), "0 x 0 cm");
  EXPECT_EQ(StatusLanesText(c), "0 + 0 cm");
}

TEST(Dimensions, GapOfAnOpenCircuitInMillimetresAndDegrees) {
  TCircuit c = MakeCircuit(1, true, {tkStandardCurve});
  // The chord of the 421.5 mm outer edge over 45 degrees: 322.6 mm.
  EXPECT_EQ(CircuitGap(c), (TGap{323, 45}));
  c = MakeCircuit(1, true, {tkStandardStraight, tkHalfStraight});
  EXPECT_EQ(CircuitGap(c), (TGap{600, 0}));
}

TEST(Dimensions, AFullTurnOfGapAngleReadsZero) {
  // One start angle lies just below zero and one just past a full turn; eight 45-degree curves
  // then make a raw end-to-start difference of ±360 degrees, which must read as 0.
  for (double start : {-0.1, 2 * kPi + 0.1}) {
    SCOPED_TRACE(start);
    TCircuit c = MakeCircuit(1, true, {});
    for (int i = 0; i < 8; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
    c.Pieces[1].Angle = start;
    c.Relink(false);
    const double raw = (c.Pieces[8].EndAngle() - c.Pieces[1].Angle) * 180 / kPi;
    ASSERT_NEAR(std::abs(raw), 360, 1e-6);  // the case being tested
    EXPECT_EQ(CircuitGap(c)->Angle, 0);
  }
}

TEST(Dimensions, OneStraightFillsItsBoxAndSingleRacingHalvesIt) {
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight});
  // 400 mm of 180 mm track in a 400 x 180 box.
  EXPECT_EQ(MeanLaneLength(c), 400);
  EXPECT_NEAR(Compactness(c), 100, 1e-12);
  c.SingleRacing = true;
  // Lane 1 takes lane 2's run: 800 mm, in a box of the same area, halved.
  EXPECT_EQ(MeanLaneLength(c), 800);
  EXPECT_NEAR(Compactness(c), 100, 1e-12);
  EXPECT_EQ(StatusLanesText(c), "80 cm");
  c = MakeCircuit(1, false, {tkStandardStraight});
  // SCX: 350 mm of 156 mm track in a 350 x 156 box.
  EXPECT_NEAR(Compactness(c), 100, 1e-12);
}

TEST(Dimensions, MeanOfMoreLanesIsRoundedToAMillimetre) {
  // Four lanes over one standard curve: 241.5 + 45, 135, 225 and 315 mm.
  const TCircuit c = MakeCircuit(2, true, {tkStandardCurve});
  // The curve spans π/4, and each lane's arc is its radius times that: the four arcs sum to about
  // 1324.2 mm, so the mean is 331 mm.
  const double sum = (4 * 241.5 + 45 + 135 + 225 + 315) * kPi / 4;
  EXPECT_EQ(MeanLaneLength(c), std::round(sum / 4));
  const TLaneLengths lanes = c.GetLaneLengths();
  for (int j = 5; j <= 8; ++j) EXPECT_EQ(lanes[j], 0) << j;
}

TEST(StatusTexts, LanesOfAFourLaneCircuitKeepTheirOwnBlanks) {
  const TCircuit c = MakeCircuit(2, true, {tkStandardStraight});
  // Lanes after the second keep an extra blank before the plus sign.
  EXPECT_EQ(StatusLanesText(c), "40 + 40  + 40  + 40 cm");
  EXPECT_EQ(StatusSizeText(c), "40 x 36 cm");
}

// 283 pieces read as open, exactly 284 give the limit text in both languages, and 285 read as open
// again.
TEST(StatusTexts, TracksLimitIsShownAtExactly284Pieces) {
  TCircuit c = MakeCircuit(1, true, {});
  for (int i = 0; i < 283; ++i) c.AppendPiece(tkQuarterStraight, 0, tsNINCO);
  c.Relink(false);
  EXPECT_EQ(StatusClosedText(c, kEnglish), "Circuit opened ");
  c.AppendPiece(tkQuarterStraight, 0, tsNINCO);
  EXPECT_EQ(StatusClosedText(c, kEnglish), "Tracks Limit ");
  EXPECT_EQ(StatusClosedText(c, kSpanish), "Límite de pistas ");
  c.AppendPiece(tkQuarterStraight, 0, tsNINCO);
  EXPECT_EQ(StatusClosedText(c, kEnglish), "Circuit opened ");
}

}  // namespace
}  // namespace corvane
