#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>
#include <string>

#include "screensaver/slideshow/effect_table.h"
#include "screensaver/slideshow/fade_pivot.h"
#include "screensaver/slideshow/frame.h"
#include "screensaver/slideshow/region_shapes.h"
#include "screensaver/tests/coded_pictures.h"

namespace glimmo {
namespace {

using testing::CodedPicture;
using testing::Decode;
using testing::Describe;
using testing::Origin;

FrameState CodedState(int W, int H, int style, int step = 4) {
  FrameState s;
  s.oldImage = CodedPicture(W, H, false);
  s.newImage = CodedPicture(W, H, true);
  s.frame = Bitmap24::Create(W, H);
  s.style = style;
  s.step = step;
  return s;
}

Origin At(const FrameState& s, int x, int y) { return Decode(s.frame.Pixel(x, y)); }

Bitmap24 Uniform(int W, int H, Rgb c) {
  Bitmap24 b = Bitmap24::Create(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) b.SetPixel(x, y, c);
  return b;
}

// Effects that divide by the band fail on pictures too small to have one.
bool DividesByBand(int n) { return n == 136 || n == 137 || n == 142 || (n >= 145 && n <= 148); }

TEST(Effects58To150, EveryProgressOnTinyPicturesStartsOldEndsNewAndCopiesOnlyRealPixels) {
  const int sizes[][2] = {{1, 1}, {2, 3}, {3, 2}, {1, 500}, {500, 1}, {2, 2}, {9, 9}, {17, 10}, {10, 23}, {46, 20}};
  for (int n = 58; n <= 150; ++n)
    for (auto [W, H] : sizes)
      for (int step : {1, 4, 45, 100}) {
        SCOPED_TRACE("effect " + std::to_string(n) + " on " + std::to_string(W) + "x" + std::to_string(H) +
                     " step " + std::to_string(step));
        FrameState s = CodedState(W, H, n, step);
        common::ProgramRandom random(7);
        for (int p = 0; p <= 100; ++p) {
          s.progress = p;
          try {
            DrawFrame(s, random);
          } catch (const std::domain_error&) {
            // Abandoned frame: allowed only where the band is zero, never at 100.
            ASSERT_TRUE(DividesByBand(n) && ComputeQuantities(W, H, p, step).band == 0) << "p " << p;
            ASSERT_LT(p, 100);
            continue;
          }
          if (p == 0) {
            ASSERT_TRUE(s.frame.SamePixels(s.oldImage));
          }
          if (p == 100) {
            ASSERT_TRUE(s.frame.SamePixels(s.newImage));
          }
          if (n == 118) continue;  // fade mixes colours: no pixel names its origin
          for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
              Origin o = At(s, x, y);
              ASSERT_TRUE(o.x < W && o.y < H) << "p " << p << " pixel " << x << "," << y << " " << Describe(o);
            }
        }
      }
}

TEST(Effects58To150, BarsInFromRightFillEvenStripsThenOddOnes) {
  // 100 x 50: w follows p. The band (4 at step 4) is too small to snap.
  struct Case {
    int p;
    int evenFrom, oddFrom;  // first new column of even and odd strips; 100 = none
  };
  for (Case c : {Case{30, 40, 100}, Case{70, 0, 60}}) {
    FrameState s = CodedState(100, 50, 60);
    common::ProgramRandom random(1);
    s.progress = c.p;
    DrawFrame(s, random);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 100; ++x) {
        bool even = (y / 5) % 2 == 0;
        bool wantNew = x >= (even ? c.evenFrom : c.oddFrom);
        Origin o = At(s, x, y);
        ASSERT_EQ(o, (Origin{wantNew, x, y})) << "p " << c.p << " at " << x << "," << y;
      }
  }
}

