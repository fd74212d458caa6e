#include "screensaver/platform/region.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstring>

#include "screensaver/platform/bitmap24.h"

namespace glimmo {

// Appends bands top to bottom and keeps the form canonical: a band equal to
// the one just above it and touching it extends that one instead.
class RegionWriter {
 public:
  explicit RegionWriter(Region& r) : r_(r) {
    r_.bands_.clear();
    r_.xs_.clear();
  }
  // The span xs of the band must already be at the end of Xs(), starting at
  // `first`; they are dropped again when they extend the previous band.
  void Close(int top, int bottom, uint32_t first) {
    auto& xs = r_.xs_;
    uint32_t count = static_cast<uint32_t>(xs.size()) - first;
    if (count == 0 || bottom <= top) {
      xs.resize(first);
      return;
    }
    if (!r_.bands_.empty()) {
      Region::Band& prev = r_.bands_.back();
      if (prev.bottom == top && prev.count == count &&
          std::memcmp(&xs[prev.first], &xs[first], count * sizeof(int)) == 0) {
        prev.bottom = bottom;
        xs.resize(first);
        return;
      }
    }
    r_.bands_.push_back({top, bottom, first, count});
  }
  uint32_t Mark() const { return static_cast<uint32_t>(r_.xs_.size()); }
  std::vector<int>& Xs() { return r_.xs_; }

