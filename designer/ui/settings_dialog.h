#pragma once
// TForm2, the Options dialog: work-area size, lanes, grid, first system,
// detail level, colour code, background colour and language.

#include <QComboBox>
#include <QDialog>
#include <functional>
#include <string>

#include "designer/platform/color.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace corvane {

class TSDIAppForm;

// The four background colours, by list index (0x00BBGGRR).
inline constexpr TColor kBackgroundColors[4] = {0xFFFFFF, 0xA0A0A0, 0x60A060, 0x7090A0};

// ComboBox2: each item is a swatch of its colour, inset by one pixel.
class TColorSwatchBox : public QComboBox {
  Q_OBJECT
 public:
  explicit TColorSwatchBox(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TForm2 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);
  void ApplyTexts(int language);

  // Fills the controls from the window and its circuit.
  void Load(TSDIAppForm& form);
  // Stores the controls into the window and its circuit; true when the
  // language changed.
  bool Apply(TSDIAppForm& form);

  // Says why OK was refused (an empty field, a grid of 0).
  std::function<void(const std::string&)> Refuse;

  QGroupBox* GroupBox1;
  QLabel *Label1, *Label2, *Label3;
  QLineEdit *Edit1, *Edit2, *Edit3;
  QGroupBox* RadioGroup1;
  QButtonGroup* lanes;
  QGroupBox* GroupBox2;
  QGroupBox* RadioGroup2;
  QButtonGroup* startWith;
  QGroupBox* GroupBox3;
  QSlider* TrackBar1;
  QCheckBox* CheckBox1;
  QGroupBox* GroupBox4;
  QComboBox* ComboBox1;
  QGroupBox* GroupBox5;
  TColorSwatchBox* ComboBox2;
  QPushButton *Button1, *Button2, *Button3;

  // Opens the shape dialog (Button3, never reachable by the user).
  std::function<void()> OpenShape;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void accept() override;

 private:
  // Focus-loss rules of the size fields.
  void CheckSize(QLineEdit* edit, int currentMm);

  int language_ = 1;
  int currentLength_ = 0, currentWidth_ = 0;  // mm, when the dialog opened
};

}  // namespace corvane
