#pragma once
// Printing: the print dialog TForm10, the drawing scaled to the page and
// the track list as lines of text.

#include <QDialog>
#include <string>
#include <vector>

#include "designer/circuit/circuit.h"
#include "designer/circuit/circuit_drawing.h"

class QButtonGroup;
class QFont;
class QGroupBox;
class QPrinter;
class QPushButton;

namespace corvane {

class TForm10 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm10(QWidget* parent = nullptr);
  void ApplyTexts(int language);
  // 0: the drawing, 1: the track list.
  int Choice() const;

  QGroupBox* RadioGroup1;
  QButtonGroup* items;
  QGroupBox* GroupBox1;
  QPushButton* Button3;  // printer setup
  QPushButton* Button2;  // OK
  QPushButton* Button1;  // Cancel, the default: Enter cancels
};

// mm per printer pixel so that the whole work area fits the page.
double PrintScale(int workAreaLength, int workAreaWidth, int pageWidth, int pageHeight);

enum class TPrintFault { None, CannotStart, CannotFinish };

struct TPrintResult {
  bool Printed = false;
  TPrintFault Fault = TPrintFault::None;  // why not
  std::string OutputFile;                 // the printer's file, when it prints to one
  double Scale = 0;                       // mm per printer pixel used for the drawing
};

// Why printing failed, in `language`; empty when it did not.
std::string PrintErrorText(const TPrintResult& result, int language);

// The drawing on one page at PrintScale; the circuit's Scale and outlines
// are back as they were afterwards.
TPrintResult PrintDrawing(QPrinter& printer, TCircuit& circuit, int workAreaLength,
                          int workAreaWidth, const TCircuitPictures& pictures);

// Header lines in bold (blank, title, blank, column header), then the
// list, each line indented by six blanks; further pages as needed.
TPrintResult PrintTrackList(QPrinter& printer, const std::string& title, const std::string& header,
                            const std::vector<std::string>& lines, const QFont& font);

}  // namespace corvane
