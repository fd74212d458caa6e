// Picture preparation without Qt: sizing, cut, placement, caption place and
// the margin against the previous picture.

#include <gtest/gtest.h>

#include <set>

#include "screensaver/slideshow/picture_layout.h"
#include "screensaver/tests/coded_pictures.h"

namespace glimmo {
namespace {

using testing::CodedPicture;
using testing::Decode;
using testing::Origin;

// The screen size for most tests; picture positions below are worked out from it.
constexpr Size kScreen{800, 600};
constexpr uint32_t kGrey = 0x00808080;

// imageSize as the cases show it: 0 shrinks to fit but never enlarges, 1 keeps the picture's own
// size, and 2 or more stretches to fit, keeping the aspect.
struct SizingCase {
  Size picture;
  int imageSize;
  Size expected;
};

class Sizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(Sizing, GivesThePreparedSize) {
  const SizingCase& c = GetParam();
  EXPECT_EQ(SizedPictureSize(c.picture, kScreen, c.imageSize), c.expected);
  // The whole preparation ends at that size when nothing else applies.
  PrepareOptions o;
  o.screen = kScreen;
  o.imageSize = c.imageSize;
  Bitmap24 previous = Bitmap24::Create(1, 1);  // smaller than any result: no margin
  common::ProgramRandom random(1);
  EXPECT_EQ(PreparePicture(Bitmap24::Create(c.picture), o, previous, random).GetSize(), c.expected);
}

// Examples: 1000x1600 at 0 gives width 1000*600/1600 = 375; 1201x601 gives 601*800/1201 = 400.3,
// truncated to 400; 30000x10 gives 0.27, kept at 1.
INSTANTIATE_TEST_SUITE_P(PictureLayout, Sizing,
                         ::testing::Values(SizingCase{{1600, 1000}, 0, {800, 500}},
                                           SizingCase{{1000, 1600}, 0, {375, 600}},
                                           SizingCase{{400, 300}, 0, {400, 300}},
                                           SizingCase{{400, 300}, 2, {800, 600}},
                                           SizingCase{{200, 100}, 2, {800, 400}},
                                           SizingCase{{1000, 400}, 1, {800, 600}},
                                           SizingCase{{400, 300}, 1, {400, 300}},
                                           // Any stored value above 2 stretches.
                                           SizingCase{{400, 300}, 7, {800, 600}},
                                           // Truncated, and never to nothing.
                                           SizingCase{{1201, 601}, 0, {800, 400}},
                                           SizingCase{{30000, 10}, 0, {800, 1}}));

// Original size on an 800x600 screen keeps the middle 800 of 1000 columns, source x 100 to 899.
// The 400 rows sit at y 100 to 499, (600-400)/2, with colour 0 above and below.
TEST(PictureLayout, OriginalSizeCutsTheMiddleOfAWidePicture) {
  PrepareOptions o;
  o.screen = kScreen;
  o.imageSize = 1;
  o.colour = 0;
  Bitmap24 previous = Bitmap24::Create(kScreen);
  common::ProgramRandom random(1);
  const Bitmap24 out = PreparePicture(CodedPicture(1000, 400, true), o, previous, random);
  ASSERT_EQ(out.GetSize(), kScreen);
  EXPECT_EQ(Decode(out.Pixel(0, 100)), (Origin{true, 100, 0}));
  EXPECT_EQ(Decode(out.Pixel(799, 499)), (Origin{true, 899, 399}));
  EXPECT_EQ(out.Pixel(0, 99), (Rgb{0, 0, 0}));
  EXPECT_EQ(out.Pixel(400, 500), (Rgb{0, 0, 0}));
}

// The first picture fills the screen, so it needs no margin. The 400x300 one then gets grey out to
// 803x603 to cover it, with its own pixels at x 202 to 601 and y 152 to 451.
TEST(PictureLayout, SmallerPictureGetsAMarginCoveringThePreviousOne) {
  PrepareOptions o;
  o.screen = kScreen;
  o.colour = kGrey;
  Bitmap24 previous;
  common::ProgramRandom random(1);
  const Bitmap24 first = PreparePicture(Bitmap24::Create(kScreen), o, previous, random);
  EXPECT_EQ(first.GetSize(), kScreen);  // nothing to cover yet
  const Bitmap24 second = PreparePicture(CodedPicture(400, 300, true), o, previous, random);
  ASSERT_EQ(second.GetSize(), (Size{803, 603}));
  EXPECT_EQ(Decode(second.Pixel(202, 152)), (Origin{true, 0, 0}));
  EXPECT_EQ(Decode(second.Pixel(601, 451)), (Origin{true, 399, 299}));
  EXPECT_EQ(second.Pixel(201, 152), ColourToRgb(kGrey));
  EXPECT_EQ(second.Pixel(802, 602), ColourToRgb(kGrey));
  // The stored previous picture is the new one without its margin.
  EXPECT_EQ(previous.GetSize(), (Size{400, 300}));
}

// 600x500 already covers 400x300, so it gets no margin. 500x400 is sized against the 600x500 one
// on screen, 600+3 by 500+3, not against its own stored size.
TEST(PictureLayout, MarginFollowsWhatIsReallyOnScreen) {
  // 400x300, then 600x500 (no margin), then 500x400: the last must still
  // cover the 600x500 one.
  PrepareOptions o;
  o.screen = kScreen;
  Bitmap24 previous;
  common::ProgramRandom random(1);
  PreparePicture(Bitmap24::Create(400, 300), o, previous, random);
  EXPECT_EQ(PreparePicture(Bitmap24::Create(600, 500), o, previous, random).GetSize(), (Size{600, 500}));
  EXPECT_EQ(PreparePicture(Bitmap24::Create(500, 400), o, previous, random).GetSize(), (Size{603, 503}));
}

// In the preview a screen-sized picture still gets an 803x603 margin placed at (2, 2); outside it,
// an 800x600 picture gets none, while 800x500 gets one.
TEST(PictureLayout, PreviewAlwaysFramesAgainstTheControl) {
  EXPECT_EQ(MarginFor({800, 600}, kScreen, true)->size, (Size{803, 603}));
  EXPECT_EQ(MarginFor({800, 600}, kScreen, true)->at, (Point{2, 2}));
  EXPECT_FALSE(MarginFor({800, 600}, kScreen, false));
  EXPECT_EQ(MarginFor({800, 500}, kScreen, false)->size, (Size{803, 603}));
}

// The 3x2 tile repeats from the corner, so (7, 7) takes tile pixel (7%3, 7%2) = (1, 1). The 4x2
// picture is centred at ((10-4)/2, (8-2)/2) = (3, 3), and no margin is added.
TEST(PictureLayout, NoMarginOnAPictureBackground) {
  const Bitmap24 tile = CodedPicture(3, 2, false);
  PrepareOptions o;
  o.screen = {10, 8};
  o.backgroundKind = bkTiledPicture;
  o.backgroundPicture = &tile;
  Bitmap24 previous = Bitmap24::Create(10, 8);
  common::ProgramRandom random(1);
  const Bitmap24 out = PreparePicture(CodedPicture(4, 2, true), o, previous, random);
  ASSERT_EQ(out.GetSize(), (Size{10, 8}));
  EXPECT_EQ(Decode(out.Pixel(7, 7)), (Origin{false, 1, 1}));  // tiles from the corner
  EXPECT_EQ(Decode(out.Pixel(3, 3)), (Origin{true, 0, 0}));   // picture centred
}

// The 2x2 background is stretched over all 10x8, so the corners show its first and last pixels;
// the 2x2 picture in the middle never reaches them.
TEST(PictureLayout, StretchedBackgroundCoversTheScreen) {
  const Bitmap24 bg = CodedPicture(2, 2, false);
  PrepareOptions o;
  o.screen = {10, 8};
  o.backgroundKind = bkStretchedPicture;
  o.backgroundPicture = &bg;
  Bitmap24 previous;
  common::ProgramRandom random(1);
  const Bitmap24 out = PreparePicture(CodedPicture(2, 2, true), o, previous, random);
  EXPECT_EQ(Decode(out.Pixel(9, 7)), (Origin{false, 1, 1}));
  EXPECT_EQ(Decode(out.Pixel(0, 0)), (Origin{false, 0, 0}));
}

// A fresh previous for each run means no margin. The top-left pixel of the 10x5 picture is
// searched for on the 40x30 screen; at most x 30 = 40-10 and y 25 = 30-5 keep the whole picture on
// screen, and more than five places over 20 runs show that it moves.
TEST(PictureLayout, RandomPlacementStaysOnScreenAndMoves) {
  PrepareOptions o;
  o.screen = {40, 30};
  o.randomPosition = true;
  common::ProgramRandom random(7);
  std::set<std::pair<int, int>> places;
  for (int i = 0; i < 20; ++i) {
    Bitmap24 previous;
    const Bitmap24 out = PreparePicture(CodedPicture(10, 5, true), o, previous, random);
    ASSERT_EQ(out.GetSize(), (Size{40, 30}));
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (out.Pixel(x, y) == testing::Encode({true, 0, 0})) places.insert({x, y});
  }
  for (auto [x, y] : places) {
    EXPECT_LE(x, 30);
    EXPECT_LE(y, 25);
  }
  EXPECT_GT(places.size(), 5u);
}

// For a picture 300 high, its bottom lies at (600+300)/2 = 450, so "below" is 450+10 = 460 and x
// is (800-120)/2 = 340. The screen bottom is 600-13-10 = 577. Position 5 is clamped so the text
// fits: (801, 601) becomes (800-120, 600-13).
TEST(PictureLayout, CaptionPlaces) {
  const Size text{120, 13};
  EXPECT_EQ(CaptionPoint(1, {}, kScreen, text, 300), (Point{340, 460}));  // below
  EXPECT_EQ(CaptionPoint(3, {}, kScreen, text, 300).y, 577);               // screen bottom
  EXPECT_EQ(CaptionPoint(2, {}, kScreen, text, 300).y, 127);               // above: 150 - 23
  EXPECT_EQ(CaptionPoint(2, {}, kScreen, text, 600).y, 10);                // raised to 10
  EXPECT_EQ(CaptionPoint(1, {}, kScreen, text, 600).y, 577);               // lowered to H - t
  EXPECT_EQ(CaptionPoint(4, {}, kScreen, text, 300).y, 10);                // screen top
  EXPECT_EQ(CaptionPoint(1, {}, kScreen, {900, 13}, 300).x, 0);            // wider than the screen
  EXPECT_EQ(CaptionPoint(5, {-5, 20}, kScreen, text, 300), (Point{0, 20}));
  EXPECT_EQ(CaptionPoint(5, {801, 601}, kScreen, text, 300), (Point{680, 587}));
  EXPECT_EQ(CaptionPoint(5, {800, 600}, kScreen, text, 300), (Point{800, 600}));  // only beyond moves
}

// The 50x13 caption lands at ((800-50)/2, 450+10) = (375, 460), drawn onto the screen-sized
// target. The picture starts at x 200, so x 201 shows its column 1.
TEST(PictureLayout, CaptionIsDrawnOnAScreenSizedPicture) {
  Point drawnAt{-1, -1};
  PrepareOptions o;
  o.screen = kScreen;
  o.caption = "Beach";
  o.captionPosition = 1;
  o.painter.measure = [](const std::string&) { return Size{50, 13}; };
  o.painter.draw = [&](Bitmap24& target, Point at, const std::string& text) {
    EXPECT_EQ(target.GetSize(), kScreen);
    EXPECT_EQ(text, "Beach");
    drawnAt = at;
  };
  Bitmap24 previous = Bitmap24::Create(kScreen);
  common::ProgramRandom random(1);
  const Bitmap24 out = PreparePicture(CodedPicture(400, 300, true), o, previous, random);
  EXPECT_EQ(drawnAt, (Point{375, 460}));
  // A screen-sized picture with the caption needs no margin.
  EXPECT_EQ(out.GetSize(), kScreen);
  EXPECT_EQ(Decode(out.Pixel(201, 150)), (Origin{true, 1, 0}));
}

// Rects are left, top, right, bottom. 400x300 scaled by 2 is 800x600, centred in 800 rows from 100
// to 700. 300x400 scaled by 1.5 is 450x600, from 10+(800-450)/2 = 185 to 635.
TEST(PictureLayout, FitRectKeepsTheAspectAndCentres) {
  EXPECT_EQ(FitRect({400, 300}, {0, 0, 800, 800}), (Rect{0, 100, 800, 700}));
  EXPECT_EQ(FitRect({300, 400}, {10, 0, 810, 600}), (Rect{185, 0, 635, 600}));
}

}  // namespace
}  // namespace glimmo
