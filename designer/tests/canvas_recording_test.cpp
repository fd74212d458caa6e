/*
 * Checks the canvas helpers that drawing code builds on. MmToPixels must round halves to even.
 * TColor must pack channels with red in the low byte. RgbImage must store pixels with their alpha
 * and check its bounds. RecordingCanvas must record each drawing call with the pen, brush and font
 * in force when it was made, and the circuit drawing tests read these records.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "designer/platform/canvas.h"
#include "designer/platform/recording_canvas.h"
#include "designer/platform/rgb_image.h"

namespace corvane {
namespace {

// Pixels are millimetres divided by the scale, with halves rounded to even: 10 / 4 = 2.5 gives 2,
// and 7 / 2 = 3.5 gives 4.
TEST(Canvas, MillimetresToPixelsRoundHalvesToEven) {
  struct Case {
    double mm, scale;
    int pixels;
  };
  const Case cases[] = {
      {10, 4, 2},   // 2.5
      {7, 2, 4},    // 3.5
      {10, 20, 0},  // 0.5: a zero-width pen, drawn 1 pixel wide
      {30, 20, 2},  // 1.5
      {5, 3, 2},    // 1.67
      {15, 5, 3},
      {-15, 10, -2},  // shadow offsets may be negative
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MmToPixels(c.mm, c.scale), c.pixels) << c.mm << " mm at " << c.scale;
  }
}

TEST(Canvas, ColoursAreWindowsBgrValues) {
  EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
  EXPECT_EQ(Rgb(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(Rgb(211, 165, 110), 0x6EA5D3u);
  // Every channel of 0xA0A0A0 is at least 0x40, so the subtraction borrows nothing across channels
  // and yields 0x606060.
  constexpr TColor grey = 0xA0A0A0 - 0x404040;
  EXPECT_EQ(RedOf(grey), 0x60);
  TColor c = 0x02112233;  // the top byte is not a channel
  EXPECT_EQ(RedOf(c), 0x33);
  EXPECT_EQ(GreenOf(c), 0x22);
  EXPECT_EQ(BlueOf(c), 0x11);
}

TEST(RgbImage, PixelsAlphaAndLimits) {
  RgbImage img(3, 2, Rgb(1, 2, 3));
  EXPECT_EQ(img.ColorAt(2, 1), Rgb(1, 2, 3));
  EXPECT_EQ(img.AlphaAt(2, 1), 255);
  img.SetPixel(2, 1, Rgb(200, 100, 50), 7);
  EXPECT_EQ(img.ColorAt(2, 1), Rgb(200, 100, 50));
  EXPECT_EQ(img.AlphaAt(2, 1), 7);
  // The word packs alpha 0x07, red 0xC8 = 200, green 0x64 = 100 and blue 0x32 = 50.
  EXPECT_EQ(img.Row(1)[2], 0x07C86432u);  // rows are 0xAARRGGBB
  EXPECT_EQ(img.ColorAt(1, 1), Rgb(1, 2, 3));

  EXPECT_THROW(img.ColorAt(3, 0), std::out_of_range);
  EXPECT_THROW(img.SetPixel(0, -1, 0), std::out_of_range);
  EXPECT_THROW(RgbImage(-1, 5), std::length_error);
  // 32768 x 32768 pixels is refused with length_error, as is a negative width.
  EXPECT_THROW(RgbImage(1 << 15, 1 << 15), std::length_error);
  // A zero-width image is allowed and reports itself empty.
  EXPECT_TRUE(RgbImage(0, 5).Empty());
}

TEST(RecordingCanvas, EachCallKeepsTheStateInForceWhenItWasMade) {
  RecordingCanvas canvas;
  canvas.SetPenColor(Rgb(255, 0, 0));
  canvas.SetPenWidth(3);
  canvas.SetFillColor(Rgb(0, 128, 0));
  canvas.Polygon({{0, 0}, {4, 0}, {4, 4}});
  canvas.SetPenStyle(psDash);
  canvas.SetPenMode(pmNot);
  canvas.SetFillNone();
  canvas.Line({1, 2}, {3, 4});
  canvas.SetFillColor(Rgb(1, 1, 1));  // a colour brings the solid fill back
  canvas.Ellipse({7, 7, 13, 13});

  // Only drawing calls are recorded; the state setters add no entries, so three draws give three
  // calls.
  ASSERT_EQ(canvas.Calls().size(), 3u);
  const CanvasCall& poly = canvas.Calls()[0];
  EXPECT_EQ(poly.Op, CanvasOp::kPolygon);
  EXPECT_EQ(poly.Points, (std::vector<TPoint>{{0, 0}, {4, 0}, {4, 4}}));
  // The polygon keeps the solid style and copy mode it was drawn with, though both changed
  // afterwards.
  EXPECT_EQ(poly.Pen, (TPen{Rgb(255, 0, 0), 3, psSolid, pmCopy}));
  EXPECT_EQ(poly.Brush, (TBrush{Rgb(0, 128, 0), false}));

  const CanvasCall& line = canvas.Calls()[1];
  EXPECT_EQ(line.Points, (std::vector<TPoint>{{1, 2}, {3, 4}}));
  EXPECT_EQ(line.Pen, (TPen{Rgb(255, 0, 0), 3, psDash, pmNot}));
  EXPECT_TRUE(line.Brush.Clear);

  EXPECT_EQ(canvas.Calls()[2].Brush, (TBrush{Rgb(1, 1, 1), false}));
  EXPECT_EQ(canvas.Calls()[2].Rect, (TRect{7, 7, 13, 13}));
  EXPECT_EQ(canvas.CallsOf(CanvasOp::kLine).size(), 1u);
  // Describe writes the pen colour as RRGGBB: 0xFF0000 here is the red set above.
  EXPECT_EQ(Describe(line), "line (1,2) (3,4) pen FF0000 w3 dash not fill none");
}

TEST(RecordingCanvas, TextAndPictures) {
  RecordingCanvas canvas;
  canvas.SetFont({"Arial", 0, 14, kClBlack, false});
  EXPECT_EQ(canvas.TextHeight("x"), 19);  // 14 points at 96 dpi
  canvas.SetFont({"MS Sans Serif", 8, 0, Rgb(0, 0, 128), false});
  EXPECT_EQ(canvas.TextWidth("12"), 2 * RecordingCanvas::kCharWidth);
  EXPECT_EQ(canvas.TextWidth("Título"), 6 * RecordingCanvas::kCharWidth);  // characters, not bytes
  canvas.TextOut({5, 1}, "3");
  canvas.StretchDraw({0, 0, 300, 150}, RgbImage(40, 20), kClWhite);

  const CanvasCall& text = canvas.Calls()[0];
  EXPECT_EQ(text.Text, "3");
  EXPECT_EQ(text.Font.Color, Rgb(0, 0, 128));
  EXPECT_EQ(text.Rect, (TRect{5, 1, 5 + RecordingCanvas::kCharWidth, 9}));
  const CanvasCall& image = canvas.Calls()[1];
  EXPECT_EQ(image.Op, CanvasOp::kImage);
  EXPECT_EQ(image.ImageWidth, 40);
  EXPECT_EQ(image.ImageHeight, 20);
  EXPECT_EQ(image.Transparent, kClWhite);
  EXPECT_EQ(image.Rect, (TRect{0, 0, 300, 150}));
}

}  // namespace
}  // namespace corvane
