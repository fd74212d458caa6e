#pragma once
// The drawing surface of the designer. Pieces, circuit, rulers and markers
// draw only through it, so one drawing serves the screen bitmap, the
// printer, SVG export and the recording that tests inspect.
//
// Like the canvas of the original program it keeps a current pen, fill and
// font; every drawing call uses the state set before it. Coordinates are
// whole device pixels, x right and y down.

#include <optional>
#include <string>
#include <vector>

#include "common/rounding.h"
#include "designer/platform/color.h"
#include "designer/platform/point.h"
#include "designer/platform/rgb_image.h"

namespace corvane {

// A length of mm millimetres as pixels at Scale mm per pixel, halves to even:
// the rule for every pen width and offset of the drawing.
inline int MmToPixels(double mm, double scale) { return common::RoundHalfEvenInt(mm / scale); }

// Half-open rectangle: covers pixels Left..Right-1 and Top..Bottom-1.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

enum TPenStyle : uint8_t {
  psSolid,
  psDash,   // 18 pixels on, 6 off, gaps show what is underneath; wider pens draw solid
  psClear,  // no outline and no line at all
};

enum TPenMode : uint8_t {
  pmCopy,    // the pen colour replaces the pixels
  pmNot,     // every pixel under the line is inverted; the pen colour is ignored
  pmNotXor,  // pixel := not (pen xor pixel); a red pen flips green and blue
};
// pmNot and pmNotXor undo themselves when the same line is drawn twice,
// which is how the measuring line and the ruler markers are erased. They
// act on raster images only (a printer or SVG file draws nothing for them).

struct TPen {
  TColor Color = kClBlack;
  int Width = 1;  // pixels; 0 or less draws 1 pixel wide
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
  bool operator==(const TPen&) const = default;
};

// Setting a colour gives a solid fill; Clear gives none (what lies
// underneath stays visible).
struct TBrush {
  TColor Color = kClWhite;
  bool Clear = false;
  bool operator==(const TBrush&) const = default;
};

struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = 0;  // character height in pixels; when 0, Size applies
  int Size = 8;    // points (device resolution decides the pixels)
  TColor Color = kClBlack;
  bool Bold = false;
  bool operator==(const TFont&) const = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // State, kept until changed. The drawing calls read it.
  const TPen& Pen() const { return pen_; }
  const TBrush& Brush() const { return brush_; }
  const TFont& Font() const { return font_; }
  void SetPen(const TPen& pen) { pen_ = pen; }
  void SetPenColor(TColor color) { pen_.Color = color; }
  void SetPenWidth(int pixels) { pen_.Width = pixels; }
  void SetPenStyle(TPenStyle style) { pen_.Style = style; }
  void SetPenMode(TPenMode mode) { pen_.Mode = mode; }
  void SetBrush(const TBrush& brush) { brush_ = brush; }
  void SetFillColor(TColor color) { brush_ = {color, false}; }
  void SetFillNone() { brush_.Clear = true; }
  void SetFont(const TFont& font) { font_ = font; }

  // Straight line from a to b with the pen, both end points included.
  virtual void Line(TPoint a, TPoint b) = 0;
  // Connected lines through the points with the pen (joins drawn once).
  virtual void Polyline(const std::vector<TPoint>& points) = 0;
  // Closed polygon: filled with the fill (even-odd rule), outlined with the pen.
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  // Rectangle filled with the fill and outlined with the pen, inside r.
  virtual void Rectangle(const TRect& r) = 0;
  // Fills r with the fill colour, no outline; nothing with fill none.
  virtual void FillRect(const TRect& r) = 0;
  // Ellipse inscribed in r, filled and outlined; a circle of radius k about
  // (x, y) is Ellipse({x - k, y - k, x + k, y + k}).
  virtual void Ellipse(const TRect& r) = 0;
  // Text (UTF-8) in the font and its colour, top-left corner of the text
  // cell at p; the cell is first filled with the fill colour unless none.
  virtual void TextOut(TPoint p, const std::string& text) = 0;
  // Size in pixels of the text's cell in the current font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;
  // The picture stretched onto dest; its own alpha is honoured and pixels
  // of the transparent colour, when given, let the canvas show through.
  virtual void StretchDraw(const TRect& dest, const RgbImage& image,
                           std::optional<TColor> transparent = std::nullopt) = 0;

 private:
  TPen pen_;
  TBrush brush_;
  TFont font_;
};

}  // namespace corvane
