#include "screensaver/slideshow/picture_decoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstring>

#include "screensaver/slideshow/picture_layout.h"

namespace glimmo {

namespace {

// QImageReader refuses by default anything above a few hundred megabytes of
// decoded image; our own pixel limit is the one that should decide.
constexpr int kAllocationLimitMb = static_cast<int>(PictureDecoder::kMaxPixels * 4 / (1024 * 1024)) + 64;

Bitmap24 ToBitmap(const QImage& rgb) {
  Bitmap24 b = Bitmap24::Create(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) std::memcpy(b.Scanline(y), rgb.constScanLine(y), size_t(rgb.width()) * 3);
  return b;
}

}  // namespace

std::optional<Bitmap24> PictureDecoder::DecodeFile(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return Decode(file, path);
}

std::optional<Bitmap24> PictureDecoder::DecodeData(const QByteArray& bytes, const QString& fileName) const {
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
  return Decode(buffer, fileName);
}

std::optional<Bitmap24> PictureDecoder::Decode(QIODevice& device, const QString& fileName) const {
  const QString ext = QFileInfo(fileName).suffix().toUpper();
  const bool jpeg = ext == "JPG" || ext == "JPEG";
  QImageReader reader;
  reader.setAllocationLimit(kAllocationLimitMb);
  if (jpeg) {
    reader.setFormat("jpeg");
  } else if (ext == "GIF") {
    reader.setFormat("gif");
  }
  reader.setDevice(&device);
  // A camera's EXIF orientation: pictures show upright, as viewers show them.
  reader.setAutoTransform(true);

  const QSize header = reader.size();
  if (header.isValid()) {
    // Refused before decoding: too many pixels, or a side no bitmap can hold.
    if (int64_t(header.width()) * header.height() > kMaxPixels ||
        !Bitmap24::SizeAllowed(header.width(), header.height()))
      return std::nullopt;
    // A cut (ImageSize 1) needs the picture's own pixels.
    if (jpeg && screen && std::clamp(imageSize, 0, 2) != 1) {
      // Sized as shown (upright); the decoder scales the stored, unturned pixels.
      const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
      const QSize shown = turned ? header.transposed() : header;
      const Size sized = SizedPictureSize({shown.width(), shown.height()}, *screen, imageSize);
      if (sized.width < shown.width() && sized.height <= shown.height()) {
        const QSize scaled(sized.width, sized.height);
        reader.setScaledSize(turned ? scaled.transposed() : scaled);
      }
    }
  }
  QImage image = reader.read();
  if (image.isNull() || int64_t(image.width()) * image.height() > kMaxPixels ||
      !Bitmap24::SizeAllowed(image.width(), image.height()))
    return std::nullopt;

  if (!jpeg && ext != "BMP" && image.hasAlphaChannel()) {
    const Rgb c = ColourToRgb(colour);
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(QColor(c.r, c.g, c.b));
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    image = std::move(flat);
  }
  return ToBitmap(image.convertToFormat(QImage::Format_RGB888));
}

}  // namespace glimmo
