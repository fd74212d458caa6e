/*
 * Keeps a memo that undoes any edit that would make it longer than a limit, inside a floating
 * notes window that reports each user change through Changed. Text set from outside goes in whole
 * with signals blocked, so neither the length check nor Changed sees it. The window's button only
 * hides the window, so the text stays.
 */
#include "designer/ui/notes_window.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "designer/ui/texts.h"

namespace corvane {

TLimitedMemo::TLimitedMemo(QWidget* parent, int maxLength)
    : QPlainTextEdit(parent), maxLength_(maxLength) {
  connect(this, &QPlainTextEdit::textChanged, this, &TLimitedMemo::Check);
}

void TLimitedMemo::SetText(const QString& text) {
  const QSignalBlocker block(this);
  setPlainText(text);
  accepted_ = text;
}

void TLimitedMemo::Check() {
  const QString text = toPlainText();
  // The bound is the larger of the limit and the last accepted length. So a 600-character text
  // loaded from a file may shrink to 590, which then becomes the bound, and so on until it falls
  // to 512.
  if (text.size() <= std::max<qsizetype>(maxLength_, accepted_.size())) {
    accepted_ = text;
    return;
  }
  // Too long: the edit is refused, the text stays as it was.
  const int position = std::min<int>(textCursor().position() - (text.size() - accepted_.size()),
                                     accepted_.size());
  // Blocking stops the restore from calling Check again. The window's Changed slot, connected
  // after Check, then reads the restored text.
  const QSignalBlocker block(this);
  setPlainText(accepted_);
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::max(position, 0));
  setTextCursor(cursor);
}

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
  setObjectName("Form11");
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
  setModal(false);
  Memo1 = new TLimitedMemo(this, kMaxNotes);
  Memo1->setObjectName("Memo1");
  Memo1->setBackgroundRole(QPalette::ToolTipBase);
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
  Memo1->setPalette(palette);
  Button1 = new QPushButton(this);
  Button1->setObjectName("Button1");
  connect(Button1, &QPushButton::clicked, this, &QWidget::hide);
  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    if (Changed) Changed(NotesText());
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo1);
  layout->addWidget(Button1, 0, Qt::AlignRight);
  resize(320, 240);
}

void TForm11::ApplyTexts(int language) {
  setWindowTitle(QString::fromStdString(Text(language, 141)));
  Button1->setText(QString::fromStdString(Text(language, 123)));
}

std::string TForm11::NotesText() const { return Memo1->toPlainText().toStdString(); }

void TForm11::SetNotesText(const std::string& text) {
  // Notes from a file are shown whole: cutting them here would lose the
  // tail at the next save.
  Memo1->SetText(QString::fromStdString(text));
}

}  // namespace corvane