TEST(Effects58To150, BarsKindsChooseTheSideOfEachHalf) {
  // W = 100, H = 20: strips rows 0-4 and 10-14 even, 5-9 and 15-19 odd.
  struct Case {
    BarsSpec bars;
    Point in, out;
  };
  const Case cases[] = {
      {{40, 0, 2, 0, 0}, {39, 0}, {40, 0}},    // from the left
      {{40, 0, 4, 0, 0}, {39, 12}, {60, 12}},  // even first, from the left
      {{140, 0, 4, 0, 0}, {99, 7}, {59, 7}},   // then odd from the right
      {{140, 0, 5, 0, 0}, {39, 7}, {40, 7}},   // or odd from the left
      {{40, 0, 3, 0, 0}, {0, 7}, {99, 7}},     // odd strips from the left
      {{40, 0, 3, 0, 0}, {99, 2}, {0, 2}},     // even ones from the right
      {{95, 0, 1, 0, 10}, {0, 2}, {0, 7}},     // snapped: even strips full
      {{0, 15, 0, 1, 0}, {0, 5}, {0, 4}},      // columns from the bottom
      {{0, 15, 0, 2, 0}, {0, 14}, {0, 15}},    // from the top
      {{0, 25, 0, 5, 0}, {7, 4}, {7, 5}},      // second half: odd columns from the top
  };
  for (const Case& c : cases) {
    Region r = BarsRegion(c.bars, 100, 20);
    EXPECT_TRUE(r.Contains(c.in.x, c.in.y)) << c.bars.x << " " << c.bars.k << " " << c.bars.y << " " << c.bars.t;
    EXPECT_FALSE(r.Contains(c.out.x, c.out.y)) << c.bars.x << " " << c.bars.k << " " << c.bars.y << " " << c.bars.t;
  }
}

TEST(Effects58To150, FadeTruncatesEachTermOnItsOwn) {
  struct Case {
    Rgb old, fresh;
    int p;
    Rgb want;
  };
  const Case cases[] = {{{200, 100, 0}, {0, 100, 255}, 50, {100, 100, 127}},
                        // one division of the sum would give 1
                        {{1, 1, 1}, {1, 1, 1}, 33, {0, 0, 0}},
                        {{255, 255, 255}, {255, 255, 255}, 99, {254, 254, 254}}};
  for (const Case& c : cases) {
    FrameState s;
    s.oldImage = Uniform(4, 3, c.old);
    s.newImage = Uniform(4, 3, c.fresh);
    s.frame = Bitmap24::Create(4, 3);
    s.style = 118;
    s.progress = c.p;
    common::ProgramRandom random(1);
    DrawFrame(s, random);
    EXPECT_TRUE(s.frame.SamePixels(Uniform(4, 3, c.want))) << "p " << c.p;
  }
}

TEST(Effects58To150, PivotTurnsFromARightAngleToNone) {
  const int W = 30, H = 20;
  Bitmap24 oldImage = CodedPicture(W, H, false), newImage = CodedPicture(W, H, true);
  for (Point pivot : {Point{-1, -1}, Point{-1, H}, Point{W, -1}, Point{W, H}}) {
    SCOPED_TRACE(std::to_string(pivot.x) + "," + std::to_string(pivot.y));
    Bitmap24 frame = CodedPicture(W, H, false);
    PivotInto(frame, newImage, 0, pivot);
    EXPECT_TRUE(frame.SamePixels(oldImage));
    PivotInto(frame, newImage, 100, pivot);
    EXPECT_TRUE(frame.SamePixels(newImage));

    // Half way: some of each, and every new pixel kept its distance to the pivot.
    frame = CodedPicture(W, H, false);
    PivotInto(frame, newImage, 50, pivot);
    int fresh = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        Origin o = Decode(frame.Pixel(x, y));
        if (!o.isNew) continue;
        ++fresh;
        double d1 = std::hypot(x - pivot.x, y - pivot.y), d2 = std::hypot(o.x - pivot.x, o.y - pivot.y);
        ASSERT_NEAR(d1, d2, 1.5) << x << "," << y << " from " << Describe(o);
      }
    EXPECT_GT(fresh, 0);
    EXPECT_LT(fresh, W * H);
  }
}

TEST(Effects58To150, RandomSquaresCoverNothingAtZeroAndAllAtHundred) {
  common::ProgramRandom random(3);
  EXPECT_TRUE(RandomSquaresRegion(0, 64, 48, random).IsEmpty());
  EXPECT_EQ(RandomSquaresRegion(100, 64, 48, random).Clipped({0, 0, 64, 48}), Region::FromRect(0, 0, 64, 48));
  Region half = RandomSquaresRegion(50, 64, 48, random).Clipped({0, 0, 64, 48});
  EXPECT_GT(half.Area(), 0);
  EXPECT_LT(half.Area(), 64 * 48);
}

