/*
 * Holds the fixed catalogue of track kinds, indexed by kind number in table order, and the lookups
 * over it. Each entry pairs a catalogue number with one dimension set per track system.
 * KindDimensions picks the column for a system. The class tests below use raw kind numbers that
 * follow this table's row order.
 */
#include "designer/pieces/track_kind.h"

#include <array>
#include <stdexcept>
#include <string>

namespace corvane {

namespace {

// Kinds given kNone in a column have no dimensions in that system, as the chicane and
// single-racing rows show.
constexpr TKindDimensions kNone{};
constexpr TKindDimensions Length(double mm) { return {true, mm, 0}; }
// Sweep is in radians and radius is the inner edge radius, as TTrack reads them into LengthOrSweep
// and Radius.
constexpr TKindDimensions Curve(double sweep, double radius) { return {true, sweep, radius}; }

constexpr std::array<TKindInfo, kTrackKindCount> kKinds{{
    {14, Length(400), Length(350)},                                   // standard straight
    {15, Length(200), Length(175)},                                   // half straight
    {16, Length(100), Length(87.5)},                                  // quarter straight
    {17, Curve(kSweep45, 241.5), Curve(kSweep45, 212)},               // standard curve
    {18, Curve(kSweep45, 61.5), Curve(kSweep45, 56)},                 // inner curve
    {19, Curve(kSweep22_5, 421.5), Curve(kSweep22_5, 368)},           // outer curve
    {20, Curve(kSweep22_5, 601.5), Curve(kSweep22_5, 524)},           // super outer curve
    {21, Length(400), Length(350)},                                   // changeover
    {22, Length(200), Length(200)},                                   // adaptation chicane
    {23, Length(400), Length(350)},                                   // starting straight
    {113, kNone, Length(350)},                                        // starting chicane
    {114, kNone, Length(350)},                                        // straight chicane
    {115, kNone, Curve(kSweep45, 212)},                               // curved chicane
    {193, Curve(kSweep45, 127.28), kNone},                            // single racing inner
    {194, Curve(kSweep45, 217.28), kNone},                            // single racing outer
}};

}  // namespace

// Valid kinds are 0 to kTrackKindCount - 1, matching the table rows. Any other value throws
// std::out_of_range with the number in the message instead of indexing past the array.
const TKindInfo& KindInfo(int kind) {
  if (kind < 0 || kind >= kTrackKindCount) {
    throw std::out_of_range("track kind " + std::to_string(kind));
  }
  return kKinds[kind];
}

// Returns a reference into the constexpr table, so it stays valid for the whole run. Any system
// other than tsNINCO gets the SCX column.
const TKindDimensions& KindDimensions(int kind, TTrackSystem system) {
  const TKindInfo& info = KindInfo(kind);
  return system == tsNINCO ? info.Ninco : info.Scx;
}

// By table order these are the three catalogue straights (0 to 2) and rows 7 to 11, from
// changeover through straight chicane.
bool IsStraightKind(int kind) {
  switch (kind) {
    case 0: case 1: case 2: case 7: case 8: case 9: case 10: case 11:
      return true;
    default:
      return false;
  }
}

// The four catalogue curves (3 to 6) plus the curved chicane (12). The single-racing curves 13 and
// 14 are not counted here.
bool IsCurveKind(int kind) {
  return (kind >= 3 && kind <= 6) || kind == 12;
}

bool IsSingleRacingKind(int kind) { return kind == 13 || kind == 14; }

}  // namespace corvane
