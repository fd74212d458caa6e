/*
 * Builds the about dialog from two pictures drawn in code and a band holding one line of text and
 * an OK button. AboutBanner paints a gradient, a chequered strip and the title.
 * AboutCircuitPicture builds a small oval with AboutCircuit, scales and centres it to the picture
 * size, and draws it through QtCanvas. The constructor puts both pictures in a fixed-size layout
 * as pixmaps and sets the title in Spanish. ApplyTexts can set the title in another language
 * later.
 */
#include "designer/ui/about_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "designer/circuit/circuit.h"
#include "designer/circuit/circuit_drawing.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

// Pixel sizes. The band has the picture's width, so the two line up when centred.
constexpr QSize kBanner(388, 66);
constexpr QSize kPicture(379, 171);
constexpr QSize kBand(379, 49);

// An oval with a chicane on its back straight.
TCircuit AboutCircuit() {
  TCircuit c(1000, 600);
  c.GridVisible = false;
  c.StartWithNinco = false;
  // Inserts `kind` with `orientation` the given number of times in a row.
  auto add = [&c](TTrackKind kind, uint8_t orientation, int times) {
    for (int i = 0; i < times; ++i) c.InsertPiece(kind, orientation);
  };
  add(tkStartingStraight, 1, 1);
  c.Pieces[1].Selected = true;  // the first piece is placed, not selected
  c.SelFirst = c.SelLast = 1;
  add(tkStandardStraight, 1, 3);
  add(tkStandardCurve, 1, 4);
  add(tkStandardStraight, 1, 1);
  // Two starting chicanes, one with orientation 0 and one with orientation 1.
  add(tkStartingChicane, 0, 1);
  add(tkStartingChicane, 1, 1);
  add(tkStandardStraight, 1, 1);
  add(tkStandardCurve, 1, 4);
  // Relinks once, after every piece has been inserted.
  c.Relink(false);
  return c;
}

}  // namespace

QImage AboutBanner() {
  QImage image(kBanner, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A horizontal gradient that runs from blue on the left to red on the right.
  QLinearGradient sky(0, 0, kBanner.width(), 0);
  sky.setColorAt(0, QColor(20, 40, 110));
  sky.setColorAt(1, QColor(200, 30, 40));
  p.fillRect(image.rect(), sky);
  // A chequered strip like a start line.
  for (int x = 0; x < kBanner.width(); x += 8)
    for (int row = 0; row < 2; ++row)
      p.fillRect(x, kBanner.height() - 16 + row * 8, 8, 8,
                 ((x / 8 + row) % 2) ? Qt::white : Qt::black);
  QFont font("DejaVu Sans", 26, QFont::Bold);
  font.setItalic(true);
  p.setFont(font);
  p.setPen(Qt::white);
  // The text rectangle stops above the strip, so the title is centred in the area left over.
  p.drawText(QRect(0, 0, kBanner.width(), kBanner.height() - 16), Qt::AlignCenter, "SlotCorvane");
  return image;
}

QImage AboutCircuitPicture() {
  TCircuit c = AboutCircuit();
  c.RefreshBounds();
  const double w = c.MaxX - c.MinX, h = c.MaxY - c.MinY;
  const int margin = 10;
  // Scale is circuit units per pixel. Taking the larger ratio makes the circuit fit both ways
  // inside a 10-pixel margin. For example, w = 1000 and h = 400 give 1000/359 ≈ 2.79 against
  // 400/151 ≈ 2.65, so the scale is 2.79.
  c.Scale = std::max(w / (kPicture.width() - 2 * margin), h / (kPicture.height() - 2 * margin));
  // The picture width in circuit units, minus w and halved, is the free space on each side.
  // Subtracting MinX moves the circuit's left edge there, which centres it. The same is done
  // vertically.
  c.OriginX += (kPicture.width() * c.Scale - w) / 2 - c.MinX;
  c.OriginY += (kPicture.height() * c.Scale - h) / 2 - c.MinY;
  // Relinks after moving the origin, then clears every selection flag and the selected range
  // before drawing.
  c.Relink(false);
  for (TTrack& t : c.Pieces) t.Selected = false;
  c.SelFirst = c.SelLast = 0;

  QImage image(kPicture, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QtCanvas canvas(painter);
  const TCircuitPictures pictures{};
  // Passes the picture's height and width converted to circuit units, and an empty set of
  // pictures.
  c.Draw(canvas, false, static_cast<int>(kPicture.height() * c.Scale),
         static_cast<int>(kPicture.width() * c.Scale), pictures);
  return image;
}

// Child widgets get object names. The band and its contents sit below the two pictures.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  Banner = new QLabel(this);
  Banner->setObjectName("Banner");
  Banner->setPixmap(QPixmap::fromImage(AboutBanner()));
  Picture = new QLabel(this);
  Picture->setObjectName("ProgramIcon");
  Picture->setPixmap(QPixmap::fromImage(AboutCircuitPicture()));

  auto* band = new QWidget(this);
  band->setFixedSize(kBand);
  // The band is filled with the palette's tooltip background colour.
  band->setAutoFillBackground(true);
  QPalette info = band->palette();
  info.setColor(QPalette::Window, info.color(QPalette::ToolTipBase));
  band->setPalette(info);
  Text1 = new QLabel("SlotCorvane 0.1 — circuits for NINCO and SCX", band);
  Text1->setObjectName("Text1");
  OKButton = new QPushButton("OK", band);
  OKButton->setObjectName("OKButton");
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout(band);
  row->addWidget(Text1, 1);
  row->addWidget(OKButton);

  auto* layout = new QVBoxLayout(this);
  // The fixed-size constraint makes the dialog take the size of its contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(Banner);
  layout->addWidget(Picture, 0, Qt::AlignHCenter);
  layout->addWidget(band, 0, Qt::AlignHCenter);
  // The dialog starts in Spanish until ApplyTexts is called again.
  ApplyTexts(kSpanish);
}

// Sets only the window title. The label and button texts are fixed at construction.
void TAboutBox::ApplyTexts(int language) {
  setWindowTitle(QString::fromStdString(Text(language, 53)));
}

}  // namespace corvane
