/*
 * Builds the lap-time dialog and fills its eight lane labels from the circuit and the three
 * controls, again whenever a track bar moves, the first-lap box is clicked, the language changes
 * or a circuit is set. Compute reads the bars and the box into TLapSettings, gets the times from
 * EstimateLapTimes and has LapTimeLabel word each lane in language_. Without a circuit the times
 * stay zeroed and only lanes 1 and 2 are enabled.
 */
#include "designer/ui/lap_times_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "designer/ui/dialog_parts.h"

namespace corvane {

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
  setObjectName("Form14");
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  auto* features = new QGridLayout(GroupBox1);
  std::array<QSlider*, 2> bars{};
  for (int b = 0; b < 2; ++b) {
    captions_[b] = new QLabel(GroupBox1);
    auto* bar = new QSlider(Qt::Horizontal, GroupBox1);
    bar->setObjectName(QString("TrackBar%1").arg(b + 1));
    // Five positions, 0 to 4, starting in the middle at 2; the value goes straight into
    // TLapSettings.
    bar->setRange(0, 4);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setValue(2);
    bar->setMinimumWidth(160);
    minMax_[2 * b] = new QLabel("Min", GroupBox1);
    minMax_[2 * b + 1] = new QLabel("Max", GroupBox1);
    // Each bar takes two grid rows: its caption across all three columns, then Min, the bar and
    // Max; bar 0 uses rows 0 and 1, bar 1 rows 2 and 3.
    features->addWidget(captions_[b], 2 * b, 0, 1, 3);
    features->addWidget(minMax_[2 * b], 2 * b + 1, 0);
    features->addWidget(bar, 2 * b + 1, 1);
    features->addWidget(minMax_[2 * b + 1], 2 * b + 1, 2);
    connect(bar, &QSlider::valueChanged, this, &TForm14::Compute);
    bars[b] = bar;
  }
  TrackBar1 = bars[0];
  TrackBar2 = bars[1];

  auto* lanes = new QGridLayout;
  for (int j = 0; j < 8; ++j) {
    Lanes[j] = new QLabel(this);
    Lanes[j]->setObjectName(QString("Lane%1").arg(j + 1));
    Lanes[j]->setMinimumWidth(130);
    // Lanes 1 to 4 fill the first column and 5 to 8 the second: lane 6 (j 5) goes to row 1, column
    // 1.
    lanes->addWidget(Lanes[j], j % 4, j / 4);
  }
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName("CheckBox1");
  connect(CheckBox1, &QCheckBox::clicked, this, &TForm14::Compute);
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addLayout(lanes);
  layout->addWidget(CheckBox1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  // The dialog takes the size its layout needs and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm14::ApplyTexts(int language) {
  language_ = language;
  setWindowTitle(QText(language, 204));
  GroupBox1->setTitle(QText(language, 211));
  captions_[0]->setText(QText(language, 202));
  captions_[1]->setText(QText(language, 203));
  CheckBox1->setText(QText(language, 212));
  // Recomputing rewords the lane labels, which are built in language_.
  Compute();
}

void TForm14::SetCircuit(const TCircuit* circuit) {
  circuit_ = circuit;
  Compute();
}

void TForm14::Compute() {
  const int lanePairs = circuit_ ? circuit_->LanePairs : 1;
  TLapTimes times{};
  if (circuit_) {
    TLapSettings settings;
    settings.Stability = TrackBar1->value();
    settings.Power = TrackBar2->value();
    settings.FirstLap = CheckBox1->isChecked();
    times = EstimateLapTimes(*circuit_, settings);
  }
  for (int j = 1; j <= 8; ++j) {
    // A lane is live when its number is within two per lane pair, with lane 2 dropped under single
    // racing: 3 pairs with SingleRacing enable lanes 1, 3, 4, 5 and 6.
    const bool enabled = j <= 2 * lanePairs && !(j == 2 && circuit_ && circuit_->SingleRacing);
    Lanes[j - 1]->setEnabled(enabled);
    // times is indexed by the lane number itself, 1 to 8.
    Lanes[j - 1]->setText(QString::fromStdString(LapTimeLabel(language_, j, times[j], enabled)));
  }
}

}  // namespace corvane
