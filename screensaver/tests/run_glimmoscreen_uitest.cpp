// Loading pictures into the control (decoding, limits, flattening) and the
// slide-show driver's cycle: splash, order, effects, captions, scrambled
// pictures, settings.

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "screensaver/music/music_set.h"
#include "screensaver/slideshow/glimmoscreen.h"
#include "screensaver/slideshow/picture_layout.h"
#include "screensaver/slideshow/run_glimmoscreen.h"
#include "screensaver/slideshow/show_choices.h"

using namespace glimmo;

namespace {

// A 1 x 1 GIF whose only pixel is transparent.
const char kTransparentGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

// The header of a 24-bit BMP announcing width x height, without pixels.
std::string BmpHeader(int width, int height) {
  // The 54 bytes hold the 14-byte file header and the 40-byte info header of the BMP format; every
  // field not set below stays zero.
  std::string h(54, '\0');
  // put32 writes v little-endian, lowest byte first, starting at offset at; 54, for example,
  // becomes the bytes 0x36 0 0 0.
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) h[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  h[0] = 'B';
  h[1] = 'M';
  // The file size and the pixel-data offset both say 54, so the pixels are declared to start
  // exactly where the file ends.
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  // Width and height go at offsets 18 and 22; for huge.bmp, 12000 x 9000 announces 108 million
  // pixels although no pixel byte follows.
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  // One colour plane at 24 bits per pixel.
  h[26] = 1;
  h[28] = 24;
  return h;
}

void WriteBytes(const QString& path, const std::string& bytes) {
  // A temporary binary ofstream writes the bytes unchanged, embedded zero bytes and "\r\n"
  // included, and closes when the statement ends.
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// The default format has no alpha channel, so callers that need a transparent fill, as for
// clear.png, pass Format_ARGB32.
QImage SolidImage(int w, int h, QColor c, QImage::Format format = QImage::Format_RGB32) {
  QImage i(w, h, format);
  i.fill(c);
  return i;
}

// One record per finished transition, filled in the OnComplete hook of Show.
struct Transition {
  int style;
  std::string file;
  // Centre pixel of the frame when the transition completes.
  Rgb centre;
  Rgb firstFrameCentre;  // the old image at the start
  int frames;             // progress reports, the starting frame's included
};

}  // namespace

// Every slot builds its own control or driver; only the temporary folder and the pictures made in
// initTestCase are shared.
class RunGlimmoscreenTest : public QObject {
  Q_OBJECT

 private:
  // The folder and everything written into it are removed when the test object is destroyed.
  QTemporaryDir dir_;
  QString Path(const QString& name) const { return dir_.filePath(name); }

  // A shown window of 200 x 150 with a driver over `setting`.
  struct Show {
    QWidget window;
    TRunGlimmoscreen* driver = nullptr;
    std::vector<Transition> transitions;
    Rgb firstFrame;
    int frames = 0;
    // OnProgress is replaced outright, while OnComplete is wrapped: the handler already set is
    // kept in next and called after recording, so whatever the driver does on completion still
    // happens.
    Show(TSaverSetting& setting, const ProfileFile& ini, const TSaverPaths& paths, bool preview = false) {
      window.resize(200, 150);
      window.show();
      driver = new TRunGlimmoscreen(&window, preview, setting, ini, paths);
      TGlimmoscreen* s = driver->Screen;
      // Every progress report is counted; the report at progress 0 comes before the new picture is
      // drawn, so its centre is still the old picture's.
      s->OnProgress = [this, s] {
        ++frames;
        if (s->Progress() == 0 && !s->FrameBitmap().IsEmpty()) firstFrame = CentreOf(s->FrameBitmap());
      };
      auto next = s->OnComplete;
      s->OnComplete = [this, s, next] {
        // CurrentFile is read at completion, so it names the picture just shown; resetting frames
        // makes each record count only its own transition.
        transitions.push_back({s->Style(), driver->CurrentFile, CentreOf(s->FrameBitmap()), firstFrame, frames});
        frames = 0;
        next();
      };
    }
    // Integer halving picks the centre, e.g. (100, 75) for 200 x 150.
    static Rgb CentreOf(const Bitmap24& b) { return b.Pixel(b.Width() / 2, b.Height() / 2); }
  };

