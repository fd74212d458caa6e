#pragma once
// The canvas over a QPainter: the screen bitmap (QImage), the printer and
// SVG export all draw through this one adapter.

#include <QColor>
#include <QImage>

#include "designer/platform/canvas.h"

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
  explicit QtCanvas(QPainter& painter);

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

  QPainter& painter_;
};

}  // namespace corvane
