#pragma once
// A set of pixels kept as bands: horizontal slices [top, bottom) sorted from
// top to bottom, each holding sorted, disjoint, non-touching spans [x0, x1).
// The form is canonical (empty bands dropped, equal touching bands merged),
// so two regions hold the same pixels exactly when their bands are equal.
//
// Shapes and the pixel-centre rule: pixel (x, y) belongs to a shape when its
// centre (x + 0.5, y + 0.5) lies inside it, a centre on a left or top edge
// counting as inside and one on a right or bottom edge as outside. For a
// rectangle (l, t, r, b) that gives exactly the columns [l, r) and rows
// [t, b), and a polygon traced along a rectangle covers the same pixels.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screensaver/platform/rect.h"

namespace glimmo {

enum class RegionOp { kUnion, kIntersect, kSubtract, kXor };

class Region {
 public:
  struct Band {
    int top;
    int bottom;
    uint32_t first;  // index of the band's first x in Xs()
    uint32_t count;  // number of x values: two per span
    bool operator==(const Band&) const = default;
  };

  Region() = default;

  static Region FromRect(int left, int top, int right, int bottom);
  static Region FromRect(const Rect& r) { return FromRect(r.left, r.top, r.right, r.bottom); }
  // The union of many rectangles in one sweep (empty ones are ignored).
  static Region FromRects(std::span<const Rect> rects);
  // Rectangle whose corners are quarter ellipses ellipseW wide and ellipseH
  // high; an ellipse larger than the rectangle is shrunk to its size, so
  // the shape becomes an ellipse or a capsule, as rounded-rectangle regions do.
  static Region FromRoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
  // Polygon filled with the winding rule; the last point joins the first.
  static Region FromPolygon(std::span<const Point> points);
  // The union of several polygons, each filled on its own; one row sweep.
  static Region FromPolygons(std::span<const std::span<const Point>> polygons);

  static Region Combine(const Region& a, const Region& b, RegionOp op);
  Region United(const Region& o) const { return Combine(*this, o, RegionOp::kUnion); }
  Region Intersected(const Region& o) const { return Combine(*this, o, RegionOp::kIntersect); }
  Region Subtracted(const Region& o) const { return Combine(*this, o, RegionOp::kSubtract); }
  Region Xored(const Region& o) const { return Combine(*this, o, RegionOp::kXor); }
  Region Clipped(const Rect& r) const { return Intersected(FromRect(r)); }

  bool IsEmpty() const { return bands_.empty(); }
  bool Contains(int x, int y) const;
  Rect Bounds() const;
  int64_t Area() const;

  const std::vector<Band>& Bands() const { return bands_; }
  const std::vector<int>& Xs() const { return xs_; }
  // Calls f(y0, y1, x0, x1) for every span, top to bottom, left to right.
  template <class F>
  void ForEachRect(F&& f) const {
    for (const Band& b : bands_)
      for (uint32_t i = 0; i < b.count; i += 2) f(b.top, b.bottom, xs_[b.first + i], xs_[b.first + i + 1]);
  }

  // Empty string when the bands are canonical, else what is wrong.
  std::string CheckInvariants() const;

  bool operator==(const Region& o) const { return bands_ == o.bands_ && SameXs(o); }

 private:
  friend class RegionWriter;
  bool SameXs(const Region& o) const;
  void DebugCheck() const;

  std::vector<Band> bands_;
  std::vector<int> xs_;
};

class Bitmap24;

// Draws src with its top-left corner at `at` onto dst, only on the pixels of
// `clip` (and of dst): the clipped draw of a region transition frame.
// dst and src are two different bitmaps.
void DrawThroughRegion(Bitmap24& dst, const Bitmap24& src, Point at, const Region& clip);

}  // namespace glimmo
