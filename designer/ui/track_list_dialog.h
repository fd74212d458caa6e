#pragma once
// TForm3, the Track List dialog: the catalogue and border pieces a circuit
// is built from, beside the stock and the number missing, in fixed-pitch
// columns.

#include <QDialog>

#include "designer/stock/track_list.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace corvane {

class TForm3 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm3(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  // Fills ListBox1 with the lines of the circuit's pieces against the stock.
  void CountCircuit(const TCircuit& circuit, const TTrackList& stock, int language);

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QListWidget* ListBox1;
  QPushButton* Button1;
};

}  // namespace corvane
