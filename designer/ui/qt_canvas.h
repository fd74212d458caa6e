#pragma once
// The canvas over a QPainter: the screen bitmap (QImage), the printer and
// SVG export all draw through this one adapter.

#include <QColor>
#include <QImage>

#include "designer/platform/canvas.h"
#include "designer/platform/pixel_raster.h"

class QPainter;

namespace corvane {

QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

// Format_ARGB32 with the picture's alpha; and back from any QImage format.
QImage ToQImage(const RgbImage& image);
RgbImage FromQImage(const QImage& image);

class QtCanvas : public Canvas {
 public:
  // The painter must be active and outlive the canvas. Drawing is aliased,
  // as on the original bitmaps: one pixel wide lines stay one pixel wide
  // and the inverting pen modes undo themselves exactly.
  // On a plain 32-bit QImage (no clip, no transform) solid shapes are
  // scanned straight into the pixels, several times faster than QPainter.
  explicit QtCanvas(QPainter& painter);

  // Whether the pixels are written directly (decided on construction).
  bool DrawsDirectly() const { return raster_.has_value(); }

  void Line(TPoint a, TPoint b) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Rectangle(const TRect& r) override;
  void FillRect(const TRect& r) override;
  void Ellipse(const TRect& r) override;
  void TextOut(TPoint p, const std::string& text) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void StretchDraw(const TRect& dest, const RgbImage& image,
                   std::optional<TColor> transparent) override;

 private:
  // Hands the canvas state to the painter before each call; false when
  // the device cannot draw in the pen's mode.
  bool ApplyPen(bool withBrush);
  void ApplyFont();
  // The direct path for the current pen, if it can draw it.
  PixelRaster* DirectPen(bool needsThinPen);

  QPainter& painter_;
  std::optional<PixelRaster> raster_;
};

}  // namespace corvane
