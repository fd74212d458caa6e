#pragma once
// Catalogue and border pieces by kind and track system: what a circuit
// needs, and (the same shape) what the user owns.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "designer/circuit/circuit.h"
#include "designer/pieces/track_kind.h"

namespace corvane {

enum TBorderKind : uint8_t {
  bkCurveClosingBorder = 0,
  bkStandardStraightBorder = 1,
  bkHalfStraightBorder = 2,
  bkQuarterStraightBorder = 3,
  bkStandardCurveOuterBorder = 4,
  bkInnerCurveOuterBorder = 5,
  bkOuterCurveOuterBorder = 6,
  bkSuperOuterCurveOuterBorder = 7,
  bkStandardCurveInnerBorder = 8,
  bkInnerCurveInnerBorder = 9,
  bkOuterCurveInnerBorder = 10,
  bkSuperOuterCurveInnerBorder = 11,
};
constexpr int kBorderKindCount = 12;
constexpr int kSystemCount = 2;  // indexed by TTrackSystem: SCX first

// Text entry naming a border kind (0..11).
int BorderKindTextEntry(int borderKind);

class TTrackList {
 public:
  std::array<std::array<int32_t, kTrackKindCount>, kSystemCount> Counts{};
  std::array<std::array<int32_t, kBorderKindCount>, kSystemCount> BorderCounts{};

  // Sets every count to 0, then counts the catalogue and border pieces
  // the circuit's pieces are built from.
  void CountCircuit(const TCircuit& circuit);

  bool operator==(const TTrackList&) const = default;
};

// Lines of the Track List dialog: NINCO then SCX, piece kinds then border
// kinds, one line for every count of `required` above 0, compared with
// `stock`. Widths count characters, not bytes.
std::vector<std::string> TrackListLines(const TTrackList& required, const TTrackList& stock,
                                        int language);

}  // namespace corvane
