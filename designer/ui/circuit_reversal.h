#pragma once
// Turning the whole circuit round, so that its other side becomes the end
// where new pieces are added.

#include "designer/circuit/circuit.h"

namespace corvane {

// Reverses the order of the pieces and turns each one round: new origin,
// first heading plus a half turn, orientations flipped (not single-racing
// curves), adaptation chicanes change system; with exchangeHalfBorders the
// start and end half borders of straights swap too. The selection follows
// its piece. Ends with Relink(false); sets neither Modified nor an undo copy.
void ReverseCircuit(TCircuit& circuit, bool exchangeHalfBorders);

}  // namespace corvane
