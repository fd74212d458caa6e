// Length of every lane over one lap.
#include <cmath>

#include "designer/circuit/circuit.h"

namespace corvane {

TLaneLengths TCircuit::GetLaneLengths() const {
  TLaneLengths lengths;
  const int n = 2 * LanePairs;
  // After an odd number of changeovers each car runs in the other lane of
  // its pair, so curves count the partner lane's value.
  bool swapped = false;
  for (const TTrack& p : Pieces) {
    const double W = p.Width;
    const double L = p.LengthOrSweep;
    const double R = p.Radius;
    switch (p.Kind) {
      case tkStandardStraight: case tkHalfStraight: case tkQuarterStraight:
      case tkAdaptationChicane: case tkStartingStraight: case tkStartingChicane:
      case tkStraightChicane:
        for (int j = 1; j <= n; ++j) lengths[j] += L;
        break;
      case tkStandardCurve: case tkInnerCurve: case tkOuterCurve: case tkSuperOuterCurve:
        for (int j = 1; j <= n; ++j) {
          const int lane = swapped ? (j % 2 == 1 ? j + 1 : j - 1) : j;
          const double offset = (2 * lane - 1) * W / (2 * n);
          lengths[j] += (p.Orientation == 0 ? R + offset : R + W - offset) * L;
        }
        break;
      case tkChangeover: {
        swapped = !swapped;
        const double diagonal = std::sqrt(L * L + (W / n) * (W / n));
        for (int j = 1; j <= n; ++j) lengths[j] += diagonal;
        break;
      }
      case tkCurvedChicane:
        lengths[1] += (W / 2 + R) * L;
        lengths[2] += (W / 2 + R) * L;
        break;
      case tkSingleRacingInnerCurve: case tkSingleRacingOuterCurve:
        lengths[1] += (W / 4 + R) * L;
        break;
    }
  }
  if (SingleRacing) {
    lengths[1] += lengths[2];
    lengths[2] = 0;
  }
  return lengths;
}

}  // namespace corvane
