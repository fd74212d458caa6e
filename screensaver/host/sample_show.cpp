// glimmosaver-samples: draws a few pictures and writes a settings file that
// shows them, so the screensaver has something of its own to show.
// Usage: glimmosaver-samples <folder>   (writes <folder>/sample/*.jpg and
// <folder>/glimmosaver.002)

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Every sample picture has this size; the painters below place their shapes relative to these two
// values.
constexpr int kWidth = 960;
constexpr int kHeight = 640;

// A vertical gradient from night blue to sunset yellow, with a pale sun of radius 70 centred at
// 70% across and 62% down, that is (672, 396.8).
void Dawn(QPainter& p) {
  QLinearGradient g(0, 0, 0, kHeight);
  g.setColorAt(0, QColor(20, 24, 80));
  g.setColorAt(0.6, QColor(230, 120, 60));
  g.setColorAt(1, QColor(250, 220, 120));
  p.fillRect(0, 0, kWidth, kHeight, g);
  p.setBrush(QColor(255, 240, 180));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(kWidth * 0.7, kHeight * 0.62), 70, 70);
}

// The gradient reaches radius 640 (960 / 1.5), so the corners, about 577 pixels from the centre,
// still lie inside it.
void Rings(QPainter& p) {
  QRadialGradient g(kWidth / 2.0, kHeight / 2.0, kWidth / 1.5);
  g.setColorAt(0, QColor(40, 200, 180));
  g.setColorAt(1, QColor(10, 30, 60));
  p.fillRect(0, 0, kWidth, kHeight, g);
  p.setBrush(Qt::NoBrush);
  // Ten rings, with radii 40, 80, … 400, each 10 pixels wide. The hue is r * 3 modulo 360, so r =
  // 40 gives 120 and r = 120 gives 0.
  for (int r = 40; r < 420; r += 40) {
    p.setPen(QPen(QColor::fromHsv((r * 3) % 360, 200, 255), 10));
    p.drawEllipse(QPointF(kWidth / 2.0, kHeight / 2.0), r, r);
  }
}

void Stripes(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(250, 250, 245));
  p.setPen(Qt::NoPen);
  // Bands start at -640 so that their slant also covers the lower left corner. The bands sit at i
  // = -640, -580, … 920, which makes 27 bands, and their hue runs from 0 up to 260.
  for (int i = -kHeight; i < kWidth; i += 60) {
    p.setBrush(QColor::fromHsv((i + kHeight) / 6 % 360, 170, 230));
    // Each band is 30 wide and moves 640 to the right on its way down 640 rows, a 45-degree slant.
    QPolygonF band({QPointF(i, 0), QPointF(i + 30, 0), QPointF(i + 30 + kHeight, kHeight), QPointF(i + kHeight, kHeight)});
    p.drawPolygon(band);
  }
}

void Checks(QPainter& p) {
  const int cell = 80;
  // Since x and y are multiples of 80, (x + y) / 80 is column plus row, so neighbouring cells in
  // the 12 by 8 grid always differ in colour.
  for (int y = 0; y < kHeight; y += cell)
    for (int x = 0; x < kWidth; x += cell)
      p.fillRect(x, y, cell, cell, ((x + y) / cell) % 2 ? QColor(30, 30, 30) : QColor(200, 40, 60));
}

// A slot-car circuit seen from above: an oval of two lanes on grass.
void Circuit(QPainter& p) {
  // Three strokes follow the same path: a 110-wide pale border, a 96-wide dark track over it that
  // leaves 7 pixels of border on each side, and a dashed centre line.
  p.fillRect(0, 0, kWidth, kHeight, QColor(60, 130, 60));
  QPainterPath oval;
  oval.addRoundedRect(QRectF(120, 120, kWidth - 240, kHeight - 240), 200, 200);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(220, 220, 220), 110));
  p.drawPath(oval);
  p.setPen(QPen(QColor(70, 70, 75), 96));
  p.drawPath(oval);
  p.setPen(QPen(QColor(240, 200, 40), 4, Qt::DashLine));
  p.drawPath(oval);
  // Lane lines sit 24 pixels outside and inside the centre line. The corner radius moves with
  // them, to 224 outside and 176 inside.
  for (int offset : {-24, 24}) {
    QPainterPath lane;
    lane.addRoundedRect(QRectF(120 + offset, 120 + offset, kWidth - 240 - 2 * offset, kHeight - 240 - 2 * offset),
                        200 - offset, 200 - offset);
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.drawPath(lane);
  }
}

void Squares(QPainter& p) {
  p.fillRect(0, 0, kWidth, kHeight, QColor(15, 15, 40));
  p.setPen(Qt::NoPen);
  // Twelve squares shrink from 560 to 65 wide (560 - 11 * 45). Each later one is drawn on top,
  // turned 7.5 degrees further and brighter, with value up to 241.
  for (int i = 0; i < 12; ++i) {
    const double s = 560 - i * 45;
    p.setBrush(QColor::fromHsv(200 + i * 12, 160, 120 + i * 11));
    // save and restore undo this square's translate and rotate, so the turns do not add up from
    // one square to the next.
    p.save();
    p.translate(kWidth / 2.0, kHeight / 2.0);
    p.rotate(i * 7.5);
    p.drawRect(QRectF(-s / 2, -s / 2, s, s));
    p.restore();
  }
}

// One sample: its file name under the sample folder, its caption in the settings file, and the
// function that paints it.
struct Sample {
  const char* file;
  const char* caption;
  std::function<void(QPainter&)> draw;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: glimmosaver-samples <folder>\n");
    return 2;
  }
  // The offscreen platform lets the program paint and save images without any display; it must be
  // set before the application object is made.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // An absolute folder keeps the picture path written in the settings file independent of the
  // current folder.
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  const QString samples = folder + "/sample/";
  if (!QDir().mkpath(samples)) return 1;
  const Sample kSamples[] = {
      {"1-dawn.jpg", "Dawn", Dawn},       {"2-rings.jpg", "Rings", Rings},
      {"3-stripes.jpg", "Stripes", Stripes}, {"4-checks.jpg", "Checks", Checks},
      {"5-circuit.jpg", "Oval circuit", Circuit}, {"6-squares.jpg", "Squares", Squares},
  };
  // Collects "file=caption" lines with CRLF endings, keyed by the bare file name, for the
  // [captions] section.
  std::string captions;
  for (const Sample& s : kSamples) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    s.draw(p);
    p.end();
    if (!image.save(samples + s.file, "JPG", 90)) return 1;
    // This runs only after a successful save, so only pictures that exist get a caption.
    captions += std::string(s.file) + "=" + s.caption + "\r\n";
  }
  // Binary mode keeps the written \r\n as it is on every platform.
  std::ofstream ini((folder + "/glimmosaver.002").toStdString(), std::ios::binary | std::ios::trunc);
  // The [Pictures] key is the sample folder itself, with its trailing slash, the same folder the
  // pictures were saved in.
  ini << "[Set]\r\nScrName=GlimmoSaver Samples\r\nAuthor=GlimmoSaver\r\nImageInterval=2\r\nEffectSpeed2=2\r\n"
         "RandomImage=0\r\nPlayMusic=0\r\n"
         "[Caption]\r\nPosition=3\r\nFontName=DejaVu Sans\r\nFontSize=16\r\n"
         "[Pictures]\r\n"
      << samples.toStdString() << "=1\r\n[captions]\r\n" << captions;
  // Returns 1 when any write to the settings file failed; a failed folder or image save has
  // already returned 1.
  return ini.good() ? 0 : 1;
}
