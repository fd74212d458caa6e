#pragma once
// Integer screen point: pixels = mm / Scale, halves to even.

namespace corvane {

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

}  // namespace corvane
