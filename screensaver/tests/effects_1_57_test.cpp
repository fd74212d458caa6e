#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "screensaver/slideshow/effect_table.h"
#include "screensaver/slideshow/frame.h"
#include "screensaver/tests/coded_pictures.h"

namespace glimmo {
namespace {

using testing::CodedPicture;
using testing::Decode;
using testing::Describe;
using testing::Origin;

Bitmap24 Frame(int style, int W, int H, int p) {
  FrameState s = testing::CodedFrameState(W, H, style, p);
  common::ProgramRandom random;
  DrawFrame(s, random);
  return s.frame;
}

// Checks every pixel of a frame against where it must come from.
void ExpectOrigins(const Bitmap24& frame, const std::function<Origin(int x, int y)>& expected) {
  int wrong = 0;
  for (int y = 0; y < frame.Height(); ++y)
    for (int x = 0; x < frame.Width(); ++x) {
      const Origin got = Decode(frame.Pixel(x, y));
      const Origin want = expected(x, y);
      if (got != want && ++wrong <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << Describe(got) << ", expected " << Describe(want);
      }
    }
  EXPECT_EQ(wrong, 0);
}

Origin Old(int x, int y) { return {false, x, y}; }
Origin New(int x, int y) { return {true, x, y}; }

TEST(RectangleEffects, SlideInFromRightCopiesUnscaled) {
  // p = 40 on 800 x 600: w = 320, the picture's columns 0..319 at 480..799.
  ExpectOrigins(Frame(3, 800, 600, 40), [](int x, int y) { return x < 480 ? Old(x, y) : New(x - 480, y); });
}

TEST(RectangleEffects, PortraitPicturesGrowAlongTheirHeight) {
  // 300 x 600 at p = 50: h = 300 and w = 150.
  ExpectOrigins(Frame(5, 300, 600, 50), [](int x, int y) { return x < 150 ? New(x, y) : Old(x, y); });
  ExpectOrigins(Frame(22, 300, 600, 50), [](int x, int y) { return y < 300 ? New(x, y) : Old(x, y); });
}

// Effects 1..17 on an 8 x 1 picture at p = 50 (w = 4), written as the row
// they draw: a digit is that column of the new picture, '.' the old pixel.
// Effects 18..34 are the same moves down a 1 x 8 picture (h = 4).
TEST(RectangleEffects, OneLineFramesAtHalfWay) {
  const char* rows[17] = {
      "....1357",  // 1 expand from right: the whole picture squeezed into half
      "1357....",  // 2
      "....0123",  // 3 slide: the left half arrives unscaled
      "4567....",  // 4
      "0123....",  // 5 reveal in place
      "....4567",  // 6
      "00011122",  // 7 columns 0..3 stretched over 12, the first 8 seen
      "55666777",  // 8
      "33334444",  // 9 the middle 4 columns stretched over 16
      "..1357..",  // 10
      "..2345..",  // 11
      "012..567",  // 12 two sides of w div 2 + 1
      "024..467",  // 13 each half of the picture squeezed into its side
      "0123....",  // 14 no roll on a picture this narrow (W div 10 = 0)
      "....4567",  // 15
      "0123....",  // 16 W div 20 = 0: the build-up strip is empty
      "....4567",  // 17
  };
  for (int n = 1; n <= 17; ++n) {
    for (bool down : {false, true}) {
      const int style = down ? n + 17 : n;
      const Bitmap24 f = down ? Frame(style, 1, 8, 50) : Frame(style, 8, 1, 50);
      std::string got;
      for (int i = 0; i < 8; ++i) {
        const Origin o = Decode(down ? f.Pixel(0, i) : f.Pixel(i, 0));
        got += o.isNew ? static_cast<char>('0' + (down ? o.y : o.x)) : '.';
      }
      EXPECT_EQ(got, rows[n - 1]) << "effect " << style;
    }
  }
}

TEST(RectangleEffects, CornersAndCentreOnASquare) {
  struct Case {
    int style;
    std::function<Origin(int, int)> expected;
  };
  // 8 x 8 at p = 50: w = h = 4.
  const Case cases[] = {
      {37, [](int x, int y) { return x < 4 && y < 4 ? New(2 * x + 1, 2 * y + 1) : Old(x, y); }},
      {41, [](int x, int y) { return x < 4 && y < 4 ? New(x + 4, y + 4) : Old(x, y); }},
      // The top-left 4 x 4 of the picture stretched over 12 x 12, its first 8 seen.
      {47,
       [](int x, int y) {
         const int from[8] = {0, 0, 0, 1, 1, 1, 2, 2};
         return New(from[x], from[y]);
       }},
      // The middle 4 x 4 stretched over 16 x 16 around the centre.
      {51, [](int x, int y) { return New(x < 4 ? 3 : 4, y < 4 ? 3 : 4); }},
      {45, [](int x, int y) { return x >= 4 && y >= 4 ? New(x, y) : Old(x, y); }},
      {52, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6 ? New(2 * x - 3, 2 * y - 3) : Old(x, y); }},
      {53, [](int x, int y) { return x >= 2 && x < 6 && y >= 2 && y < 6 ? New(x, y) : Old(x, y); }},
      // Four corners of w div 2 + 1 = 3 pixels square.
      {55, [](int x, int y) { return (x < 3 || x >= 5) && (y < 3 || y >= 5) ? New(x, y) : Old(x, y); }},
      // The reveal of 54 leaves a centre of 4 x 4 old: rows and columns of w div 2 = 2.
      {54, [](int x, int y) { return x < 2 || x >= 6 || y < 2 || y >= 6 ? New(x, y) : Old(x, y); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.style);
    ExpectOrigins(Frame(c.style, 8, 8, 50), c.expected);
  }
}

TEST(RectangleEffects, UnrollWidthGrowsHoldsAndShrinks) {
  // 1000 x 10: roll 50 at w = 100, 100 at w = 500, 50 at w = 900. The roll
  // shows the next r columns of the picture flipped, beyond it the old image.
  struct Case {
    int p, w, r;
  };
  for (const Case& c : {Case{10, 100, 50}, Case{50, 500, 100}, Case{90, 900, 50}}) {
    SCOPED_TRACE(c.w);
    ExpectOrigins(Frame(14, 1000, 10, c.p), [&](int x, int y) {
      if (x < c.w) return New(x, y);
      if (x < c.w + c.r) return New(2 * c.w + 2 * c.r - 1 - x, y);
      return Old(x, y);
    });
  }
}

// The mirrored copies against a flipped reference: the new picture flipped
// as a whole, so its column W - 1 - c is the picture's column c.
TEST(RectangleEffects, MirroredCopiesMatchAFlippedReference) {
  struct Case {
    int style, W, H, p;
    int first, last;  // covered columns (rows for 31, 32) of the roll
    int reference;    // where the roll starts in the flipped picture
  };
  const Case cases[] = {
      {15, 1000, 10, 50, 400, 500, 600},  // r = 100, e = 400, source [300, 400)
      {15, 1000, 10, 10, 850, 900, 150},  // r = 50, e = 850, source [800, 850)
      {31, 10, 1000, 10, 100, 150, 800},  // r = 50, source rows [150, 200)
      {32, 10, 1000, 50, 400, 500, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.style << " p " << c.p);
    const bool down = c.style == 31 || c.style == 32;
    const Bitmap24 picture = CodedPicture(c.W, c.H, true);
    Bitmap24 flipped = Bitmap24::Create(c.W, c.H);
    for (int y = 0; y < c.H; ++y)
      for (int x = 0; x < c.W; ++x) {
        flipped.SetPixel(x, y, down ? picture.Pixel(x, c.H - 1 - y) : picture.Pixel(c.W - 1 - x, y));
      }
    const Bitmap24 f = Frame(c.style, c.W, c.H, c.p);
    int wrong = 0;
    for (int i = c.first; i < c.last; ++i)
      for (int j = 0; j < (down ? c.W : c.H); ++j) {
        const int k = c.reference + i - c.first;
        const Rgb got = down ? f.Pixel(j, i) : f.Pixel(i, j);
        const Rgb want = down ? flipped.Pixel(j, k) : flipped.Pixel(k, j);
        wrong += got != want;
      }
    EXPECT_EQ(wrong, 0);
    // Just outside the roll the old image still shows on the far side.
    const int before = c.style == 15 || c.style == 32 ? c.first - 1 : c.last;
    EXPECT_FALSE(Decode(down ? f.Pixel(0, before) : f.Pixel(before, 0)).isNew);
  }
}

TEST(RectangleEffects, ExtraCopiesRunInTheirOrder) {
  // Effect 57 at p = 98 on 100 x 100: the first and second quarters overlap
  // at column 49; the second, drawn later, must show there.
  const Bitmap24 f = Frame(57, 100, 100, 98);
  EXPECT_EQ(Decode(f.Pixel(0, 0)), New(1, 0));    // first quarter, shifted by (w - W) div 2 = -1
  EXPECT_EQ(Decode(f.Pixel(49, 0)), New(49, 1));  // second quarter, shifted up by one
}

}  // namespace
}  // namespace glimmo
