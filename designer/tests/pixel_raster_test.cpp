// PixelRaster checked pixel by pixel: small shapes as pictures, and larger
// random ones against brute-force per-pixel tests in exact whole numbers.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "designer/platform/pixel_raster.h"

namespace corvane {
namespace {

constexpr TColor kInk = Rgb(255, 0, 0);
constexpr TColor kFill = Rgb(0, 0, 255);
// Every buffer pixel starts as kGround; Picture shows it as '.', and Count and GuardUntouched
// compare against it.
constexpr uint32_t kGround = 0xFF00FF00;

// A buffer with a guard margin around the drawing target, so writes past
// the target's edges show up.
struct Bitmap {
  // Margin width on every side: a stray write up to kGuard pixels past any edge of the target
  // lands in the margin and makes GuardUntouched fail.
  static constexpr int kGuard = 3;
  int w, h;
  std::vector<uint32_t> px;
  Bitmap(int width, int height)
      : w(width), h(height), px(static_cast<size_t>((w + 2 * kGuard) * (h + 2 * kGuard)), kGround) {}
  // The row length including both margins, handed to PixelTarget as the distance between rows.
  int Stride() const { return w + 2 * kGuard; }
  // Points the raster at the first pixel inside the margin, kGuard rows down and kGuard columns
  // in, so the raster only knows the w x h area.
  PixelTarget Target() { return {px.data() + kGuard * Stride() + kGuard, Stride(), w, h}; }
  // Takes target coordinates, so x and y from -kGuard up to w or h + kGuard - 1 reach into the
  // margin as well.
  uint32_t At(int x, int y) const { return px[(y + kGuard) * Stride() + x + kGuard]; }
  // Walks the whole buffer and checks only margin pixels, each of which must still hold kGround.
  bool GuardUntouched() const {
    for (int y = -kGuard; y < h + kGuard; ++y) {
      for (int x = -kGuard; x < w + kGuard; ++x) {
        bool inside = x >= 0 && y >= 0 && x < w && y < h;
        if (!inside && At(x, y) != kGround) return false;
      }
    }
    return true;
  }
  // '.' ground, '#' ink, 'o' fill.
  std::vector<std::string> Picture() const {
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
      std::string row;
      for (int x = 0; x < w; ++x) {
        uint32_t p = At(x, y);
        // Any other value, such as a colour that is neither ink nor fill, shows as '?'.
        row += p == kGround ? '.' : p == PixelOf(kInk) ? '#' : p == PixelOf(kFill) ? 'o' : '?';
      }
      rows.push_back(row);
    }
    return rows;
  }
  // Counts target pixels equal to pixel, margin excluded; each match adds the bool's 1.
  int Count(uint32_t pixel) const {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) n += At(x, y) == pixel;
    return n;
  }
};

// Every test draws through this helper, so each drawing also checks that nothing was written into
// the margin.
template <class Draw>
Bitmap Drawn(int w, int h, Draw draw) {
  Bitmap b(w, h);
  PixelRaster raster(b.Target());
  draw(raster);
  EXPECT_TRUE(b.GuardUntouched());
  return b;
}

TEST(PixelRaster, PixelValuesAreOpaqueRgb) {
  // PixelOf puts 0xFF in the top byte and red, green and blue in the three bytes below.
  EXPECT_EQ(PixelOf(Rgb(0x12, 0x34, 0x56)), 0xFF123456u);
  // The rectangle runs below the 3-row target and its right and bottom edges are exclusive, so
  // only columns 1 to 2 of rows 1 to 2 change.
  Bitmap b = Drawn(4, 3, [](PixelRaster& r) { r.FillRect({1, 1, 3, 5}, Rgb(1, 2, 3)); });
  EXPECT_EQ(b.Picture(), (std::vector<std::string>{"....", ".??.", ".??."}));
  EXPECT_EQ(b.At(1, 1), 0xFF010203u);
}

// One picture case: the bitmap is as wide as the first expected row and as tall as the number of
// rows.
struct ShapeCase {
  const char* name;
  std::vector<std::string> expected;
  void (*draw)(PixelRaster&);
};

// gtest calls this to print a parameter in failure messages, so a failing case shows its name.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class Shapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, ExactPixels) {
  const ShapeCase& c = GetParam();
  Bitmap b = Drawn(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()),
                   c.draw);
  EXPECT_EQ(b.Picture(), c.expected) << c.name;
}

