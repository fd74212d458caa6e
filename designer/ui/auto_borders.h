#pragma once
// Borders along a run of curves: the outer border on every curve turning
// the same way as the chosen one, and matching borders on the pieces that
// meet the run at either end.

#include "designer/circuit/circuit.h"

namespace corvane {

// False (nothing changed) when piece k is no curve.
bool AddAutoBorders(TCircuit& circuit, int k);
// Clears what AddAutoBorders sets; false when piece k is no curve with an
// outer border.
bool DeleteAutoBorders(TCircuit& circuit, int k);

}  // namespace corvane
