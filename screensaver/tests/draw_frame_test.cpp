#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "screensaver/platform/blit.h"
#include "screensaver/slideshow/effect_table.h"
#include "screensaver/slideshow/frame.h"
#include "screensaver/tests/coded_pictures.h"

namespace glimmo {
namespace {

using testing::CodedFrameState;

TEST(FrameQuantities, LongerSideGrowsAndTheOtherFollows) {
  struct Case {
    int W, H, p, step;
    int w, h, band;
  };
  const Case cases[] = {
      {800, 600, 40, 4, 320, 240, 36},  // 800 * 4 / 90 = 35.6
      {300, 600, 50, 4, 150, 300, 27},  // portrait: the height leads
      {600, 600, 50, 4, 300, 300, 27},  // square counts as landscape
      {3, 2, 50, 4, 2, 1, 0},           // 1.5 rounds up, 4/3 down
      {1000, 10, 10, 10, 100, 1, 111},
      {1, 500, 37, 4, 0, 185, 22},
      {500, 1, 100, 100, 500, 1, 556},
      {0, 0, 50, 4, 0, 0, 0},  // an empty picture has no extents
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.W << " x " << c.H << " p " << c.p);
    FrameQuantities q = ComputeQuantities(c.W, c.H, c.p, c.step);
    EXPECT_EQ(q.w, c.w);
    EXPECT_EQ(q.h, c.h);
    EXPECT_EQ(q.band, c.band);
  }
}

// Every effect, the unfinished 58..150 included, must start from the old
// picture untouched and end on exactly the new one.
TEST(DrawFrame, EveryEffectShowsTheOldPictureAtZeroAndTheNewAtHundred) {
  common::ProgramRandom random(1);
  for (Size size : {Size{40, 30}, Size{30, 40}}) {
    for (int style = 1; style <= kEffectCount; ++style) {
      SCOPED_TRACE(::testing::Message() << "effect " << style << " on " << size.width << " x " << size.height);
      FrameState s = CodedFrameState(size.width, size.height, style, 0);
      DrawFrame(s, random);
      EXPECT_TRUE(s.frame.SamePixels(s.oldImage)) << "p = 0";
      s.progress = 100;
      DrawFrame(s, random);
      EXPECT_TRUE(s.frame.SamePixels(s.newImage)) << "p = 100";
    }
  }
}

TEST(DrawFrame, EffectZeroEndsAfterOneFrame) {
  common::ProgramRandom random;
  FrameState s = CodedFrameState(6, 4, 0, 4);
  std::vector<Rect> changed;
  s.events.invalidatePictureRect = [&](const Rect& r) { changed.push_back(r); };
  DrawFrame(s, random);
  EXPECT_EQ(s.progress, 100);
  EXPECT_TRUE(s.frame.SamePixels(s.newImage));
  EXPECT_EQ(changed, std::vector<Rect>{(Rect{0, 0, 6, 4})});
}

TEST(DrawFrame, EffectZeroWithACustomDrawLeavesTheProgressToTheHandler) {
  common::ProgramRandom random;
  FrameState s = CodedFrameState(6, 4, 0, 30);
  int calls = 0;
  s.events.onCustomDraw = [&](const Bitmap24& picture, Bitmap24& screen) {
    ++calls;
    EXPECT_EQ(&picture, &s.newImage);
    EXPECT_TRUE(screen.SamePixels(s.oldImage));  // the frame starts as the old image
    FillRect(screen, {0, 0, 1, 1}, {1, 2, 3});
  };
  DrawFrame(s, random);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.progress, 30);
  EXPECT_EQ(s.frame.Pixel(0, 0), (Rgb{1, 2, 3}));
  EXPECT_EQ(s.frame.Pixel(5, 3), s.oldImage.Pixel(5, 3));
}

// The events in their order, with every invalidated rectangle.
TEST(DrawFrame, ReportsChangedRectanglesBetweenTheFrameEvents) {
  struct Case {
    int style, W, H, p;
    bool painting;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // The slide's destination reaches past the picture: clipped.
      {3, 800, 600, 40, false, {"before", "480,0,800,600", "after", "repaint"}},
      // An extra copy invalidates its own rectangle first.
      {12, 100, 10, 50, false, {"before", "0,0,26,10", "74,0,100,10", "after", "repaint"}},
      // The mirrored roll is reported as the pixels it covers.
      {14, 1000, 10, 10, false, {"before", "100,0,150,10", "0,0,100,10", "after", "repaint"}},
      // The last frame repaints the whole picture, whatever the effect.
      {12, 100, 10, 100, false, {"before", "0,0,100,10", "after", "repaint"}},
      {118, 100, 10, 50, false, {"before", "0,0,100,10", "after", "repaint"}},
      {3, 800, 600, 40, true, {"before", "480,0,800,600", "after"}},  // no repaint inside paint
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "effect " << c.style << " at " << c.p);
    common::ProgramRandom random;
    FrameState s = CodedFrameState(c.W, c.H, c.style, c.p);
    s.painting = c.painting;
    std::vector<std::string> log;
    s.events.onBeforeNewFrame = [&](const Bitmap24& picture, Bitmap24& screen) {
      EXPECT_EQ(&picture, &s.newImage);
      EXPECT_EQ(&screen, &s.frame);
      log.push_back("before");
    };
    s.events.onAfterNewFrame = [&](const Bitmap24&, Bitmap24&) { log.push_back("after"); };
    s.events.invalidatePictureRect = [&](const Rect& r) {
      log.push_back(std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
                    std::to_string(r.bottom));
    };
    s.events.repaint = [&] { log.push_back("repaint"); };
    DrawFrame(s, random);
    EXPECT_EQ(log, c.expected);
  }
}

TEST(DrawFrame, RefusesBitmapsOfDifferentSizes) {
  common::ProgramRandom random;
  FrameState s = CodedFrameState(4, 4, 3, 50);
  s.oldImage = Bitmap24::Create(4, 5);
  EXPECT_THROW(DrawFrame(s, random), std::invalid_argument);
}

// Tiny pictures make most extents 0 or 1 and push rectangles past every
// edge: no effect may crash or touch memory outside the bitmaps (the tests
// also run under AddressSanitizer), at any progress or step. A frame in
// between may be refused with an exception (the control then abandons it);
// the first and the last frame may not.
TEST(DrawFrame, TinyPicturesAtEveryProgressAndStep) {
  common::ProgramRandom random(7);
  for (Size size : {Size{1, 1}, Size{2, 3}, Size{3, 2}, Size{1, 500}, Size{500, 1}}) {
    for (int step : {1, 4, 100}) {
      for (int style = 0; style <= kEffectCount; ++style) {
        SCOPED_TRACE(::testing::Message() << "effect " << style << " on " << size.width << " x " << size.height
                                          << " step " << step);
        FrameState s = CodedFrameState(size.width, size.height, style, 0, step);
        for (int p = 0; p <= 100; ++p) {
          s.progress = p;
          try {
            DrawFrame(s, random);
          } catch (const std::exception& e) {
            ASSERT_TRUE(p > 0 && p < 100) << "p = " << p << ": " << e.what();
          }
          if (p == 0 && style != 0) {
            ASSERT_TRUE(s.frame.SamePixels(s.oldImage));
          }
        }
        ASSERT_TRUE(s.frame.SamePixels(s.newImage));
      }
    }
  }
}

}  // namespace
}  // namespace glimmo
