/*
 * Tests StretchCopy, which draws a source rectangle of a Bitmap24 into a destination rectangle at
 * its size, mirrors when the destination passes through MirroredX or MirroredY, and clips against
 * both bitmaps. Row and Text turn one-row bitmaps into strings of letters, so each case reads as
 * text: a pixel's red byte is its letter, and 0 is background. The cases cover scaling, placement,
 * clipping on either side, empty and oversized rectangles, and agreement between mirrored and
 * plain copies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/program_random.h"
#include "screensaver/platform/stretch_copy.h"

namespace glimmo {
namespace {

// One-row pictures written as text: a letter is a source pixel (A = column 0),
// '.' the untouched background of the destination.
Bitmap24 Row(const std::string& letters) {
  Bitmap24 b = Bitmap24::Create(static_cast<int>(letters.size()), 1);
  for (size_t x = 0; x < letters.size(); ++x) {
    // A '.' gets zero, so it reads back the same as untouched background.
    const uint8_t v = letters[x] == '.' ? 0 : static_cast<uint8_t>(letters[x]);
    b.SetPixel(static_cast<int>(x), 0, {v, static_cast<uint8_t>(v + 1), static_cast<uint8_t>(v + 2)});
  }
  return b;
}

std::string Text(const Bitmap24& b, int y = 0) {
  std::string s;
  for (int x = 0; x < b.Width(); ++x) {
    Rgb c = b.Pixel(x, y);
    // Only the red byte is read; a new bitmap must start at zero for '.' to mean untouched.
    s += c.r == 0 ? '.' : static_cast<char>(c.r);
  }
  return s;
}

// The expected strings fit floor((i + 0.5) * sw / dw): halving ABCD gives columns 1 and 3, "BD";
// three onto two gives 0.75 and 2.25, "AC". Clipping keeps the mapping of the whole rectangle:
// ABCD onto {-2..2} samples A B C D at -2..1, so only "CD" is seen. Source samples outside the
// bitmap draw nothing, and extents too large for int draw nothing.
TEST(StretchCopy, SamplesThePixelUnderEachDestinationCentre) {
  struct Case {
    const char* what;
    std::string src;
    Rect s;
    int dstWidth;
    Rect d;
    std::string expected;
  };
  const Case cases[] = {
      {"unscaled", "ABC", {0, 0, 3, 1}, 3, {0, 0, 3, 1}, "ABC"},
      {"doubled", "AB", {0, 0, 2, 1}, 4, {0, 0, 4, 1}, "AABB"},
      {"halved takes the right one of each pair", "ABCD", {0, 0, 4, 1}, 2, {0, 0, 2, 1}, "BD"},
      {"three onto two", "ABC", {0, 0, 3, 1}, 2, {0, 0, 2, 1}, "AC"},
      {"two onto three", "AB", {0, 0, 2, 1}, 3, {0, 0, 3, 1}, "ABB"},
      {"part of the source, placed", "ABCDE", {1, 0, 4, 1}, 6, {2, 0, 5, 1}, "..BCD."},
      {"mirrored", "ABC", {0, 0, 3, 1}, 3, MirroredX({0, 0, 3, 1}), "CBA"},
      {"mirrored and stretched", "AB", {0, 0, 2, 1}, 5, MirroredX({1, 0, 5, 1}), ".BBAA"},
      {"destination starts left of the bitmap", "ABCD", {0, 0, 4, 1}, 3, {-2, 0, 2, 1}, "CD."},
      {"destination ends right of the bitmap", "ABCD", {0, 0, 4, 1}, 3, {1, 0, 5, 1}, ".AB"},
      {"mirrored, partly outside", "ABCD", {0, 0, 4, 1}, 3, MirroredX({-1, 0, 3, 1}), "CBA"},
      {"destination wholly outside", "AB", {0, 0, 2, 1}, 3, {3, 0, 5, 1}, "..."},
      {"source partly outside: those samples draw nothing", "ABCD", {2, 0, 6, 1}, 4, {0, 0, 4, 1}, "CD.."},
      {"source left of the bitmap", "ABCD", {-2, 0, 2, 1}, 4, {0, 0, 4, 1}, "..AB"},
      {"empty source", "AB", {1, 0, 1, 1}, 2, {0, 0, 2, 1}, ".."},
      {"empty destination", "AB", {0, 0, 2, 1}, 2, {1, 0, 1, 1}, ".."},
      {"extents past any bitmap are refused", "AB", {0, 0, 2, 1}, 2, {-2000000000, 0, 2000000000, 1}, ".."},
      {"edges at the ends of int", "AB", {0, 0, 2, 1}, 2, MirroredX({-2147483647, 0, 2147483646, 1}), ".."},
  };
  for (const Case& c : cases) {
    // The case name is attached to any failure in this pass.
    SCOPED_TRACE(c.what);
    Bitmap24 src = Row(c.src);
    Bitmap24 dst = Bitmap24::Create(c.dstWidth, 1);
    StretchCopy(dst, c.d, src, c.s);
    EXPECT_EQ(Text(dst), c.expected);
  }
}

TEST(StretchCopy, RowsScaleAndMirrorLikeColumns) {
  // A column picture A..D drawn into 1 x 8, then mirrored into 1 x 4.
  Bitmap24 src = Bitmap24::Create(1, 4);
  for (int y = 0; y < 4; ++y) src.SetPixel(0, y, {static_cast<uint8_t>('A' + y), 0, 0});
  Bitmap24 tall = Bitmap24::Create(1, 8);
  // Four rows into eight repeat each one twice; mirrored into four they reverse.
  StretchCopy(tall, {0, 0, 1, 8}, src, {0, 0, 1, 4});
  Bitmap24 flipped = Bitmap24::Create(1, 4);
  StretchCopy(flipped, MirroredY({0, 0, 1, 4}), src, {0, 0, 1, 4});
  std::string t, f;
  for (int y = 0; y < 8; ++y) t += static_cast<char>(tall.Pixel(0, y).r);
  for (int y = 0; y < 4; ++y) f += static_cast<char>(flipped.Pixel(0, y).r);
  EXPECT_EQ(t, "AABBCCDD");
  EXPECT_EQ(f, "DCBA");
}

// A mirrored copy must be exactly the plain copy flipped, at any scale and
// with any clipping; random sizes exercise the row ends of the fast loop.
TEST(StretchCopy, MirroredCopyEqualsTheFlippedPlainCopy) {
  // A fixed seed makes any failing round repeat.
  common::ProgramRandom random(12345);
  for (int round = 0; round < 300; ++round) {
    const int sw = 1 + random.Random(9), sh = 1 + random.Random(9);
    const int W = 1 + random.Random(12), H = 1 + random.Random(12);
    Bitmap24 src = Bitmap24::Create(sw, sh);
    for (int y = 0; y < sh; ++y)
      for (int x = 0; x < sw; ++x) src.SetPixel(x, y, {static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1), 9});
    // The destination may start up to two pixels before the bitmap or past its far edge, and its
    // sizes run from 1 to W + 2 and H + 2.
    const int l = random.Random(W + 4) - 2, t = random.Random(H + 4) - 2;
    const Rect d{l, t, l + 1 + random.Random(W + 2), t + 1 + random.Random(H + 2)};
    const Rect s{0, 0, sw, sh};

    Bitmap24 plain = Bitmap24::Create(W, H);
    Bitmap24 mirrored = Bitmap24::Create(W, H);
    StretchCopy(plain, d, src, s);
    StretchCopy(mirrored, MirroredY(MirroredX(d)), src, s);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        // A point's partner mirrored within d: with left 0 and right 3, x = 0 pairs with 2.
        const Point flip{d.left + d.right - 1 - x, d.top + d.bottom - 1 - y};
        // Where the flipped partner lies outside the bitmap there is nothing
        // to compare with; everywhere else the two must agree.
        if (!d.Contains({x, y})) {
          ASSERT_EQ(mirrored.Pixel(x, y), Rgb{}) << "drew outside its rectangle";
        } else if (plain.Bounds().Contains(flip)) {
          ASSERT_EQ(mirrored.Pixel(x, y), plain.Pixel(flip.x, flip.y)) << "round " << round << " at " << x << "," << y;
        }
      }
  }
}

TEST(StretchCopy, WholeMultiplesRepeatEveryPixelEqually) {
  Bitmap24 src = Bitmap24::Create(7, 1);
  for (int x = 0; x < 7; ++x) src.SetPixel(x, 0, {static_cast<uint8_t>(x + 1), 0, 0});
  Bitmap24 dst = Bitmap24::Create(21, 2);
  // Seven pixels onto 21 give each exactly three columns, x / 3 + 1, and one source row fills both
  // destination rows.
  StretchCopy(dst, {0, 0, 21, 2}, src, {0, 0, 7, 1});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 21; ++x) EXPECT_EQ(dst.Pixel(x, y).r, x / 3 + 1) << x << "," << y;
}

TEST(StretchCopy, CopyOntoItselfDrawsNothing) {
  Bitmap24 b = Row("ABCD");
  // With the same bitmap as both source and destination, the test expects nothing to be drawn.
  StretchCopy(b, {1, 0, 3, 1}, b, {0, 0, 4, 1});
  EXPECT_EQ(Text(b), "ABCD");
}

}  // namespace
}  // namespace glimmo
