/*
 * Builds one transition frame: the frame bitmap is first reset to the old image, then the numbered
 * effect draws part of the new picture into it, and the changed rectangle is returned.
 * ComputeQuantities turns picture size, progress and step into the extents and band that every
 * effect reads. DrawFrame dispatches on the effect family and draws progress 100 itself as the
 * whole new picture. It then calls the invalidate, after-frame and repaint handlers, each only if
 * present, in that order.
 */
#include <stdexcept>

#include "common/muldiv.h"
#include "screensaver/platform/blit.h"
#include "screensaver/platform/stretch_copy.h"
#include "screensaver/slideshow/effect_table.h"
#include "screensaver/slideshow/frame.h"

namespace glimmo {

// The longer side grows with the clamped progress and the shorter one keeps the picture's aspect
// ratio. For 800x600 at p 50, w is 400 and h is 300, and band is the longer side times step over
// 90.
FrameQuantities ComputeQuantities(int width, int height, int progress, int step) {
  FrameQuantities q;
  q.W = width;
  q.H = height;
  q.p = progress < 0 ? 0 : (progress > 100 ? 100 : progress);
  q.step = step;
  if (width <= 0 || height <= 0) return q;  // nothing to grow on an empty picture
  if (width < height) {
    q.h = common::MulDiv(height, q.p, 100);
    q.w = common::MulDiv(q.h, width, height);
    q.band = common::MulDiv(height, step, 90);
  } else {
    q.w = common::MulDiv(width, q.p, 100);
    q.h = common::MulDiv(q.w, height, width);
    q.band = common::MulDiv(width, step, 90);
  }
  return q;
}

Rect DrawFrame(FrameState& st, common::ProgramRandom& random) {
  Bitmap24& frame = st.frame;
  const Bitmap24& picture = st.newImage;
  if (frame.GetSize() != picture.GetSize() || st.oldImage.GetSize() != picture.GetSize()) {
    throw std::invalid_argument("frame, old and new image differ in size");
  }
  const FrameEvents& ev = st.events;
  const Rect whole = picture.Bounds();

  DrawWhole(frame, st.oldImage);
  if (ev.onBeforeNewFrame) ev.onBeforeNewFrame(picture, frame);

  const FrameQuantities q = ComputeQuantities(whole.right, whole.bottom, st.progress, st.step);
  Rect D = whole;
  Rect S = whole;
  const TEffect* effect = st.style >= 1 && st.style <= kEffectCount ? &Effect(st.style) : nullptr;

  if (!effect) {
    // Effect 0 (an unknown number too): no transition unless a handler draws one.
    if (st.style == 0 && ev.onCustomDraw) {
      ev.onCustomDraw(picture, frame);
    } else {
      // Forcing progress to 100 makes the code below draw the whole new picture at once and report
      // the whole picture as changed.
      st.progress = 100;
    }
  } else if (effect->family == EffectFamily::kRectangle) {
    RectFrame f(frame, picture, q, ev.invalidatePictureRect);
    effect->rect(q, f);
    D = f.D;
    S = f.S;
  } else if (effect->family == EffectFamily::kClip) {
    EffectContext c{frame, picture, q, random};
    try {
      effect->draw(c);
    } catch (...) {
      // The last frame is the whole new picture and must not fail.
      if (q.p < 100) throw;
    }
  }

  Rect changed = Covered(D).Intersected(whole);
  if (st.progress >= 100) {
    DrawWhole(frame, picture);
    // Earlier frames may have left any part stale: the last frame repaints all.
    changed = whole;
  } else if (st.progress > 0 && effect) {
    if (effect->family == EffectFamily::kRectangle) {
      StretchCopy(frame, D, picture, S);
    } else if (effect->family == EffectFamily::kProcedure) {
      EffectContext c{frame, picture, q, random};
      effect->draw(c);
    }
  }

  if (ev.invalidatePictureRect && !changed.IsEmpty()) ev.invalidatePictureRect(changed);
  if (ev.onAfterNewFrame) ev.onAfterNewFrame(picture, frame);
  if (!st.painting && ev.repaint) ev.repaint();
  return changed;
}

}  // namespace glimmo
