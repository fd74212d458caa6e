#pragma once
// Piece kinds of the two track systems and their catalogue dimensions.

#include <cstdint>
#include <numbers>

namespace corvane {

// Stored as one byte in memory and as its code in circuit files.
enum TTrackKind : uint8_t {
  tkStandardStraight = 0,
  tkHalfStraight = 1,
  tkQuarterStraight = 2,
  tkStandardCurve = 3,
  tkInnerCurve = 4,
  tkOuterCurve = 5,
  tkSuperOuterCurve = 6,
  tkChangeover = 7,
  tkAdaptationChicane = 8,
  tkStartingStraight = 9,
  tkStartingChicane = 10,
  tkStraightChicane = 11,
  tkCurvedChicane = 12,
  tkSingleRacingInnerCurve = 13,
  tkSingleRacingOuterCurve = 14,
};
constexpr int kTrackKindCount = 15;

// Any value other than tsNINCO counts as SCX when a piece is created.
enum TTrackSystem : uint8_t { tsSCX = 0, tsNINCO = 1 };

enum TSurface : uint8_t { sfAsphalt = 0, sfEarth = 1, sfSnow = 2, sfWater = 3 };

// Per lane pair.
constexpr double kNincoWidth = 180.0;
constexpr double kScxWidth = 156.0;
constexpr double kNincoBorderWidth = 50.0;
constexpr double kScxBorderWidth = 40.0;

constexpr double kSweep45 = std::numbers::pi / 4;
constexpr double kSweep22_5 = std::numbers::pi / 8;

// Dimensions of a kind in one system; Exists is false where the system has
// no such piece (the piece then keeps length, sweep and radius 0).
struct TKindDimensions {
  bool Exists = false;
  double LengthOrSweep = 0;  // mm for straights, radians for curves
  double Radius = 0;         // inner edge, curves only
};

struct TKindInfo {
  int TextEntry;  // name in lists and dialogs
  TKindDimensions Ninco;
  TKindDimensions Scx;
};

// Row of the catalogue; kind must lie in 0..14 (checked).
const TKindInfo& KindInfo(int kind);
const TKindDimensions& KindDimensions(int kind, TTrackSystem system);

// Outline built from a length: 0, 1, 2, 7, 8, 9, 10, 11.
bool IsStraightKind(int kind);
// Full-width curves: 3, 4, 5, 6, 12.
bool IsCurveKind(int kind);
// Half-width single-racing curves: 13, 14.
bool IsSingleRacingKind(int kind);

}  // namespace corvane
