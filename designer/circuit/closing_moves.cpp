// Move codes, the exclusion mask and pose arithmetic of the closing searches.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "designer/circuit/closing_search.h"

namespace corvane {

namespace {

constexpr double kPi = std::numbers::pi;

// One row of the move table: the piece kind a search code stands for and the orientation it is
// laid with.
struct TMoveRow {
  TTrackKind Kind;
  uint8_t Orientation;
};

// Twelve rows indexed by move code: 1 to 3 are straights, 4 to 7 are curves with orientation 1,
// and 8 to 11 are the same four curves with orientation 0.
constexpr std::array<TMoveRow, kMoveCodes> kMoves{{
    {tkStandardStraight, 0},  // 0: no piece
    {tkStandardStraight, 0}, {tkHalfStraight, 0}, {tkQuarterStraight, 0},
    {tkStandardCurve, 1}, {tkInnerCurve, 1}, {tkOuterCurve, 1}, {tkSuperOuterCurve, 1},
    {tkStandardCurve, 0}, {tkInnerCurve, 0}, {tkOuterCurve, 0}, {tkSuperOuterCurve, 0},
}};

// Only codes 4 to 11 are curves, whose step is a chord and not a straight length.
bool IsCurveCode(int code) { return code >= 4 && code <= 11; }

}  // namespace

// at() throws std::out_of_range for a code outside the table.
TTrackKind MoveKind(int code) { return kMoves.at(code).Kind; }
uint8_t MoveOrientation(int code) { return kMoves.at(code).Orientation; }

bool IsMoveAllowed(TExclusionMask mask, int code) {
  // Code 0 is the empty move and is always allowed; for any other code a set bit at that position
  // excludes it.
  return code == 0 || (code < kMoveCodes && (mask & (1u << code)) == 0);
}

TExclusionMask ExclusionMask(const TClosingPieces& allowed) {
  TExclusionMask mask = 0;
  for (int kind = 0; kind <= 2; ++kind) {
    // Boxes 0 to 2 map to codes 1 to 3, e.g. box 1 unticked sets bit 2. For curves, box 3 unticked
    // sets bits 4 and 8.
    if (!allowed[kind]) mask |= 1u << (kind + 1);
  }
  // A curve box covers both turning directions: codes kind + 1 and kind + 5.
  for (int kind = 3; kind <= 6; ++kind) {
    if (!allowed[kind]) mask |= (1u << (kind + 1)) | (1u << (kind + 5));
  }
  return mask;
}

// More lane pairs rule out the wider curves: with 2 pairs only the super outer curve is dropped,
// and with 4 pairs the outer and standard curves go as well.
bool ClosingKindAvailable(int kind, int lanePairs) {
  switch (kind) {
    case tkSuperOuterCurve: return lanePairs <= 1;
    case tkOuterCurve: return lanePairs <= 2;
    case tkStandardCurve: return lanePairs <= 3;
    default: return true;
  }
}

TClosingPieces ApplyLaneRules(TClosingPieces allowed, int lanePairs) {
  for (int kind = 0; kind < 7; ++kind) {
    if (!ClosingKindAvailable(kind, lanePairs)) allowed[kind] = false;
  }
  return allowed;
}

TStockAvailable StockAvailable(const TCircuit& circuit, const TStockCounts& stock) {
  TStockAvailable available{};
  for (int system : {tsSCX, tsNINCO}) {
    for (int kind = 0; kind < 7; ++kind) {
      // Pieces the circuit already uses of this kind and system are taken off the stock, and the
      // result is floored at zero, e.g. stock 5 with 8 needed gives 0.
      const int needed = circuit.RequiredCount(static_cast<TTrackKind>(kind), system == tsNINCO);
      // Widened: a hand-edited stock file may hold the lowest 32-bit count.
      available[system][kind] =
          static_cast<int>(std::max<int64_t>(int64_t{stock[system][kind]} - needed, 0));
    }
  }
  return available;
}

template <typename Real>
TMoveSet<Real>::TMoveSet(bool ninco, double width) {
  // Each table index is offset by kMinDirection, so direction k is at index k - kMinDirection, in
  // steps of pi/16.
  for (int k = kMinDirection; k <= kMaxDirection; ++k) {
    cos_[k - kMinDirection] = static_cast<Real>(std::cos(k * kPi / 16));
    sin_[k - kMinDirection] = static_cast<Real>(std::sin(k * kPi / 16));
  }
  const TTrackSystem system = ninco ? tsNINCO : tsSCX;
  for (int code = 1; code < kMoveCodes; ++code) {
    const TKindDimensions& d = KindDimensions(MoveKind(code), system);
    if (!IsCurveCode(code)) {
      // A straight moves by its own length.
      length_[code] = static_cast<Real>(d.LengthOrSweep);
      continue;
    }
    // The tracked corner runs along the inner edge of a left turn and
    // along the outer edge of a right turn.
    const double radius = MoveOrientation(code) == 1 ? d.Radius : d.Radius + width;
    // Chord of the arc, 2 r sin(sweep / 2): a pi/4 sweep covers about 0.765 r in a straight line.
    length_[code] = static_cast<Real>(2 * radius * std::sin(d.LengthOrSweep / 2));
  }
}

namespace {

template <typename Real>
constexpr Real kTwoPi = static_cast<Real>(2 * kPi);
template <typename Real>
constexpr Real kStep = static_cast<Real>(kPi / 16);

// Turn of a code in sixteenths of pi: 45 degree curves 4, 22.5 degree 2.
int TurnSixteenths(int code) {
  // Codes 4 to 7 turn negatively and codes 8 to 11 positively.
  static constexpr std::array<int, kMoveCodes> kTurns{0, 0, 0, 0, -4, -4, -2, -2, 4, 4, 2, 2};
  return kTurns[code];
}

}  // namespace

template <typename Real>
Real TMoveSet<Real>::Normalised(Real heading) {
  // Only one wrap is applied, so the heading must already lie within one turn of [0, 2 pi).
  if (heading < 0) return heading + kTwoPi<Real>;
  if (heading >= kTwoPi<Real>) return heading - kTwoPi<Real>;
  return heading;
}

template <typename Real>
int TMoveSet<Real>::Direction(int code, Real heading) const {
  // The chord points halfway through the turn. Example: code 8 at heading 0 gives half = 2 * pi /
  // 16 = pi / 8, q = 2, so it moves in direction pi / 8. Every turn is even, so the integer
  // halving is exact.
  const Real half = static_cast<Real>(TurnSixteenths(code) / 2 * kPi / 16);
  const Real q = (heading + half) / kStep<Real>;
  // Nearest integer, halves to even (the default rounding mode); the clamp
  // only guards against a start heading outside [0, 2 pi].
  const long k = std::lrint(q);
  return static_cast<int>(std::clamp<long>(k, kMinDirection, kMaxDirection));
}

template <typename Real>
Real TMoveSet<Real>::Turned(int code, Real heading) const {
  // The heading is left unnormalised here; the next ApplyMove normalises it.
  return heading + static_cast<Real>(TurnSixteenths(code) * kPi / 16);
}

template <typename Real>
void TMoveSet<Real>::ApplyMove(int code, Real& x, Real& y, Real& heading) const {
  // Code 0, the empty move, and codes outside the table leave the pose unchanged.
  if (code <= 0 || code >= kMoveCodes) return;
  heading = Normalised(heading);
  const int k = Direction(code, heading);
  x = x + Cos(k) * length_[code];
  y = y + Sin(k) * length_[code];
  heading = Turned(code, heading);
}

template <typename Real>
bool HeadingMatches(Real heading, Real target) {
  const Real limit = static_cast<Real>(0.01);
  const Real d = std::abs(heading - target);
  // Headings match within 0.01 rad, ignoring up to two whole turns, e.g. 6.28 against a target of
  // 0.
  return d < limit || std::abs(d - kTwoPi<Real>) < limit ||
         std::abs(d - 2 * kTwoPi<Real>) < limit;
}

// The plain exhaustive search uses the float version; the stock and genetic searches use double.
template class TMoveSet<float>;
template class TMoveSet<double>;
template bool HeadingMatches<float>(float, float);
template bool HeadingMatches<double>(double, double);

}  // namespace corvane
