#pragma once
// TForm8, the Stock Control window: a small always-on-top window with,
// for thirteen pieces, the stock left over (or missing) once the circuit
// is built, per track system.

#include <QWidget>
#include <array>

#include "designer/stock/stock_control.h"

class QLabel;

namespace corvane {

class TForm8 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm8(QWidget* parent = nullptr);

  // Recomputes every number.
  void UpdateStockControl(const TCircuit& circuit, const TTrackList& stock);
  // Shows the window, centred on the main window the first time.
  void ShowOver(QWidget* mainWindow);

  // Number labels of row 0..12: [row][0] NINCO, [row][1] SCX.
  std::array<std::array<QLabel*, 2>, kStockControlRows> Numbers{};

 private:
  bool placed_ = false;
};

}  // namespace corvane
