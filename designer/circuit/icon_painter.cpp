/*
 * Builds shapes as inside-tests in icon units and paints them onto a square image with
 * antialiasing. Each factory returns an IconShape closure that owns its data. IconPainter::Fill
 * samples that test on a 4x4 grid in each pixel and blends the covered fraction over the pixel
 * already there.
 */
#include "designer/circuit/icon_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace corvane {
namespace {

constexpr int kSamples = 4;  // per pixel and axis

double SegmentDistance(IconPoint p, IconPoint a, IconPoint b) {
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  const double len2 = dx * dx + dy * dy;
  // t is the projection of p onto ab as a fraction of its length, clamped to the segment; a
  // zero-length segment measures from a.
  double t = len2 > 0 ? ((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

}  // namespace

IconShape PolygonShape(std::vector<IconPoint> corners) {
  return [c = std::move(corners)](double x, double y) {
    bool inside = false;
    // Even-odd ray casting: each edge crossed by a ray from (x, y) towards +x flips the result. j
    // starts at the last corner, so the closing edge is included.
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      if ((c[i].Y > y) != (c[j].Y > y) &&
          x < (c[j].X - c[i].X) * (y - c[i].Y) / (c[j].Y - c[i].Y) + c[i].X) {
        inside = !inside;
      }
    }
    return inside;
  };
}

IconShape CircleShape(double cx, double cy, double r) {
  return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

IconShape RoundRectShape(double left, double top, double right, double bottom, double r) {
  return [=](double x, double y) {
    if (x < left || x > right || y < top || y > bottom) return false;
    // This is the nearest point of the rectangle shrunk by r. Along the straight parts the
    // distance is zero, and near a corner the test becomes the corner circle.
    const double cx = std::clamp(x, left + r, right - r);
    const double cy = std::clamp(y, top + r, bottom - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  };
}

IconShape StrokeShape(std::vector<IconPoint> points, double width, bool closed) {
  if (closed && !points.empty()) points.push_back(points.front());
  return [p = std::move(points), half = width / 2](double x, double y) {
    for (size_t i = 0; i + 1 < p.size(); ++i) {
      if (SegmentDistance({x, y}, p[i], p[i + 1]) <= half) return true;
    }
    // A single point draws a dot of radius half the width.
    return p.size() == 1 && SegmentDistance({x, y}, p[0], p[0]) <= half;
  };
}

IconPainter::IconPainter(int size, double units)
    : units_(units), image_(size, size, kClWhite, 0) {}

void IconPainter::Fill(const IconShape& shape, TColor color, double opacity) {
  // This is the size of one subsample in units: units 32 on a 16-pixel image gives 2 units per
  // pixel and 0.5 per sample.
  const double step = units_ / image_.Width() / kSamples;
  for (int py = 0; py < image_.Height(); ++py) {
    for (int px = 0; px < image_.Width(); ++px) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double x = ((px * kSamples + sx) + 0.5) * step;
          const double y = ((py * kSamples + sy) + 0.5) * step;
          if (shape(x, y)) ++hits;
        }
      }
      if (hits == 0) continue;
      // Source over destination, straight (not premultiplied) alpha.
      const double sa = opacity * hits / (kSamples * kSamples);
      const double da = image_.AlphaAt(px, py) / 255.0;
      // Over a transparent pixel (da 0), oa equals sa and mix returns the shape colour unchanged.
      const double oa = sa + da * (1 - sa);
      const TColor d = image_.ColorAt(px, py);
      auto mix = [&](int s, int dc) {
        return static_cast<int>(std::lround((s * sa + dc * da * (1 - sa)) / oa));
      };
      image_.SetPixel(px, py,
                      Rgb(mix(RedOf(color), RedOf(d)), mix(GreenOf(color), GreenOf(d)),
                          mix(BlueOf(color), BlueOf(d))),
                      static_cast<uint8_t>(std::lround(oa * 255)));
    }
  }
}

}  // namespace corvane