 private:
  Region& r_;
};

namespace {

// Sorts [x0, x1) intervals (flattened pairs) and writes their union.
void MergeSpans(std::vector<std::pair<int, int>>& spans, std::vector<int>& out) {
  std::sort(spans.begin(), spans.end());
  size_t start = out.size();
  for (const auto& [a, b] : spans) {
    if (b <= a) continue;
    if (out.size() > start && a <= out.back()) {
      out.back() = std::max(out.back(), b);
    } else {
      out.push_back(a);
      out.push_back(b);
    }
  }
}

// First pixel whose centre is at or right of the edge x: the half-open rule.
int PixelFrom(double x) {
  double v = std::ceil(x - 0.5);
  if (v < INT_MIN / 2) return INT_MIN / 2;
  if (v > INT_MAX / 2) return INT_MAX / 2;
  return static_cast<int>(v);
}

template <RegionOp kOp>
constexpr bool Keep(bool a, bool b) {
  if constexpr (kOp == RegionOp::kUnion) return a || b;
  if constexpr (kOp == RegionOp::kIntersect) return a && b;
  if constexpr (kOp == RegionOp::kSubtract) return a && !b;
  return a != b;
}

// Merges two span lists of one band. Every x toggles its list's state; all
// toggles at one x are taken before deciding, so no empty or touching spans.
template <RegionOp kOp>
void MergeBand(const int* a, uint32_t na, const int* b, uint32_t nb, std::vector<int>& out) {
  uint32_t i = 0, j = 0;
  bool inA = false, inB = false, inOut = false;
  while (i < na || j < nb) {
    int x = INT_MAX;
    if (i < na) x = a[i];
    if (j < nb) x = std::min(x, b[j]);
    if (i < na && a[i] == x) {
      inA = !inA;
      ++i;
    }
    if (j < nb && b[j] == x) {
      inB = !inB;
      ++j;
    }
    bool keep = Keep<kOp>(inA, inB);
    if (keep != inOut) {
      out.push_back(x);
      inOut = keep;
    }
  }
}

template <RegionOp kOp>
void Sweep(const Region& a, const Region& b, Region& result) {
  const auto& ab = a.Bands();
  const auto& bb = b.Bands();
  const int* ax = a.Xs().data();
  const int* bx = b.Xs().data();
  RegionWriter w(result);
  size_t ia = 0, ib = 0;
  int y = INT_MIN;
  while (ia < ab.size() || ib < bb.size()) {
    // Where the next change happens in each operand, seen from y.
    bool inA = ia < ab.size() && ab[ia].top <= y;
    bool inB = ib < bb.size() && bb[ib].top <= y;
    if (!inA && !inB) {
      int next = INT_MAX;
      if (ia < ab.size()) next = ab[ia].top;
      if (ib < bb.size()) next = std::min(next, bb[ib].top);
      y = next;
      continue;
    }
    int end = INT_MAX;
    if (ia < ab.size()) end = std::min(end, inA ? ab[ia].bottom : ab[ia].top);
    if (ib < bb.size()) end = std::min(end, inB ? bb[ib].bottom : bb[ib].top);
    uint32_t mark = w.Mark();
    MergeBand<kOp>(inA ? ax + ab[ia].first : nullptr, inA ? ab[ia].count : 0,
                   inB ? bx + bb[ib].first : nullptr, inB ? bb[ib].count : 0, w.Xs());
    w.Close(y, end, mark);
    y = end;
    if (ia < ab.size() && ab[ia].bottom <= y) ++ia;
    if (ib < bb.size() && bb[ib].bottom <= y) ++ib;
  }
}

}  // namespace

Region Region::FromRect(int left, int top, int right, int bottom) {
  Region r;
  if (right <= left || bottom <= top) return r;
  r.xs_ = {left, right};
  r.bands_.push_back({top, bottom, 0, 2});
  return r;
}

Region Region::FromRects(std::span<const Rect> rects) {
  Region r;
  std::vector<Rect> sorted;
  sorted.reserve(rects.size());
  std::vector<int> ys;
  ys.reserve(rects.size() * 2);
  for (const Rect& rc : rects) {
    if (rc.IsEmpty()) continue;
    sorted.push_back(rc);
    ys.push_back(rc.top);
    ys.push_back(rc.bottom);
  }
  if (sorted.empty()) return r;
  // By top to enter the sweep, and by left among those entering together.
  std::sort(sorted.begin(), sorted.end(),
            [](const Rect& a, const Rect& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  // The active rectangles stay ordered by left, so each band is one merge
  // pass; thousands of strips per frame make a sort per band too slow.
  auto byLeft = [](const Rect* a, const Rect* b) { return a->left < b->left; };
  RegionWriter w(r);
  std::vector<const Rect*> active;
  size_t next = 0;
  for (size_t k = 0; k + 1 < ys.size(); ++k) {
    int y0 = ys[k], y1 = ys[k + 1];
    std::erase_if(active, [y0](const Rect* rc) { return rc->bottom <= y0; });
    size_t old = active.size();
    while (next < sorted.size() && sorted[next].top <= y0) active.push_back(&sorted[next++]);
    std::inplace_merge(active.begin(), active.begin() + old, active.end(), byLeft);
    if (active.empty()) continue;
    uint32_t mark = w.Mark();
    std::vector<int>& xs = w.Xs();
    for (const Rect* rc : active) {
      if (xs.size() > mark && rc->left <= xs.back()) {
        xs.back() = std::max(xs.back(), rc->right);
      } else {
        xs.push_back(rc->left);
        xs.push_back(rc->right);
      }
    }
    w.Close(y0, y1, mark);
  }
  r.DebugCheck();
  return r;
}

Region Region::FromRoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH) {
  Region r;
  if (right <= left || bottom <= top) return r;
  double a = std::clamp(ellipseW, 0, right - left) / 2.0;
  double b = std::clamp(ellipseH, 0, bottom - top) / 2.0;
  if (a <= 0 || b <= 0) return FromRect(left, top, right, bottom);
  RegionWriter w(r);
  for (int y = top; y < bottom; ++y) {
    double cy = y + 0.5;
    double dy = 0;
    if (cy < top + b) dy = top + b - cy;
    else if (cy > bottom - b) dy = cy - (bottom - b);
    double t = dy / b;
    double dx = a * std::sqrt(std::max(0.0, 1.0 - t * t));
    int x0 = PixelFrom(left + a - dx);
    int x1 = PixelFrom(right - a + dx);
    uint32_t mark = w.Mark();
    if (x0 < x1) {
      w.Xs().push_back(x0);
      w.Xs().push_back(x1);
    }
    w.Close(y, y + 1, mark);
  }
  r.DebugCheck();
  return r;
}

Region Region::FromPolygon(std::span<const Point> points) {
  const std::span<const Point> one[1] = {points};
  return FromPolygons(one);
}

Region Region::FromPolygons(std::span<const std::span<const Point>> polygons) {
  Region r;
  int minY = INT_MAX, maxY = INT_MIN;
  struct Extent {
    int top, bottom;
  };
  std::vector<Extent> extents;
  extents.reserve(polygons.size());
  for (auto poly : polygons) {
    Extent e{INT_MAX, INT_MIN};
    for (const Point& p : poly) {
      e.top = std::min(e.top, p.y);
      e.bottom = std::max(e.bottom, p.y);
    }
    if (poly.size() < 3) e = {0, 0};
    extents.push_back(e);
    if (e.top < e.bottom) {
      minY = std::min(minY, e.top);
      maxY = std::max(maxY, e.bottom);
    }
  }
  struct Crossing {
    double x;
    int dir;
  };
  std::vector<Crossing> crossings;
  std::vector<std::pair<int, int>> spans;
  RegionWriter w(r);
  for (int y = minY; y < maxY; ++y) {
    const double cy = y + 0.5;
    spans.clear();
    // Each polygon is filled on its own with the winding rule; the row is
    // the union of their spans, whatever way round each one is traced.
    for (size_t k = 0; k < polygons.size(); ++k) {
      if (y < extents[k].top || y >= extents[k].bottom) continue;
      const auto& poly = polygons[k];
      const size_t n = poly.size();
      crossings.clear();
      for (size_t i = 0; i < n; ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % n];
        // Centres are never on an integer row, so each edge is crossed once or not.
        if ((cy > p.y) == (cy > q.y)) continue;
        double x = p.x + (cy - p.y) * (q.x - p.x) / static_cast<double>(q.y - p.y);
        crossings.push_back({x, q.y > p.y ? 1 : -1});
      }
      std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
      int winding = 0;
      double start = 0;
      for (const Crossing& c : crossings) {
        int before = winding;
        winding += c.dir;
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) spans.emplace_back(PixelFrom(start), PixelFrom(c.x));
      }
    }
    uint32_t mark = w.Mark();
    MergeSpans(spans, w.Xs());
    w.Close(y, y + 1, mark);
  }
  r.DebugCheck();
  return r;
}

