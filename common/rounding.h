#pragma once
// Rounding rules of the original programs, in one place.

#include <cmath>
#include <cstdint>
#include <limits>

namespace common {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2). Independent of the floating-point rounding mode.
inline int64_t RoundHalfEven(double x) {
  double f = std::floor(x);
  double diff = x - f;
  double r;
  if (diff < 0.5) {
    r = f;
  } else if (diff > 0.5) {
    r = f + 1.0;
  } else {
    r = (std::fmod(f, 2.0) == 0.0) ? f : f + 1.0;
  }
  return static_cast<int64_t>(r);
}

// The same, clamped into int for pixel coordinates; NaN gives 0.
inline int RoundHalfEvenInt(double x) {
  if (std::isnan(x)) return 0;
  constexpr double kMin = std::numeric_limits<int>::min();
  constexpr double kMax = std::numeric_limits<int>::max();
  if (x <= kMin) return std::numeric_limits<int>::min();
  if (x >= kMax) return std::numeric_limits<int>::max();
  return static_cast<int>(RoundHalfEven(x));
}

// Integer part, towards zero.
inline int64_t Trunc(double x) { return static_cast<int64_t>(std::trunc(x)); }

// Integer division truncating towards zero, as "div" in the formulas
// (C++ already truncates; named so the formulas read as written).
constexpr int Div(int a, int b) { return a / b; }

}  // namespace common
