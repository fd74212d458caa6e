// Catalogue pieces a circuit needs: a multi-lane straight is one two-lane
// piece per lane pair; a multi-lane curve is a nest of curves of growing
// radius, the wider lanes taking two pieces of half the sweep.
#include "designer/circuit/circuit.h"

namespace corvane {

namespace {

int NestCount(int pieceKind, int wanted, int p) {
  switch (pieceKind) {
    case tkStandardCurve:
      if (wanted == tkStandardCurve) return 1;
      if (wanted == tkOuterCurve && p > 1) return 2;
      if (wanted == tkSuperOuterCurve && p > 2) return 2;
      return 0;
    case tkInnerCurve:
      if (wanted == tkInnerCurve) return 1;
      if (wanted == tkStandardCurve && p > 1) return 1;
      if (wanted == tkOuterCurve && p > 2) return 2;
      if (wanted == tkSuperOuterCurve && p > 3) return 2;
      return 0;
    case tkOuterCurve:
      if (wanted == tkOuterCurve) return 1;
      if (wanted == tkSuperOuterCurve && p > 1) return 1;
      return 0;
    case tkSuperOuterCurve:
      return wanted == tkSuperOuterCurve ? 1 : 0;
    case tkSingleRacingInnerCurve:
    case tkSingleRacingOuterCurve:
      return 0;
    default:
      return pieceKind == wanted ? p : 0;
  }
}

}  // namespace

int TCircuit::RequiredCount(TTrackKind kind, bool ninco) const {
  const double system = ninco ? kNincoWidth : kScxWidth;
  int count = 0;
  for (const TTrack& piece : Pieces) {
    if (piece.Width / LanePairs == system) count += NestCount(piece.Kind, kind, LanePairs);
  }
  return count;
}

}  // namespace corvane
