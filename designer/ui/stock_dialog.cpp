/*
 * Builds the Tracks Stock dialog from one static row table. Each row puts a picture, a name label
 * and up to two digit-only line edits on one of five tab pages. Fields() flattens the same table
 * into the list of edits and counts that Fill and Read walk. Edit is the entry point: it fills the
 * edits, keeps the stock in base_ and runs the dialog modally. OK parses the visible fields
 * through Read and accepts only when all of them parse. The stock is written back only after an
 * accept, and hidden counts pass through untouched.
 */
#include "designer/ui/stock_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>

#include "designer/ui/toolbar_icons.h"
#include "designer/ui/dialog_parts.h"

namespace corvane {
namespace {

// Marks a column with no edit; both the constructor and Fields() skip such a column.
constexpr const char* kNoField = nullptr;

// Name is a QText entry; each Kind indexes Counts or BorderCounts of its system; Picture with
// InnerBorder and OuterBorder chooses the icon.
struct TRowDef {
  int Page;  // 0..4
  int Name;  // text entry; -1 an empty row
  bool Border;
  int NincoKind, ScxKind;  // -1: no field in that column
  const char* NincoEdit;
  const char* ScxEdit;
  TTrackKind Picture;
  bool InnerBorder, OuterBorder;
  bool Hidden = false;
};

// Rows top to bottom, with the counts they hold.
const std::vector<TRowDef>& Rows() {
  // Table order fixes the row order on each page and the order of Fields(), so Read reports the
  // first bad field in this order.
  static const std::vector<TRowDef> rows = {
      {0, 14, false, 0, 0, "Edit1", "Edit2", tkStandardStraight, false, false},
      {0, 15, false, 1, 1, "Edit3", "Edit4", tkHalfStraight, false, false},
      {0, 16, false, 2, 2, "Edit5", "Edit6", tkQuarterStraight, false, false},
      {0, 21, false, 7, 7, "Edit7", "Edit8", tkChangeover, false, false},
      {1, 18, false, 4, 4, "Edit9", "Edit10", tkInnerCurve, false, false},
      {1, 17, false, 3, 3, "Edit15", "Edit16", tkStandardCurve, false, false},
      {1, 19, false, 5, 5, "Edit17", "Edit18", tkOuterCurve, false, false},
      {1, 20, false, 6, 6, "Edit19", "Edit20", tkSuperOuterCurve, false, false},
      {2, 23, false, 9, 9, "Edit11", "Edit12", tkStartingStraight, false, false},
      {2, 22, false, 8, -1, "Edit13", kNoField, tkAdaptationChicane, false, false},
      {2, 113, false, -1, 10, kNoField, "Edit32", tkStartingChicane, false, false},
      {2, 114, false, -1, 11, kNoField, "Edit34", tkStraightChicane, false, false},
      {2, 115, false, -1, 12, kNoField, "Edit36", tkCurvedChicane, false, false},
      {2, 193, false, 13, -1, "Edit53", kNoField, tkSingleRacingInnerCurve, false, false},
      {2, 194, false, 14, -1, "Edit55", kNoField, tkSingleRacingOuterCurve, false, false},
      {3, -1, true, -1, -1, kNoField, kNoField, tkStandardStraight, false, false},
      // Only the stock file sets this count; it passes through unchanged.
      {3, 25, true, 1, 1, "Edit21", "Edit22", tkStandardStraight, true, false, true},
      {3, 26, true, 2, 2, "Edit23", "Edit24", tkHalfStraight, true, false},
      {3, 27, true, 3, 3, "Edit25", "Edit26", tkQuarterStraight, true, false},
      {3, 128, true, -1, 0, kNoField, "Edit28", tkHalfStraight, true, false},
      {4, 31, true, 9, 9, "Edit37", "Edit38", tkInnerCurve, true, false},
      {4, 130, true, 5, 5, "Edit39", "Edit40", tkInnerCurve, false, true},
      {4, 29, true, 8, 8, "Edit41", "Edit42", tkStandardCurve, true, false},
      {4, 28, true, 4, 4, "Edit43", "Edit44", tkStandardCurve, false, true},
      {4, 33, true, 10, 10, "Edit45", "Edit46", tkOuterCurve, true, false},
      {4, 32, true, 6, 6, "Edit47", "Edit48", tkOuterCurve, false, true},
      {4, 35, true, 11, 11, "Edit49", "Edit50", tkSuperOuterCurve, true, false},
      {4, 34, true, 7, 7, "Edit51", "Edit52", tkSuperOuterCurve, false, true},
  };
  return rows;
}

// Tab titles as QText entries, one per page index 0..4.
constexpr int kPageNames[5] = {55, 56, 57, 58, 129};

// Returns a reference, so Fill reads and Read writes the same slot. Border selects BorderCounts
// instead of Counts.
int32_t& Count(TTrackList& list, const TStockField& f) {
  return f.Border ? list.BorderCounts[f.System][f.Kind] : list.Counts[f.System][f.Kind];
}

}  // namespace

const std::vector<TStockField>& TForm1::Fields() {
  // Built once, on the first call. Each row adds zero, one or two fields, NINCO before SCX.
  static const std::vector<TStockField> fields = [] {
    std::vector<TStockField> all;
    for (const TRowDef& r : Rows()) {
      if (r.NincoEdit) all.push_back({r.NincoEdit, r.Border, tsNINCO, r.NincoKind, r.Hidden});
      if (r.ScxEdit) all.push_back({r.ScxEdit, r.Border, tsSCX, r.ScxKind, r.Hidden});
    }
    return all;
  }();
  return fields;
}

TForm1::TForm1(QWidget* parent) : QDialog(parent) {
  setObjectName("Form1");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  QGridLayout* grids[5];
  for (int p = 0; p < 5; ++p) {
    auto* page = new QWidget;
    page->setObjectName(QString("TabSheet%1").arg(p + 1));
    grids[p] = new QGridLayout(page);
    grids[p]->setVerticalSpacing(4);
    auto* ninco = new QLabel("NINCO", page);
    ninco->setStyleSheet("color: red;");
    grids[p]->addWidget(ninco, 0, 2, Qt::AlignHCenter);
    grids[p]->addWidget(new QLabel("SCX", page), 0, 3, Qt::AlignHCenter);
    PageControl1->addTab(page, QString());
  }
  const auto digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
  // Grid row 0 of every page holds the headings, so each page's rows start at 1.
  std::array<int, 5> rowOf{1, 1, 1, 1, 1};
  for (const TRowDef& r : Rows()) {
    QGridLayout* g = grids[r.Page];
    QWidget* page = g->parentWidget();
    const int row = rowOf[r.Page]++;
    // A row with Name < 0 becomes a 24-pixel gap with no fields, yet it still uses up a grid row.
    if (r.Name < 0) {
      g->addItem(new QSpacerItem(0, 24), row, 0);
      continue;
    }
    auto* frame = new QLabel(page);
    frame->setFixedSize(28, 28);
    frame->setAlignment(Qt::AlignCenter);
    frame->setStyleSheet("background: white; border: 1px solid white;");
    frame->setPixmap(PieceButtonIcon(r.Picture, r.InnerBorder, r.OuterBorder).pixmap(24, 24));
    auto* name = new QLabel(page);
    names_.push_back({name, r.Name});
    g->addWidget(frame, row, 0);
    g->addWidget(name, row, 1);
    // NINCO edits go to column 2 and SCX edits to column 3; a null edit name leaves that cell
    // empty.
    for (const auto& [edit, column] : {std::pair{r.NincoEdit, 2}, std::pair{r.ScxEdit, 3}}) {
      if (!edit) continue;
      auto* e = new QLineEdit("0", page);
      e->setObjectName(edit);
      // The single validator belongs to the dialog and still lets an empty text through, so Read
      // must reject empty and too-large values itself.
      e->setValidator(digits);
      e->setFixedWidth(64);
      g->addWidget(e, row, column);
      // Hidden rows still get an edit, so Field() finds one for every entry of Fields() during
      // Fill.
      e->setVisible(!r.Hidden);
    }
    frame->setVisible(!r.Hidden);
    name->setVisible(!r.Hidden);
  }
  for (QGridLayout* g : grids) {
    g->setColumnStretch(1, 1);
    // The stretch in the row after the last one keeps the rows packed at the top of the page.
    g->setRowStretch(g->rowCount(), 1);
  }

  Button4 = new QPushButton("OK", this);
  Button4->setObjectName("Button4");
  Button2 = new QPushButton(this);
  Button2->setObjectName("Button2");
  Button2->setDefault(true);  // Enter cancels, as Escape does
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button4, &QPushButton::clicked, this, [this] {
    // A field that is no count keeps the dialog open rather than storing 0.
    if (!base_) return;
    // read_ keeps the parsed stock so Edit can copy it back after exec returns.
    if ((read_ = Read(*base_)))
      accept();
    else if (InvalidField)
      InvalidField(language_ == kEnglish ? "Each field needs a whole number from 0 to 2147483647."
                                         : "Cada casilla necesita un número entero de 0 a 2147483647.");
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button4);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1);
  layout->addLayout(buttons);
  // Every page's tab stays in sight, whatever the language and the font.
  PageControl1->setUsesScrollButtons(false);
}

