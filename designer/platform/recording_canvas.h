#pragma once
// A canvas that draws nothing and remembers every drawing call with its
// arguments and the pen, fill and font in force, for tests of the drawing.

#include <iosfwd>
#include <string>
#include <vector>

#include "designer/platform/canvas.h"

namespace corvane {

enum class CanvasOp { kLine, kPolyline, kPolygon, kRectangle, kFillRect, kEllipse, kText, kImage };

struct CanvasCall {
  CanvasOp Op = CanvasOp::kLine;
  std::vector<TPoint> Points;  // line ends, polyline and polygon corners
  TRect Rect;                  // rectangle, fill, ellipse, picture target
  std::string Text;
  TPen Pen;
  TBrush Brush;
  TFont Font;  // text only; default otherwise
  int ImageWidth = 0;
  int ImageHeight = 0;
  std::optional<TColor> Transparent;
};

class RecordingCanvas : public Canvas {
 public:
  // Fixed text metrics, so that layouts that centre text are testable:
  // every character is kCharWidth wide, the cell is the font's pixel height
  // (Size points taken at 96 dpi when Height is 0).
  static constexpr int kCharWidth = 6;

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

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  std::vector<CanvasCall> CallsOf(CanvasOp op) const;
  void Clear() { calls_.clear(); }

 private:
  CanvasCall& Record(CanvasOp op);

  std::vector<CanvasCall> calls_;
};

// One line per call, e.g. "line (1,2) (3,4) pen 0000FF w2 solid copy
// fill FFFFFF", so failing tests say what was drawn.
std::string Describe(const CanvasCall& call);
std::ostream& operator<<(std::ostream& os, const CanvasCall& call);

}  // namespace corvane