Region Region::Combine(const Region& a, const Region& b, RegionOp op) {
  Region r;
  switch (op) {
    case RegionOp::kUnion: Sweep<RegionOp::kUnion>(a, b, r); break;
    case RegionOp::kIntersect: Sweep<RegionOp::kIntersect>(a, b, r); break;
    case RegionOp::kSubtract: Sweep<RegionOp::kSubtract>(a, b, r); break;
    case RegionOp::kXor: Sweep<RegionOp::kXor>(a, b, r); break;
  }
  r.DebugCheck();
  return r;
}

bool Region::Contains(int x, int y) const {
  auto it = std::upper_bound(bands_.begin(), bands_.end(), y, [](int v, const Band& b) { return v < b.bottom; });
  if (it == bands_.end() || it->top > y) return false;
  const int* first = xs_.data() + it->first;
  const int* last = first + it->count;
  // Odd count of boundaries at or left of x: inside a span.
  return (std::upper_bound(first, last, x) - first) % 2 == 1;
}

Rect Region::Bounds() const {
  if (bands_.empty()) return {};
  Rect r{INT_MAX, bands_.front().top, INT_MIN, bands_.back().bottom};
  for (const Band& b : bands_) {
    r.left = std::min(r.left, xs_[b.first]);
    r.right = std::max(r.right, xs_[b.first + b.count - 1]);
  }
  return r;
}

