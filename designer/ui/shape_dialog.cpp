/*
 * Draws and edits the work-area shape. ShapePicture outlines one of the kinds 0..4. TForm16 works
 * on its own copy of the circuit's shape record, taken again each time the dialog is shown.
 * Choosing a kind in the combo changes only that copy and redraws the picture and the fields,
 * which show the record's values in cm. The corner fields c and d are corrected against a and b
 * when they lose focus.
 */
#include "designer/ui/shape_dialog.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace corvane {
namespace {

// Outline of each kind on a 105 x 65 box: rectangle, top-left corner cut,
// top-right cut, an L and a U.
QPolygon ShapeOutline(int kind, QRect r) {
  const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  // cx and cy lie two fifths across and down, and kinds 1 to 4 cut their notches there, mirrored
  // on the right and bottom. On the 96 x 56 box at (4, 4), cx = 4 + 38 = 42 and cy = 4 + 22 = 26.
  const int cx = l + r.width() * 2 / 5, cy = t + r.height() * 2 / 5;
  switch (kind) {
    case 1: return QPolygon({{cx, t}, {rt, t}, {rt, b}, {l, b}, {l, cy}, {cx, cy}});
    case 2: return QPolygon({{l, t}, {rt - (cx - l), t}, {rt - (cx - l), cy}, {rt, cy}, {rt, b}, {l, b}});
    case 3: return QPolygon({{l, t}, {cx, t}, {cx, b - (cy - t)}, {rt, b - (cy - t)}, {rt, b}, {l, b}});
    case 4:
      return QPolygon({{l, t}, {cx, t}, {cx, b - (cy - t)}, {rt - (cx - l), b - (cy - t)},
                       {rt - (cx - l), t}, {rt, t}, {rt, b}, {l, b}});
    // Kind 0 and any unlisted kind draw the whole rectangle.
    default: return QPolygon(r);
  }
}

}  // namespace

QImage ShapePicture(int kind) {
  QImage image(105, 65, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(QColor(0xC0, 0xC0, 0xC0));
  // The outline box starts at (4, 4) inside the 105 x 65 image.
  p.drawPolygon(ShapeOutline(kind, QRect(4, 4, 96, 56)));
  return image;
}

TForm16::TForm16(QWidget* parent) : QDialog(parent) {
  setObjectName("Form16");
  auto* layout = new QGridLayout(this);
  for (int i = 0; i < 6; ++i) {
    Labels[i] = new QLabel(QString("%1:").arg(QChar('a' + i)), this);
    Edit[i] = new QLineEdit(this);
    Edit[i]->setObjectName(QString("Edit%1").arg(i + 1));
    Edit[i]->setMaxLength(4);
    // Up to 4 digits; the field may be empty while typing.
    Edit[i]->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,4}"), Edit[i]));
    Edit[i]->installEventFilter(this);
    Units[i] = new QLabel("cm", this);
    layout->addWidget(Labels[i], i, 0);
    layout->addWidget(Edit[i], i, 1);
    layout->addWidget(Units[i], i, 2);
  }
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setFixedSize(105, 65);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName("ComboBox1");
  for (int kind = 0; kind < 5; ++kind) {
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::white);
    // Each icon is the shape picture squeezed into 16 x 11 pixels, 2 pixels from the top.
    QPainter(&icon).drawImage(QRect(0, 2, 16, 11), ShapePicture(kind));
    ComboBox1->addItem(QIcon(QPixmap::fromImage(icon)), QString());
  }
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int kind) {
    // An index of -1 (nothing selected) counts as kind 0.
    shape_.ShapeKind = static_cast<uint8_t>(std::max(kind, 0));
    ShowShape();
  });
  layout->addWidget(new QLabel("Shape", this), 0, 3);
  layout->addWidget(ComboBox1, 1, 3);
  layout->addWidget(Image1, 2, 3, 3, 1);
  auto* ok = new QPushButton("OK", this);
  auto* cancel = new QPushButton("Cancel", this);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons, 6, 0, 1, 4);
}

void TForm16::showEvent(QShowEvent* e) {
  Activate();
  QDialog::showEvent(e);
}

void TForm16::Activate() {
  if (circuit_) shape_ = circuit_->WorkShape;
  // Blocking signals stops the handler from overwriting ShapeKind with the clamped index, so the
  // record keeps its own kind.
  const QSignalBlocker block(ComboBox1);
  ComboBox1->setCurrentIndex(std::min<int>(shape_.ShapeKind, 4));
  ShowShape();
}

void TForm16::ShowShape() {
  Image1->setPixmap(QPixmap::fromImage(ShapePicture(shape_.ShapeKind)));
  const int values[6] = {shape_.WorkLength, shape_.WorkWidth, shape_.C, shape_.D, shape_.E, shape_.F};
  // Kind 0 shows only a and b, every other kind shows a to d, and e and f stay hidden.
  const int shown = shape_.ShapeKind == 0 ? 2 : 4;
  for (int i = 0; i < 6; ++i) {
    const bool visible = i < shown;
    Edit[i]->setVisible(visible);
    Labels[i]->setVisible(visible);
    Units[i]->setVisible(visible);
    // Values are in mm and are shown in cm by truncating division, so 2459 shows as 245; hidden
    // fields are emptied.
    Edit[i]->setText(visible ? QString::number(values[i] / 10) : QString());
  }
}

void TForm16::CheckCorner(int edit) {
  QLineEdit* e = Edit[edit];
  if (e->text().isEmpty()) e->setText("0");
  // An empty field is first set to 0. A corner at or above its side is set to the side less 10:
  // with a at 300, a c of 300 becomes 290.
  const int limit = Edit[edit - 2]->text().toInt();  // c against a, d against b
  if (e->text().toInt() >= limit) e->setText(QString::number(limit - 10));
}

bool TForm16::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (watched == Edit[2]) CheckCorner(2);
    if (watched == Edit[3]) CheckCorner(3);
  }
  // The filter only corrects the fields; it returns QDialog's result, so the focus change still
  // goes ahead.
  return QDialog::eventFilter(watched, e);
}

}  // namespace corvane
