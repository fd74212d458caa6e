/*
 * Builds the fixed-size Track List dialog and fills it. The constructor places the widgets,
 * ApplyTexts sets the captions in the chosen language and right-aligns the three number captions
 * over their columns, and CountCircuit counts the circuit's pieces and lists them against the
 * stock. ApplyTexts measures columns in characters of the list's font, so it relies on the fixed
 * font the constructor sets.
 */
#include "designer/ui/track_list_dialog.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "designer/ui/dialog_parts.h"

namespace corvane {

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
  setObjectName("Form3");
  setFixedSize(522, 285);
  // Every label starts at (6, 9); ApplyTexts later moves Label2 to Label4 over their columns.
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    l->move(6, 9);
    return l;
  };
  Label1 = label("Label1");
  Label2 = label("Label2");
  Label3 = label("Label3");
  Label4 = label("Label4");
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setGeometry(0, 24, 521, 225);
  // A fixed-pitch font makes each column a fixed number of characters wide on every line.
  QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fixed.setPixelSize(13);
  ListBox1->setFont(fixed);
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(455, 256, 65, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm3::ApplyTexts(int language) {
  setWindowTitle(QText(language, 13));
  Label1->setText(QText(language, 9));
  Label1->adjustSize();
  // The number captions end where their columns end, whatever the fixed
  // font's width, so a long caption grows to the left instead of into the
  // next one.
  const int charWidth = QFontMetrics(ListBox1->font()).horizontalAdvance('0');
  const int textLeft = ListBox1->x() + ListBox1->frameWidth() + 3;
  const std::pair<QLabel*, int> captions[] = {{Label2, 10}, {Label3, 11}, {Label4, 12}};
  // The first number column ends after 45 characters, and each next one 7 further: with a 7-pixel
  // '0', Label2 ends at textLeft + 315 and Label3 at textLeft + 364.
  int columnEnd = 42 + 3;
  for (const auto& [l, entry] : captions) {
    l->setText(QText(language, entry));
    l->adjustSize();
    l->move(textLeft + columnEnd * charWidth - l->width(), 9);
    columnEnd += 4 + 3;
  }
}

void TForm3::CountCircuit(const TCircuit& circuit, const TTrackList& stock, int language) {
  // A fresh local list, so counts from an earlier call never carry over.
  TTrackList required;
  required.CountCircuit(circuit);
  ListBox1->clear();
  for (const std::string& line : TrackListLines(required, stock, language)) {
    auto* item = new QListWidgetItem(QString::fromStdString(line), ListBox1);
    // Every row is 15 pixels high.
    item->setSizeHint(QSize(0, 15));
  }
}

}  // namespace corvane
