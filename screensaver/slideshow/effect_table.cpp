/*
 * Maps an effect number to its table row, and performs the extra copies of rectangle effects, each
 * of which invalidates only its visible part.
 */
#include "screensaver/slideshow/effect_table.h"

#include <stdexcept>
#include <string>

#include "screensaver/platform/stretch_copy.h"

namespace glimmo {

const TEffect& Effect(int number) {
  // Row n sits at index n-1 here and at n-58 below, so both tables must stay in number order.
  if (number >= 1 && number <= 57) return kEffects1To57[number - 1];
  if (number >= 58 && number <= kEffectCount) return kEffects58To150[number - 58];
  throw std::out_of_range("no effect " + std::to_string(number));
}

// Holds references only, so it must not outlive its arguments. D and S start as the whole picture.
RectFrame::RectFrame(Bitmap24& frame, const Bitmap24& picture, const FrameQuantities& q,
                     const std::function<void(const Rect&)>& invalidate)
    : D{0, 0, q.W, q.H}, S{0, 0, q.W, q.H}, frame_(frame), picture_(picture), q_(q), invalidate_(invalidate) {}

void RectFrame::Copy() { CopyTo(D, S, D); }

// The rectangle passed as changed is D itself, whatever the mirrored destination is.
void RectFrame::CopyMirroredX() { CopyTo(MirroredX(D), S.Intersected(picture_.Bounds()), D); }

void RectFrame::CopyMirroredY() { CopyTo(MirroredY(D), S.Intersected(picture_.Bounds()), D); }

void RectFrame::CopyTo(const Rect& dest, const Rect& source, const Rect& changed) {
  // Progress 0 shows the old image untouched and 100 the whole new picture,
  // so the extra copies only draw in between.
  if (q_.p <= 0 || q_.p >= 100) return;
  StretchCopy(frame_, dest, picture_, source);
  Rect visible = changed.Intersected(frame_.Bounds());
  if (invalidate_ && !visible.IsEmpty()) invalidate_(visible);
}

}  // namespace glimmo
