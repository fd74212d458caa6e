#pragma once
// The programs' random generator: a 32-bit linear congruential generator
// whose sequence is part of their behaviour (the same circuit gives the same
// random closing solutions in every run), so never rand() or <random>.

#include <cstdint>

namespace common {

class ProgramRandom {
 public:
  explicit ProgramRandom(uint32_t seed = 0) : seed_(seed) {}

  // Uniform in 0 .. n-1 (0 when n is 0): the high 32 bits of seed * n.
  uint32_t Random(uint32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed_) * n) >> 32);
  }
  // Signed range for callers that count with int; n <= 0 gives 0.
  int Random(int n) { return n <= 0 ? (Step(), 0) : static_cast<int>(Random(static_cast<uint32_t>(n))); }

  uint32_t Seed() const { return seed_; }
  void SetSeed(uint32_t seed) { seed_ = seed; }

 private:
  void Step() { seed_ = seed_ * 134775813u + 1u; }
  uint32_t seed_;
};

}  // namespace common