TEST(Effects58To150, CurvedRevealFromBottomRightTurnsOnACircleOfDiameter2H) {
  // 60 x 40 at p = 50: w = 30, h = 20, so the shape starts at (0, 0) and its
  // top-left corner is a circle of radius H = 40 round (40, 40).
  FrameState s = CodedState(60, 40, 83);
  common::ProgramRandom random(1);
  s.progress = 50;
  DrawFrame(s, random);
  int checked = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      double d = std::hypot(x + 0.5 - 40, y + 0.5 - 40);
      if (std::abs(d - 40) < 0.75) continue;  // on the rim either way
      ++checked;
      ASSERT_EQ(At(s, x, y).isNew, d < 40) << x << "," << y;
    }
  EXPECT_GT(checked, 1400);
}

TEST(Effects58To150, RandomEffectsRedrawFreshNumbersButRepeatFromASeed) {
  for (int n : {65, 100, 109, 123, 126, 127}) {
    SCOPED_TRACE(n);
    FrameState s = CodedState(120, 80, n);
    s.progress = 40;
    common::ProgramRandom random(11);
    DrawFrame(s, random);
    Bitmap24 first = s.frame;
    DrawFrame(s, random);
    EXPECT_FALSE(s.frame.SamePixels(first)) << "the same numbers twice";
    common::ProgramRandom again(11);
    DrawFrame(s, again);
    EXPECT_TRUE(s.frame.SamePixels(first));
  }
}

TEST(Effects58To150, PushesMoveTheOldImageAndBringTheNewOneBehindIt) {
  // 100 x 50 at p = 40: w = 40, h = 20.
  struct Case {
    int n;
    Point at;
    Origin want;
  };
  const Case cases[] = {
      {128, {40, 7}, {false, 0, 7}},  {128, {0, 7}, {true, 60, 7}},   {129, {0, 7}, {false, 40, 7}},
      {129, {60, 7}, {true, 0, 7}},   {130, {40, 7}, {false, 0, 7}},  {130, {99, 7}, {false, 99, 7}},
      {131, {59, 7}, {false, 99, 7}}, {131, {99, 7}, {true, 39, 7}},  {132, {3, 20}, {false, 3, 0}},
      {132, {3, 0}, {true, 3, 30}},   {133, {3, 0}, {false, 3, 20}},  {133, {3, 49}, {true, 3, 19}},
      {134, {3, 49}, {false, 3, 49}}, {134, {3, 20}, {false, 3, 0}},  {135, {3, 29}, {false, 3, 49}},
      {135, {3, 30}, {true, 3, 0}},
  };
  for (const Case& c : cases) {
    FrameState s = CodedState(100, 50, c.n);
    common::ProgramRandom random(1);
    s.progress = 40;
    DrawFrame(s, random);
    EXPECT_EQ(At(s, c.at.x, c.at.y), c.want) << c.n << " got " << Describe(At(s, c.at.x, c.at.y));
  }
}

TEST(Effects58To150, SweepsOpenClockwiseOrAnticlockwiseFromStraightUp) {
  // A quarter of the way the fan has covered the upper right (clockwise) or
  // upper left quarter.
  for (int n : {143, 144}) {
    FrameState s = CodedState(80, 80, n);
    common::ProgramRandom random(1);
    s.progress = 26;
    DrawFrame(s, random);
    bool clockwise = n == 143;
    EXPECT_EQ(At(s, 60, 20).isNew, clockwise) << n;
    EXPECT_EQ(At(s, 20, 20).isNew, !clockwise) << n;
    EXPECT_FALSE(At(s, 20, 60).isNew) << n;
    EXPECT_FALSE(At(s, 60, 60).isNew) << n;
  }
}

TEST(Effects58To150, BlindsGrowInEveryBand) {
  // 90 x 30, step 4: out0 = 4, bands of 22 columns; at p = 50 each band
  // shows its first 11 columns.
  FrameState s = CodedState(90, 30, 136);
  common::ProgramRandom random(1);
  s.progress = 50;
  DrawFrame(s, random);
  std::set<int> fresh;
  for (int x = 0; x < 90; ++x)
    if (At(s, x, 10).isNew) fresh.insert(x);
  std::set<int> want;
  for (int k = 0; k * 22 < 90; ++k)
    for (int x = k * 22; x < k * 22 + 11 && x < 90; ++x) want.insert(x);
  EXPECT_EQ(fresh, want);
}

}  // namespace
}  // namespace glimmo
