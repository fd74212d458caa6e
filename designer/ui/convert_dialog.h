#pragma once
// TForm12, the convert dialog: which two lanes to add or delete, the items
// depending on the circuit's lane count.

#include <QDialog>
#include <optional>
#include <vector>

#include "designer/circuit/lane_conversion.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace corvane {

class TForm12 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm12(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  // Fills the radio group for the lane pairs, first item chosen.
  void Prepare(int lanePairs);
  // The chosen item after OK.
  std::optional<TConversion> Chosen() const;
  // Prepare, then the dialog; nothing unless OK.
  std::optional<TConversion> Ask(int lanePairs);

  QGroupBox* RadioGroup1;
  std::vector<QRadioButton*> Items;
  QPushButton* Button1;  // OK
  QPushButton* Button2;  // Cancel

 private:
  int language_ = 1;
  std::vector<TConversion> choices_;
  QButtonGroup* group_;
};

}  // namespace corvane