// A one-pixel ink pen shared by the thin-line cases.
const RasterPen kThin{kInk, 1};

// Each case compares every target pixel. For the line from (0,0) to (6,3), rows 1 to 3 each get
// two pixels (1-2, 3-4, 5-6), and both end points are drawn.
INSTANTIATE_TEST_SUITE_P(
    Small, Shapes,
    testing::Values(
        ShapeCase{"thin line, both ends, shallow slope",
                  {"#.......",
                   ".##.....",
                   "...##...",
                   ".....##.",
                   "........"},
                  [](PixelRaster& r) { r.Line({0, 0}, {6, 3}, kThin); }},
        ShapeCase{"thin line drawn backwards sets the same pixels",
                  {"#.......",
                   ".##.....",
                   "...##...",
                   ".....##.",
                   "........"},
                  [](PixelRaster& r) { r.Line({6, 3}, {0, 0}, kThin); }},
        ShapeCase{"one-point line",
                  {"...", ".#.", "..."},
                  [](PixelRaster& r) { r.Line({1, 1}, {1, 1}, kThin); }},
        ShapeCase{"open polyline ends on its last point",
                  {"#####.",
                   "....#.",
                   "....#.",
                   "......"},
                  [](PixelRaster& r) { r.Polyline({{0, 0}, {4, 0}, {4, 2}}, kThin); }},
        ShapeCase{"wide 4 horizontal: four rows around the corner line, rounded ends",
                  {"...........",
                   ".########..",
                   "##########.",
                   "##########.",
                   ".########..",
                   "..........."},
                  [](PixelRaster& r) { r.Line({2, 3}, {8, 3}, {kInk, 4}); }},
        ShapeCase{"wide 3: ends reach one pixel past the points",
                  {".........",
                   ".#######.",
                   ".#######.",
                   ".#######.",
                   "........."},
                  [](PixelRaster& r) { r.Line({2, 2}, {6, 2}, {kInk, 3}); }},
        ShapeCase{"wide dot is a disk",
                  {".......",
                   "..###..",
                   ".#####.",
                   ".#####.",
                   ".#####.",
                   "..###..",
                   "......."},
                  [](PixelRaster& r) { r.Line({3, 3}, {3, 3}, {kInk, 5}); }},
        ShapeCase{"filled square with outline",
                  {"........",
                   ".#####..",
                   ".#ooo#..",
                   ".#ooo#..",
                   ".#####..",
                   "........"},
                  [](PixelRaster& r) {
                    // The outline runs along the vertex coordinates themselves, columns 1 to 5 and
                    // rows 1 to 4, and the fill shows only in the 3x2 interior.
                    r.Polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}}, kFill, kThin);
                  }},
        ShapeCase{"fill only: top-left rule leaves the right column and bottom row",
                  {"........",
                   ".oooo...",
                   ".oooo...",
                   ".oooo...",
                   "........",
                   "........"},
                  [](PixelRaster& r) {
                    // Fill alone covers columns 1 to 4 and rows 1 to 3, which is 12 pixels and
                    // equals the 4x3 area of the polygon; column 5 and row 4 stay ground.
                    r.Polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}}, kFill, std::nullopt);
                  }},
        ShapeCase{"self-crossing bow tie, even-odd",
                  {"#.....#",
                   "##...##",
                   "#o#.#o#",
                   "#oo#oo#",
                   "#o#.#o#",
                   "##...##",
                   "#.....#"},
                  [](PixelRaster& r) {
                    // The edges cross at (3,3). Even-odd filling fills the left and right
                    // triangles, and the top and bottom wedges stay outside.
                    r.Polygon({{0, 0}, {6, 6}, {6, 0}, {0, 6}}, kFill, kThin);
                  }},
        ShapeCase{"rectangle outline inside the half-open bounds",
                  {"......",
                   ".####.",
                   ".#oo#.",
                   ".####.",
                   "......"},
                  [](PixelRaster& r) { r.Rectangle({1, 1, 5, 4}, kFill, kInk); }},
        ShapeCase{"1 pixel rectangle",
                  {"...", ".#.", "..."},
                  [](PixelRaster& r) { r.Rectangle({1, 1, 2, 2}, kFill, kInk); }},
        ShapeCase{"colour-code dot: 6x6 ellipse, no outline",
                  {"........",
                   ".oooo...",
                   "oooooo..",
                   "oooooo..",
                   "oooooo..",
                   "oooooo..",
                   ".oooo...",
                   "........"},
                  [](PixelRaster& r) { r.Ellipse({0, 1, 6, 7}, kFill, std::nullopt); }},
        ShapeCase{"8x8 ellipse: 8-connected ring around the fill",
                  {"..####..",
                   ".#oooo#.",
                   "#oooooo#",
                   "#oooooo#",
                   "#oooooo#",
                   "#oooooo#",
                   ".#oooo#.",
                   "..####.."},
                  [](PixelRaster& r) { r.Ellipse({0, 0, 8, 8}, kFill, kInk); }},
        ShapeCase{"1x1 and 2x2 ellipses fill their rectangles",
                  {"#.##", "..##"},
                  [](PixelRaster& r) {
                    // A 1x1 ellipse is a single ring pixel.
                    r.Ellipse({0, 0, 1, 1}, kFill, kInk);
                    // In a 2x2 ellipse every pixel has a neighbour outside, so all four are ring
                    // and no fill shows.
                    r.Ellipse({2, 0, 4, 2}, kFill, kInk);
                  }}),
    [](const testing::TestParamInfo<ShapeCase>& info) {
      // Names the cases by index, because gtest test names allow only letters, digits and
      // underscores and the descriptive names contain spaces.
      return "case" + std::to_string(info.index);
    });

