/*
 * Finds the closing sequence by brute force. A counter of seven digits runs one candidate at a
 * time; each digit is a move code from 1 to 11, and 0 means no move until that digit first steps.
 * Every candidate is replayed move by move from the start pose. Counting's constructor builds the
 * direction tables and each code's chord length and turn; Run advances the counter, Move replays a
 * code, HeadingOk and Gap judge the end pose, and EnoughStock filters candidates when stock is
 * used. A candidate is kept when its end heading matches and its squared gap beats the best by
 * more than 0.01; the search stops once the gap falls below the clearance or digit 7 carries out.
 */
#include "designer/tests/closing_reference.h"

#include <cmath>

namespace closing_reference {

namespace {

const double kPi = 3.14159265358979323846;

// Rounds to the nearest integer with ties going to the even one: 2.5 gives 2, 3.5 gives 4, and
// -2.5 (floor -3, remainder 0.5, fmod -1) gives -2.
int RoundToEven(double v) {
  double f = std::floor(v);
  const double rest = v - f;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(f, 2.0) != 0)) f += 1;
  return static_cast<int>(f);
}

template <typename Real>
struct Counting {
  const Input& in;
  Real cosT[69], sinT[69];  // k = -34..34 (34 is reached from just below a full turn)
  Real len[12];
  Real turn[12];
  Real x, y, h;

  explicit Counting(const Input& input) : in(input) {
    // Slot k+34 holds direction k·pi/16, so negative directions and directions beyond a full turn
    // index the table without wrapping.
    for (int k = -34; k <= 34; ++k) {
      cosT[k + 34] = static_cast<Real>(std::cos(k * kPi / 16));
      sinT[k + 34] = static_cast<Real>(std::sin(k * kPi / 16));
    }
    const double straight[3] = {in.Ninco ? 400.0 : 350.0, in.Ninco ? 200.0 : 175.0, in.Ninco ? 100 : 87.5};
    const double radius[4] = {in.Ninco ? 241.5 : 212, in.Ninco ? 61.5 : 56, in.Ninco ? 421.5 : 368,
                              in.Ninco ? 601.5 : 524};
    // Standard and inner curves sweep pi/4, outer and super outer curves pi/8.
    const double sweep[4] = {kPi / 4, kPi / 4, kPi / 8, kPi / 8};
    // Code 0 is the empty move: no length and no turn.
    len[0] = 0;
    turn[0] = 0;
    for (int i = 0; i < 3; ++i) {
      len[1 + i] = static_cast<Real>(straight[i]);
      turn[1 + i] = 0;
    }
    for (int i = 0; i < 4; ++i) {
      // A curve moves along its chord, 2·r·sin(sweep/2); for a NINCO standard curve that is
      // 2·241.5·sin(pi/8), about 184.8. Codes 8 to 11 are the same four curves, with the radius
      // grown by Width.
      len[4 + i] = static_cast<Real>(2 * radius[i] * std::sin(sweep[i] / 2));
      len[8 + i] = static_cast<Real>(2 * (radius[i] + in.Width) * std::sin(sweep[i] / 2));
      turn[4 + i] = turn[8 + i] = static_cast<Real>(sweep[i]);
    }
  }

  // Snaps a direction to the nearest multiple of pi/16, ties to even: 0.1 / (pi/16) ≈ 0.51 gives
  // slot 1.
  int Index(Real direction) { return RoundToEven(static_cast<double>(direction / static_cast<Real>(kPi / 16))); }

  // The heading is folded into [0, 2pi) once before each move, not after, so after the last move
  // it may still lie outside that range. A curve moves along its chord, whose direction is the
  // heading turned by half the sweep, and only then turns the heading: codes 4 to 7 subtract the
  // turn, codes 8 to 11 add it. From heading 0, code 4 moves at slot -2 and leaves the heading at
  // -pi/4, which the next move folds to 7pi/4.
  void Move(int code) {
    if (code == 0 || code > 11) return;
    const Real twoPi = static_cast<Real>(2 * kPi);
    if (h < 0) {
      h = h + twoPi;
    } else if (h >= twoPi) {
      h = h - twoPi;
    }
    if (code <= 3) {
      const int k = Index(h);
      x = x + cosT[k + 34] * len[code];
      y = y + sinT[k + 34] * len[code];
    } else if (code <= 7) {
      const int k = Index(h - turn[code] / 2);
      x = x + cosT[k + 34] * len[code];
      y = y + sinT[k + 34] * len[code];
      h = h - turn[code];
    } else {
      const int k = Index(h + turn[code] / 2);
      x = x + cosT[k + 34] * len[code];
      y = y + sinT[k + 34] * len[code];
      h = h + turn[code];
    }
  }

  // The final heading is not folded, so a difference near 2pi or 4pi also counts as a match,
  // within 0.01.
  bool HeadingOk() {
    const Real d = std::abs(h - static_cast<Real>(in.TargetHeading));
    const Real e = static_cast<Real>(0.01);
    return d < e || std::abs(d - static_cast<Real>(2 * kPi)) < e || std::abs(d - static_cast<Real>(4 * kPi)) < e;
  }

