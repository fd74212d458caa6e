#pragma once
// TForm16, the work-area shape dialog. It shows and edits a copy of the
// circuit's shape record and stores nothing back.

#include <QDialog>

#include "designer/circuit/circuit.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace corvane {

class TForm16 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm16(QWidget* parent = nullptr);

  // The circuit whose shape the next activation shows.
  void SetCircuit(const TCircuit* circuit) { circuit_ = circuit; }
  // Activation: takes the circuit's shape and shows it.
  void Activate();
  const TWorkAreaShape& Shape() const { return shape_; }

  QLineEdit* Edit[6];    // Edit1..Edit6: a..f in cm
  QLabel* Labels[6];     // "a:".."f:"
  QLabel* Units[6];      // "cm"
  QLabel* Image1;        // the shape's picture
  QComboBox* ComboBox1;  // the five shape kinds

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ShowShape();
  void CheckCorner(int edit);

  const TCircuit* circuit_ = nullptr;
  TWorkAreaShape shape_;
};

// Picture of a shape kind (0..4), 105 x 65 pixels.
QImage ShapePicture(int kind);

}  // namespace corvane
