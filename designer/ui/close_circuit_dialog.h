#pragma once
// TForm5, the options of the close command, and TForm15, the question that
// follows each random solution.

#include <QDialog>
#include <array>

#include "designer/circuit/closing_procedure.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace corvane {

class TForm5 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm5(QWidget* parent = nullptr);
  void ApplyTexts(int language);

  // Shows the dialog for a circuit of that many lane pairs: curves its
  // outer lanes cannot be built with are switched off. Anything but OK
  // puts the boxes and the clearance back as they were.
  bool Ask(int lanePairs);
  // The options as the boxes now stand.
  TCloseOptions Options() const;

  // Piece boxes by kind 0..6.
  std::array<QCheckBox*, 7> Pieces{};
  QGroupBox* GroupBox1;  // clearance
  QGroupBox* GroupBox2;  // pieces
  QSlider* TrackBar1;
  QCheckBox* UseStock;
  QCheckBox* RandomSearch;
  QPushButton* Button1;  // Cancel
  QPushButton* Button2;  // OK

 private:
  void UpdateOk();
};

// The random-search question: Yes (accepted) or No.
class TForm15 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm15(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  QLabel* Label1;
  QPushButton* Button1;  // Yes
  QPushButton* Button2;  // No
};

}  // namespace corvane
