/*
 * TForm12 offers one radio button for each lane conversion that ConversionChoices allows for a
 * given number of lane pairs. Prepare rebuilds the buttons on every call and gives each one the
 * index of its choice as its id in the button group; Chosen maps the checked id back into the same
 * list. ApplyTexts stores the language so that Prepare can label the new buttons in it. Ask chains
 * Prepare, the modal run and Chosen.
 */
#include "designer/ui/convert_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "designer/ui/dialog_parts.h"

namespace corvane {

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
  setObjectName("Form12");
  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  new QVBoxLayout(RadioGroup1);
  group_ = new QButtonGroup(this);
  const TButtonRow buttons = AddButtonRow(this);
  Button1 = buttons.Accept;
  Button2 = buttons.Reject;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RadioGroup1);
  layout->addLayout(buttons.Row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm12::ApplyTexts(int language) {
  language_ = language;
  setWindowTitle(QText(language, 153));
  RadioGroup1->setTitle(QText(language, 154));
  Button1->setText(QText(language, 123));
  Button2->setText(QText(language, 72));
  for (size_t i = 0; i < Items.size(); ++i)
    Items[i]->setText(QText(language, ConversionTextEntry(choices_[i])));
}

void TForm12::Prepare(int lanePairs) {
  for (QRadioButton* item : Items) delete item;
  Items.clear();
  choices_ = ConversionChoices(lanePairs);
  for (size_t i = 0; i < choices_.size(); ++i) {
    auto* item = new QRadioButton(RadioGroup1);
    item->setObjectName(QString("Item%1").arg(i + 1));
    RadioGroup1->layout()->addWidget(item);
    group_->addButton(item, static_cast<int>(i));
    Items.push_back(item);
  }
  if (!Items.empty()) Items.front()->setChecked(true);
  ApplyTexts(language_);
}

std::optional<TConversion> TForm12::Chosen() const {
  const int id = group_->checkedId();
  // checkedId is -1 when no button is checked, as after a Prepare that found no choices; that case
  // gives no conversion.
  if (id < 0 || id >= static_cast<int>(choices_.size())) return std::nullopt;
  return choices_[id];
}

std::optional<TConversion> TForm12::Ask(int lanePairs) {
  Prepare(lanePairs);
  if (exec() != QDialog::Accepted) return std::nullopt;
  return Chosen();
}

}  // namespace corvane
