#pragma once
// The reference search's input for a problem of the real search.

#include "designer/circuit/closing_search.h"
#include "designer/tests/closing_reference.h"

namespace closing_reference {

inline Input FromProblem(const corvane::TClosingProblem& p) {
  Input in;
  in.StartX = p.StartX;
  in.StartY = p.StartY;
  in.StartHeading = p.StartHeading;
  in.TargetX = p.TargetX;
  in.TargetY = p.TargetY;
  in.TargetHeading = p.TargetHeading;
  in.Ninco = p.Ninco;
  in.Width = p.Width;
  in.LanePairs = p.LanePairs;
  in.Mask = p.Mask;
  in.Clearance = p.Clearance;
  return in;
}

}  // namespace closing_reference
