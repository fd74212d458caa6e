// QtCanvas checked by the pixels it leaves on small images.

#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <functional>

#include "designer/ui/qt_canvas.h"

using namespace corvane;

namespace {

// Colours are built with Rgb, so the expected pixels below can be written as plain channel values.
constexpr TColor kGreen = Rgb(0, 128, 0);
constexpr TColor kRed = Rgb(255, 0, 0);
constexpr TColor kBlue = Rgb(0, 0, 255);

// A w x h screen-format image filled with the background, drawn on by one
// QtCanvas, as the work-area bitmap is.
QImage Paint(int w, int h, TColor background, const std::function<void(Canvas&)>& draw) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(ToQColor(background));
  QPainter painter(&img);
  QtCanvas canvas(painter);
  draw(canvas);
  // The painter is ended before returning, so all drawing has reached the image before it is
  // handed back.
  painter.end();
  return img;
}

// Size of a one-page PDF drawn through QtCanvas, as printing does.
qint64 PdfSize(const std::function<void(Canvas&)>& draw) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    // A fixed creator keeps that field the same in every document, so sizes can be compared
    // between drawings.
    pdf.setCreator("test");
    QPainter painter(&pdf);
    QtCanvas canvas(painter);
    draw(canvas);
  }
  return buffer.size();
}

// Reads one pixel back as a TColor, so expectations can use the same Rgb values the drawing used.
TColor At(const QImage& img, int x, int y) { return FromQColor(img.pixelColor(x, y)); }

// Pixels of one row (or column) that differ from the background.
int CountInRow(const QImage& img, int y, TColor background) {
  int n = 0;
  for (int x = 0; x < img.width(); ++x) n += At(img, x, y) != background;
  return n;
}
int CountInColumn(const QImage& img, int x, TColor background) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) n += At(img, x, y) != background;
  return n;
}

}  // namespace

class CanvasQtTest : public QObject {
  Q_OBJECT

 private slots:
  // The colour column is the stored value, with red in the low byte: 0x6EA5D3 gives r 0xD3 = 211,
  // g 0xA5 = 165, b 0x6E = 110.
  void coloursReachThePixelsInRgbOrder_data() {
    QTest::addColumn<uint>("color");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("red") << uint(0x0000FF) << 255 << 0 << 0;
    QTest::newRow("selection blue") << uint(0xFF0000) << 0 << 0 << 255;
    QTest::newRow("earth") << uint(0x6EA5D3) << 211 << 165 << 110;
    QTest::newRow("grid grey") << uint(0x8F8F8F) << 0x8F << 0x8F << 0x8F;
  }
  void coloursReachThePixelsInRgbOrder() {
    QFETCH(uint, color);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QImage img = Paint(4, 4, kClWhite, [&](Canvas& c) {
      c.SetFillColor(color);
      c.FillRect({0, 0, 4, 4});
    });
    // Probing the centre pixel avoids any edge effects of the fill.
    QCOMPARE(img.pixelColor(2, 2), QColor(r, g, b));
  }

