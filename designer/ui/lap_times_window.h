#pragma once
// TForm14, the lap-time estimate: two track bars for the model car, the
// first-lap box and one time per lane, recomputed on every change.

#include <QDialog>
#include <array>

#include "designer/circuit/lap_times.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace corvane {

class TForm14 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm14(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  // The circuit the times are for (read only; it must outlive the
  // dialog's showing); enables the labels of its lanes and computes.
  void SetCircuit(const TCircuit* circuit);
  void Compute();

  QGroupBox* GroupBox1;
  QSlider* TrackBar1;  // curve stability
  QSlider* TrackBar2;  // engine power
  std::array<QLabel*, 8> Lanes{};
  QCheckBox* CheckBox1;
  QPushButton* Button1;

 private:
  std::array<QLabel*, 2> captions_{};
  std::array<QLabel*, 4> minMax_{};
  const TCircuit* circuit_ = nullptr;
  int language_ = 1;
};

}  // namespace corvane
