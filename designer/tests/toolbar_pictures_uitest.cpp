// Tool button pictures on a desktop without an icon theme: every button
// shows a picture of its own, never a letter; a theme icon still wins.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QtTest>
#include <map>
#include <set>

#include "designer/tests/designer_window_fixture.h"
#include "designer/ui/command_tables.h"

using corvane::testing::Designer;

namespace {

// These piece buttons are exempt from the letter and uniqueness checks, but they must still be
// well inked.
const std::set<QString> kPieceButtons = {
    "ToolButton22", "ToolButton24", "ToolButton25", "ToolButton26", "ToolButton27",
    "ToolButton28", "ToolButton45", "ToolButton29", "ToolButton30", "ToolButton31",
    "ToolButton32", "ToolButton46", "ToolButton34"};

// The icon is rendered at 24 x 24 logical pixels and the given ratio, so a ratio of 2 gives a 48 x
// 48 image. ARGB32 puts every image in one format, which makes pixel reads and == comparisons
// meaningful.
QImage Picture(const QIcon& icon, qreal ratio = 1) {
  return icon.pixmap(QSize(24, 24), ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A pixel counts as ink when its alpha is above 64 out of 255, so faint antialiased edges are left
// out.
int InkedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) > 64;
  return n;
}

// A lone letter or symbol, the way buttons without a picture used to look.
QImage Letter(const QString& text) {
  // The letter is drawn at the same size and format as Picture produces, so a button that still
  // showed this fallback would compare equal to it.
  QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(40, 60, 110));
  QFont font("DejaVu Sans");
  font.setPixelSize(17);
  font.setBold(true);
  p.setFont(font);
  p.drawText(image.rect(), Qt::AlignCenter, text);
  p.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

// Only widgets named ToolButton on the two bars are collected, which skips any other tool buttons
// the bars hold.
std::vector<QToolButton*> Buttons(Designer& d) {
  std::vector<QToolButton*> out;
  for (const char* bar : {"ToolBar1", "ToolBar2"})
    for (QToolButton* b : d.Widget(bar)->findChildren<QToolButton*>())
      if (b->objectName().startsWith("ToolButton")) out.push_back(b);
  return out;
}

}  // namespace

class ToolbarPicturesTest : public QObject {
  Q_OBJECT
  QTemporaryDir themes_;

 private slots:
  void initTestCase() {
    // Only our own (empty for now) theme folder is searched.
    QIcon::setThemeSearchPaths({themes_.path()});
    QIcon::setFallbackSearchPaths({});
    QIcon::setThemeName("none");
    QIcon::setFallbackThemeName("none");
    QVERIFY(!QIcon::hasThemeIcon("document-new"));
  }

  void everyButtonHasItsOwnPictureWithoutATheme() {
    Designer d;
    const std::vector<QToolButton*> buttons = Buttons(d);
    // Every entry of both command tables must produce one button.
    QCOMPARE(buttons.size(),
             corvane::ToolBar1Buttons().size() + corvane::ToolBar2Buttons().size());
    std::vector<QImage> letters;
    for (const char* t : {"N", "O", "S", "P", "C", "A", "Ā", "Ø", "1", "▌", "▐", "✕", "↶", "+",
                          "−", "#", "≡", "⚙", "⚓", "⇄", "⊕", "◐", "▣", "⫴", "⫵", "▌̸", "▐̸"})
      letters.push_back(Letter(QString::fromUtf8(t)));
    std::map<QString, QImage> seen;
    for (QToolButton* b : buttons) {
      const QString name = b->objectName();
      const QImage image = Picture(b->icon());
      const QImage sharp = Picture(b->icon(), 2);
      // The double-resolution image has four times the area, so its threshold is 4 x 40 = 160.
      QVERIFY2(InkedPixels(image) > 40, qPrintable(name));
      QVERIFY2(sharp.size() == QSize(48, 48), qPrintable(name));
      QVERIFY2(InkedPixels(sharp) > 160, qPrintable(name));
      if (kPieceButtons.count(name)) continue;
      for (const QImage& letter : letters) QVERIFY2(image != letter, qPrintable(name));
      // Pictures are compared pixel for pixel against every earlier button, so no two non-piece
      // buttons may look the same.
      for (const auto& [other, picture] : seen)
        QVERIFY2(image != picture, qPrintable(name + " looks like " + other));
      seen[name] = image;
    }
    // The map is keyed by name, so its size also shows that no non-piece button was counted twice.
    QCOMPARE(seen.size(), buttons.size() - kPieceButtons.size());
  }

  void surfacesShowDifferentGround() {
    Designer d;
    std::vector<QImage> surfaces;
    for (QAction* a : d.Form().findChild<QMenu*>("PopupMenu2")->actions()) {
      const QImage image = Picture(a->icon());
      QVERIFY(InkedPixels(image) > 40);
      for (const QImage& other : surfaces) QVERIFY(image != other);
      surfaces.push_back(image);
    }
    // PopupMenu2 must offer four surfaces, each with its own picture.
    QCOMPARE(surfaces.size(), size_t(4));
  }

  void themeIconIsKeptWhereTheThemeHasOne() {
    // A one-icon theme: "document-new" only.
    QDir root(themes_.path());
    // A fixed-size 24 px theme is written into the folder, holding only a magenta document-new
    // icon.
    QVERIFY(root.mkpath("mine/24x24/actions"));
    QFile index(root.filePath("mine/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=mine\nDirectories=24x24/actions\n\n"
                "[24x24/actions]\nSize=24\nType=Fixed\n");
    index.close();
    QImage square(24, 24, QImage::Format_ARGB32);
    square.fill(Qt::magenta);
    QVERIFY(square.save(root.filePath("mine/24x24/actions/document-new.png")));
    QIcon::setThemeName("mine");
    QVERIFY(QIcon::hasThemeIcon("document-new"));

    Designer d;
    // ToolButton9 must take the theme's icon, so its centre pixel is magenta.
    QCOMPARE(Picture(d.Button("ToolButton9")->icon()).pixel(12, 12), QColor(Qt::magenta).rgba());
    // Commands the theme does not know keep their drawn picture.
    QVERIFY(InkedPixels(Picture(d.Button("ToolButton1")->icon())) > 40);
    QVERIFY(Picture(d.Button("ToolButton1")->icon()).pixel(12, 12) != QColor(Qt::magenta).rgba());
    // The theme name from initTestCase is restored, so the one-icon theme does not serve later
    // icons.
    QIcon::setThemeName("none");
  }
};

QTEST_MAIN(ToolbarPicturesTest)
#include "toolbar_pictures_uitest.moc"