  // The covered column gives the pixels the pen covers across a horizontal line. Width 0 still
  // draws one pixel.
  void penWidths_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("covered");
    QTest::newRow("zero draws one pixel") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("two") << 2 << 2;
    QTest::newRow("five") << 5 << 5;
  }
  void penWidths() {
    QFETCH(int, width);
    QFETCH(int, covered);
    QImage img = Paint(40, 20, kClWhite, [&](Canvas& c) {
      c.SetPenWidth(width);
      c.Line({5, 10}, {35, 10});
    });
    // Column 20 crosses the line at y 10 midway, so the count equals the pen's thickness.
    QCOMPARE(CountInColumn(img, 20, kClWhite), covered);
    QCOMPARE(At(img, 20, 10), kClBlack);
  }

  void thinLineCoversBothEndsAndNothingElse() {
    QImage img = Paint(20, 10, kClWhite, [](Canvas& c) { c.Line({2, 5}, {12, 5}); });
    // Both endpoints are drawn: x 2 through 12 inclusive is 11 pixels.
    QCOMPARE(CountInRow(img, 5, kClWhite), 11);
    QCOMPARE(At(img, 2, 5), kClBlack);
    QCOMPARE(At(img, 12, 5), kClBlack);
    QCOMPARE(CountInRow(img, 4, kClWhite) + CountInRow(img, 6, kClWhite), 0);
  }

  void dashedThinPenLeavesGapsButWidePenIsSolid() {
    auto draw = [](int width) {
      return Paint(60, 10, kGreen, [=](Canvas& c) {
        c.SetPen({kClWhite, width, psDash, pmCopy});
        c.Line({0, 5}, {59, 5});
        // The style ends with the line: the next one is solid again.
        c.SetPenStyle(psSolid);
        c.Line({0, 8}, {59, 8});
      });
    };
    QImage thin = draw(1);
    QCOMPARE(At(thin, 0, 5), kClWhite);
    // x 0 and 17 fall inside dashes and x 20 inside a gap, as the thin dashed pen leaves them.
    QCOMPARE(At(thin, 17, 5), kClWhite);
    QCOMPARE(At(thin, 20, 5), kGreen);  // the gap shows the ground
    QCOMPARE(At(thin, 25, 5), kClWhite);
    QCOMPARE(CountInRow(thin, 8, kGreen), 60);
    QImage wide = draw(3);
    // At width 3 the dash style gives way to a solid line that covers all 60 pixels of the row.
    QCOMPARE(CountInRow(wide, 5, kGreen), 60);
  }

  void clearPenDrawsNothing() {
    QImage img = Paint(20, 10, kClWhite, [](Canvas& c) {
      c.SetPenStyle(psClear);
      c.Line({0, 5}, {19, 5});
      c.Polyline({{0, 2}, {19, 2}});
    });
    // A clear pen suppresses both Line and Polyline, so rows 2 and 5 stay untouched.
    QCOMPARE(CountInRow(img, 5, kClWhite) + CountInRow(img, 2, kClWhite), 0);
  }

  void polygonFillOrNoneLeavesTheGroundVisible() {
    std::vector<TPoint> square{{4, 4}, {15, 4}, {15, 15}, {4, 15}};
    QImage filled = Paint(20, 20, kGreen, [&](Canvas& c) {
      c.SetFillColor(kBlue);
      c.Polygon(square);
    });
    // The outline is drawn on columns 4 and 15, the last vertex included. Column 16 lies outside
    // the polygon.
    QCOMPARE(At(filled, 10, 10), kBlue);
    QCOMPARE(At(filled, 4, 10), kClBlack);
    QCOMPARE(At(filled, 15, 10), kClBlack);
    QCOMPARE(At(filled, 16, 10), kGreen);
    QImage hollow = Paint(20, 20, kGreen, [&](Canvas& c) {
      c.SetFillNone();
      c.Polygon(square);
    });
    QCOMPARE(At(hollow, 10, 10), kGreen);
    QCOMPARE(At(hollow, 4, 10), kClBlack);
  }

  void polylineIsOpen() {
    QImage img = Paint(20, 20, kClWhite, [](Canvas& c) {
      c.Polyline({{2, 2}, {17, 2}, {17, 17}});
    });
    QCOMPARE(At(img, 10, 2), kClBlack);
    QCOMPARE(At(img, 17, 10), kClBlack);
    // (10,10) lies on the diagonal from (17,17) back to (2,2), which a closed shape would draw.
    QCOMPARE(At(img, 10, 10), kClWhite);  // the closing diagonal is absent
  }

  void rectanglesStayInsideTheirHalfOpenBounds() {
    QImage img = Paint(12, 12, kGreen, [](Canvas& c) {
      c.SetFillColor(Rgb(0xC0, 0xC0, 0xC0));
      c.SetPenColor(kRed);
      c.Rectangle({2, 2, 8, 8});
    });
    // The rectangle {2,2,8,8} has its outline on columns and rows 2 and 7. Column and row 8 stay
    // green, so the right and bottom bounds are excluded.
    QCOMPARE(At(img, 2, 2), kRed);
    QCOMPARE(At(img, 7, 7), kRed);
    QCOMPARE(At(img, 5, 5), Rgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(At(img, 8, 5), kGreen);
    QCOMPARE(At(img, 5, 8), kGreen);

    QImage fill = Paint(12, 12, kGreen, [](Canvas& c) {
      c.SetFillColor(kBlue);
      c.FillRect({0, 0, 5, 3});
      c.SetFillNone();
      c.FillRect({0, 0, 12, 12});  // a clear fill paints nothing
    });
    // The 5 x 3 blue fill shows as 5 pixels on row 0 and 3 on column 0. The later full-image
    // FillRect with no fill added none.
    QCOMPARE(CountInRow(fill, 0, kGreen), 5);
    QCOMPARE(CountInColumn(fill, 0, kGreen), 3);
  }

  void circleDot() {
    // A colour-code dot: radius 3 about (10, 10), no outline.
    QImage img = Paint(21, 21, kClBlack, [](Canvas& c) {
      c.SetPenStyle(psClear);
      c.SetFillColor(Rgb(255, 170, 0));
      c.Ellipse({7, 7, 13, 13});
    });
    QCOMPARE(At(img, 10, 10), Rgb(255, 170, 0));
    QCOMPARE(At(img, 7, 10), Rgb(255, 170, 0));
    QCOMPARE(At(img, 12, 10), Rgb(255, 170, 0));
    QCOMPARE(At(img, 14, 10), kClBlack);
    QCOMPARE(At(img, 7, 7), kClBlack);  // round, not square
    // The box {7,7,13,13} is 6 pixels wide, so row 10 covers x 7..12: 6 pixels. x 14 and the
    // corner (7,7) lie outside.
    QCOMPARE(CountInRow(img, 10, kClBlack), 6);
  }

  void invertingPenUndoesItself() {
    constexpr TColor ground = Rgb(10, 20, 30);
    auto line = [](Canvas& c) {
      c.SetPen({kRed, 1, psSolid, pmNot});
      c.Line({1, 1}, {18, 14});
    };
    QImage once = Paint(20, 16, ground, line);
    // pmNot inverts each channel of the ground and ignores the red pen: 255-10 = 245, 255-20 =
    // 235, 255-30 = 225.
    QCOMPARE(At(once, 1, 1), Rgb(245, 235, 225));
    QCOMPARE(At(once, 18, 14), Rgb(245, 235, 225));
    QCOMPARE(At(once, 18, 1), ground);
    QImage twice = Paint(20, 16, ground, [&](Canvas& c) {
      line(c);
      line(c);
    });
    QImage untouched = Paint(20, 16, ground, [](Canvas&) {});
    // A second inversion restores every pixel, so the image equals one that was never drawn on.
    QCOMPARE(twice, untouched);
  }

  void notXorRedMarkerOnTheWhiteRuler() {
    auto marker = [](Canvas& c) {
      c.SetPen({kRed, 1, psSolid, pmNotXor});
      c.Line({5, 1}, {5, 14});
    };
    QImage once = Paint(16, 16, kClWhite, marker);
    // NotXor of red on white: white xor red gives (0,255,255), and its inverse is red. The
    // neighbouring column stays white.
    QCOMPARE(At(once, 5, 7), kRed);
    QCOMPARE(At(once, 6, 7), kClWhite);
    QImage twice = Paint(16, 16, kClWhite, [&](Canvas& c) {
      marker(c);
      marker(c);
    });
    // Red xor red is black, and its inverse is white, so the second pass clears the marker from
    // the column.
    QCOMPARE(CountInColumn(twice, 5, kClWhite), 0);
  }

  void textInFontColourWithOrWithoutCell() {
    TFont font{"DejaVu Sans", 14, 0, kBlue, false};
    // The test is skipped rather than failed when no glyph for 'T' is available in that font.
    if (!QFontMetrics(QFont("DejaVu Sans")).inFont('T')) QSKIP("no font to draw text with");
    int width = 0, height = 0;
    QImage clear = Paint(60, 30, kGreen, [&](Canvas& c) {
      c.SetFont(font);
      c.SetFillNone();
      width = c.TextWidth("TT");
      height = c.TextHeight("TT");
      c.TextOut({10, 5}, "TT");
    });
    QVERIFY(width > 10 && width < 40);
    QVERIFY(height >= 14 && height < 25);
    int blue = 0, outside = 0;
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 60; ++x) {
        // Glyphs may overhang their advance by a pixel or two.
        bool inCell = x >= 8 && x < 12 + width && y >= 5 && y < 5 + height;
        if (At(clear, x, y) == kBlue) ++blue;
        if (!inCell && At(clear, x, y) != kGreen) ++outside;
      }
    }
    QVERIFY(blue > 10);
    // Only blue glyph pixels land, and nothing at all outside the cell, so a clear fill draws no
    // cell background.
    QCOMPARE(outside, 0);
    // Below the baseline "T" leaves the cell empty: the ground shows.
    QCOMPARE(At(clear, 10, 5 + height - 2), kGreen);

    QImage opaque = Paint(60, 30, kGreen, [&](Canvas& c) {
      c.SetFont(font);
      c.SetFillColor(kClWhite);
      c.TextOut({10, 5}, "TT");
    });
    // With a fill colour the whole cell is painted, including the area below the glyphs.
    QCOMPARE(At(opaque, 10, 5 + height - 2), kClWhite);
    // (9,6) is one pixel left of the origin, outside the cell, so the ground stays green there.
    QCOMPARE(At(opaque, 9, 6), kGreen);
  }

  // A printer cannot invert: such a line must vanish, not print in copy mode.
  void invertingPenDrawsNothingOnAPrinter() {
    auto with = [](TPenMode mode) {
      return [=](Canvas& c) {
        c.SetPen({kClBlack, 20, psSolid, mode});
        // Twenty 20-pixel lines across the page would make a clearly larger PDF if any were
        // emitted.
        for (int i = 0; i < 20; ++i) c.Line({100 * i, 0}, {100 * i + 50, 3000});
      };
    };
    qint64 empty = PdfSize([](Canvas&) {});
    QCOMPARE(PdfSize(with(pmNot)), empty);
    QCOMPARE(PdfSize(with(pmNotXor)), empty);
    // The same lines in copy mode must enlarge the file, which shows the equal sizes above mean
    // nothing was drawn.
    QVERIFY(PdfSize(with(pmCopy)) > empty);
  }

  void stretchedPictureWithTransparentWhite() {
    RgbImage picture(2, 1, kClWhite);
    picture.SetPixel(1, 0, kBlue);
    QImage keyed = Paint(40, 20, kGreen, [&](Canvas& c) {
      // The 2 x 1 picture is stretched to 20 x 10, so each source pixel becomes a 10 x 10 block.
      // Its white left half is keyed out, so the ground shows at (3,5).
      c.StretchDraw({0, 0, 20, 10}, picture, kClWhite);
    });
    QCOMPARE(At(keyed, 3, 5), kGreen);
    QCOMPARE(At(keyed, 16, 5), kBlue);
    QCOMPARE(At(keyed, 30, 5), kGreen);  // nothing beyond the target
    QCOMPARE(At(keyed, 16, 15), kGreen);
    QImage plain = Paint(40, 20, kGreen, [&](Canvas& c) {
      c.StretchDraw({0, 0, 20, 10}, picture);
    });
    // Without a transparent colour the white half is drawn as white.
    QCOMPARE(At(plain, 3, 5), kClWhite);
  }

  void pictureAlphaIsHonoured() {
    RgbImage icon(4, 4, kRed);
    icon.SetPixel(0, 0, kRed, 0);
    // The target {2,2,6,6} is 4 x 4, the same size as the icon. Pixel (2,2) is the icon's (0,0),
    // whose alpha is 0.
    QImage img = Paint(8, 8, kGreen, [&](Canvas& c) { c.StretchDraw({2, 2, 6, 6}, icon); });
    QCOMPARE(At(img, 2, 2), kGreen);
    QCOMPARE(At(img, 3, 2), kRed);
    QCOMPARE(At(img, 5, 5), kRed);
  }

  void directPixelsOnlyOnPlainImages_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("setup");  // 0 none, 1 clip, 2 translate, 3 scaled device
    QTest::addColumn<bool>("direct");
    // Direct drawing is expected only for 32-bit formats with no clip, no transform and a device
    // pixel ratio of 1.
    QTest::newRow("RGB32") << int(QImage::Format_RGB32) << 0 << true;
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32) << 0 << true;
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << 0 << true;
    QTest::newRow("24 bit") << int(QImage::Format_RGB888) << 0 << false;
    QTest::newRow("16 bit") << int(QImage::Format_RGB16) << 0 << false;
    QTest::newRow("clipped") << int(QImage::Format_RGB32) << 1 << false;
    QTest::newRow("translated") << int(QImage::Format_RGB32) << 2 << false;
    QTest::newRow("device pixel ratio 2") << int(QImage::Format_RGB32) << 3 << false;
  }
  void directPixelsOnlyOnPlainImages() {
    QFETCH(int, format);
    QFETCH(int, setup);
    QFETCH(bool, direct);
    QImage img(60, 40, QImage::Format(format));
    img.fill(Qt::white);
    if (setup == 3) img.setDevicePixelRatio(2);
    QPainter painter(&img);
    if (setup == 1) painter.setClipRect(0, 0, 60, 40);
    if (setup == 2) painter.translate(0, 5);
    QtCanvas canvas(painter);
    QCOMPARE(canvas.DrawsDirectly(), direct);
    // Either way the drawing lands where it should.
    canvas.SetPenWidth(3);
    canvas.Line({5, 10}, {20, 10});
    painter.end();
    // Moved 5 down, or doubled by the device.
    QPoint probe = setup == 2 ? QPoint(12, 15) : setup == 3 ? QPoint(24, 20) : QPoint(12, 10);
    QCOMPARE(FromQColor(img.pixelColor(probe)), kClBlack);
    QCOMPARE(FromQColor(img.pixelColor(probe + QPoint(0, 4))), kClWhite);
  }

  // The direct path and QPainter (forced by a clip covering the whole image)
  // on the same drawing. Edges may differ by a pixel, so the comparison is
  // on what a user sees: every pixel deep inside a region of one colour
  // (its 5x5 neighbourhood all that colour) in either image has that colour
  // in the other, each colour covers about as many pixels, and straight
  // wide lines cover their width in both.
  void directPathAgreesWithPainter() {
    auto scene = [](Canvas& c) {
      c.SetPen({kRed, 1, psSolid, pmCopy});
      c.SetFillColor(kBlue);
      c.Polygon({{10, 10}, {70, 14}, {90, 50}, {40, 80}, {12, 60}, {30, 40}});
      c.SetPen({kGreen, 3, psSolid, pmCopy});
      c.Polyline({{100, 10}, {140, 40}, {110, 70}, {150, 90}});
      c.SetPen({kClBlack, 5, psSolid, pmCopy});
      c.Line({20, 100}, {150, 100});
      c.SetPen({Rgb(128, 0, 128), 2, psSolid, pmCopy});
      c.Line({160, 10}, {160, 110});
      c.SetPen({Rgb(0, 128, 128), 1, psSolid, pmCopy});
      c.Line({5, 115}, {190, 5});
      c.SetPenStyle(psClear);
      c.SetFillColor(Rgb(255, 255, 0));
      c.Ellipse({100, 70, 130, 95});
      c.SetPen({Rgb(255, 0, 255), 1, psSolid, pmCopy});
      c.SetFillColor(Rgb(0, 255, 255));
      c.Ellipse({165, 60, 195, 110});
      c.SetPen({Rgb(255, 128, 0), 1, psSolid, pmCopy});
      c.SetFillColor(Rgb(192, 192, 192));
      c.Rectangle({40, 20, 60, 35});
    };
    auto render = [&](bool clipped) {
      QImage img(200, 120, QImage::Format_RGB32);
      img.fill(Qt::white);
      QPainter painter(&img);
      // A clip covering the whole image changes nothing visible but turns off direct drawing.
      if (clipped) painter.setClipRect(img.rect());
      QtCanvas canvas(painter);
      // Stops the run if the clip did not select the intended path; otherwise both images could
      // come from the same path and the comparison would prove nothing.
      if (canvas.DrawsDirectly() == clipped) qFatal("wrong drawing path");
      scene(canvas);
      painter.end();
      return img;
    };
    const QImage direct = render(false);
    const QImage painted = render(true);

    auto solidAround = [](const QImage& img, int x, int y) {
      // The 5 x 5 neighbourhood needs two pixels of margin, which the loop bounds 2..117 and
      // 2..197 keep inside the 200 x 120 image.
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (img.pixel(x + dx, y + dy) != img.pixel(x, y)) return false;
      return true;
    };
    int deep = 0;
    for (int y = 2; y < 118; ++y) {
      for (int x = 2; x < 198; ++x) {
        for (const QImage* img : {&direct, &painted}) {
          const QImage& other = img == &direct ? painted : direct;
          // White background pixels and pixels near an edge are skipped. Only deep interiors must
          // match exactly.
          if (img->pixel(x, y) == qRgb(255, 255, 255) || !solidAround(*img, x, y)) continue;
          ++deep;
          if (other.pixel(x, y) != img->pixel(x, y)) {
            QFAIL(qPrintable(QString("pixel %1,%2 differs deep inside a shape").arg(x).arg(y)));
          }
        }
      }
    }
    // At least 2000 pixels must have been compared, so the check cannot pass merely by finding
    // nothing to compare.
    QVERIFY(deep > 2000);

    for (TColor color : {kRed, kBlue, kGreen, kClBlack, Rgb(128, 0, 128), Rgb(0, 128, 128),
                         Rgb(255, 255, 0), Rgb(255, 0, 255), Rgb(0, 255, 255),
                         Rgb(255, 128, 0), Rgb(192, 192, 192)}) {
      int a = 0, b = 0;
      for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) {
          a += At(direct, x, y) == color;
          b += At(painted, x, y) == color;
        }
      }
      // Allowed difference: the larger of 8 and a tenth of the painted count. For example, 500
      // painted pixels allow ±50, and 30 allow ±8.
      QVERIFY2(a > 0 && std::abs(a - b) <= std::max(8, b / 10),
               qPrintable(QString("colour %1: %2 direct, %3 painted").arg(color, 0, 16).arg(a).arg(b)));
    }
    for (const QImage* img : {&direct, &painted}) {
      int black = 0, purple = 0;
      // Column 60 crosses the 5-wide black line at y 100. Row 30 crosses the 2-wide purple line at
      // x 160. Both paths must cover exactly those widths.
      for (int y = 90; y < 110; ++y) black += At(*img, 60, y) == kClBlack;
      for (int x = 150; x < 170; ++x) purple += At(*img, x, 30) == Rgb(128, 0, 128);
      QCOMPARE(black, 5);
      QCOMPARE(purple, 2);
    }
  }

  void pictureConversionsRoundTrip() {
    RgbImage picture(3, 2, Rgb(1, 2, 3));
    picture.SetPixel(2, 1, Rgb(200, 100, 50), 128);
    QImage q = ToQImage(picture);
    // Partial alpha survives conversion to QImage, and FromQImage must give back an equal picture.
    QCOMPARE(q.pixelColor(2, 1), QColor(200, 100, 50, 128));
    QCOMPARE(q.pixelColor(0, 0), QColor(1, 2, 3));
    QVERIFY(FromQImage(q) == picture);
    // Any format converts: an indexed picture comes back opaque.
    QImage mono(2, 1, QImage::Format_Mono);
    mono.setColor(0, qRgb(0, 0, 0));
    mono.setColor(1, qRgb(255, 255, 255));
    // Index 1 is set to white, so pixel (0,0) is white and pixel (1,0), with index 0, is black.
    mono.setPixel(0, 0, 1);
    mono.setPixel(1, 0, 0);
    RgbImage back = FromQImage(mono);
    QCOMPARE(back.ColorAt(0, 0), kClWhite);
    QCOMPARE(back.ColorAt(1, 0), kClBlack);
    QCOMPARE(int(back.AlphaAt(1, 0)), 255);
  }
};

QTEST_MAIN(CanvasQtTest)
#include "canvas_qt_uitest.moc"