  // Effect speed 1, no interval, list order and no caption make the show cycle quickly and in a
  // known order.
  TSaverSetting FastSetting() {
    TSaverSetting s;
    s.EffectSpeed2 = 1;
    s.ImageInterval = 0;
    s.RandomImage = false;
    s.Position = cpNone;
    return s;
  }

 private slots:
  // Small solid pictures of known colours, plus files made to fail: a header-only BMP of huge size
  // and a .jpg that holds only text.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY(SolidImage(40, 30, Qt::red).save(Path("a.png")));
    QVERIFY(SolidImage(40, 30, Qt::green).save(Path("b.png")));
    QVERIFY(SolidImage(40, 30, Qt::blue).save(Path("splash.png")));
    // 1600 x 1000 into 800 x 600 scales by min(0.5, 0.6) = 0.5, giving the 800 x 500 of the row
    // "jpeg scaled to fit".
    QVERIFY(SolidImage(1600, 1000, Qt::gray).save(Path("wide.jpg"), "JPEG"));
    QVERIFY(SolidImage(10, 10, Qt::transparent, QImage::Format_ARGB32).save(Path("clear.png")));
    QVERIFY(SolidImage(12, 8, Qt::yellow).save(Path("plain.bmp")));
    // Subtracting 1 drops the literal's terminating NUL; the pointer-and-length constructor keeps
    // the embedded zero bytes a plain C-string constructor would stop at.
    WriteBytes(Path("clear.gif"), std::string(kTransparentGif, sizeof kTransparentGif - 1));
    WriteBytes(Path("huge.bmp"), BmpHeader(12000, 9000));
    WriteBytes(Path("broken.jpg"), "not a picture");
  }

