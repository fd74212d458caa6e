#include "screensaver/platform/blit.h"

#include <cstring>

namespace glimmo {

void CopyBitmap(Bitmap24& dst, Point at, const Bitmap24& src, const Rect& from) {
  Rect s = from.Intersected(src.Bounds());
  if (s.IsEmpty()) return;
  // Where the clipped source lands, then clipped to the destination.
  Rect d = s.Translated(at.x - from.left, at.y - from.top).Intersected(dst.Bounds());
  if (d.IsEmpty()) return;
  const int sx = s.left + (d.left - (s.left + at.x - from.left));
  const int sy = s.top + (d.top - (s.top + at.y - from.top));
  const size_t bytes = static_cast<size_t>(d.Width()) * 3;
  // Within one bitmap a move downwards must walk the rows bottom-up, or it
  // reads rows it has already overwritten.
  const bool bottomUp = &dst == &src && d.top > sy;
  for (int i = 0; i < d.Height(); ++i) {
    const int y = bottomUp ? d.Height() - 1 - i : i;
    std::memmove(dst.Scanline(d.top + y) + 3 * d.left, src.Scanline(sy + y) + 3 * sx, bytes);
  }
}

void FillRect(Bitmap24& dst, const Rect& r, Rgb colour) {
  Rect d = r.Intersected(dst.Bounds());
  if (d.IsEmpty()) return;
  uint8_t* first = dst.Scanline(d.top) + 3 * d.left;
  for (int x = 0; x < d.Width(); ++x) {
    first[3 * x] = colour.r;
    first[3 * x + 1] = colour.g;
    first[3 * x + 2] = colour.b;
  }
  const size_t bytes = static_cast<size_t>(d.Width()) * 3;
  for (int y = d.top + 1; y < d.bottom; ++y) std::memcpy(dst.Scanline(y) + 3 * d.left, first, bytes);
}

}  // namespace glimmo