TEST(PixelRaster, StraightWideLinesCoverExactlyTheirWidth) {
  for (int width = 1; width <= 6; ++width) {
    SCOPED_TRACE(width);
    // Width 4 covers rows 8 to 11 and width 3 covers rows 9 to 11. This matches the wide-4
    // picture, where the line on y = 3 covers rows 1 to 4.
    const int first = 10 - width / 2;  // the line's own row is always covered
    // The horizontal line is drawn left to right and the vertical one bottom to top, so both
    // directions must give the same band.
    Bitmap h = Drawn(30, 20, [&](PixelRaster& r) { r.Line({5, 10}, {25, 10}, {kInk, width}); });
    Bitmap v = Drawn(20, 30, [&](PixelRaster& r) { r.Line({10, 25}, {10, 5}, {kInk, width}); });
    for (int i = 0; i < 20; ++i) {
      const bool covered = i >= first && i < first + width;
      // Samples column 15 of the horizontal line and row 15 of the vertical one, both well away
      // from the rounded ends.
      EXPECT_EQ(h.At(15, i) == PixelOf(kInk), covered) << "row " << i;
      EXPECT_EQ(v.At(i, 15) == PixelOf(kInk), covered) << "column " << i;
    }
  }
}

// Exact reference for wide pens: in doubled units pixel centres are odd,
// segment ends odd (odd widths) or even (even widths), and a pixel is in
// when its squared distance to a segment is below width².
bool NearSegment(int64_t px, int64_t py, TPoint a, TPoint b, int width) {
  // For width 3 the point (2,2) becomes (5,5), the centre of its pixel. For width 2 it becomes
  // (4,4), the corner between pixels.
  const int64_t off = width % 2;
  const int64_t ax = 2 * a.X + off, ay = 2 * a.Y + off, bx = 2 * b.X + off, by = 2 * b.Y + off;
  const int64_t dx = bx - ax, dy = by - ay, qx = px - ax, qy = py - ay;
  // A radius of width/2 pixels is width in doubled units, so width² is the squared radius.
  const int64_t w2 = int64_t{width} * width;
  // t is the projection of q onto the segment direction and len2 is the segment length squared;
  // together they tell which part of the segment is nearest.
  const int64_t t = qx * dx + qy * dy, len2 = dx * dx + dy * dy;
  // The nearest point is a. A one-point segment has len2 = 0 and t = 0, so it always lands here
  // and gives a disk.
  if (t <= 0) return qx * qx + qy * qy < w2;
  // The nearest point is b.
  if (t >= len2) return (px - bx) * (px - bx) + (py - by) * (py - by) < w2;
  const int64_t cross = qx * dy - qy * dx;
  // cross²/len2 is the squared distance to the line through a and b; comparing cross² with w2 *
  // len2 keeps everything in whole numbers. For width 3 from (2,2) to (6,2), pixel (1,2) has
  // centre (3,5), t = -16, distance² 4 < 9, so it is in; pixel (0,2) gives 16 and is out.
  return cross * cross < w2 * len2;
}

