/*
 * Builds the Options dialog and moves its values between the main window, its circuit and the
 * controls. Load fills the controls from the window's work-area size and the circuit; Apply writes
 * them back in millimetres and reports whether the language changed. The caller runs the dialog
 * between those two calls. Sizes are shown in centimetres. The two size fields are corrected when
 * they lose focus and again on OK, and accept refuses an empty field or a zero grid through the
 * Refuse callback. ApplyTexts sets the captions and records the language that those refusal
 * messages use.
 */
#include "designer/ui/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "common/rounding.h"
#include "designer/ui/main_window.h"
#include "designer/ui/qt_canvas.h"
#include "designer/ui/radio_group.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

// Upper bound in cm for a typed side. The lower bound is in mm and is applied when storing.
constexpr int kMaxSideCm = 1200;
constexpr int kMinSideMm = 1000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Converts millimetres to whole centimetres with halves to even: 1235 mm gives 123.5, which
// becomes 124, while 1225 becomes 122.
int RoundCm(double mm) { return common::RoundHalfEvenInt(mm / 10); }

constexpr int kGridDigits = 2;

// Shows a stored value whole even when it is longer than the user may type
// (a grid from a file); the validator still stops typing past the limit.
void ShowNumber(QLineEdit* edit, int value, int digits) {
  const QString text = QString::number(value);
  // The length limit is raised to the stored value's length: a grid of 150 cm in a 2-digit field
  // still shows all three digits.
  edit->setMaxLength(std::max<int>(digits, text.size()));
  edit->setText(text);
}

// Digits only; backspace still edits.
QLineEdit* NumberEdit(QWidget* parent, const char* name, int digits) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setMaxLength(digits);
  // The pattern allows zero up to digits digits, so the field may be empty while typing; accept is
  // what refuses an empty field.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), edit));
  return edit;
}

class SwatchDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Each item shows only its colour, inset by one pixel, and a selected item's highlight shows as
  // a one-pixel frame around it; the item texts are empty.
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (option.state & QStyle::State_Selected) p->fillRect(option.rect, option.palette.highlight());
    p->fillRect(option.rect.adjusted(1, 1, -1, -1), index.data(Qt::UserRole).value<QColor>());
  }
};

std::string EmptyFieldText(int language) {
  return language == kEnglish ? "Every number field needs a value."
                              : "Todas las casillas numéricas necesitan un valor.";
}

std::string GridZeroText(int language) {
  return language == kEnglish ? "The grid size must be at least 1 cm."
                              : "El tamaño de la rejilla debe ser de al menos 1 cm.";
}

}  // namespace

TColorSwatchBox::TColorSwatchBox(QWidget* parent) : QComboBox(parent) {
  setItemDelegate(new SwatchDelegate(this));
  // Items follow the order of kBackgroundColors, so an item's index is its colour's index. The
  // colour is kept under UserRole for the delegate and for paintEvent.
  for (TColor color : kBackgroundColors) {
    addItem(QString());
    setItemData(count() - 1, ToQColor(color), Qt::UserRole);
  }
}

