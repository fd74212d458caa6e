#include "screensaver/platform/region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/program_random.h"
#include "screensaver/platform/bitmap24.h"

namespace glimmo {
namespace {

// Per-pixel truth on a small window that reaches past every generated shape.
constexpr int kX0 = -8, kY0 = -8, kW = 56, kH = 44;

struct Mask {
  std::vector<bool> bits = std::vector<bool>(kW * kH, false);
  bool At(int x, int y) const { return bits[(y - kY0) * kW + (x - kX0)]; }
  void Set(int x, int y, bool v) { bits[(y - kY0) * kW + (x - kX0)] = v; }
};

Mask MaskOf(const std::vector<Rect>& rects) {
  Mask m;
  for (const Rect& r : rects)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) m.Set(x, y, true);
  return m;
}

std::vector<Rect> RandomRects(common::ProgramRandom& rnd) {
  std::vector<Rect> rects(rnd.Random(12));
  for (Rect& r : rects) {
    // Coordinates from -4 to 43, including empty and inverted rectangles.
    r = {rnd.Random(44) - 4, rnd.Random(36) - 4, rnd.Random(44) - 4, rnd.Random(36) - 4};
    if (rnd.Random(4) != 0) {
      if (r.left > r.right) std::swap(r.left, r.right);
      if (r.top > r.bottom) std::swap(r.top, r.bottom);
    }
  }
  return rects;
}

// Whole window compared pixel by pixel, and the region's own queries agree.
void ExpectSame(const Region& r, const Mask& m, const char* what, int set) {
  ASSERT_EQ(r.CheckInvariants(), "") << what << " set " << set;
  int64_t count = 0;
  for (int y = kY0; y < kY0 + kH; ++y)
    for (int x = kX0; x < kX0 + kW; ++x) {
      ASSERT_EQ(r.Contains(x, y), m.At(x, y)) << what << " set " << set << " at " << x << "," << y;
      count += m.At(x, y);
    }
  EXPECT_EQ(r.Area(), count) << what << " set " << set;
}

TEST(RegionTest, OperationsMatchPixelMasksOnRandomRectangleSets) {
  common::ProgramRandom rnd(12345);
  for (int set = 0; set < 300; ++set) {
    auto ra = RandomRects(rnd), rb = RandomRects(rnd);
    Mask ma = MaskOf(ra), mb = MaskOf(rb);
    Region a = Region::FromRects(ra);
    // The same set united one rectangle at a time must give identical bands.
    Region b;
    for (const Rect& rc : rb) {
      b = b.United(Region::FromRect(rc));
      ASSERT_EQ(b.CheckInvariants(), "");
    }
    ASSERT_EQ(b, Region::FromRects(rb)) << "set " << set;
    ExpectSame(a, ma, "a", set);
    ExpectSame(b, mb, "b", set);

    Mask mu, mi, ms, mx;
    for (int y = kY0; y < kY0 + kH; ++y)
      for (int x = kX0; x < kX0 + kW; ++x) {
        bool pa = ma.At(x, y), pb = mb.At(x, y);
        mu.Set(x, y, pa || pb);
        mi.Set(x, y, pa && pb);
        ms.Set(x, y, pa && !pb);
        mx.Set(x, y, pa != pb);
      }
    ExpectSame(a.United(b), mu, "union", set);
    ExpectSame(a.Intersected(b), mi, "intersection", set);
    ExpectSame(a.Subtracted(b), ms, "subtraction", set);
    ExpectSame(a.Xored(b), mx, "xor", set);
    // Canonical form: the same pixels reached two ways are equal regions.
    EXPECT_EQ(a.Xored(b), a.United(b).Subtracted(a.Intersected(b))) << "set " << set;
  }
}

TEST(RegionTest, TouchingPiecesMergeIntoOneBand) {
  std::vector<Rect> pieces = {{0, 0, 5, 3}, {5, 0, 10, 3}, {0, 3, 10, 7}};
  Region r = Region::FromRects(pieces);
  EXPECT_EQ(r, Region::FromRect(0, 0, 10, 7));
  EXPECT_EQ(r.Bands().size(), 1u);
  EXPECT_EQ(r.Bounds(), (Rect{0, 0, 10, 7}));
  EXPECT_TRUE(Region::FromRect(3, 3, 3, 9).IsEmpty());
  EXPECT_TRUE(Region::FromRect(0, 0, 4, 4).Subtracted(Region::FromRect(-1, -1, 5, 5)).IsEmpty());
}

TEST(RegionTest, PolygonAlongARectangleCoversTheSamePixels) {
  std::vector<Point> cw = {{2, 3}, {12, 3}, {12, 9}, {2, 9}};
  std::vector<Point> ccw = {{2, 3}, {2, 9}, {12, 9}, {12, 3}};
  EXPECT_EQ(Region::FromPolygon(cw), Region::FromRect(2, 3, 12, 9));
  EXPECT_EQ(Region::FromPolygon(ccw), Region::FromRect(2, 3, 12, 9));
  EXPECT_TRUE(Region::FromPolygon(std::vector<Point>{{0, 0}, {5, 5}}).IsEmpty());
}

TEST(RegionTest, PolygonFollowsPixelCentresAndTheWindingRule) {
  // Right triangle (0,0) (8,0) (0,8): the centre of (x, y) is inside when
  // x + y + 1 < 8, i.e. x + y <= 6; a centre on the hypotenuse is outside.
  std::vector<Point> tri = {{0, 0}, {8, 0}, {0, 8}};
  Region t = Region::FromPolygon(tri);
  ASSERT_EQ(t.CheckInvariants(), "");
  for (int y = -1; y < 10; ++y)
    for (int x = -1; x < 10; ++x) EXPECT_EQ(t.Contains(x, y), x >= 0 && y >= 0 && x + y <= 6) << x << "," << y;

  // Diamond of "radius" 10 round (10, 10): centres at distance 10 lie on an
  // edge, inside on the left-hand edges only.
  std::vector<Point> diamond = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
  Region d = Region::FromPolygon(diamond);
  for (int y = -1; y < 22; ++y)
    for (int x = -1; x < 22; ++x) {
      double cx = x + 0.5, cy = y + 0.5, dist = std::abs(cx - 10) + std::abs(cy - 10);
      EXPECT_EQ(d.Contains(x, y), dist < 10 || (dist == 10 && cx < 10)) << x << "," << y;
    }

  // A five-pointed star drawn in one stroke winds twice round its middle:
  // the winding rule fills the middle, an even-odd fill would leave it empty.
  std::vector<Point> star = {{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
  Region s = Region::FromPolygon(star);
  EXPECT_TRUE(s.Contains(20, 22));
  EXPECT_TRUE(s.Contains(20, 3));
  EXPECT_FALSE(s.Contains(3, 30));
}

TEST(RegionTest, SeveralPolygonsUniteWhicheverWayTheyAreTraced) {
  // Two overlapping triangles, one clockwise and one anticlockwise: summing
  // their windings would cancel the overlap, uniting them must not.
  std::vector<Point> a = {{0, 0}, {20, 0}, {0, 20}};
  std::vector<Point> b = {{5, 5}, {5, 25}, {25, 5}};
  std::vector<Point> far = {{40, 0}, {44, 0}, {44, 4}, {40, 4}};
  const std::span<const Point> polys[] = {a, b, far};
  Region u = Region::FromPolygons(polys);
  ASSERT_EQ(u.CheckInvariants(), "");
  EXPECT_EQ(u, Region::FromPolygon(a).United(Region::FromPolygon(b)).United(Region::FromRect(40, 0, 44, 4)));
  EXPECT_TRUE(u.Contains(7, 7));
}

TEST(RegionTest, RoundRectCornersAreQuarterEllipses) {
  // A 20 x 20 rectangle with 20 x 20 corners is the inscribed circle.
  Region c = Region::FromRoundRect(0, 0, 20, 20, 20, 20);
  ASSERT_EQ(c.CheckInvariants(), "");
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      double dx = x + 0.5 - 10, dy = y + 0.5 - 10;
      double d2 = dx * dx + dy * dy;
      if (std::abs(d2 - 100) > 1.5) {
        EXPECT_EQ(c.Contains(x, y), d2 < 100) << x << "," << y;
      }
    }
  // Symmetric in both axes.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      EXPECT_EQ(c.Contains(x, y), c.Contains(19 - x, y));
      EXPECT_EQ(c.Contains(x, y), c.Contains(x, 19 - y));
    }
  // Straight edges between the corners; corners cut off at the very corner.
  Region rr = Region::FromRoundRect(0, 0, 40, 30, 10, 6);
  EXPECT_TRUE(rr.Contains(20, 0));
  EXPECT_TRUE(rr.Contains(0, 15));
  EXPECT_TRUE(rr.Contains(39, 15));
  EXPECT_FALSE(rr.Contains(0, 0));
  EXPECT_FALSE(rr.Contains(39, 29));
  EXPECT_EQ(rr.Bounds(), (Rect{0, 0, 40, 30}));
  // Corners larger than the rectangle shrink to it: a full ellipse.
  EXPECT_EQ(Region::FromRoundRect(0, 0, 20, 20, 90, 90), c);
  // Zero corners give the plain rectangle.
  EXPECT_EQ(Region::FromRoundRect(1, 2, 9, 7, 0, 5), Region::FromRect(1, 2, 9, 7));
}

TEST(RegionTest, ThousandsOfSmallRectanglesStayCorrect) {
  // Checkerboard of 8 x 8 squares on 1920 x 1080: every other square.
  std::vector<Rect> squares;
  for (int y = 0; y < 1080; y += 8)
    for (int x = ((y / 8) % 2) * 8; x < 1920; x += 16) squares.push_back({x, y, x + 8, y + 8});
  Region r = Region::FromRects(squares);
  ASSERT_EQ(r.CheckInvariants(), "");
  EXPECT_EQ(r.Area(), int64_t(1920) * 1080 / 2);
  EXPECT_EQ(r.Bands().size(), 135u);
  Region rest = Region::FromRect(0, 0, 1920, 1080).Subtracted(r);
  EXPECT_EQ(rest.United(r), Region::FromRect(0, 0, 1920, 1080));
  EXPECT_TRUE(rest.Intersected(r).IsEmpty());
}

TEST(RegionTest, DrawThroughRegionCopiesExactlyTheRegionPixels) {
  common::ProgramRandom rnd(99);
  for (int round = 0; round < 40; ++round) {
    Bitmap24 src = Bitmap24::Create(23, 17), dst = Bitmap24::Create(31, 19);
    for (int y = 0; y < src.Height(); ++y)
      for (int x = 0; x < src.Width(); ++x)
        src.SetPixel(x, y, {uint8_t(x * 7), uint8_t(y * 11), uint8_t(round + 1)});
    auto rects = RandomRects(rnd);
    Region clip = Region::FromRects(rects);
    Mask m = MaskOf(rects);
    Point at{rnd.Random(20) - 8, rnd.Random(16) - 6};
    DrawThroughRegion(dst, src, at, clip);
    for (int y = 0; y < dst.Height(); ++y)
      for (int x = 0; x < dst.Width(); ++x) {
        int sx = x - at.x, sy = y - at.y;
        bool inside = m.At(x, y) && sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height();
        Rgb want = inside ? src.Pixel(sx, sy) : Rgb{};
        ASSERT_EQ(dst.Pixel(x, y), want) << "round " << round << " at " << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace glimmo