void TForm1::ApplyTexts(int language) {
  language_ = language;
  setWindowTitle(QText(language, 54));
  for (int p = 0; p < 5; ++p) PageControl1->setTabText(p, QText(language, kPageNames[p]));
  // Every names_ entry is a QLabel created in the constructor, paired with its text entry.
  for (const auto& [label, entry] : names_) static_cast<QLabel*>(label)->setText(QText(language, entry));
  Button2->setText(QText(language, 72));
}

// Searches all descendants by object name; the result is null when no edit has that name.
QLineEdit* TForm1::Field(const char* name) const { return findChild<QLineEdit*>(name); }

void TForm1::Fill(const TTrackList& stock) {
  // Count takes a non-const list, hence the local copy.
  TTrackList copy = stock;
  for (const TStockField& f : Fields()) Field(f.Edit)->setText(QString::number(Count(copy, f)));
}

std::optional<TTrackList> TForm1::Read(const TTrackList& stock) {
  TTrackList result = stock;
  for (const TStockField& f : Fields()) {
    // The stock file may hold any whole number there, negatives too; the
    // user can neither see nor fix it, so it must not block OK.
    if (f.Hidden) continue;
    QLineEdit* e = Field(f.Edit);
    const std::string text = e->text().toStdString();
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars fails on trailing text and on values above the int32 range; for example
    // "2147483648" gives result_out_of_range. An empty text needs its own test, and value < 0
    // guards any sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0) {
      // Page of the field first, so the user sees what to fix.
      for (QWidget* w = e->parentWidget(); w; w = w->parentWidget())
        if (const int i = PageControl1->indexOf(w); i >= 0) PageControl1->setCurrentIndex(i);
      e->setFocus();
      e->selectAll();
      return std::nullopt;
    }
    // Fields before the failing one are already written to result, but a failure discards result
    // entirely.
    Count(result, f) = value;
  }
  return result;
}

bool TForm1::Edit(TTrackList& stock) {
  Fill(stock);
  base_ = &stock;
  read_.reset();
  // A dialog border: 410 x 385, or what the texts of this language need.
  const QSize need = minimumSizeHint();
  setFixedSize(std::max(410, need.width()), std::max(385, need.height()));
  CentreOnDesktop(this);
  // Both tests are needed for an accept to count.
  const bool ok = exec() == QDialog::Accepted && read_;
  // Cleared so the OK handler is inert until the next Edit.
  base_ = nullptr;
  if (ok) stock = *read_;
  return ok;
}

}  // namespace corvane
