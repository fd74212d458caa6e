#pragma once
// Small pieces the tool windows share: text entries as Qt strings and the
// row of an accepting and a rejecting button.

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QString>

#include "designer/ui/texts.h"

namespace corvane {

inline QString QText(int language, int entry) { return QString::fromStdString(Text(language, entry)); }

// Places a dialog in the middle of its screen's free area, where Qt would
// centre it on the owner window.
inline void CentreOnDesktop(QWidget* dialog) {
  if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();  // a set size stays
  const QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : dialog;
  QScreen* screen = owner->screen();
  if (!screen) return;
  QRect frame = dialog->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  dialog->move(frame.topLeft());
}

struct TButtonRow {
  QPushButton* Accept;
  QPushButton* Reject;
  QHBoxLayout* Row;
};

// Button1 accepts and is the default, Button2 rejects; right-aligned, or
// centred.
inline TButtonRow AddButtonRow(QDialog* dialog, bool centred = false) {
  TButtonRow r{new QPushButton(dialog), new QPushButton(dialog), new QHBoxLayout};
  r.Accept->setObjectName("Button1");
  r.Accept->setDefault(true);
  r.Reject->setObjectName("Button2");
  QObject::connect(r.Accept, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(r.Reject, &QPushButton::clicked, dialog, &QDialog::reject);
  r.Row->addStretch();
  r.Row->addWidget(r.Accept);
  r.Row->addWidget(r.Reject);
  if (centred) r.Row->addStretch();
  return r;
}

}  // namespace corvane