TEST(PixelRaster, WidePolylinesMatchTheDistanceRule) {
  std::mt19937 rng(4711);
  // Coordinates run six pixels past each side of the 30x30 target, so many segments are clipped. A
  // count of 1 draws a single point as a disk.
  std::uniform_int_distribution<int> coord(-6, 36), width(2, 7), count(1, 5);
  int mismatches = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<TPoint> points(static_cast<size_t>(count(rng)));
    for (TPoint& p : points) p = {coord(rng), coord(rng)};
    const int w = width(rng);
    Bitmap b = Drawn(30, 30, [&](PixelRaster& r) { r.Polyline(points, {kInk, w}); });
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        bool in = false;
        // With one point the loop runs once with both ends at points[0], which is why std::min
        // clamps the second index; otherwise it tests each pair of neighbouring points.
        for (size_t i = 0; i + 1 < points.size() || i == 0; ++i) {
          in = in || NearSegment(2 * x + 1, 2 * y + 1, points[i],
                                 points[std::min(i + 1, points.size() - 1)], w);
        }
        // Every mismatch is counted, but only the first four are reported, which keeps the log
        // short.
        if (in != (b.At(x, y) == PixelOf(kInk)) && ++mismatches < 5) {
          ADD_FAILURE() << "round " << round << " width " << w << " pixel " << x << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Exact even-odd reference: crossings at or left of the pixel centre, on
// edges whose y range holds the centre half-open.
bool InsidePolygon(int64_t x, int64_t y, const std::vector<TPoint>& poly) {
  bool inside = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    TPoint p = poly[i], q = poly[(i + 1) % poly.size()];
    // Orders the edge so that p.Y <= q.Y.
    if (p.Y > q.Y) std::swap(p, q);
    // The half-open y range skips horizontal edges and counts a vertex shared by two edges only
    // once.
    if (y < p.Y || y >= q.Y) continue;
    // The crossing at row y lies at p.X + (y - p.Y)(q.X - p.X)/(q.Y - p.Y). Multiplying by the
    // positive q.Y - p.Y tests whether it is at or left of x without division. For the square
    // (1,1)-(5,4), pixel (4,3) crosses only the left edge and is inside; pixel (5,3) crosses both
    // edges and is outside.
    if ((y - p.Y) * int64_t{q.X - p.X} <= (x - p.X) * int64_t{q.Y - p.Y}) inside = !inside;
  }
  return inside;
}

TEST(PixelRaster, PolygonFillMatchesTheEvenOddRule) {
  std::mt19937 rng(99);
  // Between 3 and 18 random vertices give mostly self-crossing polygons that reach past every edge
  // of the target.
  std::uniform_int_distribution<int> coord(-8, 40), count(3, 18);
  for (int round = 0; round < 300; ++round) {
    std::vector<TPoint> poly(static_cast<size_t>(count(rng)));
    for (TPoint& p : poly) p = {coord(rng), coord(rng)};
    Bitmap b = Drawn(32, 32, [&](PixelRaster& r) { r.Polygon(poly, kFill, std::nullopt); });
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) wrong += InsidePolygon(x, y, poly) != (b.At(x, y) == PixelOf(kFill));
    // Stops at the first round with any wrong pixel.
    ASSERT_EQ(wrong, 0) << "round " << round;
  }
}

TEST(PixelRaster, StarHasAnEmptyCentre) {
  // The vertices go in star order, so the edges cross. Even-odd filling leaves the inner pentagon
  // around (20,20) unfilled and fills the five tips.
  const std::vector<TPoint> star{{20, 2}, {31, 36}, {2, 15}, {38, 15}, {9, 36}};
  Bitmap b = Drawn(40, 40, [&](PixelRaster& r) { r.Polygon(star, kFill, kThin); });
  EXPECT_EQ(b.At(20, 20), kGround);
  EXPECT_EQ(b.At(20, 8), PixelOf(kFill));   // top tip
  EXPECT_EQ(b.At(8, 16), PixelOf(kFill));   // left tip
  // The outline is drawn over the fill at the vertex.
  EXPECT_EQ(b.At(20, 2), PixelOf(kInk));    // vertex on the outline
}

