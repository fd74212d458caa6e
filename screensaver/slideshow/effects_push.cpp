// Pushes (128..135): the old image moves out, or is squeezed, while the new
// picture comes in behind it.

#include "screensaver/platform/blit.h"
#include "screensaver/platform/stretch_copy.h"
#include "screensaver/slideshow/effects_58_150.h"

namespace glimmo {
namespace {

// The frame as the procedure finds it (the old image). Moving it within the
// frame itself would overlap and stretching onto itself is impossible, so
// it is kept in a buffer that lives on for the next frames of the show.
const Bitmap24& OldImage(const Bitmap24& frame) {
  thread_local Bitmap24 old;
  if (old.GetSize() != frame.GetSize()) old = Bitmap24::Create(frame.GetSize());
  DrawWhole(old, frame);
  return old;
}

// Along the columns (or rows) of a picture `len` long with the extent e:
// forward pushes toward the right (down), the new picture following from
// the left (top); a squeeze keeps the whole old image in what is left.
void Push(EffectContext& c, bool columns, bool forward, bool squeeze) {
  const auto& q = c.q;
  const int len = columns ? q.W : q.H, e = columns ? q.w : q.h;
  auto span = [&](int a, int b) { return columns ? Rect{a, 0, b, q.H} : Rect{0, a, q.W, b}; };
  const Rect oldTo = forward ? span(e, len) : span(0, len - e);
  const Rect oldFrom = squeeze ? span(0, len) : (forward ? span(0, len - e) : span(e, len));
  StretchCopy(c.frame, oldTo, OldImage(c.frame), oldFrom);
  if (forward) StretchCopy(c.frame, span(0, e), c.picture, span(len - e, len));
  else StretchCopy(c.frame, span(len - e, len), c.picture, span(0, e));
}

}  // namespace

void Effect128(EffectContext& c) { Push(c, true, true, false); }
void Effect129(EffectContext& c) { Push(c, true, false, false); }
void Effect130(EffectContext& c) { Push(c, true, true, true); }
void Effect131(EffectContext& c) { Push(c, true, false, true); }
void Effect132(EffectContext& c) { Push(c, false, true, false); }
void Effect133(EffectContext& c) { Push(c, false, false, false); }
void Effect134(EffectContext& c) { Push(c, false, true, true); }
void Effect135(EffectContext& c) { Push(c, false, false, true); }

}  // namespace glimmo