int64_t Region::Area() const {
  int64_t area = 0;
  ForEachRect([&](int y0, int y1, int x0, int x1) { area += int64_t(y1 - y0) * (x1 - x0); });
  return area;
}

bool Region::SameXs(const Region& o) const { return xs_ == o.xs_; }

std::string Region::CheckInvariants() const {
  uint32_t expectFirst = 0;
  for (size_t i = 0; i < bands_.size(); ++i) {
    const Band& b = bands_[i];
    std::string at = "band " + std::to_string(i) + ": ";
    if (b.top >= b.bottom) return at + "empty height";
    if (b.count == 0 || b.count % 2 != 0) return at + "odd or zero span boundaries";
    if (b.first != expectFirst) return at + "spans not packed";
    if (b.first + b.count > xs_.size()) return at + "spans out of range";
    expectFirst += b.count;
    for (uint32_t k = 1; k < b.count; ++k)
      if (xs_[b.first + k - 1] >= xs_[b.first + k]) return at + "spans not sorted, empty or touching";
    if (i > 0) {
      const Band& p = bands_[i - 1];
      if (p.bottom > b.top) return at + "overlaps the band above";
      if (p.bottom == b.top && p.count == b.count &&
          std::equal(xs_.begin() + p.first, xs_.begin() + p.first + p.count, xs_.begin() + b.first))
        return at + "equal to the touching band above";
    }
  }
  if (expectFirst != xs_.size()) return "unused span boundaries";
  return {};
}

namespace {

// Region spans are often a few pixels wide: fixed-size copies that overlap
// at the end beat a library call per span.
inline void CopyBytes(uint8_t* d, const uint8_t* s, size_t n) {
  if (n >= 64) {
    std::memmove(d, s, n);
  } else if (n >= 16) {
    for (size_t i = 0; i + 16 < n; i += 16) std::memcpy(d + i, s + i, 16);
    std::memcpy(d + n - 16, s + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(d, s, 8);
    std::memcpy(d + n - 8, s + n - 8, 8);
  } else {
    // n is 3 or 6: whole pixels.
    std::memcpy(d, s, 3);
    if (n == 6) std::memcpy(d + 3, s + 3, 3);
  }
}

}  // namespace

void DrawThroughRegion(Bitmap24& dst, const Bitmap24& src, Point at, const Region& clip) {
  // Where src lands, limited to dst: spans are clipped to this once each.
  Rect area = Rect{at.x, at.y, at.x + src.Width(), at.y + src.Height()}.Intersected(dst.Bounds());
  if (area.IsEmpty()) return;
  const auto& bands = clip.Bands();
  const int* xs = clip.Xs().data();
  auto band = std::upper_bound(bands.begin(), bands.end(), area.top,
                               [](int v, const Region::Band& b) { return v < b.bottom; });
  for (; band != bands.end() && band->top < area.bottom; ++band) {
    // Skip the spans left of the picture, once per band.
    const int* first = xs + band->first;
    const int* last = first + band->count;
    const int* from = first + ((std::upper_bound(first, last, area.left) - first) & ~std::ptrdiff_t(1));
    int y0 = std::max(band->top, area.top), y1 = std::min(band->bottom, area.bottom);
    for (int y = y0; y < y1; ++y) {
      uint8_t* out = dst.Scanline(y);
      const uint8_t* in = src.Scanline(y - at.y);
      for (const int* x = from; x < last && *x < area.right; x += 2) {
        int x0 = std::max(x[0], area.left), x1 = std::min(x[1], area.right);
        if (x0 < x1) CopyBytes(out + 3 * x0, in + 3 * (x0 - at.x), static_cast<size_t>(x1 - x0) * 3);
      }
    }
  }
}

void Region::DebugCheck() const {
#ifndef NDEBUG
  assert(CheckInvariants().empty());
#endif
}

}  // namespace glimmo
