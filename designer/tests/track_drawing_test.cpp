/*
 * Draws one track piece onto a recording canvas and checks the recorded calls (their order,
 * points, pens and brushes) at each detail level and for selection, half borders, kerbs, barriers,
 * shadows, colour-code dots, surfaces and the start line. OnePiece builds a circuit holding one
 * appended piece and sets its scale and lane pairs. Its Draw and Shadow helpers recompute the
 * piece outline before drawing, so flags a test sets after construction reach the drawing, and
 * each helper returns a fresh canvas. Select, OpWithPen and Body pick calls out of that recording,
 * and Dump prints the whole recording for failure messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "designer/circuit/circuit.h"
#include "designer/pieces/track.h"
#include "designer/platform/recording_canvas.h"

namespace corvane {
namespace {

// Expected colours: blue for a selected body and for the colour-code dot of a standard straight,
// red for kerb and island stripes.
constexpr TColor kBlue = Rgb(0, 0, 255);
constexpr TColor kRed = Rgb(255, 0, 0);

// One piece at (1000, 1000) mm, heading 0, at 2.5 mm per pixel: a NINCO
// standard straight covers pixels x 400..560, y 400..472.
struct OnePiece {
  TCircuit circuit{1000, 1000};
  explicit OnePiece(TTrackKind kind, TTrackSystem system = tsNINCO, int lanePairs = 1,
                    uint8_t orientation = 0, double scale = 2.5) {
    // Pixel positions are mm / Scale. The start is 1000 / 2.5 = 400, a 400 mm length adds 160 px
    // and a 180 mm width adds 72 px, which gives the 400..560 by 400..472 box.
    circuit.Scale = scale;
    circuit.LanePairs = lanePairs;
    circuit.AppendPiece(kind, orientation, system);
  }
  // The piece is read back from index 1, where the single AppendPiece call in this fixture places
  // it.
  TTrack& Piece() { return circuit.Pieces[1]; }
  // Sets the detail level before recomputing the outline. Each call records into a new canvas, so
  // repeated calls on one fixture never share calls.
  RecordingCanvas Draw(int detail) {
    circuit.DetailLevel = detail;
    Piece().ComputeOutline(circuit);
    RecordingCanvas canvas;
    Piece().Draw(circuit, canvas, false);
    return canvas;
  }
  // Leaves DetailLevel at whatever value the circuit already holds; only the printing flag varies
  // the shadow.
  RecordingCanvas Shadow(bool forPrinting = false) {
    Piece().ComputeOutline(circuit);
    RecordingCanvas canvas;
    Piece().DrawShadow(circuit, canvas, forPrinting);
    return canvas;
  }
};

using Pred = std::function<bool(const CanvasCall&)>;

// Keeps matching calls in recording order, so index 0 is the first one drawn; the slot, island and
// barrier checks rely on that order.
std::vector<CanvasCall> Select(const RecordingCanvas& canvas, const Pred& pred) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : canvas.Calls()) {
    if (pred(c)) out.push_back(c);
  }
  return out;
}

Pred OpWithPen(CanvasOp op, TColor color) {
  // Captures op and color by value, so the predicate stays valid after this function returns.
  return [=](const CanvasCall& c) { return c.Op == op && c.Pen.Color == color; };
}

std::string Dump(const RecordingCanvas& canvas) {
  std::string s;
  // Writes one Describe line per call; SCOPED_TRACE and the assertion messages use it so a failure
  // shows the whole drawing.
  for (const CanvasCall& c : canvas.Calls()) s += Describe(c) + "\n";
  return s;
}

// The body is the polygon over the start corner with the most points.
const CanvasCall* Body(const RecordingCanvas& canvas, TPoint corner) {
  // Later matches replace earlier ones, so this returns the last polygon in drawing order that
  // starts at the corner, or null if none does.
  const CanvasCall* best = nullptr;
  for (const CanvasCall& c : canvas.Calls()) {
    if (c.Op == CanvasOp::kPolygon && !c.Points.empty() && c.Points[0] == corner) best = &c;
  }
  return best;
}

TEST(TrackDrawing, EachDetailLevelAddsItsOwnLayer) {
  // A NINCO changeover shows every layer: the X symbol, slots, end lines,
  // islands and their red stripes.
  struct Case {
    int detail;
    bool filled;
    int bodyPen;
    int symbolLines;  // black 1 px lines of the level-1 X
    int slots;
    TColor slotColor;
    int slotWidth;
    int endLines;   // white across the start and end edges
    int islands;    // triangles
    int redLines;   // island stripes (lines and chevrons)
  };
  // The third row reads: body filled black with a 2 px pen, no X symbol, two white 4 px slots, two
  // white end lines, no islands and no red stripes.
  const Case cases[] = {
      {1, false, 1, 2, 0, 0, 0, 0, 0, 0},
      {2, false, 4, 0, 2, kClBlack, 2, 0, 0, 0},
      {3, true, 2, 0, 2, kClWhite, 4, 2, 0, 0},
      {4, true, 2, 0, 2, kClWhite, 4, 2, 2, 0},
      {5, true, 2, 0, 2, kClWhite, 4, 2, 2, 18},
  };
  for (const Case& k : cases) {
    // Each row gets a fresh fixture, so no detail level sees flags or outline state left by
    // another.
    OnePiece p(tkChangeover);
    RecordingCanvas canvas = p.Draw(k.detail);
    SCOPED_TRACE("detail " + std::to_string(k.detail) + "\n" + Dump(canvas));
    const CanvasCall* body = Body(canvas, {400, 400});
    ASSERT_NE(body, nullptr);
    // The changeover body has the same footprint as a standard straight, listed clockwise from the
    // start corner.
    EXPECT_EQ(body->Points, (std::vector<TPoint>{{400, 400}, {560, 400}, {560, 472}, {400, 472}}));
    EXPECT_EQ(body->Brush.Clear, !k.filled);
    if (k.filled) EXPECT_EQ(body->Brush.Color, kClBlack);
    EXPECT_EQ(body->Pen.Width, k.bodyPen);

    auto symbols = Select(canvas, [](const CanvasCall& c) {
      return c.Op == CanvasOp::kLine && c.Pen.Color == kClBlack && c.Pen.Width == 1;
    });
    EXPECT_EQ(symbols.size(), static_cast<size_t>(k.symbolLines));
    auto slots = Select(canvas, [](const CanvasCall& c) {
      // Slot polylines are told apart from other polylines by having exactly four points.
      return c.Op == CanvasOp::kPolyline && c.Points.size() == 4;
    });
    ASSERT_EQ(slots.size(), static_cast<size_t>(k.slots));
    for (const CanvasCall& s : slots) {
      EXPECT_EQ(s.Pen.Color, k.slotColor);
      EXPECT_EQ(s.Pen.Width, k.slotWidth);
    }
    if (k.slots > 0) {
      // The slots cross: lane centres 45 and 135 mm swap sides.
      EXPECT_EQ(slots[0].Points.front(), (TPoint{400, 454}));
      EXPECT_EQ(slots[0].Points.back(), (TPoint{560, 418}));
    }
    auto endLines = Select(canvas, [](const CanvasCall& c) {
      return c.Op == CanvasOp::kLine && c.Pen.Color == kClWhite && c.Pen.Width == 2;
    });
    EXPECT_EQ(endLines.size(), static_cast<size_t>(k.endLines));
    auto islands = Select(canvas, [](const CanvasCall& c) {
      return c.Op == CanvasOp::kPolygon && c.Points.size() == 3;
    });
    ASSERT_EQ(islands.size(), static_cast<size_t>(k.islands));
    if (k.islands > 0) {
      // Islands start 20 px (50 mm) in from each end, spanning x 420..540. Each peaks at a lane
      // centre, y 418 or 454, with one island on each long edge.
      EXPECT_EQ(islands[0].Points, (std::vector<TPoint>{{420, 400}, {540, 400}, {480, 418}}));
      EXPECT_EQ(islands[1].Points, (std::vector<TPoint>{{420, 472}, {540, 472}, {480, 454}}));
      EXPECT_EQ(islands[0].Brush.Color, kClWhite);
    }
    // Counts every call with a red pen, whatever its op, so both stripe lines and chevrons are
    // included.
    auto red = Select(canvas, [](const CanvasCall& c) { return c.Pen.Color == kRed; });
    EXPECT_EQ(red.size(), static_cast<size_t>(k.redLines));
  }
}

TEST(TrackDrawing, SelectedPieceIsBlueWithWideWhiteSlotsAtEveryLevel) {
  // Selection is checked at all five levels; only level 1 draws no slots.
  for (int detail = 1; detail <= 5; ++detail) {
    OnePiece p(tkStandardStraight);
    p.Piece().Selected = true;
    RecordingCanvas canvas = p.Draw(detail);
    SCOPED_TRACE("detail " + std::to_string(detail) + "\n" + Dump(canvas));
    const CanvasCall* body = Body(canvas, {400, 400});
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->Brush.Clear);
    EXPECT_EQ(body->Brush.Color, kBlue);
    EXPECT_EQ(body->Pen.Color, kBlue);
    auto slots = Select(canvas, [](const CanvasCall& c) {
      // Here the slots are plain lines spanning the whole length, x 400 to 560. The predicate
      // reads two points of every line call.
      return c.Op == CanvasOp::kLine && c.Points[0].X == 400 && c.Points[1].X == 560;
    });
    if (detail == 1) {
      EXPECT_TRUE(slots.empty());
      continue;
    }
    ASSERT_EQ(slots.size(), 2u);
    // The upper lane comes first: 418, then 454.
    EXPECT_EQ(slots[0].Points[0].Y, 418);
    EXPECT_EQ(slots[1].Points[0].Y, 454);
    for (const CanvasCall& s : slots) {
      EXPECT_EQ(s.Pen.Color, kClWhite);
      EXPECT_EQ(s.Pen.Width, 4);  // 10 mm
    }
  }
}

TEST(TrackDrawing, HalfBorderIsHalfLengthOnNincoAndAWedgeOnScx) {
  OnePiece ninco(tkStandardStraight, tsNINCO);
  ninco.Piece().InnerHalfBorderEnd = true;
  RecordingCanvas n = ninco.Draw(3);
  auto nincoBorder = Select(n, [](const CanvasCall& c) {
    return c.Op == CanvasOp::kPolygon && c.Pen == TPen{kClBlack, 1};
  });
  ASSERT_EQ(nincoBorder.size(), 1u) << Dump(n);
  ASSERT_EQ(nincoBorder[0].Points.size(), 18u);
  // The start values lie far outside the drawing, so the first point sets every bound.
  int minX = 1 << 20, maxX = 0, minY = 1 << 20, maxY = 0;
  for (TPoint pt : nincoBorder[0].Points) {
    minX = std::min(minX, pt.X), maxX = std::max(maxX, pt.X);
    minY = std::min(minY, pt.Y), maxY = std::max(maxY, pt.Y);
  }
  // Second half only, 50 mm wide on the inner (right-hand) side.
  EXPECT_EQ(minX, 480);
  // x 480 is the middle of the piece, 1200 / 2.5. y 472..492 is the lower track edge plus 50 / 2.5
  // = 20 px of border.
  EXPECT_EQ(maxX, 560);
  EXPECT_EQ(minY, 472);
  EXPECT_EQ(maxY, 492);
  EXPECT_TRUE(nincoBorder[0].Brush.Clear);  // NINCO borders are not filled

  // SCX: 350 x 156 mm; a wedge from nothing at the middle to 40 mm at the end.
  OnePiece scx(tkStandardStraight, tsSCX);
  scx.Piece().InnerHalfBorderEnd = true;
  RecordingCanvas s = scx.Draw(3);
  auto scxBorder = Select(s, [](const CanvasCall& c) {
    return c.Op == CanvasOp::kPolygon && c.Pen == TPen{kClBlack, 1};
  });
  ASSERT_EQ(scxBorder.size(), 1u) << Dump(s);
  // At scale 2.5, the SCX 350 mm length spans x 400..540 with its middle at 470. The 156 mm width
  // puts the lower edge at 462 (from 462.4), and 40 mm of border adds 16 px, reaching 478.
  EXPECT_EQ(scxBorder[0].Points,
            (std::vector<TPoint>{{540, 462}, {470, 462}, {522, 478}, {540, 478}}));
  // Unlike the NINCO border, the SCX border is filled, in mid green.
  EXPECT_EQ(scxBorder[0].Brush.Color, Rgb(0, 128, 0));
}

TEST(TrackDrawing, KerbStripesOnAsphaltOnly) {
  struct Case {
    TSurface surface;
    int detail;
    size_t stripes;
  };
  // Stripes need both asphalt and level 5; snow or level 4 each give none.
  const Case cases[] = {{sfAsphalt, 5, 15}, {sfSnow, 5, 0}, {sfAsphalt, 4, 0}};
  for (const Case& k : cases) {
    OnePiece p(tkStandardStraight);
    p.Piece().InnerBorder = true;
    p.Piece().Surface = k.surface;
    RecordingCanvas canvas = p.Draw(k.detail);
    auto stripes = Select(canvas, OpWithPen(CanvasOp::kLine, kRed));
    ASSERT_EQ(stripes.size(), k.stripes) << Dump(canvas);
    if (k.stripes == 0) continue;
    // n = 16 steps of 10 px; on NINCO the stripe covers the outer half.
    EXPECT_EQ(stripes.front().Points, (std::vector<TPoint>{{410, 482}, {410, 492}}));
    // 160 px over 16 steps puts stripes at x 410..550 in 10 px steps, 15 in all. y 482..492 is the
    // outer half of the 472..492 border.
    EXPECT_EQ(stripes.back().Points, (std::vector<TPoint>{{550, 482}, {550, 492}}));
    EXPECT_EQ(stripes.front().Pen.Width, 1);
  }
}

TEST(TrackDrawing, BarriersInnerStaysThinOnlyOuterCastsShadow) {
  for (int detail = 1; detail <= 5; ++detail) {
    OnePiece p(tkStandardStraight);
    p.Piece().InnerBarrier = true;
    p.Piece().OuterBarrier = true;
    RecordingCanvas canvas = p.Draw(detail);
    SCOPED_TRACE("detail " + std::to_string(detail) + "\n" + Dump(canvas));
    auto lines = canvas.CallsOf(CanvasOp::kLine);
    ASSERT_GE(lines.size(), 2u);
    // Outer (left of travel, top) 20 mm out; inner 20 mm below the track.
    EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{400, 392}, {560, 392}}));
    // Both offsets are 20 / 2.5 = 8 px: 400 - 8 = 392 above the track and 472 + 8 = 480 below it.
    EXPECT_EQ(lines[1].Points, (std::vector<TPoint>{{400, 480}, {560, 480}}));
    EXPECT_EQ(lines[0].Pen.Width, detail > 2 ? 3 : 1);  // 7 mm
    // Above level 2 both barriers turn red. The outer line is 7 / 2.5 = 2.8 px, rounded to 3,
    // while the inner line stays 1 px in a darker red.
    EXPECT_EQ(lines[0].Pen.Color, detail > 2 ? Rgb(192, 0, 0) : kClBlack);
    EXPECT_EQ(lines[1].Pen.Width, 1);
    EXPECT_EQ(lines[1].Pen.Color, detail > 2 ? Rgb(176, 0, 0) : kClBlack);
  }
  OnePiece p(tkStandardStraight);
  p.Piece().InnerBarrier = true;
  p.Piece().OuterBarrier = true;
  RecordingCanvas shadow = p.Shadow();
  auto lines = shadow.CallsOf(CanvasOp::kLine);
  // The shadow canvas holds a single line, the outer barrier's; the inner barrier casts none.
  ASSERT_EQ(lines.size(), 1u) << Dump(shadow);
  EXPECT_EQ(lines[0].Points, (std::vector<TPoint>{{394, 398}, {554, 398}}));  // 15 mm left, down
  // The shadow shifts by 15 / 2.5 = 6 px, so 400 - 6 = 394 and 392 + 6 = 398, drawn with a 2 px
  // mid-grey pen.
  EXPECT_EQ(lines[0].Pen, (TPen{Rgb(127, 127, 127), 2}));
}

TEST(TrackDrawing, ShadowColourFollowsBackground) {
  struct Case {
    TColor background;
    bool showTemplate;
    bool printing;
    TColor shadow;
  };
  // A grey background darkens the shadow, here from 0xA0A0A0 to 0x505050. Showing the template or
  // printing falls back to mid grey, as does a white background, and a green background gives a
  // darker green.
  const Case cases[] = {{kClWhite, false, false, Rgb(127, 127, 127)},
                        {0xA0A0A0, false, false, 0x505050},
                        {0xA0A0A0, true, false, Rgb(127, 127, 127)},
                        {0xA0A0A0, false, true, Rgb(127, 127, 127)},
                        {Rgb(0, 128, 0), false, false, Rgb(0, 48, 0)}};
  for (const Case& k : cases) {
    OnePiece p(tkStandardStraight);
    p.circuit.BackgroundColor = k.background;
    p.circuit.ShowTemplate = k.showTemplate;
    RecordingCanvas canvas = p.Shadow(k.printing);
    auto polys = canvas.CallsOf(CanvasOp::kPolygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0].Brush.Color, k.shadow);
    // The shadow body starts at the corner (400, 400), moved by the same 6 px left and down.
    EXPECT_EQ(polys[0].Points[0], (TPoint{394, 406}));
  }
}

// Centre of a colour-code dot: the point at `radius` about the curve's
// centre, `sweep` into a right-hand curve laid at (1000, 1000) heading 0.
TPoint CurvePoint(double centreRadius, double radius, double sweep, double scale) {
  const double cy = 1000 + centreRadius;
  // Rounds mm / scale with nearbyint. The right-hand curve's centre sits centreRadius below the
  // start, so sweep 0 lies on the start edge.
  return {static_cast<int>(std::nearbyint((1000 + std::sin(sweep) * radius) / scale)),
          static_cast<int>(std::nearbyint((cy - std::cos(sweep) * radius) / scale))};
}

TEST(TrackDrawing, ColourCodeShowsCatalogueCurvesOfEachLanePair) {
  struct Dot {
    TColor color;
    double radius;  // mm about the curve centre
    double sweep;
  };
  struct Case {
    const char* name;
    TTrackKind kind;
    TTrackSystem system;
    double outerRadius;  // inner radius + width
    std::vector<Dot> dots;
  };
  constexpr double kPi = std::numbers::pi;
  // Each dot sits on the middle radius of a lane pair. For SCX that is 368 + 78 = 446 and 524 + 78
  // = 602; for NINCO it is 241.5 + 90 = 331.5 at pi / 8, and 421.5 + 90 = 511.5 at pi / 16 and 3
  // pi / 16 for the two shorter curves.
  const Case cases[] = {
      // SCX outer curve, 2 pairs (368 + 312): outer curve inside, super outer outside.
      {"scx outer", tkOuterCurve, tsSCX, 680,
       {{Rgb(255, 0, 0), 446, kPi / 16}, {Rgb(128, 0, 0), 602, kPi / 16}}},
      // NINCO standard curve, 2 pairs (241.5 + 360): two 22.5 degree outer curves outside.
      {"ninco standard", tkStandardCurve, tsNINCO, 601.5,
       {{Rgb(255, 170, 0), 331.5, kPi / 8},
        {Rgb(255, 0, 0), 511.5, kPi / 16},
        {Rgb(255, 0, 0), 511.5, 3 * kPi / 16}}},
  };
  for (const Case& k : cases) {
    // Two lane pairs give each pair its own dots; the drawing uses detail 3 with ShowColorCode on.
    OnePiece p(k.kind, k.system, 2);
    p.circuit.ShowColorCode = true;
    RecordingCanvas canvas = p.Draw(3);
    SCOPED_TRACE(std::string(k.name) + "\n" + Dump(canvas));
    auto dots = canvas.CallsOf(CanvasOp::kEllipse);
    ASSERT_EQ(dots.size(), k.dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
      const TPoint c = CurvePoint(k.outerRadius, k.dots[i].radius, k.dots[i].sweep, 2.5);
      // At scale 2.5 the dots have a 12 px radius (30 / 2.5), centred on the CurvePoint result.
      EXPECT_EQ(dots[i].Rect, (TRect{c.X - 12, c.Y - 12, c.X + 12, c.Y + 12})) << i;
      EXPECT_EQ(dots[i].Brush.Color, k.dots[i].color) << i;
      EXPECT_EQ(dots[i].Pen.Style, psClear);
    }
  }
}

TEST(TrackDrawing, ColourCodeDotRadiusHasALowerBoundOfThree) {
  struct Case {
    double scale;
    int radius;
  };
  // The radius is 30 / scale rounded, with a lower bound of 3: 30 / 6 = 5, 30 / 10 = 3, and 30 /
  // 20 = 1.5 rounds to 2, then rises to 3.
  const Case cases[] = {{2.5, 12}, {6, 5}, {10, 3}, {20, 3}};  // 30 / 20 rounds to 2
  for (const Case& k : cases) {
    OnePiece p(tkStandardStraight, tsNINCO, 1, 0, k.scale);
    p.circuit.ShowColorCode = true;
    RecordingCanvas canvas = p.Draw(2);
    auto dots = canvas.CallsOf(CanvasOp::kEllipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].Rect.Width(), 2 * k.radius) << "scale " << k.scale;
    EXPECT_EQ(dots[0].Brush.Color, kBlue);  // standard straight
    // At detail 2 the dot has a black 1 px outline, whereas the detail 3 curve dots above have a
    // clear pen.
    EXPECT_EQ(dots[0].Pen, (TPen{kClBlack, 1}));
  }
}

TEST(TrackDrawing, ScxTrackIsDarkGreyAndSurfacesOverrideTheFill) {
  struct Case {
    TTrackSystem system;
    TSurface surface;
    bool selected;
    TColor fill;
  };
  const Case cases[] = {
      {tsNINCO, sfAsphalt, false, kClBlack},     {tsSCX, sfAsphalt, false, Rgb(64, 64, 64)},
      {tsNINCO, sfEarth, false, Rgb(211, 165, 110)}, {tsSCX, sfWater, false, Rgb(139, 207, 241)},
      {tsNINCO, sfSnow, true, kBlue},
  };
  for (const Case& k : cases) {
    // A half straight puts the body corner at (400, 400) on both systems.
    OnePiece p(tkHalfStraight, k.system);
    p.Piece().Surface = k.surface;
    p.Piece().Selected = k.selected;
    RecordingCanvas canvas = p.Draw(3);
    const CanvasCall* body = Body(canvas, {400, 400});
    ASSERT_NE(body, nullptr) << Dump(canvas);
    EXPECT_EQ(body->Brush.Color, k.fill) << Dump(canvas);
  }
}

TEST(TrackDrawing, StartLineIsDashedAboveDetailThree) {
  OnePiece p(tkStartingStraight, tsSCX);
  RecordingCanvas canvas = p.Draw(4);
  auto dashed = Select(canvas, [](const CanvasCall& c) { return c.Pen.Style == psDash; });
  ASSERT_EQ(dashed.size(), 1u) << Dump(canvas);
  // Exactly one dashed call appears: a 1 px yellow line at x 470, the middle of the piece (1175 /
  // 2.5), from the top edge at 400 to the SCX lower edge at 462.
  EXPECT_EQ(dashed[0].Pen.Color, Rgb(255, 255, 0));
  EXPECT_EQ(dashed[0].Pen.Width, 1);
  // Across the middle of the 350 mm piece.
  EXPECT_EQ(dashed[0].Points, (std::vector<TPoint>{{470, 400}, {470, 462}}));
  // Level 3 draws no dashed line. Draw returns a fresh canvas, so the level 4 calls are not
  // counted again.
  EXPECT_EQ(Select(p.Draw(3), [](const CanvasCall& c) { return c.Pen.Style == psDash; }).size(),
            0u);
}

}  // namespace
}  // namespace corvane
