/*
 * TForm4 is built once, with four groups of labels and one OK button. Fill rewrites every label
 * text from a circuit each time it is called; the dialog only shows values and never changes the
 * circuit. Lengths are taken in millimetres and shown in whole centimetres, and the gap is shown
 * in millimetres and degrees.
 */
#include "designer/ui/dimensions_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/rounding.h"
#include "designer/circuit/dimensions.h"
#include "designer/ui/dialog_parts.h"

namespace corvane {
namespace {

// Divides by ten and rounds half to even: 1234 becomes 123 cm, 1235 becomes 124 and 1245 becomes
// 124.
QString Cm(double mm) { return QString::number(common::RoundHalfEven(mm / 10)) + " cm"; }

QLabel* AddLabel(QWidget* parent, QLayout* layout, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  layout->addWidget(l);
  return l;
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
  setObjectName("Form4");
  for (int g = 0; g < 4; ++g) {
    Groups[g] = new QGroupBox(this);
    Groups[g]->setObjectName(QString("GroupBox%1").arg(g + 1));
  }
  auto* size = new QVBoxLayout(Groups[0]);
  Length = AddLabel(Groups[0], size, "Label1");
  Width = AddLabel(Groups[0], size, "Label2");
  auto* lanes = new QGridLayout(Groups[1]);
  for (int j = 0; j < 8; ++j) {
    Lanes[j] = new QLabel(Groups[1]);
    Lanes[j]->setObjectName(QString("Lane%1").arg(j + 1));
    // Lanes 1 to 4 fill column 0 and lanes 5 to 8 fill column 1, each in row j % 4; Mean spans
    // both columns in row 4, below them.
    lanes->addWidget(Lanes[j], j % 4, j / 4);
  }
  Mean = new QLabel(Groups[1]);
  Mean->setObjectName("Mean");
  lanes->addWidget(Mean, 4, 0, 1, 2);
  auto* gap = new QVBoxLayout(Groups[2]);
  Distance = AddLabel(Groups[2], gap, "Label12");
  Angle = AddLabel(Groups[2], gap, "Label13");
  auto* compact = new QVBoxLayout(Groups[3]);
  Compactness = AddLabel(Groups[3], compact, "Compactness");
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Groups[0], 0, 0);
  layout->addWidget(Groups[2], 1, 0);
  layout->addWidget(Groups[3], 2, 0);
  // The lanes group spans the three rows that the other groups take in column 0. The fixed size
  // constraint keeps the dialog at its laid-out size when the texts change.
  layout->addWidget(Groups[1], 0, 1, 3, 1);
  layout->addWidget(Button1, 3, 0, 1, 2, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm4::Fill(const TCircuit& circuit, int language) {
  setWindowTitle(QText(language, 0));
  const int titles[4] = {0, 4, 3, 226};
  for (int g = 0; g < 4; ++g) Groups[g]->setTitle(QText(language, titles[g]));

  const TBounds box = circuit.GetBounds();
  Length->setText(QText(language, 1) + ": " + Cm(box.MaxX - box.MinX));
  Width->setText(QText(language, 2) + ": " + Cm(box.MaxY - box.MinY));

  const TLaneLengths lengths = circuit.GetLaneLengths();
  const int lanes = 2 * circuit.LanePairs;
  for (int j = 1; j <= 8; ++j) {
    // Lanes past 2 × LanePairs keep only their caption and number and are disabled; with LanePairs
    // 2 that is lanes 5 to 8. In single racing, lane 2 still shows its length but is disabled.
    const bool exists = j <= lanes && !(j == 2 && circuit.SingleRacing);
    QString text = QText(language, 5) + QString(" %1:").arg(j);
    if (j <= lanes) text += " " + Cm(lengths[j]);
    Lanes[j - 1]->setText(text);
    Lanes[j - 1]->setEnabled(exists);
  }
  Mean->setText(QText(language, 6) + ": " + Cm(MeanLaneLength(circuit)));

  if (const auto g = CircuitGap(circuit)) {
    Distance->setText(QText(language, 7) + QString(" %1 mm").arg(g->Distance));
    Angle->setText(QText(language, 8) + QString(" %1 °").arg(g->Angle));
  } else {
    Distance->setText(QText(language, 7) + " -");
    Angle->setText(QText(language, 8) + " -");
  }
  Compactness->setText(QText(language, 225) +
                       QString::number(common::RoundHalfEven(corvane::Compactness(circuit))) + " %");
}

}  // namespace corvane
