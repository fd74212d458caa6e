// Broken, empty, tiny and absurdly large pictures: the decoder refuses them
// quickly and the show skips them silently and goes on. Run a second time
// without Qt's image plugins (GLIMMO_NO_IMAGE_PLUGINS) as a missing decoder.

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <string>
#include <vector>

#include "screensaver/slideshow/glimmoscreen.h"
#include "screensaver/slideshow/picture_decoder.h"
#include "screensaver/slideshow/run_glimmoscreen.h"

using namespace glimmo;

namespace {

std::string Le32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}
std::string Be32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
  return s;
}

// Headers announcing width x height with (almost) nothing after them.
std::string BmpHeader(int w, int h) {
  std::string s = "BM" + Le32(54) + Le32(0) + Le32(54) + Le32(40) + Le32(w) + Le32(h);
  s += std::string("\x01\x00\x18\x00", 4) + std::string(24, '\0');
  return s;
}
std::string GifHeader(int w, int h) {
  std::string s = "GIF89a";
  s += static_cast<char>(w & 0xFF);
  s += static_cast<char>(w >> 8);
  s += static_cast<char>(h & 0xFF);
  s += static_cast<char>(h >> 8);
  s += std::string("\x00\x00\x00", 3);
  s += ",";
  s += std::string(4, '\0');
  s += s.substr(6, 4);  // the image as large as the screen
  s += std::string("\x00\x08\x02\x00\x01\x00;", 7);
  return s;
}
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFF;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}
// A valid header chunk, so the size is what refuses it.
std::string PngHeader(int w, int h) {
  const std::string ihdr = "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x02\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr)) + Be32(0) + "IDAT" +
         Be32(Crc32("IDAT"));
}
// Qt writes no GIF: a 1 x 1 one by hand.
const std::string kGif1x1(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\xff\xff\xff,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);
std::string JpegHeader(int w, int h) {
  std::string s("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  s += static_cast<char>(h >> 8);
  s += static_cast<char>(h & 0xFF);
  s += static_cast<char>(w >> 8);
  s += static_cast<char>(w & 0xFF);
  s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
  return s;
}

std::string Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes.toStdString();
}

QImage Solid(int w, int h, QColor c) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(c);
  return i;
}

bool WithoutPlugins() { return qEnvironmentVariableIsSet("GLIMMO_NO_IMAGE_PLUGINS"); }

}  // namespace

class BadPicturesTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QTemporaryDir emptyPlugins_;
  std::string Put(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path.toStdString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    // Before the first picture: the plugin list is built on first use.
    if (WithoutPlugins()) QCoreApplication::setLibraryPaths({emptyPlugins_.path()});
  }

  void decoderRefusesOrReadsEachQuickly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("width");  // 0: refused
    const std::string jpeg = Encoded(Solid(64, 48, Qt::red), "JPEG");
    const std::string png = Encoded(Solid(64, 48, Qt::red), "PNG");
    const std::string bmp = Encoded(Solid(64, 48, Qt::red), "BMP");
    // JPEG and GIF come from plugins; BMP and PNG are built in.
    const int plugin1 = WithoutPlugins() ? 0 : 1;
    auto row = [](const char* tag, const char* name, const std::string& b, int w) {
      QTest::newRow(tag) << QString(name) << QByteArray::fromStdString(b) << w;
    };
    for (const char* ext : {"jpg", "gif", "bmp", "png"}) {
      const std::string tag = std::string("zero bytes ") + ext;
      row(tag.c_str(), (std::string("zero.") + ext).c_str(), "", 0);
    }
    row("truncated jpeg", "cut.jpg", jpeg.substr(0, jpeg.size() / 3), -1);
    row("truncated png", "cut.png", png.substr(0, png.size() / 2), -1);
    row("truncated gif", "cut.gif", kGif1x1.substr(0, 20), 0);
    row("truncated bmp", "cut.bmp", bmp.substr(0, 60), -1);
    row("1x1 jpeg", "one.jpg", Encoded(Solid(1, 1, Qt::red), "JPEG"), plugin1);
    row("1x1 gif", "one.gif", kGif1x1, plugin1);
    row("1x1 png", "one.png", Encoded(Solid(1, 1, Qt::red), "PNG"), 1);
    row("1x1 bmp", "one.bmp", Encoded(Solid(1, 1, Qt::red), "BMP"), 1);
    row("30000 square bmp", "huge.bmp", BmpHeader(30000, 30000), 0);
    row("30000 square png", "huge.png", PngHeader(30000, 30000), 0);
    row("30000 square gif", "huge.gif", GifHeader(30000, 30000), 0);
    row("30000 square jpeg", "huge.jpg", JpegHeader(30000, 30000), 0);
    row("negative bmp", "neg.bmp", BmpHeader(-30000, -30000), 0);
    row("jpeg named gif", "wrong.gif", jpeg, 0);
  }
  // -1: a partial picture may be shown or refused, but within its size.
  void decoderRefusesOrReadsEachQuickly() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(int, width);
    PictureDecoder decoder;
    QElapsedTimer clock;
    clock.start();
    const std::optional<Bitmap24> file = decoder.DecodeFile(QString::fromStdString(Put(name, bytes.toStdString())));
    const std::optional<Bitmap24> data = decoder.DecodeData(bytes, name);
    // A refusal from the header, not after allocating 900 megapixels.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(file.has_value(), data.has_value());
    if (width == 0) {
      QVERIFY(!file);
    } else if (width > 0) {
      QVERIFY(file);
      QCOMPARE(file->Width(), width);
    } else if (file) {
      QVERIFY(file->Width() <= 64 && file->Height() <= 48);
    }
  }

  // Between good pictures every kind of bad one: each transition completes,
  // a bad picture leaves the previous one on the screen.
  void showSkipsBadPicturesSilently() {
    const std::string red = Put("red.png", Encoded(Solid(40, 30, Qt::red), "PNG"));
    const std::string green = Put("green.bmp", Encoded(Solid(40, 30, Qt::green), "BMP"));
    const std::string jpeg = Encoded(Solid(40, 30, Qt::blue), "JPEG");
    TSaverSetting setting;
    setting.EffectSpeed2 = 1;
    setting.ImageInterval = 0;
    setting.RandomImage = false;
    setting.Position = cpNone;
    setting.UseEffects = ParseEffectList("1,");
    setting.Pictures = {red,
                        Put("s0.jpg", ""),
                        Put("s1.png", BmpHeader(30000, 30000)),
                        Put("s2.gif", GifHeader(30000, 30000)),
                        Put("s3.jpg", jpeg.substr(0, 40)),
                        dir_.filePath("gone.jpg").toStdString(),
                        dir_.path().toStdString() + "/",
                        green};
    ProfileFile ini;
    TSaverPaths paths;
    QWidget window;
    window.resize(200, 150);
    window.show();
    auto* driver = new TRunGlimmoscreen(&window, false, setting, ini, paths);
    TGlimmoscreen* s = driver->Screen;
    std::vector<std::pair<std::string, Rgb>> shown;
    auto next = s->OnComplete;
    s->OnComplete = [&, next] {
      const Bitmap24& f = s->FrameBitmap();
      shown.push_back({driver->CurrentFile, f.Pixel(f.Width() / 2, f.Height() / 2)});
      next();
    };
    const size_t rounds = 2 * setting.Pictures.size();
    QTRY_VERIFY_WITH_TIMEOUT(shown.size() >= rounds, 30000);
    const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0};
    for (size_t i = 0; i < rounds; ++i) {
      const size_t k = i % setting.Pictures.size();
      QCOMPARE(shown[i].first, setting.Pictures[k]);
      // Everything after red up to green is skipped: red stays.
      QCOMPARE(shown[i].second, k == setting.Pictures.size() - 1 ? kGreen : kRed);
    }
  }
};

QTEST_MAIN(BadPicturesTest)
#include "bad_input_uitest.moc"