TEST(PixelRaster, DegeneratePolygonsDrawOnlyTheirOutline) {
  // None of these encloses any area: no points, one point, two points, three collinear points, and
  // one segment traced there and back.
  const std::vector<std::vector<TPoint>> cases{
      {}, {{3, 3}}, {{1, 1}, {8, 5}}, {{1, 1}, {4, 3}, {7, 5}}, {{1, 1}, {7, 5}, {1, 1}, {7, 5}}};
  for (const auto& poly : cases) {
    SCOPED_TRACE(poly.size());
    Bitmap filled = Drawn(10, 8, [&](PixelRaster& r) { r.Polygon(poly, kFill, std::nullopt); });
    // 80 is the whole 10x8 target, so the fill draws nothing.
    EXPECT_EQ(filled.Count(kGround), 80);
    Bitmap outlined = Drawn(10, 8, [&](PixelRaster& r) { r.Polygon(poly, kFill, kThin); });
    // The expected outline is the line from the first to the second point (or a dot for one
    // point), plus the line from the second to the third. Closing edges and repeats must add no
    // pixels.
    Bitmap line = Drawn(10, 8, [&](PixelRaster& r) {
      if (!poly.empty()) r.Line(poly.front(), poly.size() > 1 ? poly[1] : poly.front(), kThin);
      if (poly.size() > 2) r.Line(poly[1], poly[2], kThin);
    });
    EXPECT_EQ(outlined.Picture(), line.Picture());
  }
}

TEST(PixelRaster, EllipsesMatchTheirInscribedRegionAndRing) {
  for (int w = 1; w <= 9; ++w) {
    for (int h = 1; h <= 9; ++h) {
      SCOPED_TRACE(testing::Message() << w << "x" << h);
      // The rectangle is offset to (2,1), so every ring pixel has neighbours inside the 12x12
      // target.
      const TRect r{2, 1, 2 + w, 1 + h};
      // u²/w² + v²/h² < 1 in doubled units, as whole numbers.
      auto in = [&](int x, int y) {
        // u and v are the pixel centre minus the rectangle centre in doubled units. For the 8x8
        // case, pixel (2,5) gives u = -7 and v = 1, and 49 + 1 < 64 puts it inside.
        int64_t u = 2 * x + 1 - (r.Left + r.Right), v = 2 * y + 1 - (r.Top + r.Bottom);
        return u * u * h * h + v * v * w * w < int64_t{w} * w * h * h;
      };
      Bitmap b = Drawn(12, 12, [&](PixelRaster& p) { p.Ellipse(r, kFill, kInk); });
      for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
          // A ring pixel is inside but has at least one of its four neighbours outside. This makes
          // the outline the inner boundary of the region, 8-connected as the 8x8 picture shows.
          const bool ring = in(x, y) && !(in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1));
          const uint32_t want = !in(x, y) ? kGround : ring ? PixelOf(kInk) : PixelOf(kFill);
          ASSERT_EQ(b.At(x, y), want) << x << "," << y;
        }
      }
    }
  }
}

// Clipping: a shape drawn on a small target must give exactly the matching
// window of the same shape drawn whole on a large one.
TEST(PixelRaster, ClippingAtEveryEdgeMatchesTheUnclippedDrawing) {
  // Draws the whole scene shifted by (dx, dy), so drawing with the negated window corner on a
  // window-sized target shows just that window.
  auto scene = [](PixelRaster& r, int dx, int dy) {
    auto at = [&](int x, int y) { return TPoint{x + dx, y + dy}; };
    r.FillRect({dx + 2, dy + 30, dx + 58, dy + 33}, Rgb(9, 9, 9));
    r.Polygon({at(5, 5), at(55, 12), at(30, 55), at(8, 40)}, kFill, RasterPen{kInk, 1});
    r.Polyline({at(0, 20), at(59, 26), at(3, 58)}, {kInk, 5});
    r.Line(at(1, 59), at(58, 1), kThin);
    r.Line(at(30, 0), at(31, 59), {kInk, 2});
    r.Ellipse({dx + 10, dy + 10, dx + 50, dy + 45}, std::nullopt, kInk);
    r.Rectangle({dx + 12, dy + 14, dx + 48, dy + 52}, std::nullopt, kInk);
  };
  // The reference: the scene unshifted on the full 60x60 target.
  Bitmap whole = Drawn(60, 60, [&](PixelRaster& r) { scene(r, 0, 0); });
  // The full area, a centre square, and strips cut at the left, right-top, top and bottom edges,
  // so shapes get clipped on each side.
  for (TRect window : {TRect{0, 0, 60, 60}, TRect{20, 20, 40, 40}, TRect{0, 25, 15, 45},
                       TRect{45, 5, 60, 18}, TRect{10, 0, 50, 7}, TRect{10, 51, 50, 60}}) {
    SCOPED_TRACE(testing::Message() << window.Left << "," << window.Top);
    Bitmap part = Drawn(window.Width(), window.Height(),
                        [&](PixelRaster& r) { scene(r, -window.Left, -window.Top); });
    for (int y = 0; y < window.Height(); ++y)
      for (int x = 0; x < window.Width(); ++x)
        ASSERT_EQ(part.At(x, y), whole.At(x + window.Left, y + window.Top)) << x << "," << y;
  }
}

