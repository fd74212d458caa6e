/*
 * Records each drawing call as a CanvasCall instead of drawing it, copying the pen and fill in
 * force at that moment. Text calls also copy the font and store a cell rectangle worked out from
 * fixed metrics, so tests can check layout without a real font. CallsOf selects calls of one kind,
 * and Describe prints any call as one line for test messages.
 */
#include "designer/platform/recording_canvas.h"

#include <cstdio>
#include <ostream>

#include "common/cp1252.h"

namespace corvane {

// Appends the entry first, then each override fills its arguments in through the returned
// reference; the reference must not be held across another Record, because emplace_back may
// reallocate calls_.
CanvasCall& RecordingCanvas::Record(CanvasOp op) {
  CanvasCall& call = calls_.emplace_back();
  call.Op = op;
  call.Pen = Pen();
  call.Brush = Brush();
  return call;
}

void RecordingCanvas::Line(TPoint a, TPoint b) { Record(CanvasOp::kLine).Points = {a, b}; }

void RecordingCanvas::Polyline(const std::vector<TPoint>& points) {
  Record(CanvasOp::kPolyline).Points = points;
}

void RecordingCanvas::Polygon(const std::vector<TPoint>& points) {
  Record(CanvasOp::kPolygon).Points = points;
}

void RecordingCanvas::Rectangle(const TRect& r) { Record(CanvasOp::kRectangle).Rect = r; }

void RecordingCanvas::FillRect(const TRect& r) { Record(CanvasOp::kFillRect).Rect = r; }

void RecordingCanvas::Ellipse(const TRect& r) { Record(CanvasOp::kEllipse).Rect = r; }

void RecordingCanvas::TextOut(TPoint p, const std::string& text) {
  CanvasCall& call = Record(CanvasOp::kText);
  call.Points = {p};
  call.Text = text;
  call.Font = Font();
  // The cell comes from this canvas's own TextWidth and TextHeight, so a 5-character text at p =
  // (10, 20) with Height 0 and Size 8 gets the rectangle (10, 20, 40, 31).
  call.Rect = {p.X, p.Y, p.X + TextWidth(text), p.Y + TextHeight(text)};
}

int RecordingCanvas::TextWidth(const std::string& text) {
  return kCharWidth * static_cast<int>(common::Utf8Length(text));
}

int RecordingCanvas::TextHeight(const std::string&) {
  const TFont& f = Font();
  // Points to pixels at 96 dpi, rounded to nearest by adding half of 72: Size 8 gives (768 + 36) /
  // 72 = 11.
  return f.Height > 0 ? f.Height : (f.Size * 96 + 36) / 72;
}

void RecordingCanvas::StretchDraw(const TRect& dest, const RgbImage& image,
                                  std::optional<TColor> transparent) {
  CanvasCall& call = Record(CanvasOp::kImage);
  call.Rect = dest;
  call.ImageWidth = image.Width();
  call.ImageHeight = image.Height();
  // Only the picture's size and transparent colour are kept, not its pixels.
  call.Transparent = transparent;
}

// Returns copies, in recording order.
std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasOp op) const {
  std::vector<CanvasCall> out;
  for (const CanvasCall& c : calls_) {
    if (c.Op == op) out.push_back(c);
  }
  return out;
}

namespace {

const char* OpName(CanvasOp op) {
  switch (op) {
    case CanvasOp::kLine: return "line";
    case CanvasOp::kPolyline: return "polyline";
    case CanvasOp::kPolygon: return "polygon";
    case CanvasOp::kRectangle: return "rectangle";
    case CanvasOp::kFillRect: return "fillrect";
    case CanvasOp::kEllipse: return "ellipse";
    case CanvasOp::kText: return "text";
    case CanvasOp::kImage: return "image";
  }
  // Reached only for a value outside the listed enumerators.
  return "?";
}

// Colours shown as RRGGBB, the way people read them.
std::string Hex(TColor c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return buf;
}

}  // namespace

std::string Describe(const CanvasCall& call) {
  // Indexed by the TPenStyle and TPenMode values, so their order must follow the enums.
  static const char* const kStyles[] = {"solid", "dash", "clear"};
  static const char* const kModes[] = {"copy", "not", "notxor"};
  std::string s = OpName(call.Op);
  for (const TPoint& p : call.Points) {
    s += " (" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
  }
  // Calls that carry a rectangle print it as "[l,t,r,b)", the bracket marking the half-open right
  // and bottom.
  if (call.Op != CanvasOp::kLine && call.Op != CanvasOp::kPolyline &&
      call.Op != CanvasOp::kPolygon) {
    s += " [" + std::to_string(call.Rect.Left) + "," + std::to_string(call.Rect.Top) + "," +
         std::to_string(call.Rect.Right) + "," + std::to_string(call.Rect.Bottom) + ")";
  }
  if (call.Op == CanvasOp::kText) s += " \"" + call.Text + "\" font " + call.Font.Name;
  if (call.Op == CanvasOp::kImage) {
    s += " " + std::to_string(call.ImageWidth) + "x" + std::to_string(call.ImageHeight);
    if (call.Transparent) s += " transparent " + Hex(*call.Transparent);
  }
  s += " pen " + Hex(call.Pen.Color) + " w" + std::to_string(call.Pen.Width) + " " +
       kStyles[call.Pen.Style] + " " + kModes[call.Pen.Mode];
  s += call.Brush.Clear ? " fill none" : " fill " + Hex(call.Brush.Color);
  return s;
}

std::ostream& operator<<(std::ostream& os, const CanvasCall& call) { return os << Describe(call); }

}  // namespace corvane
