/*
 * Checks TCircuit::Draw and DrawCircuitMarkers by replaying them onto a RecordingCanvas and
 * checking the order, points, pens and brushes of the recorded calls. Fixture lays straights from
 * (1000, 1000) mm at 5 mm per pixel, so every expected coordinate is a millimetre value divided by
 * 5. Grid, open-end marks, selection marks, single-racing infields, the printed title, the
 * template picture, accessory icons and markers are each tested on their own. Turning the grid off
 * isolates the track calls from the grid lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "designer/circuit/circuit.h"
#include "designer/circuit/circuit_drawing.h"
#include "designer/platform/recording_canvas.h"

namespace corvane {
namespace {

constexpr TColor kRedMark = 0x0000FF;  // as stored: red

// Straights from (1000, 1000) mm at 5 mm per pixel on the default
// 3000 x 2000 mm work area (600 x 400 pixels).
struct Fixture {
  TCircuit circuit{1000, 1000};
  explicit Fixture(int straights = 0, TTrackSystem system = tsNINCO) {
    circuit.Scale = 5;
    for (int i = 0; i < straights; ++i) circuit.AppendPiece(tkStandardStraight, 0, system);
  }
  RecordingCanvas Draw(bool forPrinting = false, const TCircuitPictures& pictures = {}) {
    RecordingCanvas canvas;
    circuit.Draw(canvas, forPrinting, 2000, 3000, pictures);
    return canvas;
  }
};

// Lists every recorded call, one per line, for failure messages.
std::string Dump(const RecordingCanvas& canvas) {
  std::string s;
  for (const CanvasCall& c : canvas.Calls()) s += Describe(c) + "\n";
  return s;
}

// Keeps only the line calls drawn with the given pen colour, which separates grid lines from
// marks.
std::vector<CanvasCall> LinesWithPen(const RecordingCanvas& canvas, TColor color) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : canvas.CallsOf(CanvasOp::kLine)) {
    if (c.Pen.Color == color) out.push_back(c);
  }
  return out;
}

TEST(CircuitDrawing, BackgroundFillsTheWorkAreaAndPrintingIsWhite) {
  Fixture f;
  f.circuit.BackgroundColor = 0xA0A0A0;
  RecordingCanvas screen = f.Draw(false);
  ASSERT_FALSE(screen.Calls().empty());
  EXPECT_EQ(screen.Calls()[0].Op, CanvasOp::kFillRect);
  // The first call fills the whole work area: 3000 / 5 = 600 by 2000 / 5 = 400 pixels.
  EXPECT_EQ(screen.Calls()[0].Rect, (TRect{0, 0, 600, 400}));
  EXPECT_EQ(screen.Calls()[0].Brush.Color, 0xA0A0A0u);
  RecordingCanvas print = f.Draw(true);
  // Printing fills with white whatever the background colour is.
  EXPECT_EQ(print.Calls()[0].Brush.Color, kClWhite);
}

TEST(CircuitDrawing, GridSpacingAndColour) {
  struct Case {
    double scale;
    TColor background;
    bool printing;
    TColor grid;
    int step;
    int width, height;  // pixels
    int edgeX;          // right edge line
  };
  // Lines fall every 200 mm, which is 40 pixels at scale 5 and 50 at scale 4. On screen each
  // channel is darkened: 0xA0 becomes 0x60, and 128 green becomes 64. White grounds and printing
  // use the fixed grey 0x8F8F8F.
  const Case cases[] = {
      {5, 0xA0A0A0, false, 0x606060, 40, 600, 400, 599},  // each channel $40 darker
      {5, kClWhite, false, 0x8F8F8F, 40, 600, 400, 599},
      {4, Rgb(0, 128, 0), false, Rgb(0, 64, 0), 50, 750, 500, 749},
      {4, 0xA0A0A0, true, 0x8F8F8F, 50, 750, 500, 740},  // printing ignores the background
  };
  for (const Case& k : cases) {
    Fixture f;
    f.circuit.Scale = k.scale;
    f.circuit.BackgroundColor = k.background;
    RecordingCanvas canvas = f.Draw(k.printing);
    SCOPED_TRACE("scale " + std::to_string(k.scale) + (k.printing ? " printing" : ""));
    auto edges = canvas.CallsOf(CanvasOp::kPolyline);
    ASSERT_EQ(edges.size(), 1u) << Dump(canvas);
    EXPECT_EQ(edges[0].Points, (std::vector<TPoint>{{0, k.height - 1},
                                                    {k.edgeX, k.height - 1},
                                                    {k.edgeX, 0}}));
    EXPECT_EQ(edges[0].Pen, (TPen{k.grid, 1}));
    std::vector<int> xs, ys;
    for (const CanvasCall& c : LinesWithPen(canvas, k.grid)) {
      if (c.Points[0].X == c.Points[1].X) {
        xs.push_back(c.Points[0].X);
        EXPECT_EQ(c.Points[0].Y, 0);
        EXPECT_EQ(c.Points[1].Y, k.height - 1);
      } else {
        ys.push_back(c.Points[0].Y);
      }
    }
    // From 0 up to the work area's length in mm / Scale, the last at or before it.
    ASSERT_EQ(xs.size(), static_cast<size_t>(k.width / k.step + 1));
    ASSERT_EQ(ys.size(), static_cast<size_t>(k.height / k.step + 1));
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(xs[i], static_cast<int>(i) * k.step);
    for (size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(ys[i], static_cast<int>(i) * k.step);
  }
}

TEST(CircuitDrawing, NoGridWhenHidden) {
  Fixture f;
  f.circuit.GridVisible = false;
  RecordingCanvas canvas = f.Draw();
  EXPECT_TRUE(canvas.CallsOf(CanvasOp::kLine).empty()) << Dump(canvas);
  EXPECT_TRUE(canvas.CallsOf(CanvasOp::kPolyline).empty());
}

TEST(CircuitDrawing, OpenCircuitMarksItsStartAndEndOnly) {
  struct Case {
    TTrackSystem system;
    int detail;
    bool closed;
    TColor color;
    int width;
  };
  const Case cases[] = {
      {tsNINCO, 3, false, kClBlack, 2},  // 10 mm
      {tsSCX, 3, false, 0x404040, 2},
      {tsNINCO, 1, false, kClBlack, 1},
      {tsNINCO, 3, true, kClBlack, 0},
  };
  for (const Case& k : cases) {
    Fixture f(3, k.system);
    f.circuit.GridVisible = false;
    f.circuit.DetailLevel = k.detail;
    f.circuit.Closed = k.closed;
    RecordingCanvas canvas = f.Draw();
    SCOPED_TRACE(Dump(canvas));
    std::vector<CanvasCall> marks;
    for (const CanvasCall& c : LinesWithPen(canvas, k.color)) {
      // Start and end marks are the vertical lines in the case's colour and width. The closed case
      // expects none at all.
      if (c.Pen.Width == k.width && c.Points[0].X == c.Points[1].X) marks.push_back(c);
    }
    if (k.closed) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    const int endX = k.system == tsNINCO ? 440 : 410;  // 3 x 400 or 3 x 350 mm
    const int far = k.system == tsNINCO ? 236 : 231;   // 1180 or 1156 mm
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Points, (std::vector<TPoint>{{200, 200}, {200, far}}));
    EXPECT_EQ(marks[1].Points, (std::vector<TPoint>{{endX, 200}, {endX, far}}));
  }
}

TEST(CircuitDrawing, SelectedEndIsNotMarkedAsOpen) {
  Fixture f(2);
  f.circuit.GridVisible = false;
  f.circuit.Pieces[2].Selected = true;
  f.circuit.SelFirst = f.circuit.SelLast = 2;
  RecordingCanvas canvas = f.Draw();
  // Start mark only; the end edge carries the red selection mark instead.
  std::vector<CanvasCall> black;
  for (const CanvasCall& c : LinesWithPen(canvas, kClBlack)) {
    if (c.Pen.Width == 2 && c.Points[0].X == c.Points[1].X) black.push_back(c);
  }
  ASSERT_EQ(black.size(), 1u) << Dump(canvas);
  EXPECT_EQ(black[0].Points[0].X, 200);
}

TEST(CircuitDrawing, SelectionMarkIsRedrawnAfterTheNextPiece) {
  struct Case {
    bool replacing;
    int selLast;
    size_t marks;
  };
  // A selected last piece is marked twice, once before and once after the next piece's body. A
  // piece being replaced, or a selection reaching piece 3, gets no mark at x 360.
  const Case cases[] = {{false, 2, 2}, {true, 2, 0}, {false, 3, 0}};
  for (const Case& k : cases) {
    Fixture f(3);
    f.circuit.GridVisible = false;
    f.circuit.Pieces[2].Selected = true;
    f.circuit.Pieces[2].Replacing = k.replacing;
    f.circuit.SelFirst = 2;
    f.circuit.SelLast = k.selLast;
    RecordingCanvas canvas = f.Draw();
    SCOPED_TRACE(Dump(canvas));
    std::vector<size_t> at;  // positions of the red marks in the call list
    for (size_t i = 0; i < canvas.Calls().size(); ++i) {
      const CanvasCall& c = canvas.Calls()[i];
      if (c.Op == CanvasOp::kLine && c.Pen == TPen{kRedMark, 2}) {
        at.push_back(i);
        // x 360 = (1000 + 2 x 400) / 5, the joint between pieces 2 and 3. y runs from 200 to 236,
        // that is 1000 to 1180 mm.
        EXPECT_EQ(c.Points, (std::vector<TPoint>{{360, 200}, {360, 236}}));
      }
    }
    ASSERT_EQ(at.size(), k.marks);
    if (k.marks == 0) continue;
    // The second mark comes after the body of piece 3 (at x 360..440).
    size_t body3 = 0;
    for (size_t i = 0; i < canvas.Calls().size(); ++i) {
      const CanvasCall& c = canvas.Calls()[i];
      // The last polygon starting at (360,200) is taken as piece 3's body, against which the
      // marks' order is checked.
      if (c.Op == CanvasOp::kPolygon && c.Points[0] == TPoint{360, 200}) body3 = i;
    }
    EXPECT_LT(at[0], body3);
    EXPECT_GT(at[1], body3);
  }
}

// Two sets of eight single-racing curves with three straights between.
Fixture SingleRacingCircuit(int detail) {
  Fixture f;
  f.circuit.GridVisible = false;
  f.circuit.SingleRacing = true;
  f.circuit.DetailLevel = detail;
  auto set = [&f] {
    f.circuit.AppendPiece(tkSingleRacingOuterCurve, 1, tsNINCO);
    for (int i = 0; i < 6; ++i) f.circuit.AppendPiece(tkSingleRacingInnerCurve, 0, tsNINCO);
    f.circuit.AppendPiece(tkSingleRacingOuterCurve, 1, tsNINCO);
  };
  set();
  for (int i = 0; i < 3; ++i) f.circuit.AppendPiece(tkStandardStraight, 0, tsNINCO);
  set();
  return f;
}

TEST(CircuitDrawing, SingleRacingInfields) {
  struct Case {
    int detail;
    size_t infields, shadows, redLines;
  };
  // Detail 3 draws no infields. Detail 4 draws one infield and one shadow per set of curves.
  // Detail 5 also adds three red polylines per set.
  const Case cases[] = {{3, 0, 0, 0}, {4, 2, 2, 0}, {5, 2, 2, 6}};
  for (const Case& k : cases) {
    Fixture f = SingleRacingCircuit(k.detail);
    const TCircuit& c = f.circuit;
    RecordingCanvas canvas = f.Draw();
    SCOPED_TRACE("detail " + std::to_string(k.detail));
    std::vector<CanvasCall> infields, shadows;
    for (const CanvasCall& call : canvas.CallsOf(CanvasOp::kPolygon)) {
      // Infield and shadow polygons are the ones with 12 points.
      if (call.Points.size() != 12) continue;
      if (call.Brush.Color == kClWhite && call.Pen == TPen{kClBlack, 1}) infields.push_back(call);
      if (call.Brush.Color == Rgb(127, 127, 127)) shadows.push_back(call);
    }
    ASSERT_EQ(infields.size(), k.infields);
    ASSERT_EQ(shadows.size(), k.shadows);
    std::vector<CanvasCall> red;
    for (const CanvasCall& call : canvas.CallsOf(CanvasOp::kPolyline)) {
      if (call.Pen.Color == Rgb(255, 0, 0)) red.push_back(call);
    }
    EXPECT_EQ(red.size(), k.redLines);
    if (k.infields == 0) continue;
    // Inner side of the first piece of each set, then of its eighth piece.
    const int firsts[] = {1, c.Count() - 7};
    for (int s = 0; s < 2; ++s) {
      const TTrack& a = c.Pieces[firsts[s]];
      const TTrack& b = c.Pieces[firsts[s] + 7];
      const std::vector<TPoint>& poly = infields[s].Points;
      EXPECT_EQ(poly[0], a.ScreenPoints[18]);
      EXPECT_EQ(poly[5], a.ScreenPoints[13]);
      EXPECT_EQ(poly[6], b.ScreenPoints[15]);
      EXPECT_EQ(poly[11], b.ScreenPoints[10]);
      // The shadow is offset 15 mm, which at scale 5 is 3 pixels left and 3 down.
      EXPECT_EQ(shadows[s].Points[0], (TPoint{poly[0].X - 3, poly[0].Y + 3}));  // 15 mm
      if (k.redLines == 0) continue;
      const CanvasCall& first = red[3 * s];
      EXPECT_EQ(first.Points.front(), poly[3]);  // point 4 ...
      EXPECT_EQ(first.Points.back(), poly[8]);   // ... to point 9
    }
  }
}

TEST(CircuitDrawing, JointBeforeTheFinalSetIsWhiteOrTheSelectionMark) {
  Fixture f = SingleRacingCircuit(3);
  // Count() - 8 is piece 11, the last straight before the second set.
  const TTrack& joint = f.circuit.Pieces[f.circuit.Count() - 8];
  const std::vector<TPoint> edge = {joint.ScreenPoints[9], joint.ScreenPoints[10]};
  RecordingCanvas plain = f.Draw();
  ASSERT_FALSE(plain.Calls().empty());
  // The joint edge must be the very last call, so nothing drawn later covers it.
  EXPECT_EQ(plain.Calls().back().Points, edge);
  EXPECT_EQ(plain.Calls().back().Pen, (TPen{kClWhite, 1}));  // 5 mm

  f.circuit.Pieces[f.circuit.Count() - 8].Selected = true;
  RecordingCanvas selected = f.Draw();
  EXPECT_EQ(selected.Calls().back().Points, edge);
  EXPECT_EQ(selected.Calls().back().Pen, (TPen{kRedMark, 2}));
}

TEST(CircuitDrawing, PrintingAddsTheTitleLineBelowTheWorkArea) {
  Fixture f(3);
  f.circuit.Title = "C:\\Circuits\\Oval";
  RecordingCanvas screen = f.Draw(false);
  EXPECT_TRUE(screen.CallsOf(CanvasOp::kText).empty());
  RecordingCanvas print = f.Draw(true);
  auto texts = print.CallsOf(CanvasOp::kText);
  ASSERT_EQ(texts.size(), 1u);
  // The title keeps only the last part of the path, followed by the circuit's size in centimetres.
  // It is written at y 410, below the 400-pixel work area.
  EXPECT_EQ(texts[0].Text, "Oval  120 x 18 cm");
  EXPECT_EQ(texts[0].Points[0], (TPoint{0, 410}));
  EXPECT_EQ(texts[0].Font.Name, "Arial");
  EXPECT_EQ(texts[0].Font.Size, 14);
  EXPECT_FALSE(texts[0].Font.Bold);
  EXPECT_TRUE(texts[0].Brush.Clear);
}

TEST(CircuitDrawing, TemplateKeepsItsProportionsFromTheTopLeftCorner) {
  struct Case {
    int w, h;
    TRect dest;
  };
  // The picture is scaled to fill as much as fits while keeping its proportions. 200 x 100 becomes
  // 600 x 300, 100 x 200 becomes 200 x 400, and 30 x 20 (3:2) fits 600 x 400 exactly.
  const Case cases[] = {
      {200, 100, {0, 0, 600, 300}},  // twice as wide: full length, half that high
      {100, 200, {0, 0, 200, 400}},
      {30, 20, {0, 0, 600, 400}},
  };
  for (const Case& k : cases) {
    Fixture f;
    f.circuit.ShowTemplate = true;
    RgbImage picture(k.w, k.h);
    RecordingCanvas canvas = f.Draw(false, {&picture, nullptr});
    auto images = canvas.CallsOf(CanvasOp::kImage);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Rect, k.dest) << k.w << " x " << k.h;
    ASSERT_TRUE(images[0].Transparent.has_value());
    EXPECT_EQ(*images[0].Transparent, kClWhite);
  }
  Fixture hidden;
  RgbImage picture(10, 10);
  // Without ShowTemplate the picture is not drawn, even when one is supplied.
  EXPECT_TRUE(hidden.Draw(false, {&picture, nullptr}).CallsOf(CanvasOp::kImage).empty());
}

TEST(CircuitDrawing, IconsInNormalOrHighlightedFormAndCutOut) {
  Fixture f;
  f.circuit.Icons[1] = {1, 1000, 500, false};
  f.circuit.Icons[5] = {3, 0, 0, true};
  f.circuit.Icons[6] = {9, 100, 100, false};  // no such accessory
  f.circuit.WorkShape.ShapeKind = 1;
  f.circuit.WorkShape.C = 1000;
  f.circuit.WorkShape.D = 500;
  // Pictures of distinct sizes tell which one was drawn.
  TAccessoryIcons icons;
  // Each picture k is k pixels square, so ImageWidth reveals which index was drawn.
  for (int k = 1; k <= 10; ++k) icons[k] = RgbImage(k, k);
  RecordingCanvas canvas = f.Draw(false, {nullptr, &icons});
  auto images = canvas.CallsOf(CanvasOp::kImage);
  ASSERT_EQ(images.size(), 2u);
  // Kind 1 at (1000, 500) mm is drawn at (200, 100) pixels in a 32-pixel box. The entry of kind 9
  // draws nothing.
  EXPECT_EQ(images[0].Rect, (TRect{200, 100, 232, 132}));
  EXPECT_EQ(images[0].ImageWidth, 1);
  EXPECT_EQ(images[1].Rect, (TRect{0, 0, 32, 32}));
  // The highlighted form of kind k is picture k + 5, so kind 3 uses picture 8.
  EXPECT_EQ(images[1].ImageWidth, 8);  // kind 3 highlighted
  auto cut = canvas.CallsOf(CanvasOp::kRectangle);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0].Rect, (TRect{0, 0, 400, 100}));
  EXPECT_EQ(cut[0].Brush.Color, 0xC0C0C0u);
  EXPECT_EQ(cut[0].Pen.Color, 0xC0C0C0u);
}

TEST(CircuitMarkers, FixPinAndStartMarkerAreCentredOnTheirPieces) {
  Fixture f(3);
  f.circuit.Pieces[2].Fixed = true;
  RecordingCanvas canvas;
  DrawCircuitMarkers(f.circuit, canvas);
  auto images = canvas.CallsOf(CanvasOp::kImage);
  ASSERT_EQ(images.size(), 2u);
  // Piece 2 spans x 280..360, so its middle is 320. The track spans y 200..236, so its middle is
  // 218. A 16-pixel image centred there spans 312..328 by 210..226.
  EXPECT_EQ(images[0].Rect, (TRect{312, 210, 328, 226}));  // middle of piece 2
  // The start marker is centred at 1050 mm / 5 = 210 pixels along piece 1.
  EXPECT_EQ(images[1].Rect, (TRect{202, 210, 218, 226}));  // 50 mm into piece 1
  EXPECT_EQ(images[1].ImageWidth, 16);

  Fixture single = SingleRacingCircuit(3);
  RecordingCanvas sr;
  DrawCircuitMarkers(single.circuit, sr);
  const TTrack& ninth = single.circuit.Pieces[9];
  ASSERT_EQ(sr.CallsOf(CanvasOp::kImage).size(), 1u);
  const TRect r = sr.CallsOf(CanvasOp::kImage)[0].Rect;
  // The expected centre is the midpoint of the ninth piece's points 2 and 17 in pixels. Left + 8
  // is the centre of the 16-pixel marker.
  const double midX = (ninth.Points[2].X + ninth.Points[17].X) / 2 / 5;
  const double midY = (ninth.Points[2].Y + ninth.Points[17].Y) / 2 / 5;
  EXPECT_EQ(r.Left + 8, static_cast<int>(std::nearbyint(midX)));
  EXPECT_EQ(r.Top + 8, static_cast<int>(std::nearbyint(midY)));

  Fixture empty;
  RecordingCanvas none;
  DrawCircuitMarkers(empty.circuit, none);
  // A circuit with no pieces gets no markers at all.
  EXPECT_TRUE(none.Calls().empty());
}

TEST(AccessoryIcons, DrawnInBothFormsWithSoftEdges) {
  const TAccessoryIcons& icons = DefaultAccessoryIcons();
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("kind " + std::to_string(k));
    const RgbImage& normal = icons[k];
    // Picture k + 5 is the highlighted form of kind k.
    const RgbImage& picked = icons[k + 5];
    ASSERT_EQ(normal.Width(), 32);
    ASSERT_EQ(normal.Height(), 32);
    EXPECT_NE(normal, picked);
    EXPECT_EQ(picked.ColorAt(1, 16), Rgb(0, 0, 255));  // blue frame when picked
    bool partial = false;
    for (int y = 0; y < 32; ++y) {
      // Some pixel with alpha strictly between 0 and 255 shows that the edges are softened.
      for (int x = 0; x < 32; ++x) partial |= normal.AlphaAt(x, y) > 0 && normal.AlphaAt(x, y) < 255;
    }
    EXPECT_TRUE(partial);
    for (int j = 1; j < k; ++j) EXPECT_NE(icons[j], normal) << "same as kind " << j;
  }
  EXPECT_TRUE(AccessoryIcon(6, false).Empty());
  // The optional size argument sets the icon's width, here 64.
  EXPECT_EQ(AccessoryIcon(2, false, 64).Width(), 64);
}

}  // namespace
}  // namespace corvane
