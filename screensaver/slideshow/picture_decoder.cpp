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
  reader.setAutoTransform(false);

  const QSize header = reader.size();
  if (header.isValid()) {
    if (int64_t(header.width()) * header.height() > kMaxPixels) return std::nullopt;
    // A cut (ImageSize 1) needs the picture's own pixels.
    if (jpeg && screen && std::clamp(imageSize, 0, 2) != 1) {
      const Size sized = SizedPictureSize({header.width(), header.height()}, *screen, imageSize);
      if (sized.width < header.width() && sized.height <= header.height()) {
        reader.setScaledSize(QSize(sized.width, sized.height));
      }
    }
  }
  QImage image = reader.read();
  if (image.isNull() || int64_t(image.width()) * image.height() > kMaxPixels) return std::nullopt;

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