  void loadPicture_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("pixel");  // at (0, 0)
    QTest::newRow("jpeg scaled to fit") << "wide.jpg" << QSize(800, 500) << QColor(Qt::gray);
    // Transparent pixels are flattened onto the control's colour, so the magenta set in
    // loadPicture comes through.
    QTest::newRow("png flattened") << "clear.png" << QSize(10, 10) << QColor(Qt::magenta);
    QTest::newRow("gif flattened") << "clear.gif" << QSize(1, 1) << QColor(Qt::magenta);
    QTest::newRow("bmp") << "plain.bmp" << QSize(12, 8) << QColor(Qt::yellow);
  }
  void loadPicture() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QColor, pixel);
    TGlimmoscreen s;
    // With auto-size off, resize fixes the 800 x 600 area the picture is fitted to.
    s.SetAutoSize(false);
    s.resize(800, 600);
    // Red and blue at full and green at zero give magenta in either byte order.
    s.SetColor(0x00FF00FF);  // magenta
    s.LoadPicture(Path(file).toStdString());
    QCOMPARE(QSize(s.Picture().Width(), s.Picture().Height()), size);
    const Rgb p = s.Picture().Pixel(0, 0);
    // A tolerance of 2 per channel absorbs JPEG rounding; on failure the message shows the
    // channels actually read.
    QVERIFY2(std::abs(p.r - pixel.red()) <= 2 && std::abs(p.g - pixel.green()) <= 2 && std::abs(p.b - pixel.blue()) <= 2,
             qPrintable(QString("%1 %2 %3").arg(p.r).arg(p.g).arg(p.b)));
  }

  void unreadableOrOversizedPicturesAreSkipped() {
    TGlimmoscreen s;
    s.SetAutoSize(false);
    s.resize(800, 600);
    s.LoadPicture(Path("plain.bmp").toStdString());
    // The last good picture; every failed load below must leave it exactly in place instead of
    // clearing it.
    const Bitmap24 kept = s.Picture();
    // missing.png is never created, so this covers a file that does not exist as well as
    // unreadable and oversized ones.
    for (const char* name : {"huge.bmp", "broken.jpg", "missing.png"}) {
      s.LoadPicture(Path(name).toStdString());
      QVERIFY2(s.Picture().SamePixels(kept), name);
    }
  }

  // Above what QImageReader allows by default (about 33 megapixels).
  void pictureAboveTheReadersDefaultLimitLoads() {
    const QString path = Path("big.png");
    // 6000 x 5700 is 34.2 million pixels, just over the limit noted above.
    QVERIFY(SolidImage(6000, 5700, Qt::cyan).save(path, "PNG", 100));
    TGlimmoscreen s;
    s.SetAutoSize(false);
    s.resize(800, 600);
    // Even at original size the result is the control's 800 x 600, so a larger picture is limited
    // to the area.
    s.FImageSize = isOriginalSize;
    s.LoadPicture(path.toStdString());
    QCOMPARE(s.Picture().GetSize(), (Size{800, 600}));
    QCOMPARE(s.Picture().Pixel(400, 300), (Rgb{0, 255, 255}));
    QFile::remove(path);
  }

  // Decoded straight to its shown size; the size is the one of the sizing rule.
  void largeJpegKeepsTheSizingRulesSize() {
    const QString path = Path("photo.jpg");
    QImage photo(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < 4000; ++y) {
      auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
      // Red grows from left to right, green from top to bottom and blue stays at 128, so a pixel's
      // colour shows where in the photo it came from.
      for (int x = 0; x < 6000; ++x) line[x] = qRgb(x * 255 / 6000, y * 255 / 4000, 128);
    }
    QVERIFY(photo.save(path, "JPEG", 85));
    // Modes 0 and 2 must both come out at the same size.
    for (int mode : {0, 2}) {
      TGlimmoscreen s;
      s.SetAutoSize(false);
      s.resize(1920, 1080);
      s.FImageSize = mode;
      s.LoadPicture(path.toStdString());
      // 6000 x 4000 into 1920 x 1080 scales by min(0.32, 0.27) = 0.27, giving 1620 x 1080.
      QCOMPARE(s.Picture().GetSize(), SizedPictureSize({6000, 4000}, {1920, 1080}, mode));
      QCOMPARE(s.Picture().GetSize(), (Size{1620, 1080}));
      // At x 1610 of 1620, red is about 253; row 540 maps to source row 2000, whose green is 127,
      // within 8 of 128.
      const Rgb right = s.Picture().Pixel(1610, 540);
      QVERIFY(right.r > 240 && std::abs(right.g - 128) < 8);
    }
    QFile::remove(path);
  }

  void splashFirstWithoutTransitionThenTheList_data() {
    QTest::addColumn<QString>("prefix");
    QTest::newRow("file") << "";
    // The "(Resource) " prefix must lead to the same file as the bare path.
    QTest::newRow("(Resource) entry") << "(Resource) ";
  }

  void splashFirstWithoutTransitionThenTheList() {
    QFETCH(QString, prefix);
    TSaverSetting setting = FastSetting();
    setting.ShowSplash = true;
    setting.SplashImage = (prefix + Path("splash.png")).toStdString();
    setting.Pictures = {Path("a.png").toStdString(), Path("b.png").toStdString()};
    // "1," selects effect 1 alone; a number counts only with its comma.
    setting.UseEffects = ParseEffectList("1,");
    ProfileFile ini;
    TSaverPaths paths;
    paths.ProgramDir = dir_.path().toStdString() + "/";
    Show show(setting, ini, paths);
    // Waits up to 10 s for the splash and both pictures.
    QTRY_VERIFY_WITH_TIMEOUT(show.transitions.size() >= 3, 10000);
    const Transition& splash = show.transitions[0];
    QCOMPARE(splash.style, 0);
    QCOMPARE(splash.centre, (Rgb{0, 0, 255}));
    QCOMPARE(splash.frames, 1);  // shown at once
    // A real effect reports more than the starting frame.
    QVERIFY(show.transitions[1].frames > 1);
    QCOMPARE(show.transitions[1].style, 1);
    QCOMPARE(show.transitions[1].file, Path("a.png").toStdString());
    QCOMPARE(show.transitions[1].centre, (Rgb{255, 0, 0}));
    QCOMPARE(show.transitions[1].firstFrameCentre, (Rgb{0, 0, 255}));  // from the splash
    QCOMPARE(show.transitions[2].file, Path("b.png").toStdString());
    QCOMPARE(show.transitions[2].centre, (Rgb{0, 255, 0}));
  }

  // Without pictures the splash is not shown either: nothing is drawn, the control stays idle and
  // the timer is stopped.
  void emptyListShowsNothing() {
    TSaverSetting setting = FastSetting();
    setting.ShowSplash = true;
    setting.SplashImage = Path("splash.png").toStdString();
    ProfileFile ini;
    TSaverPaths paths;
    Show show(setting, ini, paths);
    // Gives the event loop time in which nothing may happen.
    QTest::qWait(400);
    QVERIFY(show.transitions.empty());
    QVERIFY(!show.driver->Screen->Busy());
    QVERIFY(show.driver->Screen->FrameBitmap().IsEmpty());
    QVERIFY(!show.driver->Timer->isActive());
  }

  void randomOrder_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one picture") << 1;
    QTest::newRow("two pictures") << 2;
  }
  void randomOrder() {
    QFETCH(int, count);
    TSaverSetting setting = FastSetting();
    setting.RandomImage = true;
    setting.Pictures = {Path("a.png").toStdString(), Path("b.png").toStdString()};
    // One row keeps only a.png, the other keeps both.
    setting.Pictures.resize(count);
    ProfileFile ini;
    TSaverPaths paths;
    Show show(setting, ini, paths);
    QTRY_VERIFY_WITH_TIMEOUT(show.transitions.size() >= 6, 10000);
    for (size_t i = 1; i < show.transitions.size(); ++i) {
      if (count == 1) {
        // With one picture every transition repeats it; with two, random order never shows the
        // same file twice running, checked from the second record on.
        QCOMPARE(show.transitions[i].file, setting.Pictures[0]);
      } else {
        QVERIFY(show.transitions[i].file != show.transitions[i - 1].file);
      }
    }
  }

  void effectsAndCaptionsFromTheirSections() {
    TSaverSetting setting = FastSetting();
    setting.Pictures = {Path("a.png").toStdString()};
    setting.Position = cpScreenBottom;
    setting.FontName = "DejaVu Sans";
    setting.FontSize = 10;
    // White, so the caption's pixels can be told from the red picture.
    setting.FontColor = 0x00FFFFFF;
    ProfileFile ini;
    // Both sections are keyed by file name: "2," picks effect 2 for a.png and the caption text is
    // "Holiday".
    ini.LoadFromBytes("[effects]\r\na.png=2,\r\n[captions]\r\na.png=Holiday\r\n");
    TSaverPaths paths;
    Show show(setting, ini, paths);
    QTRY_VERIFY_WITH_TIMEOUT(!show.transitions.empty(), 10000);
    QCOMPARE(show.transitions[0].style, 2);
    TGlimmoscreen* s = show.driver->Screen;
    QCOMPARE(s->FCaption, std::string("Holiday"));
    // The caption's white text lies in the bottom band of the screen-sized
    // picture, and nowhere else.
    const Bitmap24& p = s->Picture();
    // A caption at the screen bottom makes the picture the full 200 x 150 of the window.
    QCOMPARE(p.GetSize(), (Size{200, 150}));
    int white = 0;
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 200; ++x) {
        const Rgb c = p.Pixel(x, y);
        // A pixel counts as caption text only if every channel exceeds 180; the red picture fails
        // on green and blue.
        if (c.r > 180 && c.g > 180 && c.b > 180) {
          // The caption band is the bottom 33 rows, from row 117 down.
          QVERIFY(y >= 150 - 33);
          ++white;
        }
      }
    }
    // More than 10 white pixels proves the text was actually drawn.
    QVERIFY(white > 10);
  }

  void previewShowsNoCaption() {
    TSaverSetting setting = FastSetting();
    setting.Pictures = {Path("a.png").toStdString()};
    setting.Position = cpScreenBottom;
    ProfileFile ini;
    TSaverPaths paths;
    Show show(setting, ini, paths, true);
    QTRY_VERIFY_WITH_TIMEOUT(!show.transitions.empty(), 10000);
    QVERIFY(show.driver->Screen->FCaption.empty());
    // The preview always frames the picture against the control.
    QCOMPARE(show.driver->Screen->Picture().GetSize(), (Size{203, 153}));
  }

  void scrambledPicturesAreUnscrambledInMemory() {
    QFile in(Path("b.png"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    std::string bytes = in.readAll().toStdString();
    // The bytes are scrambled in place before writing, so the file on disk is no longer a plain
    // PNG.
    ScramblePictureBytes(bytes);
    WriteBytes(Path("secret.png"), bytes);
    TSaverSetting setting = FastSetting();
    setting.ImageEncrypt = true;
    setting.Pictures = {Path("secret.png").toStdString()};
    // The temporary name lies in the test folder, so the check at the end can look for leftovers
    // there.
    setting.TempImageFile = Path("tempimagefile").toStdString();
    ProfileFile ini;
    TSaverPaths paths;
    paths.TempImageFile = setting.TempImageFile;
    Show show(setting, ini, paths);
    QTRY_VERIFY_WITH_TIMEOUT(!show.transitions.empty(), 10000);
    // Green at the centre shows the scrambled file was decoded back to b.png.
    QCOMPARE(show.transitions[0].centre, (Rgb{0, 255, 0}));
    // No file starting with the temporary name remains in the folder after the picture is shown.
    QVERIFY(QDir(dir_.path()).entryList({"tempimagefile*"}).isEmpty());
  }

  // Speeds 1 to 5 map to step and delay pairs; 0 and 9 lie outside that range and leave the
  // control's own step 4 and delay 30.
  void applySettings_data() {
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("delay");
    QTest::newRow("1") << 1 << 10 << 1;
    QTest::newRow("2") << 2 << 6 << 20;
    QTest::newRow("3") << 3 << 4 << 30;
    QTest::newRow("4") << 4 << 2 << 30;
    QTest::newRow("5") << 5 << 1 << 30;
    QTest::newRow("0 leaves the control's") << 0 << 4 << 30;
    QTest::newRow("9 leaves the control's") << 9 << 4 << 30;
  }
  void applySettings() {
    QFETCH(int, speed);
    TSaverSetting setting;
    setting.EffectSpeed2 = speed;
    setting.MediaPlayerMp3 = true;
    setting.BackgroundColor = 0x00102030;
    setting.TransparentMode = true;
    setting.TransparentModeColor = 0x00010203;
    ProfileFile ini;
    TSaverPaths paths;
    TMyMusicSet music{MusicBackends{}};
    QWidget window;
    TRunGlimmoscreen driver(&window, false, setting, ini, paths, &music);
    // Stopping the timer keeps the show from running while the values are read.
    driver.Timer->stop();
    // QTEST compares against the "step" column of the current row.
    QTEST(driver.Screen->Step(), "step");
    QTEST(driver.Screen->Delay(), "delay");
    QVERIFY(music.MediaPlayerMp3());
    QCOMPARE(driver.Screen->Color(), 0x00102030u);
    QVERIFY(driver.Screen->FTransparentMode);
    QCOMPARE(driver.Screen->FTransparentColor, 0x00010203u);
    // Centring is on and no background mode is set, whatever the settings say.
    QVERIFY(driver.Screen->Center());
    QCOMPARE(driver.Screen->BgMode(), bmNone);
  }

  void backgroundPictureFromTheSettings() {
    TSaverSetting setting;
    setting.Back_Mode_UseColor = false;
    setting.Back_Image_Filename = Path("plain.bmp").toStdString();
    setting.Back_Image_UseTiled = false;
    ProfileFile ini;
    TSaverPaths paths;
    QWidget window;
    TRunGlimmoscreen driver(&window, false, setting, ini, paths);
    // Not using a colour with an untiled picture selects the stretched-picture kind, and the 12 x
    // 8 picture is loaded.
    QCOMPARE(driver.Screen->FBackgroundKind, int(bkStretchedPicture));
    QCOMPARE(driver.Screen->FBackgroundPicture.GetSize(), (Size{12, 8}));
    setting.Back_Image_Filename = Path("missing.bmp").toStdString();
    // ApplySettings sees the changed file name; a file that does not exist falls back to the
    // colour kind.
    driver.ApplySettings();
    QCOMPARE(driver.Screen->FBackgroundKind, int(bkColour));
    // The preview keeps the colour kind even when the picture exists.
    TRunGlimmoscreen preview(&window, true, setting, ini, paths);
    setting.Back_Image_Filename = Path("plain.bmp").toStdString();
    preview.ApplySettings();
    QCOMPARE(preview.Screen->FBackgroundKind, int(bkColour));
  }
};

// QTEST_MAIN creates the application and runs every private slot in turn; the .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(RunGlimmoscreenTest)
#include "run_glimmoscreen_uitest.moc"