TEST(PixelRaster, ShapesOutsideTheTargetTouchNothing) {
  Bitmap b = Drawn(20, 20, [](PixelRaster& r) {
    // Row -1 lies just above the target.
    r.Line({-5, -1}, {25, -1}, kThin);
    r.Line({-9, 5}, {-4, 30}, {kInk, 6});  // reaches x = -1

    // The triangle starts at x = 21, past the last column, 19.
    r.Polygon({{21, 0}, {40, 0}, {30, 19}}, kFill, kThin);
    // The ellipse starts at row 20, just below the last row.
    r.Ellipse({0, 20, 20, 40}, kFill, kInk);
    r.Ellipse({-1000000, -1000000, -20, -20}, kFill, kInk);
    r.Rectangle({20, 20, 1000000, 1000000}, kFill, kInk);
    // Right is exclusive, so a right edge of 0 stops before column 0.
    r.FillRect({-50, 0, 0, 20}, kFill);
  });
  // All 20 * 20 pixels still hold ground.
  EXPECT_EQ(b.Count(kGround), 400);
}

TEST(PixelRaster, HugeCoordinatesDrawOnlyTheVisiblePart) {
  constexpr int M = 1000000;
  Bitmap b = Drawn(20, 20, [](PixelRaster& r) {
    // The polygon encloses the whole target, so every pixel that the lines leave alone is fill;
    // its wide outline lies far outside.
    r.Polygon({{-M, -M}, {M, -M}, {M, M}, {-M, M}}, kFill, RasterPen{kInk, 3});
    r.Line({-M, -M}, {M, M}, kThin);
    r.Line({-M, 10 - M}, {M, 10 + M}, {kInk, 4});
  });
  // Corners away from both diagonals show the fill.
  EXPECT_EQ(b.At(19, 0), PixelOf(kFill));
  EXPECT_EQ(b.At(0, 19), PixelOf(kFill));
  // The thin diagonal from (-M,-M) to (M,M) passes through each (i,i).
  for (int i = 0; i < 20; ++i) EXPECT_EQ(b.At(i, i), PixelOf(kInk)) << i;
  // The wide line follows y = x + 10.
  EXPECT_EQ(b.At(3, 13), PixelOf(kInk));  // the wide diagonal, 10 rows lower
  // A circle of radius M about (10, M + 10): its top reaches row 10.
  Bitmap c = Drawn(20, 20, [](PixelRaster& r) { r.Ellipse({10 - M, 10, 10 + M, 10 + 2 * M}, kFill, kInk); });
  // The rectangle's top is row 10, so the row above stays ground, row 10 is ring, and row 19 lies
  // well inside.
  EXPECT_EQ(c.At(10, 9), kGround);
  EXPECT_EQ(c.At(10, 10), PixelOf(kInk));
  EXPECT_EQ(c.At(10, 19), PixelOf(kFill));
  // The extreme ints must not overflow or hang.
  Drawn(20, 20, [](PixelRaster& r) {
    // Only the margin check inside Drawn and reaching the end are tested here; nothing is expected
    // about the pixels.
    r.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {kInk, 7});
    r.Polyline({{INT_MIN, 0}, {INT_MAX, 5}}, kThin);
    r.Polygon({{INT_MIN, INT_MIN}, {INT_MAX, 0}, {0, INT_MAX}}, kFill, kThin);
    r.Ellipse({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kFill, kInk);
    r.Rectangle({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kFill, kInk);
    r.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kFill);
  });
}

}  // namespace
}  // namespace corvane
