#pragma once
// The fixed colours of the piece and circuit drawing.

#include "designer/pieces/track_kind.h"
#include "designer/platform/color.h"

namespace corvane {

constexpr TColor kClSelectionBlue = Rgb(0, 0, 255);
constexpr TColor kClDarkGrey = Rgb(64, 64, 64);
constexpr TColor kClGrey = Rgb(128, 128, 128);
constexpr TColor kClShadowGrey = Rgb(127, 127, 127);
constexpr TColor kClGreen = Rgb(0, 128, 0);
constexpr TColor kClRed = Rgb(255, 0, 0);
constexpr TColor kClOuterBarrierRed = Rgb(192, 0, 0);
constexpr TColor kClInnerBarrierRed = Rgb(176, 0, 0);
constexpr TColor kClYellow = Rgb(255, 255, 0);
constexpr TColor kClAqua = Rgb(0, 255, 255);
constexpr TColor kClOrange = Rgb(255, 170, 0);
constexpr TColor kClMaroon = Rgb(128, 0, 0);
constexpr TColor kClEarth = Rgb(211, 165, 110);
constexpr TColor kClSnow = Rgb(217, 217, 217);
constexpr TColor kClWater = Rgb(139, 207, 241);

// Ground colour of a surface; asphalt has none (false).
inline bool SurfaceColor(TSurface surface, TColor& color) {
  switch (surface) {
    case sfEarth: color = kClEarth; return true;
    case sfSnow: color = kClSnow; return true;
    case sfWater: color = kClWater; return true;
    default: return false;
  }
}

// Colour-code dot of a catalogue kind.
inline TColor ColorCodeOf(int kind) {
  switch (kind) {
    case tkStandardStraight: return kClSelectionBlue;
    case tkHalfStraight: return kClAqua;
    case tkQuarterStraight: return kClWhite;
    case tkStandardCurve: return kClOrange;
    case tkInnerCurve: return kClYellow;
    case tkOuterCurve: return kClRed;
    case tkSuperOuterCurve: return kClMaroon;
    default: return kClGreen;
  }
}

// Each channel lowered by `step`, not below 0 (shadows and grid lines).
constexpr TColor Darker(TColor c, int step) {
  auto down = [step](int v) { return v > step ? v - step : 0; };
  return Rgb(down(RedOf(c)), down(GreenOf(c)), down(BlueOf(c)));
}

}  // namespace corvane
