/*
 * Shows a fixed-size window with a label and a progress bar without text, running from 0 to
 * kClosingProgressMax; the closing search moves the bar through Step.
 */
#include "designer/ui/progress_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "designer/circuit/closing_search.h"
#include "designer/ui/dialog_parts.h"

namespace corvane {

TForm6::TForm6(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName("Form6");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  // The search's progress values must lie in this range for the bar to show them.
  ProgressBar1->setRange(0, kClosingProgressMax);
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setMinimumWidth(300);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  // The window takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm6::ApplyTexts(int language) {
  setWindowTitle(QText(language, 102));
  Label1->setText(QText(language, 101));
}

void TForm6::Step(int position) {
  ProgressBar1->setValue(position);
  // Painting only: a click elsewhere must not start another command
  // while the search owns the circuit.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace corvane
