#pragma once
// Figures of the dimensions dialog: mean lane length, the gap between the
// circuit's end and its start, and compactness.

#include <optional>

#include "designer/circuit/circuit.h"

namespace corvane {

// Single racing: lane 1's length (it holds the whole run); otherwise the
// mean of the lanes rounded to a whole millimetre.
double MeanLaneLength(const TCircuit& circuit);

struct TGap {
  int Distance = 0;  // mm, last piece's end point to piece 1's start
  int Angle = 0;     // whole degrees; a full turn reads 0
  bool operator==(const TGap&) const = default;
};

// Nothing for an empty circuit.
std::optional<TGap> CircuitGap(const TCircuit& circuit);

// Percent of the box that a two-lane track of the mean length covers,
// unrounded; halved in single racing, 0 for an empty box.
double Compactness(const TCircuit& circuit);

}  // namespace corvane
