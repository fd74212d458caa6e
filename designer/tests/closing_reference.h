#pragma once
// The exhaustive closing search written the slow, obvious way: seven digits
// counted one candidate at a time, every candidate applied move by move.
// Tests and the benchmark hold the real search against it; it shares no
// code with it.

#include <array>
#include <vector>

namespace closing_reference {

struct Input {
  double StartX = 0, StartY = 0, StartHeading = 0;
  double TargetX = 0, TargetY = 0, TargetHeading = 0;
  bool Ninco = true;
  double Width = 180;
  int LanePairs = 1;
  unsigned Mask = 0;
  int Clearance = 1;
  bool UseStock = false;          // double precision, limited by Available
  std::array<int, 7> Available{};  // kinds 0..6 of the new pieces' system
};

struct Output {
  std::array<int, 7> Codes{};
  bool OuterCurvesMessage = false;
  std::vector<int> Progress;  // every value shown on the 0..132 bar
};

Output Search(const Input& input);

}  // namespace closing_reference
