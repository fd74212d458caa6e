#pragma once
// TForm4, the dimensions dialog: size, lane lengths, the gap left to close
// and compactness of the circuit; it only shows them.

#include <QDialog>
#include <array>

#include "designer/circuit/circuit.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace corvane {

class TForm4 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm4(QWidget* parent = nullptr);
  // Fills every label from the circuit in the language.
  void Fill(const TCircuit& circuit, int language);

  std::array<QGroupBox*, 4> Groups{};  // dimensions, lanes, close, compactness
  QLabel* Length;
  QLabel* Width;
  std::array<QLabel*, 8> Lanes{};
  QLabel* Mean;
  QLabel* Distance;
  QLabel* Angle;
  QLabel* Compactness;
  QPushButton* Button1;
};

}  // namespace corvane
