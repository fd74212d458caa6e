/*
 * Lays out a fixed-size, always-on-top tool window with one row per stock-control entry. Each row
 * has a piece icon and two centred number labels, one under the NINCO heading and one under the
 * SCX heading. The constructor only builds the labels and stores the number labels in Numbers, so
 * they stay blank until UpdateStockControl fills them from StockControlRows. ShowOver places the
 * window once and afterwards only shows and raises it.
 */
#include "designer/ui/stock_control_window.h"

#include <QLabel>

#include "designer/ui/qt_canvas.h"
#include "designer/ui/toolbar_icons.h"

namespace corvane {
namespace {

// Row r sits at y = 24 + 22r, so row 0 is at 24 and row 2 is at 68.
constexpr int kRowPitch = 22;
constexpr int kFirstRow = 24;
// The headings and the number labels share these x positions and this width, which keeps each
// heading centred over its column.
constexpr int kNincoX = 24, kScxX = 64, kNumberWidth = 38;

// A cell that is not shown reads as a dash instead of a number.
QString CellText(const TStockCell& cell) { return cell.Shown ? QString::number(cell.Value) : "-"; }

}  // namespace

TForm8::TForm8(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("Form8");
  setWindowTitle("Stock Control");
  setFixedSize(104, 303);
  auto* ninco = new QLabel("NINCO", this);
  ninco->setGeometry(kNincoX, 4, kNumberWidth, 16);
  auto* scx = new QLabel("SCX", this);
  scx->setGeometry(kScxX, 4, kNumberWidth, 16);
  for (QLabel* heading : {ninco, scx}) heading->setAlignment(Qt::AlignCenter);
  // The row kinds come from the rows themselves, so icons follow their order.
  const auto rows = StockControlRows(TCircuit(0, 0), TTrackList{});
  for (int r = 0; r < kStockControlRows; ++r) {
    const int y = kFirstRow + r * kRowPitch;
    auto* icon = new QLabel(this);
    icon->setObjectName(QString("Icon%1").arg(r + 1));
    icon->setGeometry(4, y, 16, 16);
    icon->setPixmap(PieceButtonIcon(rows[r].Kind).pixmap(16, 16));
    for (int s = 0; s < 2; ++s) {
      auto* number = new QLabel(this);
      // Names are Ninco or Scx followed by the 1-based row, so row 0 gives Ninco1 and Scx1.
      number->setObjectName(QString("%1%2").arg(s == 0 ? "Ninco" : "Scx").arg(r + 1));
      number->setGeometry(s == 0 ? kNincoX : kScxX, y, kNumberWidth, 16);
      number->setAlignment(Qt::AlignCenter);
      Numbers[r][s] = number;
    }
  }
}

void TForm8::UpdateStockControl(const TCircuit& circuit, const TTrackList& stock) {
  const auto rows = StockControlRows(circuit, stock);
  for (int r = 0; r < kStockControlRows; ++r) {
    const TStockCell* cells[2] = {&rows[r].Ninco, &rows[r].Scx};
    for (int s = 0; s < 2; ++s) {
      QLabel* label = Numbers[r][s];
      label->setText(CellText(*cells[s]));
      // A dash takes kStockExactColor rather than the cell's own colour.
      const TColor c = cells[s]->Shown ? cells[s]->Color : kStockExactColor;
      QPalette palette = label->palette();
      palette.setColor(QPalette::WindowText, ToQColor(c));
      label->setPalette(palette);
    }
  }
}

void TForm8::ShowOver(QWidget* mainWindow) {
  // Centring happens only once, so later calls keep wherever the user moved the window. A null
  // mainWindow skips placement and leaves placed_ false, so a later call with a window still
  // centres it.
  if (!placed_ && mainWindow) {
    const QRect frame = mainWindow->frameGeometry();
    // For a frame centred at (500, 400), the 104 x 303 window moves to (448, 249).
    move(frame.center() - QPoint(width() / 2, height() / 2));
    placed_ = true;
  }
  show();
  raise();
}

}  // namespace corvane
