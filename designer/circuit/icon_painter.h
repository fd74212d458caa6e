#pragma once
// Paints small pictures from shapes with soft (anti-aliased) edges into an
// RgbImage with alpha, so the icons and markers are drawn in code at any
// size and look the same on the screen, the printer and in exports.

#include <functional>
#include <vector>

#include "designer/platform/rgb_image.h"

namespace corvane {

// Inside test in design units (the picture spans 0..units on both axes).
using IconShape = std::function<bool(double x, double y)>;

struct IconPoint {
  double X = 0;
  double Y = 0;
};

IconShape PolygonShape(std::vector<IconPoint> corners);  // even-odd rule
IconShape CircleShape(double cx, double cy, double r);
IconShape RoundRectShape(double left, double top, double right, double bottom, double r);
// The band of `width` around a line through the points, with round ends.
IconShape StrokeShape(std::vector<IconPoint> points, double width, bool closed = false);

class IconPainter {
 public:
  // A transparent square picture of `size` pixels spanning `units`.
  IconPainter(int size, double units);

  // Lays `color` over the picture where the shape covers it.
  void Fill(const IconShape& shape, TColor color, double opacity = 1.0);

  const RgbImage& Image() const { return image_; }

 private:
  double units_;
  RgbImage image_;
};

}  // namespace corvane
