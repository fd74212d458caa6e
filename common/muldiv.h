#pragma once
// MulDiv as the Windows call computes it: a * b / c with a 64-bit product,
// rounded to the nearest integer with halves away from zero; -1 when c is 0
// or the result does not fit in 32 bits.

#include <cstdint>

namespace common {

constexpr int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  int64_t num = static_cast<int64_t>(a) * b;
  int64_t den = c;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  int64_t half = den / 2;
  int64_t q = num >= 0 ? (num + half) / den : (num - half) / den;
  if (q > INT32_MAX || q < -INT32_MAX) return -1;
  return static_cast<int>(q);
}

}  // namespace common
