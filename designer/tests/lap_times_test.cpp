// Lap-time estimate.
#include <gtest/gtest.h>

#include <cmath>

#include "designer/circuit/lap_times.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

TCircuit Build(std::initializer_list<std::pair<TTrackKind, uint8_t>> pieces) {
  TCircuit c(1000, 600);
  for (const auto& [kind, orientation] : pieces) c.AppendPiece(kind, orientation, tsNINCO);
  return c;
}

TEST(LapTimes, CurveSpeedAndBrakingPenalty) {
  TLapCar car({.Stability = 4, .Power = 2});
  car.SetSpeed(4000);
  const double sweep = std::numbers::pi / 4;
  const double time = car.Curve(400, sweep);
  EXPECT_NEAR(car.Speed(), 2530, 0.5);
  const double arc = 400 * sweep / car.Speed();
  EXPECT_NEAR(time - arc, 0.0165, 0.00005);
  // No penalty when the car is already slower than the curve allows.
  car.SetSpeed(1000);
  EXPECT_NEAR(car.Curve(400, sweep), arc, 1e-12);
}

TEST(LapTimes, FirstLapAcceleratesFromStandstill) {
  // The lanes share one running speed, driven in turn: over one quarter
  // straight lane 1 covers the first 100 mm from rest, lane 2 the next.
  const TCircuit c = Build({{tkQuarterStraight, 0}});
  const TLapTimes t = EstimateLapTimes(c, {.FirstLap = true});
  const double a = 4000 / 1.5;
  EXPECT_NEAR(t[1], std::sqrt(2 * 100 / a), 1e-12);
  EXPECT_NEAR(t[1] + t[2], std::sqrt(2 * 200 / a), 1e-12);
  EXPECT_EQ(t[3], 0);
}

TEST(LapTimes, FlyingLapStartsAtSpeedAndIsShorter) {
  const TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkStandardStraight, 0},
                            {tkStandardStraight, 0}, {tkStandardStraight, 0}});
  const TLapTimes first = EstimateLapTimes(c, {.Power = 0, .FirstLap = true});
  const TLapTimes flying = EstimateLapTimes(c, {.Power = 0});
  // 2000 mm of lane 1 and 2000 of lane 2 bring the car to its top speed.
  EXPECT_NEAR(flying[1], 2000.0 / 3000, 1e-12);
  EXPECT_NEAR(flying[2], 2000.0 / 3000, 1e-12);
  EXPECT_GT(first[1], flying[1]);
  EXPECT_GT(first[2], flying[2]);
}

TEST(LapTimes, InnerLaneIsFasterRoundTheOval) {
  TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0},
                      {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardStraight, 0},
                      {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0}, {tkStandardCurve, 0}});
  const TLapTimes t = EstimateLapTimes(c, {});
  EXPECT_LT(t[1], t[2]);
}

TEST(LapTimes, ChangeoverTakesTheTimeOfItsDiagonal) {
  TCircuit c = Build({{tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkStandardStraight, 0},
                      {tkStandardStraight, 0}, {tkStandardStraight, 0}, {tkChangeover, 0}});
  const TLapTimes t = EstimateLapTimes(c, {.Power = 0});
  const double diagonal = std::sqrt(400.0 * 400 + 90.0 * 90);
  EXPECT_NEAR(t[1], (2000 + diagonal) / 3000, 1e-12);
}

// Below top speed (first lap, V = 4000, G = 12000): every lane starts a
// changeover or a curved chicane from the speed the straight before left,
// and the straight after starts from that speed again.
TEST(LapTimes, ChangeoverAndCurvedChicaneLeaveTheSpeedAlone) {
  const double a = 4000 / 1.5, g = 12000;
  auto from = [a](double speed, double length) { return (std::sqrt(speed * speed + 2 * a * length) - speed) / a; };

  const TCircuit changeover = Build({{tkQuarterStraight, 0}, {tkChangeover, 0}, {tkQuarterStraight, 0}});
  const TLapTimes t = EstimateLapTimes(changeover, {.FirstLap = true});
  const double s = std::sqrt(2 * a * 200);  // after both lanes of the first quarter straight
  const double diagonal = std::sqrt(400.0 * 400 + 90.0 * 90);
  // The lanes swap there, but a straight's times go to the lanes as driven.
  EXPECT_NEAR(t[1], std::sqrt(2 * 100 / a) + from(s, diagonal) + from(s, 100), 1e-12);
  EXPECT_NEAR(t[2], from(std::sqrt(2 * a * 100), 100) + from(s, diagonal) + from(std::sqrt(2 * a * 300), 100),
              1e-12);

  TCircuit chicane(1000, 600);
  chicane.StartWithNinco = false;
  for (TTrackKind k : {tkQuarterStraight, tkCurvedChicane, tkQuarterStraight}) chicane.AppendPiece(k, 0, tsSCX);
  const double q = chicane.Pieces[1].LengthOrSweep;
  const TTrack& bend = chicane.Pieces[2];
  const double r = bend.Radius + bend.Width / 2;
  const double entry = std::sqrt(2 * a * 2 * q);
  const double penalty = std::max(0.0, entry - std::sqrt(g * r)) * 0.045 / 4000;
  const double round = std::sqrt(r) * bend.LengthOrSweep / std::sqrt(g) + penalty;
  const TLapTimes u = EstimateLapTimes(chicane, {.FirstLap = true});
  EXPECT_NEAR(u[1] + u[2], std::sqrt(2 * 2 * q / a) + 2 * round + from(entry, 2 * q), 1e-12);
}

TEST(LapTimes, SingleRacingHasOneLane) {
  TCircuit c = Build({{tkStandardStraight, 0}, {tkSingleRacingInnerCurve, 0}, {tkStandardStraight, 0}});
  c.SingleRacing = true;
  const TLapTimes t = EstimateLapTimes(c, {.FirstLap = true});
  EXPECT_GT(t[1], 0);
  EXPECT_EQ(t[2], 0);
}

TEST(LapTimes, Labels) {
  EXPECT_EQ(LapTimeLabel(kEnglish, 1, 12.344, true), "Lane 1: 12.34 s");
  EXPECT_EQ(LapTimeLabel(kEnglish, 2, 7.3, true), "Lane 2: 7.3 s");
  EXPECT_EQ(LapTimeLabel(kEnglish, 3, 9.999, true), "Lane 3: 10 s");
  EXPECT_EQ(LapTimeLabel(kSpanish, 2, 1, false), "Carril 2");
}

}  // namespace
}  // namespace corvane
