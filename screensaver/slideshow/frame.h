#pragma once
// The state one transition frame is drawn from, and DrawFrame itself.
// The picture control owns a FrameState for the length of a transition;
// tools and tests build one directly.

#include <functional>

#include "common/program_random.h"
#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"

namespace glimmo {

// Integer quantities of one frame. The longer side grows linearly with the
// progress and the other follows in proportion.
struct FrameQuantities {
  int W = 0;  // picture width
  int H = 0;  // picture height
  int p = 0;  // progress 0..100
  int w = 0;  // extents at p
  int h = 0;
  int band = 0;  // MulDiv(longer side, step, 90); the region effects call it out0 too
  int step = 0;
};

FrameQuantities ComputeQuantities(int width, int height, int progress, int step);

// Sender-less forms of the control's events: the control binds itself.
using FrameHook = std::function<void(const Bitmap24& picture, Bitmap24& screen)>;

struct FrameEvents {
  FrameHook onCustomDraw;  // effect 0 only; the progress is then left alone
  FrameHook onBeforeNewFrame;
  FrameHook onAfterNewFrame;
  // A changed rectangle in picture coordinates, already clipped to the picture.
  std::function<void(const Rect&)> invalidatePictureRect;
  // Repaint now; not called while the control is painting.
  std::function<void()> repaint;
};

struct FrameState {
  Bitmap24 oldImage;  // what was on screen where the picture goes
  Bitmap24 newImage;  // the picture to arrive
  Bitmap24 frame;     // the frame drawn, the size of newImage
  int style = 101;    // effect number 0..150; 0 = none
  int step = 4;       // per cent added per frame
  int progress = 0;   // 0..100; effect 0 sets it to 100
  bool painting = false;
  FrameEvents events;
};

// Draws the frame for state.progress and state.style from scratch: the old
// image, then the effect. Progress 0 leaves the old image, progress 100 is
// always exactly the new picture. random is the program's generator, used
// by the random effects. Returns the rectangle invalidated last (clipped
// to the picture). Throws std::invalid_argument when the three bitmaps
// differ in size; a frame that throws is abandoned by the caller.
Rect DrawFrame(FrameState& state, common::ProgramRandom& random);

}  // namespace glimmo
