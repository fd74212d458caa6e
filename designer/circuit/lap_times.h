#pragma once
// Lap-time estimate: a point-mass car that takes every curve at the speed
// its grip allows, accelerates on straights up to its top speed and pays a
// small penalty for braking into a curve. Lengths in mm, times in seconds.

#include <string>

#include "common/one_based.h"
#include "designer/circuit/circuit.h"

namespace corvane {

constexpr int kTextLane = 5;  // "Lane"

struct TLapSettings {
  int Stability = 2;  // curve stability track bar, 0..4
  int Power = 2;      // engine power track bar, 0..4
  bool FirstLap = false;  // from standstill; otherwise a flying lap
};

// One running speed shared by all lanes, as the estimate keeps it.
class TLapCar {
 public:
  explicit TLapCar(const TLapSettings& settings);

  double Grip() const { return grip_; }       // lateral acceleration G, mm/s^2
  double TopSpeed() const { return top_; }    // V, mm/s
  double Speed() const { return speed_; }     // S, mm/s
  void SetSpeed(double s) { speed_ = s; }

  // Time over a straight of length L, accelerating from S; S then grows,
  // capped at V.
  double Straight(double length);
  // Time round an arc of radius r and sweep L at the curve speed sqrt(G r),
  // plus the braking penalty when that is below S; S becomes the curve speed.
  double Curve(double radius, double sweep);

 private:
  double grip_;
  double top_;
  double accel_;
  double speed_ = 0;
};

using TLapTimes = common::OneBasedArray<double, 8>;

// Times of lanes 1..2*LanePairs (the rest 0).
TLapTimes EstimateLapTimes(const TCircuit& circuit, const TLapSettings& settings);

// "Lane 1: 12.34 s"; a lane label without a value shows "Lane 2".
std::string LapTimeLabel(int language, int lane, double seconds, bool enabled);

}  // namespace corvane