void TColorSwatchBox::paintEvent(QPaintEvent* e) {
  QComboBox::paintEvent(e);
  QPainter p(this);
  // The current colour fills the box except for a 4-pixel border and the rightmost 24 pixels.
  const QRect r = rect().adjusted(4, 4, -24, -4);
  p.fillRect(r, currentData(Qt::UserRole).value<QColor>());
}

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName("Form2");
  auto* layout = new QGridLayout(this);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  auto* g1 = new QGridLayout(GroupBox1);
  Label1 = new QLabel(GroupBox1);
  Label2 = new QLabel(GroupBox1);
  Edit1 = NumberEdit(GroupBox1, "Edit1", 4);
  Edit2 = NumberEdit(GroupBox1, "Edit2", 4);
  g1->addWidget(Label1, 0, 0);
  g1->addWidget(Edit1, 0, 1);
  g1->addWidget(Label2, 1, 0);
  g1->addWidget(Edit2, 1, 1);
  // Lets eventFilter correct the size fields when they lose focus.
  Edit1->installEventFilter(this);
  Edit2->installEventFilter(this);

  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  // Button ids 0..3 stand for 1..4 lane pairs; Apply adds 1.
  lanes = MakeRadioGroup(RadioGroup1, 4);

  GroupBox2 = new QGroupBox(this);
  GroupBox2->setObjectName("GroupBox2");
  auto* g2 = new QHBoxLayout(GroupBox2);
  Label3 = new QLabel(GroupBox2);
  Edit3 = NumberEdit(GroupBox2, "Edit3", kGridDigits);
  g2->addWidget(Label3);
  g2->addWidget(Edit3);

  RadioGroup2 = new QGroupBox(this);
  RadioGroup2->setObjectName("RadioGroup2");
  // Id 0 maps to true in the circuit's start flag and id 1 to false.
  startWith = MakeRadioGroup(RadioGroup2, 2);

  GroupBox3 = new QGroupBox(this);
  GroupBox3->setObjectName("GroupBox3");
  auto* g3 = new QGridLayout(GroupBox3);
  TrackBar1 = new QSlider(Qt::Horizontal, GroupBox3);
  TrackBar1->setObjectName("TrackBar1");
  // The 1..5 range is stored unchanged as the circuit's detail level.
  TrackBar1->setRange(1, 5);
  TrackBar1->setSingleStep(1);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setTickInterval(1);
  TrackBar1->setToolTip("Adjust the circuit detail level");
  CheckBox1 = new QCheckBox(GroupBox3);
  CheckBox1->setObjectName("CheckBox1");
  g3->addWidget(new QLabel("min", GroupBox3), 0, 0);
  g3->addWidget(TrackBar1, 0, 1);
  g3->addWidget(new QLabel("max", GroupBox3), 0, 2);
  g3->addWidget(CheckBox1, 1, 0, 1, 3);

  GroupBox4 = new QGroupBox(this);
  GroupBox4->setObjectName("GroupBox4");
  ComboBox1 = new QComboBox(GroupBox4);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->addItems({"Español", "English"});
  (new QVBoxLayout(GroupBox4))->addWidget(ComboBox1);

  GroupBox5 = new QGroupBox(this);
  GroupBox5->setObjectName("GroupBox5");
  ComboBox2 = new TColorSwatchBox(GroupBox5);
  ComboBox2->setObjectName("ComboBox2");
  (new QVBoxLayout(GroupBox5))->addWidget(ComboBox2);

  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName("Button2");
  Button3 = new QPushButton("Shape...", this);
  Button3->setObjectName("Button3");
  // Hidden and disabled, so OpenShape runs only if code clicks the button.
  Button3->setVisible(false);
  Button3->setEnabled(false);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button3, &QPushButton::clicked, this, [this] {
    if (OpenShape) OpenShape();
  });

  layout->addWidget(GroupBox1, 0, 0);
  layout->addWidget(RadioGroup1, 0, 1, 2, 1);
  layout->addWidget(GroupBox2, 1, 0);
  layout->addWidget(RadioGroup2, 2, 0);
  layout->addWidget(GroupBox3, 2, 1);
  layout->addWidget(GroupBox4, 3, 0);
  layout->addWidget(GroupBox5, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button3);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  layout->addLayout(buttons, 4, 0, 1, 2);
}

void TForm2::ApplyTexts(int language) {
  language_ = language;
  setWindowTitle(Q(Text(language, 59)));
  GroupBox1->setTitle(Q(Text(language, 60)));
  Label1->setText(Q(Text(language, 61)));
  Label2->setText(Q(Text(language, 62)));
  RadioGroup1->setTitle(Q(Text(language, 67)));
  const std::vector<std::string> laneItems = LaneCountItems(language);
  // at() throws if LaneCountItems gives fewer than four strings.
  for (int i = 0; i < 4; ++i) lanes->button(i)->setText(Q(laneItems.at(i)));
  GroupBox2->setTitle(Q(Text(language, 64)));
  Label3->setText(Q(Text(language, 65)));
  RadioGroup2->setTitle(Q(Text(language, 69)));
  startWith->button(0)->setText(Q(Text(language, 70)));
  startWith->button(1)->setText(Q(Text(language, 71)));
  GroupBox3->setTitle(Q(Text(language, 66)));
  CheckBox1->setText(Q(Text(language, 106)));
  GroupBox4->setTitle(Q(Text(language, 63)));
  GroupBox5->setTitle(Q(Text(language, 208)));
  Button2->setText(Q(Text(language, 72)));
}