  // Squared distance, so Run compares it with a squared threshold.
  Real Gap() {
    const Real dx = x - static_cast<Real>(in.TargetX);
    const Real dy = y - static_cast<Real>(in.TargetY);
    return dx * dx + dy * dy;
  }

  // Bit n of Mask set excludes code n.
  bool Excluded(int code) { return (in.Mask >> code) & 1u; }

  // Adds up the pieces of kinds 0 to 6 that digits 1 to 7 need for the given lane pairs, and
  // refuses the candidate if any kind exceeds Available. A straight needs one piece per lane pair.
  // A curve needs one piece of its own kind plus wider kinds for the extra lanes: a standard curve
  // with two lane pairs needs one of kind 3 and two of kind 5.
  bool EnoughStock(const int* digits) {
    int need[7] = {};
    const int p = in.LanePairs;
    for (int d = 1; d <= 7; ++d) {
      const int code = digits[d];
      if (code >= 1 && code <= 3) need[code - 1] += p;
      const int curve = code >= 8 ? code - 8 : code - 4;  // 0 standard, 1 inner, 2 outer, 3 super outer
      if (code >= 4 && code <= 11) {
        if (curve == 0) {
          need[3] += 1;
          if (p > 1) need[5] += 2;
          if (p > 2) need[6] += 2;
        } else if (curve == 1) {
          need[4] += 1;
          if (p > 1) need[3] += 1;
          if (p > 2) need[5] += 2;
          if (p > 3) need[6] += 2;
        } else if (curve == 2) {
          need[5] += 1;
          if (p > 1) need[6] += 1;
        } else {
          need[6] += 1;
        }
      }
    }
    for (int k = 0; k < 7; ++k) {
      if (need[k] > in.Available[k]) return false;
    }
    return true;
  }

  Output Run() {
    Output out;
    // q is the heading difference in units of pi/4. If q rounded to an integer differs from q
    // rounded to tenths, and codes 6 and 7 are both excluded, only the message flag is returned. q
    // = 0.5 gives 0 against 0.5 and stops; q = 1.02 gives 1 against 1.0 and goes on.
    if (!in.UseStock) {
      const float q = std::abs(static_cast<float>(in.StartHeading) - static_cast<float>(in.TargetHeading)) /
                      static_cast<float>(kPi / 4);
      const bool excluded = Excluded(6) && Excluded(7);
      if (RoundToEven(q) != RoundToEven(static_cast<double>(q) * 10) / 10.0 && excluded) {
        out.OuterCurvesMessage = true;
        return out;
      }
    }
    out.Progress.push_back(0);
    bool anyAllowed = false;
    // With every code excluded, the result holds zero codes and Progress {0}.
    for (int c = 1; c <= 11; ++c) anyAllowed = anyAllowed || !Excluded(c);
    if (!anyAllowed) return out;

    // The stop distance is 10 times Clearance, squared to match Gap: Clearance 1 gives 100.
    // Clearance 0 gives 0.01 instead.
    Real threshold = static_cast<Real>(10 * in.Clearance) * static_cast<Real>(10 * in.Clearance);
    if (threshold == 0) threshold = static_cast<Real>(0.01);
    x = static_cast<Real>(in.StartX);
    y = static_cast<Real>(in.StartY);
    // The start gap is the bar to beat, so a sequence is kept only if it ends nearer than the open
    // gap.
    Real best = Gap();
    int digits[9] = {};
    int steps = 0;
    bool carriedOut = false;
    // One step of digit d: past 11 it becomes 1 and carries; excluded codes are passed.
    auto step = [&](auto& self, int d) -> void {
      do {
        digits[d] = digits[d] + 1;
        if (d == 6) {
          steps = steps + 1;
          if (steps <= 132) out.Progress.push_back(steps);
        }
        if (digits[d] > 11) {
          digits[d] = 1;
          if (d == 7) {
            carriedOut = true;
          } else {
            self(self, d + 1);
          }
        }
      } while (Excluded(digits[d]));
    };
    for (;;) {
      // Digit 1 steps first on every pass, so it changes fastest and shorter sequences come before
      // longer ones.
      step(step, 1);
      if (!in.UseStock || EnoughStock(digits)) {
        x = static_cast<Real>(in.StartX);
        y = static_cast<Real>(in.StartY);
        h = static_cast<Real>(in.StartHeading);
        for (int d = 1; d <= 7; ++d) Move(digits[d]);
        if (HeadingOk()) {
          const Real e = Gap();
          // A candidate must be better by more than 0.01, so among near-equal candidates the
          // earlier one stays.
          if (best - e > static_cast<Real>(0.01)) {
            best = e;
            for (int d = 1; d <= 7; ++d) out.Codes[d - 1] = digits[d];
          }
        }
      }
      // The candidate reached by the final carry is still tried before the loop ends.
      if (carriedOut || best < threshold) break;
    }
    return out;
  }
};

}  // namespace

Output Search(const Input& input) {
  // The stock search runs in double precision and the plain one in float.
  if (input.UseStock) return Counting<double>(input).Run();
  return Counting<float>(input).Run();
}

}  // namespace closing_reference
