/*
 * Draws the program's canvas calls with a QPainter. When the painter writes one to one into a
 * 32-bit QImage, it takes a faster path straight into the pixels. The constructor fixes the render
 * hints and decides once whether that PixelRaster path exists. Each shape call then asks DirectPen
 * whether the current pen suits that path. Otherwise it turns the canvas Pen, Brush and Font into
 * QPainter state through ApplyPen or ApplyFont before drawing. Helpers convert colours and images
 * between TColor and RgbImage and Qt's types.
 */
#include "designer/ui/qt_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QString>

namespace corvane {

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

TColor FromQColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

QImage ToQImage(const RgbImage& image) {
  // Rows are copied word for word, so RgbImage pixels are taken as ARGB32 values, alpha included.
  QImage out(image.Width(), image.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < image.Height(); ++y) {
    std::copy_n(image.Row(y), image.Width(), reinterpret_cast<uint32_t*>(out.scanLine(y)));
  }
  return out;
}

RgbImage FromQImage(const QImage& image) {
  // Converting first lets any Qt format in; the word-for-word copy below then needs ARGB32.
  QImage src = image.convertToFormat(QImage::Format_ARGB32);
  RgbImage out(src.width(), src.height());
  for (int y = 0; y < src.height(); ++y) {
    const auto* line = reinterpret_cast<const uint32_t*>(src.constScanLine(y));
    std::copy_n(line, src.width(), out.Row(y));
  }
  return out;
}

namespace {

QPolygon ToQPolygon(const std::vector<TPoint>& points) {
  QPolygon poly(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) poly.setPoint(static_cast<int>(i), points[i].X, points[i].Y);
  return poly;
}

QPainter::CompositionMode ModeOf(TPenMode mode) {
  switch (mode) {
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    // Copy mode, and any mode not listed, draws normally over the destination.
    case pmCopy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

// Aliased outlines in Qt cover one pixel more than the size on the right
// and bottom; shrinking keeps an outlined shape inside the half-open rectangle.
QRect ShapeRect(const TRect& r, bool outlined) {
  // For example, an outlined 10 by 10 rectangle at 0,0 becomes a 9 by 9 QRect whose outline covers
  // pixels 0 to 9.
  int grow = outlined ? -1 : 0;
  return QRect(r.Left, r.Top, r.Width() + grow, r.Height() + grow);
}

// The direct path needs the painter's pixels to be the image's pixels one
// to one; printers, SVG, clips and scaled devices keep QPainter.
std::optional<PixelRaster> DirectTarget(QPainter& painter) {
  QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  auto* image = static_cast<QImage*>(device);
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
      format != QImage::Format_ARGB32_Premultiplied) {
    return std::nullopt;
  }
  // Any clip, transform, device pixel ratio other than 1, opacity or antialiasing would make the
  // painter's result differ from writing the pixels directly.
  if (painter.hasClipping() || !painter.worldTransform().isIdentity() ||
      !painter.deviceTransform().isIdentity() || image->devicePixelRatio() != 1.0 ||
      painter.opacity() != 1.0 || painter.testRenderHint(QPainter::Antialiasing)) {
    return std::nullopt;
  }
  // begin() has already detached the image, so this pointer stays valid
  // while the painter is active.
  auto* bits = reinterpret_cast<uint32_t*>(image->bits());
  // The stride is given in 32-bit words, so bytesPerLine is divided by 4.
  return PixelRaster({bits, static_cast<int>(image->bytesPerLine() / 4), image->width(),
                      image->height()});
}

std::optional<TColor> FillOf(const TBrush& brush) {
  if (brush.Clear) return std::nullopt;
  return brush.Color;
}

// The thin outline of rectangles and ellipses; none for a clear pen.
std::optional<TColor> OutlineOf(const TPen& pen) {
  if (pen.Style == psClear) return std::nullopt;
  return pen.Color;
}

}  // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // This check is not repeated, so the painter's target, transform and clip must stay as they are
  // while this canvas lives.
  raster_ = DirectTarget(painter_);
}

// Returns the raster only for copy-mode pens. Thin dashed pens go to QPainter for the dash
// pattern. needsThinPen sends pens wider than 1 there too, because the rectangle and ellipse
// outlines passed to the raster carry only a colour.
PixelRaster* QtCanvas::DirectPen(bool needsThinPen) {
  if (!raster_) return nullptr;
  const TPen& pen = Pen();
  if (pen.Mode != pmCopy) return nullptr;
  if (pen.Style == psDash && pen.Width <= 1) return nullptr;
  if (needsThinPen && pen.Style != psClear && pen.Width > 1) return nullptr;
  return &*raster_;
}

bool QtCanvas::ApplyPen(bool withBrush) {
  const TPen& pen = Pen();
  // Printers and SVG cannot invert; drawing in copy mode instead would
  // leave a line where none belongs.
  if (pen.Mode != pmCopy && painter_.paintEngine()->type() != QPaintEngine::Raster) {
    return false;
  }
  painter_.setCompositionMode(ModeOf(pen.Mode));
  if (pen.Style == psClear) {
    painter_.setPen(Qt::NoPen);
  } else {
    // Widths of 0 or below are drawn as 1.
    int width = pen.Width > 1 ? pen.Width : 1;
    QPen qpen(ToQColor(pen.Color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Dashes exist only for thin pens, as on the original platform.
    if (pen.Style == psDash && width == 1) qpen.setDashPattern({18, 6});
    painter_.setPen(qpen);
  }
  const TBrush& brush = Brush();
  // Line and Polyline pass false, so a brush left over from an earlier call never fills them.
  if (withBrush && !brush.Clear) {
    painter_.setBrush(ToQColor(brush.Color));
  } else {
    painter_.setBrush(Qt::NoBrush);
  }
  return true;
}

void QtCanvas::ApplyFont() {
  const TFont& f = Font();
  QFont font(QString::fromStdString(f.Name));
  // A positive Height is a pixel size; otherwise Size is in points, with 8 when it is not set.
  if (f.Height > 0) {
    font.setPixelSize(f.Height);
  } else {
    font.setPointSize(f.Size > 0 ? f.Size : 8);
  }
  font.setBold(f.Bold);
  painter_.setFont(font);
}

void QtCanvas::Line(TPoint a, TPoint b) {
  if (PixelRaster* raster = DirectPen(false)) {
    // A clear pen draws nothing here, but the call still returns and skips QPainter.
    if (Pen().Style != psClear) raster->Line(a, b, {Pen().Color, Pen().Width});
    return;
  }
  if (!ApplyPen(false)) return;
  painter_.drawLine(a.X, a.Y, b.X, b.Y);
}

void QtCanvas::Polyline(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  if (PixelRaster* raster = DirectPen(false)) {
    if (Pen().Style != psClear) raster->Polyline(points, {Pen().Color, Pen().Width});
    return;
  }
  if (!ApplyPen(false)) return;
  painter_.drawPolyline(ToQPolygon(points));
}

void QtCanvas::Polygon(const std::vector<TPoint>& points) {
  if (points.empty()) return;
  if (PixelRaster* raster = DirectPen(false)) {
    std::optional<RasterPen> outline;
    if (Pen().Style != psClear) outline = RasterPen{Pen().Color, Pen().Width};
    // The fill is drawn even when the pen is clear; the outline is drawn only when the pen is not
    // clear.
    raster->Polygon(points, FillOf(Brush()), outline);
    return;
  }
  if (!ApplyPen(true)) return;
  painter_.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

void QtCanvas::Rectangle(const TRect& r) {
  // Empty or inverted rectangles draw nothing on either path.
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (PixelRaster* raster = DirectPen(true)) {
    raster->Rectangle(r, FillOf(Brush()), OutlineOf(Pen()));
    return;
  }
  if (!ApplyPen(true)) return;
  painter_.drawRect(ShapeRect(r, Pen().Style != psClear));
}

void QtCanvas::FillRect(const TRect& r) {
  if (Brush().Clear || r.Width() <= 0 || r.Height() <= 0) return;
  // A fill uses no pen, so only raster_ decides the path, whatever the pen mode.
  if (raster_) {
    raster_->FillRect(r, Brush().Color);
    return;
  }
  // Resets the mode, because ApplyPen may have left a raster operation set.
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(Brush().Color));
}

void QtCanvas::Ellipse(const TRect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  if (PixelRaster* raster = DirectPen(true)) {
    raster->Ellipse(r, FillOf(Brush()), OutlineOf(Pen()));
    return;
  }
  if (!ApplyPen(true)) return;
  painter_.drawEllipse(ShapeRect(r, Pen().Style != psClear));
}

void QtCanvas::TextOut(TPoint p, const std::string& text) {
  // Text always goes through QPainter, even when raster_ exists.
  ApplyFont();
  QString s = QString::fromStdString(text);
  QFontMetrics metrics = painter_.fontMetrics();
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!Brush().Clear) {
    // p is the top-left of the text; the brush fills the text's advance times the font height
    // behind it.
    painter_.fillRect(QRect(p.X, p.Y, metrics.horizontalAdvance(s), metrics.height()),
                      ToQColor(Brush().Color));
  }
  painter_.setPen(ToQColor(Font().Color));
  painter_.drawText(p.X, p.Y + metrics.ascent(), s);
}

int QtCanvas::TextWidth(const std::string& text) {
  ApplyFont();
  return painter_.fontMetrics().horizontalAdvance(QString::fromStdString(text));
}

int QtCanvas::TextHeight(const std::string&) {
  ApplyFont();
  return painter_.fontMetrics().height();
}

void QtCanvas::StretchDraw(const TRect& dest, const RgbImage& image,
                           std::optional<TColor> transparent) {
  if (image.Empty() || dest.Width() <= 0 || dest.Height() <= 0) return;
  QImage picture = ToQImage(image);
  if (transparent) {
    // Keyed pixels become fully transparent before scaling, so smoothing
    // blends towards the canvas and not towards the key colour.
    QRgb key = ToQColor(*transparent).rgb() & 0xFFFFFF;
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
      }
    }
  }
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The image is scaled to dest with the smooth transform hint set in the constructor.
  painter_.drawImage(QRect(dest.Left, dest.Top, dest.Width(), dest.Height()), picture);
}

}  // namespace corvane
