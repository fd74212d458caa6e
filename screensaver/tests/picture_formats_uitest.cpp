// Pictures as cameras and today's tools write them: a JPEG turned by its
// EXIF orientation shows upright (also when decoded straight to screen
// size), PNG/WebP/TIFF read where a plugin exists, an animated GIF gives
// its first frame.

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtTest>

#include "screensaver/slideshow/picture_decoder.h"

using namespace glimmo;

namespace {

// Stored pixels: red left half, blue right half.
QImage RedBlue(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.fillRect(0, 0, w / 2, h, Qt::red);
  p.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
  return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(95);
  return writer.write(image) ? bytes : QByteArray();
}

// A minimal EXIF block (big-endian TIFF, one IFD entry: Orientation) put
// right after the JPEG's start marker.
QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
  const QByteArray tiff = QByteArray("MM\0\x2a\0\0\0\x08", 8) + QByteArray("\0\x01", 2) +
                          QByteArray("\x01\x12\0\x03\0\0\0\x01", 8) +
                          QByteArray(1, '\0') + QByteArray(1, char(orientation)) + QByteArray(2, '\0') +
                          QByteArray(4, '\0');
  const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
  const int length = payload.size() + 2;
  QByteArray app1("\xFF\xE1", 2);
  app1 += char(length >> 8);
  app1 += char(length & 0xFF);
  return jpeg.left(2) + app1 + payload + jpeg.mid(2);
}

// Colour at (x, y) of a decoded picture as "r,g,b" rounded to red/blue/other.
QString Tone(const Bitmap24& b, int x, int y) {
  const uint8_t* px = b.Scanline(y) + 3 * x;
  const int r = px[0], bl = px[2];  // RGB888 rows
  if (r > 180 && bl < 80) return "red";
  if (bl > 180 && r < 80) return "blue";
  return QString("%1,%2,%3").arg(px[0]).arg(px[1]).arg(px[2]);
}

}  // namespace

class PictureFormats : public QObject {
  Q_OBJECT
 private slots:
  void exifOrientation_data() {
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("toScreen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("bottomRight");
    // 80x40 stored: 6 turns it clockwise (red on top), 8 anticlockwise
    // (red below), 3 half a turn (red on the right), 1 as stored.
    QTest::newRow("none") << 1 << false << QSize(80, 40) << "red" << "blue";
    QTest::newRow("half turn") << 3 << false << QSize(80, 40) << "blue" << "red";
    QTest::newRow("clockwise") << 6 << false << QSize(40, 80) << "red" << "blue";
    QTest::newRow("anticlockwise") << 8 << false << QSize(40, 80) << "blue" << "red";
    // Decoded to a 20x20 screen at "fit": upright 40x80 fits as 10x20.
    QTest::newRow("clockwise to screen") << 6 << true << QSize(10, 20) << "red" << "blue";
  }
  void exifOrientation() {
    QFETCH(int, orientation);
    QFETCH(bool, toScreen);
    QFETCH(QSize, size);
    QFETCH(QString, topLeft);
    QFETCH(QString, bottomRight);
    const QByteArray jpeg = Encoded(RedBlue(80, 40), "jpeg");
    QVERIFY(!jpeg.isEmpty());
    const QByteArray turned = WithOrientation(jpeg, orientation);
    {  // The EXIF block is well formed: Qt's reader sees the orientation.
      QBuffer probe;
      probe.setData(turned);
      probe.open(QIODevice::ReadOnly);
      QImageReader reader(&probe, "jpeg");
      QCOMPARE(bool(reader.transformation() & QImageIOHandler::TransformationRotate90), orientation >= 5);
    }
    PictureDecoder decoder;
    if (toScreen) {
      decoder.screen = Size{20, 20};
      decoder.imageSize = 0;
    }
    const auto bitmap = decoder.DecodeData(turned, "camera.JPG");
    QVERIFY(bitmap);
    QCOMPARE(QSize(bitmap->Width(), bitmap->Height()), size);
    QCOMPARE(Tone(*bitmap, 1, 1), topLeft);
    QCOMPARE(Tone(*bitmap, bitmap->Width() - 2, bitmap->Height() - 2), bottomRight);
  }

  void pluginFormats_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QByteArray("png") << "a.png";
    QTest::newRow("webp") << QByteArray("webp") << "a.webp";
    QTest::newRow("tiff") << QByteArray("tiff") << "a.tif";
  }
  void pluginFormats() {
    QFETCH(QByteArray, format);
    QFETCH(QString, name);
    if (!QImageWriter::supportedImageFormats().contains(format))
      QSKIP("no image plugin for this format here");
    const QByteArray bytes = Encoded(RedBlue(32, 16), format);
    QVERIFY(!bytes.isEmpty());
    const auto bitmap = PictureDecoder().DecodeData(bytes, name);
    QVERIFY(bitmap);
    QCOMPARE(QSize(bitmap->Width(), bitmap->Height()), QSize(32, 16));
    QCOMPARE(Tone(*bitmap, 2, 8), QString("red"));
    QCOMPARE(Tone(*bitmap, 29, 8), QString("blue"));
  }

  // Two frames by hand (Qt writes no GIF): 2x1, red then blue.
  void animatedGifFirstFrame() {
    auto frame = [](char colourIndex) {
      return QByteArray("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8) +   // graphic control, delay
             QByteArray("\x2C\0\0\0\0\x02\0\x01\0\0", 10) +        // image descriptor 2x1
             QByteArray("\x02\x02", 2) +                          // min code size, block of 2
             // 3-bit codes, low bits first: clear, c, c, end.
             QByteArray(1, char(colourIndex ? 0x4C : 0x04)) + QByteArray("\x0A\x00", 2);
    };
    QByteArray gif("GIF89a\x02\0\x01\0\x80\0\0", 13);
    gif += QByteArray("\xFF\0\0\0\0\xFF", 6);  // palette: red, blue
    gif += QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0", 19);
    gif += frame(0) + frame(1) + QByteArray(";");
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    QVERIFY2(reader.imageCount() == 2 || reader.supportsAnimation(), "fixture is not an animation");
    const auto bitmap = PictureDecoder().DecodeData(gif, "moving.gif");
    QVERIFY(bitmap);
    QCOMPARE(QSize(bitmap->Width(), bitmap->Height()), QSize(2, 1));
    QCOMPARE(Tone(*bitmap, 0, 0), QString("red"));
  }
};

QTEST_MAIN(PictureFormats)
#include "picture_formats_uitest.moc"
