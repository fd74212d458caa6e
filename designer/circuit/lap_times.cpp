// Lap-time estimate.
//
// Changeover tracks and curved chicanes get times of their own here: a
// changeover track is driven like a straight as long as the lane's
// diagonal path over it, sqrt(L^2 + (W/N)^2); a curved chicane like a
// curve along its centre line (radius R + W/2), both lanes alike. Neither
// changes the running speed: every lane starts them from S, and S is what
// it was after them.
#include "designer/circuit/lap_times.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "designer/ui/texts.h"

namespace corvane {

namespace {

constexpr std::array<double, 5> kGrip{8000, 10000, 12000, 14000, 16000};
constexpr std::array<double, 5> kTop{3000, 3500, 4000, 4500, 5000};
constexpr double kBrakingPenalty = 0.045;

int Step(int position) { return std::clamp(position, 0, 4); }

// The partner lane of a pair: 1 <-> 2, 3 <-> 4, ...
int Partner(int lane) { return lane % 2 == 1 ? lane + 1 : lane - 1; }

void Pass(const TCircuit& c, TLapCar& car, TLapTimes& times) {
  const int n = 2 * c.LanePairs;
  times.fill(0);
  bool swapped = false;
  for (const TTrack& p : c.Pieces) {
    const double W = p.Width;
    const double L = p.LengthOrSweep;
    const double R = p.Radius;
    switch (p.Kind) {
      case tkStandardStraight: case tkHalfStraight: case tkQuarterStraight:
      case tkAdaptationChicane: case tkStartingStraight: case tkStartingChicane:
      case tkStraightChicane:
        for (int j = 1; j <= n; ++j) times[j] += car.Straight(L);
        break;
      case tkStandardCurve: case tkInnerCurve: case tkOuterCurve: case tkSuperOuterCurve:
        // Lanes are driven in order 1..N, each from the speed the previous left.
        for (int j = 1; j <= n; ++j) {
          const double offset = (2 * j - 1) * W / (2 * n);
          const double r = p.Orientation == 0 ? R + offset : R + W - offset;
          times[swapped ? Partner(j) : j] += car.Curve(r, L);
        }
        break;
      case tkChangeover: {
        swapped = !swapped;
        const double diagonal = std::sqrt(L * L + (W / n) * (W / n));
        const double s = car.Speed();
        for (int j = 1; j <= n; ++j) {
          times[j] += car.Straight(diagonal);
          car.SetSpeed(s);
        }
        break;
      }
      case tkCurvedChicane: {
        const double s = car.Speed();
        for (int j = 1; j <= n; ++j) {
          times[swapped ? Partner(j) : j] += car.Curve(R + W / 2, L);
          car.SetSpeed(s);
        }
        break;
      }
      case tkSingleRacingInnerCurve: case tkSingleRacingOuterCurve: {
        const double r = R + W / 4;
        times[1] += std::sqrt(r) * L / std::sqrt(car.Grip());
        car.SetSpeed(std::sqrt(car.Grip() * r));
        break;
      }
    }
  }
  if (c.SingleRacing) {
    times[1] += times[2];
    times[2] = 0;
  }
}

}  // namespace

TLapCar::TLapCar(const TLapSettings& settings)
    : grip_(kGrip[Step(settings.Stability)]), top_(kTop[Step(settings.Power)]), accel_(top_ / 1.5) {}

double TLapCar::Straight(double length) {
  const double reached = std::sqrt(speed_ * speed_ + 2 * accel_ * length);
  const double time = speed_ == top_ ? length / top_ : (reached - speed_) / accel_;
  speed_ = std::min(reached, top_);
  return time;
}

double TLapCar::Curve(double radius, double sweep) {
  const double v = std::sqrt(grip_ * radius);
  double time = std::sqrt(radius) * sweep / std::sqrt(grip_);
  if (v < speed_) time += (speed_ - v) * kBrakingPenalty / top_;
  speed_ = v;
  return time;
}

TLapTimes EstimateLapTimes(const TCircuit& circuit, const TLapSettings& settings) {
  TLapCar car(settings);
  TLapTimes times;
  // A flying lap is the second of two: the first brings the car up to speed.
  const int passes = settings.FirstLap ? 1 : 2;
  for (int pass = 0; pass < passes; ++pass) Pass(circuit, car, times);
  return times;
}

std::string LapTimeLabel(int language, int lane, double seconds, bool enabled) {
  std::string label = Text(language, kTextLane) + " " + std::to_string(lane);
  if (!enabled) return label;
  const double rounded = std::nearbyint(seconds * 100) / 100;
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded).ptr;
  return label + ": " + std::string(buffer, end) + " s";
}

}  // namespace corvane
