/*
 * Tests for Bitmap24 and the blit routines. The factory refuses sizes by side and by total pixel
 * count, rows are padded to four-byte strides and start black, and pixel access throws outside the
 * bitmap. Comparison skips padding, and CopyBitmap and FillRect clip to both bitmaps and move
 * overlapping regions within one bitmap intact.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/blit.h"

namespace glimmo {
namespace {

TEST(Bitmap24, FactoryChecksTheLimitsBeforeAllocating) {
  struct Case {
    int w, h;
    bool allowed;
  };
  const Case cases[] = {{0, 0, true},
                        {1, 1, true},
                        {Bitmap24::kMaxSide, 1, true},
                        {Bitmap24::kMaxSide + 1, 1, false},
                        {1, Bitmap24::kMaxSide + 1, false},
                        {-1, 5, false},
                        {5, -1, false},
                        {20000, 20000, false}};  // each side fits, the pixel count does not
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    EXPECT_EQ(Bitmap24::SizeAllowed(c.w, c.h), c.allowed);
    if (!c.allowed) {
      // Every size that SizeAllowed refuses must also make Create throw length_error.
      EXPECT_THROW(Bitmap24::Create(c.w, c.h), std::length_error);
    }
  }
}

TEST(Bitmap24, RowsArePaddedToFourBytesAndStartBlack) {
  for (int w : {1, 2, 3, 4, 5}) {
    Bitmap24 b = Bitmap24::Create(w, 3);
    EXPECT_EQ(b.Stride() % 4, 0);
    EXPECT_GE(b.Stride(), 3 * w);
    // Together these pin the stride to the smallest multiple of four that holds 3*w bytes: w 1
    // gives 4, w 3 gives 12, w 5 gives 16.
    EXPECT_LT(b.Stride(), 3 * w + 4);
    EXPECT_EQ(b.Scanline(2) - b.Scanline(0), 2 * b.Stride());
    EXPECT_EQ(b.Pixel(w - 1, 2), Rgb{});
  }
}

TEST(Bitmap24, PixelAccessIsCheckedAndComparisonIgnoresPadding) {
  Bitmap24 a = Bitmap24::Create(1, 2);
  Bitmap24 b = Bitmap24::Create(1, 2);
  // Even after this byte changes, SamePixels must still report equality.
  a.Scanline(0)[3] = 99;  // padding byte of a 1-pixel row
  EXPECT_TRUE(a.SamePixels(b));
  b.SetPixel(0, 1, {1, 2, 3});
  EXPECT_FALSE(a.SamePixels(b));
  EXPECT_EQ(b.Pixel(0, 1), (Rgb{1, 2, 3}));
  EXPECT_THROW(b.Pixel(1, 0), std::out_of_range);
  EXPECT_THROW(b.SetPixel(0, -1, {}), std::out_of_range);
  EXPECT_FALSE(a.SamePixels(Bitmap24::Create(2, 1)));
}

TEST(Blit, CopyBitmapClipsBothSidesAndKeepsOffsets) {
  Bitmap24 src = Bitmap24::Create(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 1});
  Bitmap24 dst = Bitmap24::Create(3, 3);
  // Source part starting left of src, landing partly left of and above dst.
  CopyBitmap(dst, {-1, -1}, src, {-1, 0, 3, 3});
  // dst (x, y) shows src (x + 1 - 1, y + 1), and nothing came from outside src.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      // Row 2 of dst would need src row 3, which lies outside the 3-row rect, so it stays black.
      // Rect column -1 lies outside src and is dropped.
      if (y + 1 < 3 && x < 3) {
        EXPECT_EQ(dst.Pixel(x, y), (Rgb{static_cast<uint8_t>(x), static_cast<uint8_t>(y + 1), 1}));
      } else {
        EXPECT_EQ(dst.Pixel(x, y), Rgb{});
      }
    }
}

TEST(Blit, CopyWithinOneBitmapMovesOverlappingRows) {
  Bitmap24 b = Bitmap24::Create(5, 1);
  for (int x = 0; x < 5; ++x) b.SetPixel(x, 0, {static_cast<uint8_t>(x + 1), 0, 0});
  // The rect {0,0,4,1} reads as left, top, right, bottom. A naive left-to-right copy would smear
  // the row into 1,1,1,1,1, whereas the expected row shows each value moved intact.
  CopyBitmap(b, {1, 0}, b, {0, 0, 4, 1});
  const int expected[] = {1, 1, 2, 3, 4};
  for (int x = 0; x < 5; ++x) EXPECT_EQ(b.Pixel(x, 0).r, expected[x]) << x;
}

TEST(Blit, CopyWithinOneBitmapMovesOverlappingColumnsBothWays) {
  // Rows 0..3 moved down by 2, and back up by 2.
  Bitmap24 b = Bitmap24::Create(1, 6);
  for (int y = 0; y < 6; ++y) b.SetPixel(0, y, {static_cast<uint8_t>(y), 0, 0});
  // Rows 0..3 land on rows 2..5, which overlap the source at rows 2 and 3. The result matches a
  // bottom-up copy, and rows 0 and 1 keep their values.
  CopyBitmap(b, {0, 2}, b, {0, 0, 1, 4});
  const int down[] = {0, 1, 0, 1, 2, 3};
  for (int y = 0; y < 6; ++y) EXPECT_EQ(b.Pixel(0, y).r, down[y]) << y;
  // Rows 2..5 move up to row 0, and rows 4 and 5 are not overwritten, so they keep 2 and 3.
  CopyBitmap(b, {0, 0}, b, {0, 2, 1, 6});
  const int up[] = {0, 1, 2, 3, 2, 3};
  for (int y = 0; y < 6; ++y) EXPECT_EQ(b.Pixel(0, y).r, up[y]) << y;
}

TEST(Blit, FillRectStaysInsideTheBitmap) {
  Bitmap24 b = Bitmap24::Create(4, 3);
  // Clipped to columns 2..3 and rows 0..1.
  FillRect(b, {2, -5, 9, 2}, {7, 8, 9});
  FillRect(b, {5, 0, 9, 3}, {1, 1, 1});  // wholly outside
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), (x >= 2 && y < 2 ? Rgb{7, 8, 9} : Rgb{})) << x << "," << y;
}

}  // namespace
}  // namespace glimmo
