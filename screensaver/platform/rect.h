#pragma once
// Small integer geometry of the screensaver. Rectangles are half-open:
// (left, top, right, bottom) covers columns left..right-1 and rows
// top..bottom-1. A rectangle may have right < left or bottom < top: the
// stretching copy reads that as a mirrored destination (see stretch_copy.h).

#include <algorithm>

namespace glimmo {

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(Size s) { return {0, 0, s.width, s.height}; }

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  constexpr Rect Intersected(const Rect& o) const {
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    return r.IsEmpty() ? Rect{} : r;
  }
  constexpr Rect Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

  bool operator==(const Rect&) const = default;
};

// A mirrored rectangle is written with its edges exchanged and each pushed
// one pixel outward, so that the pixels it covers are those of the plain
// rectangle it came from. Applying it twice gives the rectangle back.
constexpr Rect MirroredX(const Rect& r) { return {r.right + 1, r.top, r.left - 1, r.bottom}; }
constexpr Rect MirroredY(const Rect& r) { return {r.left, r.bottom + 1, r.right, r.top - 1}; }

// The pixels a possibly mirrored rectangle covers, as a plain rectangle.
constexpr Rect Covered(const Rect& r) {
  Rect c = r;
  if (c.right < c.left) c = MirroredX(c);
  if (c.bottom < c.top) c = MirroredY(c);
  return c;
}

}  // namespace glimmo
