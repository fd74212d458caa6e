// On a screen with two device pixels per logical pixel the drawing keeps
// one drawing pixel per screen pixel, and the mouse maps to the same world
// point as on a plain screen.

#include <QtTest>

#include "designer/tests/designer_window_fixture.h"

using corvane::testing::Designer;

class DevicePixelsTest : public QObject {
  Q_OBJECT
 private slots:
  void drawingIsInDevicePixels();
};

void DevicePixelsTest::drawingIsInDevicePixels() {
  Designer d;
  auto* image = static_cast<corvane::TImage*>(d.Image1());
  QCOMPARE(image->Ratio(), 2.0);
  QCOMPARE(image->Picture().size(), QSize(600, 400));  // 3000 x 2000 mm at 5 mm per pixel
  QCOMPARE(image->size(), QSize(300, 200));
  d.Click({50, 40});  // logical pixels: device pixel 100, 80
  QCOMPARE(d.Panel(0), QString("x = 50 cm; y = 40 cm"));
  // The resize handle still sits on the drawing's corner.
  QCOMPARE(d.Widget("Image4")->geometry().bottomRight(), image->geometry().bottomRight());
}

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  DevicePixelsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "device_pixels_uitest.moc"