void TForm2::Load(TSDIAppForm& form) {
  TCircuit& c = *form.Circuit;
  // Copies the window's size into the circuit's shape record, so both start out equal.
  c.WorkShape.WorkLength = form.WorkAreaLength;
  c.WorkShape.WorkWidth = form.WorkAreaWidth;
  currentLength_ = form.WorkAreaLength;
  currentWidth_ = form.WorkAreaWidth;
  // Selects the matching colour; a background colour not in the list leaves the earlier selection.
  for (int i = 0; i < 4; ++i)
    if (kBackgroundColors[i] == c.BackgroundColor) ComboBox2->setCurrentIndex(i);
  // The lane count can change only while the circuit is empty, and the start choice is locked for
  // single racing.
  RadioGroup1->setEnabled(c.Count() == 0);
  RadioGroup2->setEnabled(!c.SingleRacing);
  // Language numbers start at 1 and list indexes at 0; Apply adds the 1 back.
  ComboBox1->setCurrentIndex(form.Language - 1);
  CheckBox1->setChecked(c.ShowColorCode);
  // Single racing checks the first button; otherwise the pairs are clamped to 1..4, so a stored 0
  // or 9 still checks a button.
  lanes->button(c.SingleRacing ? 0 : std::clamp(c.LanePairs - 1, 0, 3))->setChecked(true);
  startWith->button(c.StartWithNinco ? 0 : 1)->setChecked(true);
  TrackBar1->setValue(c.DetailLevel);
  // For example, a length of 2450 mm shows as 245.
  Edit1->setText(QString::number(RoundCm(form.WorkAreaLength)));
  Edit2->setText(QString::number(RoundCm(form.WorkAreaWidth)));
  ShowNumber(Edit3, RoundCm(c.GridSize), kGridDigits);
}

void TForm2::CheckSize(QLineEdit* edit, int currentMm) {
  if (edit->text().isEmpty()) return;  // refused on OK
  // Values above 1200 cm are cut to 1200. A 0 goes back to the size the dialog opened with: 0 with
  // an opening length of 3000 mm becomes 300.
  int value = edit->text().toInt();
  if (value > kMaxSideCm) value = kMaxSideCm;
  if (value == 0) value = RoundCm(currentMm);
  edit->setText(QString::number(value));
}

bool TForm2::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (watched == Edit1) CheckSize(Edit1, currentLength_);
    if (watched == Edit2) CheckSize(Edit2, currentWidth_);
  }
  return QDialog::eventFilter(watched, e);
}

void TForm2::accept() {
  // Enter on a size field closes without a focus change: check it here too.
  CheckSize(Edit1, currentLength_);
  CheckSize(Edit2, currentWidth_);
  // Focus goes to the failing field, and the dialog stays open because QDialog::accept is not
  // reached.
  auto refuse = [this](QLineEdit* edit, const std::string& text) {
    if (Refuse) Refuse(text);
    edit->setFocus();
  };
  for (QLineEdit* edit : {Edit1, Edit2, Edit3})
    if (edit->text().isEmpty()) return refuse(edit, EmptyFieldText(language_));
  // The window places pieces in multiples of the grid.
  if (Edit3->text().toInt() == 0) return refuse(Edit3, GridZeroText(language_));
  QDialog::accept();
}

bool TForm2::Apply(TSDIAppForm& form) {
  TCircuit& c = *form.Circuit;
  // Typed cm are stored as mm with a floor of 1000: 50 typed gives 500, which is raised to 1000.
  form.WorkAreaLength = std::max(Edit1->text().toInt() * 10, kMinSideMm);
  form.WorkAreaWidth = std::max(Edit2->text().toInt() * 10, kMinSideMm);
  c.WorkShape.WorkLength = form.WorkAreaLength;
  c.WorkShape.WorkWidth = form.WorkAreaWidth;
  // Stored in mm with no minimum here; accept has already refused 0.
  c.GridSize = Edit3->text().toInt() * 10;
  // checkedId is -1 when nothing is checked; Load always checks one button.
  c.LanePairs = lanes->checkedId() + 1;
  c.StartWithNinco = startWith->checkedId() == 0;
  c.DetailLevel = TrackBar1->value();
  c.ShowColorCode = CheckBox1->isChecked();
  // The index is clamped to 0..3, so an empty combo's -1 still maps to a colour.
  c.BackgroundColor = kBackgroundColors[std::clamp(ComboBox2->currentIndex(), 0, 3)];
  // Compares in 1-based numbering; the caller decides what to do about the new language.
  return ComboBox1->currentIndex() + 1 != form.Language;
}

}  // namespace corvane
