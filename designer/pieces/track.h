#pragma once
// One placed track piece: its dimensions, outline (world and screen),
// border polygons, end edge and hit test.

#include <cstdint>

#include "common/one_based.h"
#include "designer/pieces/track_kind.h"
#include "designer/platform/point.h"

namespace corvane {

class TCircuit;
class Canvas;

// World point in millimetres (x right, y down).
struct TRealPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const TRealPoint&) const = default;
};

// Outline points 1..18: 1..9 along the left side (in the direction of
// travel) from the start edge to the end edge, 10..18 back along the right
// side, so that i and 19 - i share a cross-section.
using TOutline = common::OneBasedArray<TRealPoint, 18>;
using TScreenOutline = common::OneBasedArray<TPoint, 18>;

class TTrack {
 public:
  // Fields in the design's order. The circuit (and the Parts that edit it)
  // change position, kind, width and flags directly, then ComputeOutline.
  TTrackKind Kind = tkStandardStraight;
  double X = 0;  // start corner, Points[1]
  double Y = 0;
  double Angle = 0;         // heading at the start, radians, clockwise on screen
  uint8_t Orientation = 0;  // 0 right-hand, 1 mirrored (left-hand)
  double Width = 0;         // across all lanes, mm
  bool Selected = false;
  bool Replacing = false;  // replaced by the next inserted piece
  bool Fixed = false;      // keeps its place when the circuit re-chains
  double LengthOrSweep = 0;  // mm for straight kinds, radians for curves
  double Radius = 0;         // inner edge radius, curves only
  bool InnerBorder = false;
  bool OuterBorder = false;
  bool OuterHalfBorderEnd = false;
  bool OuterHalfBorderStart = false;
  bool InnerHalfBorderEnd = false;
  bool InnerHalfBorderStart = false;
  double BorderWidth = 0;  // 50 NINCO, 40 SCX
  bool InnerBarrier = false;
  bool OuterBarrier = false;
  TSurface Surface = sfAsphalt;
  TScreenOutline ScreenPoints;
  TOutline Points;
  TScreenOutline InnerBorderPoints;
  TScreenOutline OuterBorderPoints;

  // A new piece with its outline computed. Reads the circuit's LanePairs,
  // Scale and default border flags.
  static TTrack Create(const TCircuit& circuit, TTrackKind kind, double x, double y, double angle,
                       uint8_t orientation, TTrackSystem system);

  // Drawing (track_drawing.cpp), through the canvas only: the grey shadow
  // laid under the piece, then the piece itself at the circuit's detail level.
  void DrawShadow(const TCircuit& circuit, Canvas& canvas, bool forPrinting) const;
  void Draw(const TCircuit& circuit, Canvas& canvas, bool forPrinting) const;

  // Recomputes Points, ScreenPoints and both border polygons from the
  // piece's fields and the circuit's Scale and LanePairs.
  void ComputeOutline(const TCircuit& circuit);

  // Heading perpendicular to the end edge, in [0, 2*pi).
  double EndAngle() const;

  // End corner, Points[9]: where the next piece starts.
  TRealPoint EndPoint() const;

  // Strictly inside the piece (world mm). Never true for single-racing
  // curves or for a piece without dimensions.
  bool ContainsPoint(int px, int py) const;

  // Length/sweep and radius again from Kind and the piece's system, after
  // Kind or Width changed in place. Width and the circuit's LanePairs must
  // agree.
  void SetDimensions(const TCircuit& circuit);

  // The system is not stored: NINCO when Width / lanePairs is exactly 180.
  bool IsNinco(int lanePairs) const { return Width / lanePairs == kNincoWidth; }
  TTrackSystem System(int lanePairs) const { return IsNinco(lanePairs) ? tsNINCO : tsSCX; }
};

}  // namespace corvane
