// Blinds, rectangular shred and the rectangle effects (136..142, 145..148).
// Their loops step by a band or an extent; a zero step would never end, so
// such a frame adds nothing (its strips would have no width anyway).

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "screensaver/slideshow/effects_58_150.h"

namespace glimmo {

int CheckedOut0(const EffectContext& c) {
  if (c.q.band == 0) throw std::domain_error("band of zero on a picture this small");
  return c.q.band;
}

namespace {

enum class Pattern {
  kFromStart,  // [k*b, k*b + p*b div 100) while k*b < len
  kFromEnd,    // [len - p*b div 100 - k*b, len - k*b) while len - k*b >= 0
  kCentred,    // centred on b div 2 + k*b, half p*b div 200, while starting inside
};

// A set of strips: columns or rows, stepping by the picture length divided
// by out0 (byBand) or by the extent w or h.
struct Strips {
  Pattern pattern;
  bool columns;
  bool byBand;
};

void AddStrips(std::vector<Rect>& out, const EffectContext& c, Strips s) {
  const auto& q = c.q;
  const int len = s.columns ? q.W : q.H, across = s.columns ? q.H : q.W;
  const int b = s.byBand ? len / CheckedOut0(c) : (s.columns ? q.w : q.h);
  if (b <= 0) return;
  auto add = [&](int a, int e) { out.push_back(s.columns ? Rect{a, 0, e, across} : Rect{0, a, across, e}); };
  const int grown = (q.p * b) / 100, half = (q.p * b) / 200;
  switch (s.pattern) {
    case Pattern::kFromStart:
      for (int k = 0; k * b < len; ++k) add(k * b, k * b + grown);
      break;
    case Pattern::kFromEnd:
      for (int k = 0; len - k * b >= 0; ++k) add(len - grown - k * b, len - k * b);
      break;
    case Pattern::kCentred:
      for (int k = 0; b / 2 + k * b - half < len; ++k) add(b / 2 + k * b - half, b / 2 + k * b + half);
      break;
  }
}

void Draw(EffectContext& c, std::initializer_list<Strips> parts) {
  std::vector<Rect> rects;
  for (Strips s : parts) AddStrips(rects, c, s);
  DrawThrough(c, Region::FromRects(rects));
}

constexpr bool kColumns = true, kRows = false, kByBand = true, kByExtent = false;

}  // namespace

void Effect136(EffectContext& c) { Draw(c, {{Pattern::kFromStart, kColumns, kByBand}}); }
void Effect137(EffectContext& c) { Draw(c, {{Pattern::kFromStart, kRows, kByBand}}); }
void Effect138(EffectContext& c) { Draw(c, {{Pattern::kFromStart, kColumns, kByExtent}}); }
void Effect139(EffectContext& c) { Draw(c, {{Pattern::kFromEnd, kColumns, kByExtent}}); }
void Effect140(EffectContext& c) { Draw(c, {{Pattern::kFromStart, kRows, kByExtent}}); }
void Effect141(EffectContext& c) { Draw(c, {{Pattern::kFromEnd, kRows, kByExtent}}); }
void Effect145(EffectContext& c) {
  Draw(c, {{Pattern::kCentred, kRows, kByBand}, {Pattern::kFromStart, kColumns, kByExtent}});
}
void Effect146(EffectContext& c) {
  Draw(c, {{Pattern::kCentred, kRows, kByBand}, {Pattern::kFromEnd, kColumns, kByExtent}});
}
void Effect147(EffectContext& c) {
  Draw(c, {{Pattern::kCentred, kColumns, kByBand}, {Pattern::kFromStart, kRows, kByExtent}});
}
void Effect148(EffectContext& c) {
  Draw(c, {{Pattern::kCentred, kColumns, kByBand}, {Pattern::kFromEnd, kRows, kByExtent}});
}

void Effect142(EffectContext& c) {
  const auto& q = c.q;
  const int out0 = CheckedOut0(c);
  const int g = out0 > 1 ? out0 / 2 : out0;
  const int hx = q.w / out0, hy = q.h / out0;
  const int px = q.W / g, py = q.H / g;
  std::vector<Rect> rects;
  // Rectangles of no width are all the same nothing: skip the grid.
  if (hx > 0 && hy > 0) {
    rects.reserve(static_cast<size_t>(g + 1) * (g + 1));
    for (int i = g; i >= 0; --i)
      for (int j = g; j >= 0; --j) rects.push_back({i * px - hx, j * py - hy, i * px + hx, j * py + hy});
  }
  DrawThrough(c, Region::FromRects(rects));
}

}  // namespace glimmo
