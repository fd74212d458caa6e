#pragma once
// A small aliased rasteriser for 32-bit pixel buffers: the screen bitmap's
// fast path. QPainter's stroker spends most of a redraw on wide round pens
// and tiny polygons; these shapes are simple enough to scan directly.
//
// Pixel (x, y) covers [x, x+1) x [y, y+1); its centre is (x+0.5, y+0.5).
// Everything is clipped to the buffer, and the work done depends on the
// visible part only, so shapes far outside cost next to nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "designer/platform/canvas.h"

namespace corvane {

// A caller-owned buffer of 0xAARRGGBB pixels (the layout of Qt's RGB32 and
// ARGB32 images).
struct PixelTarget {
  uint32_t* bits = nullptr;
  int stride = 0;  // pixels per row
  int width = 0;
  int height = 0;
};

// The pixel value written for a colour: opaque, red in bits 16..23.
constexpr uint32_t PixelOf(TColor c) {
  return 0xFF000000u | static_cast<uint32_t>(RedOf(c)) << 16 |
         static_cast<uint32_t>(GreenOf(c)) << 8 | static_cast<uint32_t>(BlueOf(c));
}

// A solid pen: widths below 2 draw thin lines.
struct RasterPen {
  TColor color = kClBlack;
  int width = 1;
};

class PixelRaster {
 public:
  explicit PixelRaster(const PixelTarget& target) : t_(target) {}

  // Half-open rectangle.
  void FillRect(const TRect& r, TColor color);
  // Thin: the Bresenham line with both ends. Wide: the round-capped band of
  // pixels whose centres lie closer than width/2 to the segment, which runs
  // through pixel centres for odd widths and through pixel corners (the
  // point itself) for even ones, so a straight line covers exactly width rows.
  void Line(TPoint a, TPoint b, const RasterPen& pen);
  // Thin polylines set every pixel once (no doubled joints); wide ones are
  // one capsule per segment, which rounds the joins.
  void Polyline(const std::vector<TPoint>& points, const RasterPen& pen);
  // Even-odd fill of the pixels whose centres lie inside (vertices at pixel
  // centres, top-left rule on edges), then the closed outline on top.
  void Polygon(const std::vector<TPoint>& points, std::optional<TColor> fill,
               std::optional<RasterPen> outline);
  // Inscribed in the half-open r: the pixels whose centres lie strictly
  // inside; a thin outline takes the region's boundary ring.
  void Ellipse(const TRect& r, std::optional<TColor> fill, std::optional<TColor> outline);
  // Thin outline on the border pixels of r, fill inside.
  void Rectangle(const TRect& r, std::optional<TColor> fill, std::optional<TColor> outline);

 private:
  // A polygon edge walked down the scanlines without dividing: x is the
  // first pixel at or right of the crossing, x - exact = rest / dy.
  struct Edge {
    int64_t y0, y1;      // rows y0 <= j < y1
    int64_t x, rest;     // at the current row
    int64_t step, part;  // dx / dy = step + part / dy, 0 <= part < dy
    int64_t dy;
  };

  void Span(int y, int64_t x0, int64_t x1, uint32_t pixel);  // x0..x1 inclusive, clipped
  void Plot(int64_t x, int64_t y, uint32_t pixel);
  void ThinSegment(TPoint a, TPoint b, bool withA, bool withB, uint32_t pixel);
  void Capsule(TPoint a, TPoint b, int width, uint32_t pixel);
  void Outline(const std::vector<TPoint>& points, bool closed, const RasterPen& pen);
  void FillPolygon(const std::vector<TPoint>& points, uint32_t pixel);

  PixelTarget t_;
  // Reused between polygons: the redraw fills about a thousand of them.
  std::vector<Edge> edges_;
  std::vector<int64_t> crossings_;
};

}  // namespace corvane
