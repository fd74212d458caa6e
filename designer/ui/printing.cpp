/*
 * Builds the dialog that chooses between printing the drawing and printing the track list, and
 * prints either one with a QPainter on a QPrinter, returning a TPrintResult. Both print paths set
 * one copy and the document name. They stop with CannotStart when the painter cannot begin and
 * report CannotFinish when end() fails, recording the printer's output file for PrintErrorText.
 * The drawing path switches the circuit to the page scale while it draws and puts the screen scale
 * back before returning.
 */
#include "designer/ui/printing.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "designer/ui/qt_canvas.h"
#include "designer/ui/radio_group.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const std::string kIndent(6, ' ');

// OutputFile is empty unless the printer writes to a file, and in that case PrintErrorText adds no
// file name.
void Fail(TPrintResult& result, TPrintFault fault, const QPrinter& printer) {
  result.Fault = fault;
  result.OutputFile = printer.outputFileName().toStdString();
}

}  // namespace

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
  setObjectName("Form10");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  items = MakeRadioGroup(RadioGroup1, 2);
  items->button(0)->setChecked(true);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName("GroupBox1");
  Button3 = new QPushButton(GroupBox1);
  Button3->setObjectName("Button3");
  Button3->setAutoDefault(false);
  (new QVBoxLayout(GroupBox1))->addWidget(Button3);
  Button2 = new QPushButton("OK", this);
  Button2->setObjectName("Button2");
  Button2->setAutoDefault(false);
  Button1 = new QPushButton("Cancel", this);
  Button1->setObjectName("Button1");
  // Cancel is the default and OK is not auto-default, so pressing Enter cancels.
  Button1->setDefault(true);
  connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // Fixes the dialog at its layout's size hint, so it cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  top->addWidget(RadioGroup1);
  top->addWidget(GroupBox1);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button2);
  buttons->addWidget(Button1);
  layout->addLayout(buttons);
}

void TForm10::ApplyTexts(int language) {
  setWindowTitle(Q(Text(language, 146)));
  RadioGroup1->setTitle(Q(Text(language, 146)));
  items->button(0)->setText(Q(Text(language, 149)));
  items->button(1)->setText(Q(Text(language, 150)));
  GroupBox1->setTitle(Q(Text(language, 147)));
  Button3->setText(Q(Text(language, 151)));
}

int TForm10::Choice() const { return items->checkedId(); }

std::string PrintErrorText(const TPrintResult& result, int language) {
  // Any language other than English gets the Spanish text.
  const bool en = language == kEnglish;
  std::string text;
  switch (result.Fault) {
    case TPrintFault::None:
      return {};
    case TPrintFault::CannotStart:
      text = en ? "The printer could not start the document"
                : "La impresora no ha podido empezar el documento";
      break;
    case TPrintFault::CannotFinish:
      text = en ? "The printer could not finish the document"
                : "La impresora no ha podido terminar el documento";
      break;
  }
  // The file name goes in brackets before the closing full stop.
  if (!result.OutputFile.empty()) text += " (" + result.OutputFile + ")";
  return text + ".";
}

double PrintScale(int workAreaLength, int workAreaWidth, int pageWidth, int pageHeight) {
  // Takes the larger of the two work-area-per-pixel ratios: the work-area length across the page
  // width and the work-area width down the page height. Taking the larger one makes both fit. For
  // example, length 2000 and width 1000 on a 4000 by 5000 page give max(1000/5000, 2000/4000) =
  // max(0.2, 0.5) = 0.5.
  return std::max(static_cast<double>(workAreaWidth) / pageHeight,
                  static_cast<double>(workAreaLength) / pageWidth);
}

TPrintResult PrintDrawing(QPrinter& printer, TCircuit& circuit, int workAreaLength,
                          int workAreaWidth, const TCircuitPictures& pictures) {
  TPrintResult result;
  const double screenScale = circuit.Scale;
  printer.setCopyCount(1);
  printer.setDocName(Q(circuit.Title));
  QPainter painter;
  // Returning here leaves the circuit's Scale untouched, since it has not been changed yet.
  if (!painter.begin(&printer)) {
    Fail(result, TPrintFault::CannotStart, printer);
    return result;
  }
  result.Scale = PrintScale(workAreaLength, workAreaWidth, printer.width(), printer.height());
  circuit.Scale = result.Scale;
  // Relink runs after every Scale change: here for the print scale, and again after the restore
  // below.
  circuit.Relink(false);
  {
    // The canvas uses the painter only inside this block, so the canvas is gone before end() is
    // called.
    QtCanvas canvas(painter);
    canvas.SetPenColor(kClBlack);
    canvas.SetBrush(TBrush{kClWhite});
    circuit.Draw(canvas, true, workAreaWidth, workAreaLength, pictures);
  }
  result.Printed = painter.end();
  if (!result.Printed) Fail(result, TPrintFault::CannotFinish, printer);
  // The screen scale comes back whether or not end() succeeded.
  circuit.Scale = screenScale;
  circuit.Relink(false);
  return result;
}

TPrintResult PrintTrackList(QPrinter& printer, const std::string& title, const std::string& header,
                            const std::vector<std::string>& lines, const QFont& font) {
  TPrintResult result;
  printer.setCopyCount(1);
  printer.setDocName(Q(title));
  QPainter painter;
  if (!painter.begin(&printer)) {
    Fail(result, TPrintFault::CannotStart, printer);
    return result;
  }
  QFont bold = font;
  bold.setBold(true);
  painter.setPen(Qt::black);
  int y = 0;
  auto write = [&](const std::string& line, const QFont& f) {
    painter.setFont(f);
    const int height = painter.fontMetrics().lineSpacing();
    // Starts a new page when the next line would cross the bottom, but not at the top of a page.
    // This way a line taller than the page is drawn once instead of forcing endless new pages. For
    // example, page height 1000, line spacing 40 and y 980 start a new page.
    if (y + height > printer.height() && y > 0) {
      printer.newPage();
      y = 0;
    }
    // drawText takes the baseline, so adding the ascent puts the top of the line at y.
    painter.drawText(0, y + painter.fontMetrics().ascent(), Q(line));
    y += height;
  };
  write("", bold);
  write(kIndent + title, bold);
  write("", bold);
  write(kIndent + header, bold);
  for (const std::string& line : lines) write(kIndent + line, font);
  result.Printed = painter.end();
  if (!result.Printed) Fail(result, TPrintFault::CannotFinish, printer);
  return result;
}

}  // namespace corvane
