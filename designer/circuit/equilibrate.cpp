// Equalising lanes 1 and 2 with two changeover tracks.
#include <cmath>

#include "common/rounding.h"
#include "designer/circuit/lane_conversion.h"

namespace corvane {

namespace {

int64_t LaneDifference(const TCircuit& c) {
  const TLaneLengths lengths = c.GetLaneLengths();
  return common::RoundHalfEven(std::abs(lengths[1] - lengths[2]));
}

}  // namespace

void EquilibrateLanes(TCircuit& c) {
  const int n = c.Count();
  if (n < 2) return;
  // Searching starts after the first changeover track that is not one of
  // the last two pieces.
  int start = 1;
  for (int i = 1; i <= n - 2; ++i) {
    if (c.Pieces[i].Kind == tkChangeover) {
      start = i + 1;
      break;
    }
  }
  // A changeover track is as long as a standard straight: only Kind changes.
  for (TTrack& piece : c.Pieces) {
    if (piece.Kind == tkChangeover) piece.Kind = tkStandardStraight;
  }
  int64_t best = LaneDifference(c);
  int chosenG = 0, chosenJ = 0;
  for (int g = start; g <= n - 1; ++g) {
    if (c.Pieces[g].Kind != tkStandardStraight) continue;
    for (int j = g + 1; j <= n; ++j) {
      if (c.Pieces[j].Kind != tkStandardStraight) continue;
      c.Pieces[g].Kind = c.Pieces[j].Kind = tkChangeover;
      const int64_t d = LaneDifference(c);
      if (d < best) {
        best = d;
        chosenG = g;
        chosenJ = j;
      }
      c.Pieces[g].Kind = c.Pieces[j].Kind = tkStandardStraight;
    }
  }
  if (chosenG > 0) c.Pieces[chosenG].Kind = c.Pieces[chosenJ].Kind = tkChangeover;
}

}  // namespace corvane
