#include "designer/ui/message_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "designer/ui/texts.h"

namespace corvane {
namespace {

QLabel* IconLabel(QWidget* parent, QStyle::StandardPixmap which) {
  auto* icon = new QLabel(parent);
  icon->setPixmap(parent->style()->standardIcon(which).pixmap(32, 32));
  icon->setAlignment(Qt::AlignTop);
  return icon;
}

}  // namespace

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
  setObjectName("MessageDialog");
  setWindowTitle("SlotCorvane");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setWordWrap(true);
  Button1 = new QPushButton("OK", this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(IconLabel(this, QStyle::SP_MessageBoxInformation));
  top->addWidget(Label1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
}

void TForm7::SetMessage(const QString& caption, const QString& text) {
  setWindowTitle(caption);
  Label1->setText(text);
  adjustSize();
}

TForm9::TForm9(QWidget* parent) : QDialog(parent) {
  setObjectName("SaveQuestionDialog");
  setWindowTitle("SlotCorvane");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Button1 = new QPushButton(this);
  Button1->setObjectName("Button1");
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName("Button2");
  Button3 = new QPushButton(this);
  Button3->setObjectName("Button3");
  connect(Button1, &QPushButton::clicked, this, [this] { done(Yes); });
  connect(Button2, &QPushButton::clicked, this, [this] { done(No); });
  connect(Button3, &QPushButton::clicked, this, [this] { done(Cancel); });

  auto* top = new QHBoxLayout;
  top->addWidget(IconLabel(this, QStyle::SP_MessageBoxWarning));
  top->addWidget(Label1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addWidget(Button3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  ApplyTexts(kSpanish);
}

void TForm9::ApplyTexts(int language) {
  Label1->setText(QString::fromStdString(Text(language, 116)));
  Button1->setText(QString::fromStdString(Text(language, 117)));
  Button2->setText(QString::fromStdString(Text(language, 118)));
  Button3->setText(QString::fromStdString(Text(language, 72)));
}

}  // namespace corvane
