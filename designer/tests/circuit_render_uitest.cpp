// The circuit drawing through QtCanvas: pixels of the work-area bitmap, and
// the same drawing on a printer (PDF) and in an SVG file.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include "designer/circuit/circuit.h"
#include "designer/circuit/circuit_drawing.h"
#include "designer/ui/qt_canvas.h"

using namespace corvane;

namespace {

// Three NINCO straights from (1000, 1000) mm: at 5 mm per pixel they cover
// x 200..440, y 200..236 of the 600 x 400 work area; the slots run at
// y 209 and 227.
std::unique_ptr<TCircuit> Straights(int detail, TColor background) {
  auto c = std::make_unique<TCircuit>(1000, 1000);
  c->Scale = 5;
  c->DetailLevel = detail;
  c->BackgroundColor = background;
  for (int i = 0; i < 3; ++i) c->AppendPiece(tkStandardStraight, 0, tsNINCO);
  return c;
}

QImage Render(const TCircuit& c) {
  QImage img(600, 400, QImage::Format_RGB32);
  img.fill(Qt::magenta);  // anything left undrawn would show
  QPainter painter(&img);
  QtCanvas canvas(painter);
  c.Draw(canvas, false, 2000, 3000, {});
  DrawCircuitMarkers(c, canvas);
  return img;
}

TColor At(const QImage& img, int x, int y) { return FromQColor(img.pixelColor(x, y)); }

}  // namespace

class CircuitRenderTest : public QObject {
  Q_OBJECT

 private slots:
  void BitmapPixels() {
    const auto c = Straights(3, 0xA0A0A0);
    const QImage img = Render(*c);
    QCOMPARE(At(img, 100, 350), TColor{0xA0A0A0});  // background
    QCOMPARE(At(img, 120, 350), TColor{0x606060});  // grid line x = 3 x 40
    QCOMPARE(At(img, 100, 360), TColor{0x606060});  // grid line y = 9 x 40
    QCOMPARE(At(img, 599, 10), TColor{0x606060});   // right edge of the work area
    QCOMPARE(At(img, 330, 203), kClBlack);          // track body
    QCOMPARE(At(img, 330, 209), kClWhite);          // slot
    QCOMPARE(At(img, 330, 227), kClWhite);
  }

  void ShadowAndSelectionPixels() {
    auto c = Straights(5, 0xA0A0A0);
    c->Pieces[3].Selected = true;
    c->SelFirst = c->SelLast = 3;
    const QImage img = Render(*c);
    QCOMPARE(At(img, 198, 238), TColor{0x505050});   // shadow: 15 mm left and down
    QCOMPARE(At(img, 400, 203), Rgb(0, 0, 255));    // selected body
    QCOMPARE(At(img, 440, 220), Rgb(255, 0, 0));    // selection mark on its end edge
  }

  void PrinterDrawsTheSamePicture() {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath("circuit.pdf");
    auto c = Straights(3, 0xA0A0A0);
    c->Title = "Printed";
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printer.setPageOrientation(QPageLayout::Landscape);
      printer.setFullPage(true);
      QPainter painter(&printer);
      // The work area fits the page, as the print command scales it.
      c->Scale = std::max(2000.0 / printer.height(), 3000.0 / printer.width());
      c->Relink(false);
      QtCanvas canvas(painter);
      c->Draw(canvas, true, 2000, 3000, {});
    }
    QProcess run;
    run.start(pdftoppm, {"-png", "-r", "30", "-singlefile", pdf, dir.filePath("page")});
    QVERIFY(run.waitForFinished(30000));
    QImage page(dir.filePath("page.png"));
    QVERIFY(!page.isNull());
    // The work area spans the paper's width: the middle piece (1400..1800 x
    // 1000..1180 mm) is black between its slots, the background white paper.
    auto pagePoint = [&page](int xMm, int yMm) {
      return At(page, page.width() * xMm / 3000, page.width() * yMm / 3000);
    };
    QCOMPARE(pagePoint(1600, 1090), kClBlack);
    QCOMPARE(pagePoint(300, 1500), kClWhite);
  }

  void SvgDrawsTheSamePicture() {
    auto c = Straights(3, kClWhite);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(QSize(600, 400));
      svg.setViewBox(QRect(0, 0, 600, 400));
      QPainter painter(&svg);
      QtCanvas canvas(painter);
      c->Draw(canvas, false, 2000, 3000, {});
    }
    QSvgRenderer renderer(buffer.data());
    QVERIFY(renderer.isValid());
    QImage img(600, 400, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QPainter painter(&img);
    renderer.render(&painter);
    painter.end();
    QCOMPARE(At(img, 100, 350), kClWhite);
    QCOMPARE(At(img, 330, 203), kClBlack);
    QCOMPARE(At(img, 330, 209), kClWhite);
    // Vector lines sit on pixel edges and come back blended over two
    // columns; the colour itself is in the file.
    QVERIFY(GreenOf(At(img, 120, 350)) < 0xFF);
    QVERIFY(buffer.data().toLower().contains("#8f8f8f"));
  }
};

QTEST_MAIN(CircuitRenderTest)
#include "circuit_render_uitest.moc"
