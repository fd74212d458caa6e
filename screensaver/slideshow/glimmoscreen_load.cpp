// LoadPicture of the control: decoding, then the plain preparation steps,
// with the caption measured and drawn through Qt fonts.

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "screensaver/host/saver_random.h"
#include "screensaver/slideshow/glimmoscreen.h"
#include "screensaver/slideshow/picture_decoder.h"
#include "screensaver/slideshow/picture_layout.h"

namespace glimmo {

namespace {

// The lambdas capture the font and colour by value, so the painter stays usable after the caller's
// objects are gone. The measured size is the advance width and the full line height.
CaptionPainter QtCaptionPainter(const QFont& font, uint32_t colour) {
  CaptionPainter p;
  p.measure = [font](const std::string& text) {
    const QFontMetrics m(font);
    return Size{m.horizontalAdvance(QString::fromStdString(text)), m.height()};
  };
  p.draw = [font, colour](Bitmap24& target, Point at, const std::string& text) {
    // A QImage built over an existing buffer uses that memory, so text painted into view lands in
    // target's own rows. The stride is passed so padded rows line up.
    QImage view(target.Scanline(0), target.Width(), target.Height(), static_cast<qsizetype>(target.Stride()),
                QImage::Format_RGB888);
    QPainter painter(&view);
    painter.setFont(font);
    const Rgb c = ColourToRgb(colour);
    painter.setPen(QColor(c.r, c.g, c.b));
    const QFontMetrics m(font);
    // drawText takes a baseline, so the ascent is added to make at the top-left corner.
    painter.drawText(at.x, at.y + m.ascent(), QString::fromStdString(text));
  };
  return p;
}

}  // namespace

void TCustomGlimmoscreen::LoadPicture(const std::string& file) {
  QFile in(QString::fromStdString(file));
  if (!in.open(QIODevice::ReadOnly)) return;
  LoadPictureData(in.readAll().toStdString(), file);
}

void TCustomGlimmoscreen::LoadPictureData(const std::string& bytes, const std::string& fileName) {
  try {
    const Size screen{width(), height()};
    PictureDecoder decoder;
    decoder.colour = color_;
    decoder.screen = screen;
    decoder.imageSize = FImageSize;
    auto decoded = decoder.DecodeData(QByteArray::fromStdString(bytes), QString::fromStdString(fileName));
    // A failed decode or a control with no area returns before anything changes, so the current
    // picture stays.
    if (!decoded || decoded->IsEmpty() || screen.width <= 0 || screen.height <= 0) return;

    PrepareOptions o;
    o.screen = screen;
    o.colour = color_;
    o.imageSize = FImageSize;
    o.randomPosition = FRandomPosition;
    o.backgroundKind = FBackgroundKind;
    o.backgroundPicture = &FBackgroundPicture;
    o.previewLayout = FPreviewLayout;
    o.caption = FCaption;
    o.captionPosition = FCaptionPosition;
    o.captionXY = {FCaptionX, FCaptionY};
    o.painter = QtCaptionPainter(FCaptionFont, FCaptionColor);
    // The area of the sized picture, for the caption.
    const Size sized = SizedPictureSize(decoded->GetSize(), screen, FImageSize);
    FPictureArea = Rect::FromSize(sized);
    // PreparePicture updates a local copy, and it is stored back only after success, so a throw
    // leaves FPreviousPicture as it was.
    Bitmap24 previous = FPreviousPicture;
    Bitmap24 prepared = PreparePicture(std::move(*decoded), o, previous, SaverRandom());
    FPreviousPicture = std::move(previous);
    SetPicture(prepared);
  } catch (...) {
    // An unreadable or oversized picture leaves the control as it was.
  }
}

}  // namespace glimmo
