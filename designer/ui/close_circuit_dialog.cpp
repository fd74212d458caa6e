/*
 * TForm5 asks how to close a circuit. It offers seven check boxes for the allowed kinds, a
 * clearance slider from 0 to 5 with a label under each step, and two search options that exclude
 * each other. Ask disables the kinds that are unavailable for the lane count, keeps a copy of the
 * box states, and puts them back if the dialog is cancelled. Options reads the boxes into
 * TCloseOptions. TForm15 is a label with two buttons. Neither dialog sets any text until
 * ApplyTexts is called.
 */
#include "designer/ui/close_circuit_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "designer/ui/dialog_parts.h"

namespace corvane {
namespace {

// Box order in the group and the kind each one allows.
constexpr std::pair<int, int> kPieceBoxes[] = {{14, 0}, {15, 1}, {16, 2}, {18, 4},
                                               {17, 3}, {19, 5}, {20, 6}};

}  // namespace

TForm5::TForm5(QWidget* parent) : QDialog(parent) {
  setObjectName("Form5");
  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName("GroupBox2");
  auto* pieces = new QVBoxLayout(GroupBox2);
  int n = 1;
  for (const auto& [entry, kind] : kPieceBoxes) {
    auto* box = new QCheckBox(GroupBox2);
    box->setObjectName(QString("CheckBox%1").arg(n++));
    box->setChecked(true);
    pieces->addWidget(box);
    Pieces[kind] = box;
    // Every toggle re-checks whether OK may be enabled.
    connect(box, &QCheckBox::toggled, this, &TForm5::UpdateOk);
  }

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
  TrackBar1->setObjectName("TrackBar1");
  TrackBar1->setRange(0, 5);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setValue(1);
  auto* clearance = new QGridLayout(GroupBox1);
  // The slider spans all six label columns. The end labels align to the edges and the inner ones
  // to their centres, so each sits under its step.
  clearance->addWidget(TrackBar1, 0, 0, 1, 6);
  for (int cm = 0; cm <= 5; ++cm) {
    auto* l = new QLabel(QString::number(cm), GroupBox1);
    clearance->addWidget(l, 1, cm, cm == 0 ? Qt::AlignLeft : cm == 5 ? Qt::AlignRight : Qt::AlignHCenter);
  }

  UseStock = new QCheckBox(this);
  UseStock->setObjectName("CheckBox8");
  RandomSearch = new QCheckBox(this);
  RandomSearch->setObjectName("CheckBox9");
  // The stock-limited and the random search exclude each other.
  connect(UseStock, &QCheckBox::toggled, this, [this](bool on) {
    if (on) RandomSearch->setChecked(false);
    RandomSearch->setEnabled(!on);
  });
  connect(RandomSearch, &QCheckBox::toggled, this, [this](bool on) {
    if (on) UseStock->setChecked(false);
    UseStock->setEnabled(!on);
  });

  const TButtonRow buttons = AddButtonRow(this);
  // This dialog's names run the other way round: Button1 cancels.
  Button1 = buttons.Reject;
  Button2 = buttons.Accept;
  Button1->setObjectName("Button1");
  Button2->setObjectName("Button2");

  auto* right = new QVBoxLayout;
  right->addWidget(GroupBox1);
  right->addWidget(UseStock);
  right->addWidget(RandomSearch);
  right->addStretch();
  right->addLayout(buttons.Row);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(GroupBox2);
  layout->addLayout(right);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm5::ApplyTexts(int language) {
  setWindowTitle(QText(language, 99));
  GroupBox2->setTitle(QText(language, 100));
  for (const auto& [entry, kind] : kPieceBoxes) Pieces[kind]->setText(QText(language, entry));
  GroupBox1->setTitle(QText(language, 125));
  UseStock->setText(QText(language, 124));
  RandomSearch->setText(QText(language, 205));
  Button1->setText(QText(language, 72));
  Button2->setText(QText(language, 123));
}

void TForm5::UpdateOk() {
  bool any = false;
  // OK stays disabled until at least one kind is checked.
  for (QCheckBox* box : Pieces) any = any || box->isChecked();
  Button2->setEnabled(any);
}

bool TForm5::Ask(int lanePairs) {
  const int clearance = TrackBar1->value();
  // Kinds 3, 5 and 6 are checked against the lane pairs. An unavailable kind is unchecked before
  // the copy is taken, so Cancel leaves it unchecked.
  for (int kind : {3, 5, 6}) {
    const bool available = ClosingKindAvailable(kind, lanePairs);
    if (!available) Pieces[kind]->setChecked(false);
    Pieces[kind]->setEnabled(available);
  }
  // The boxes as the dialog opens, for Cancel.
  std::array<bool, 7> checked{};
  for (int k = 0; k < 7; ++k) checked[k] = Pieces[k]->isChecked();
  UpdateOk();
  // Cancel puts back only the slider and the piece boxes. The two search options keep any change
  // made.
  if (exec() == QDialog::Accepted) return true;
  TrackBar1->setValue(clearance);
  for (int k = 0; k < 7; ++k) Pieces[k]->setChecked(checked[k]);
  return false;
}

TCloseOptions TForm5::Options() const {
  TCloseOptions o;
  // o.Pieces is indexed by kind, the same as Pieces.
  for (int k = 0; k < 7; ++k) o.Pieces[k] = Pieces[k]->isChecked();
  o.Clearance = TrackBar1->value();
  o.UseStock = UseStock->isChecked();
  o.RandomSearch = RandomSearch->isChecked();
  return o;
}

TForm15::TForm15(QWidget* parent) : QDialog(parent) {
  setObjectName("Form15");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  const TButtonRow buttons = AddButtonRow(this, true);
  Button1 = buttons.Accept;
  Button2 = buttons.Reject;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm15::ApplyTexts(int language) {
  setWindowTitle(QText(language, 205));
  Label1->setText(QText(language, 206));
  Button1->setText(QText(language, 117));
  Button2->setText(QText(language, 118));
}

}  // namespace corvane
