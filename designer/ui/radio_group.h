#pragma once
// A group box used as a radio group: `count` radio buttons one under the
// other, their ids 0..count-1 in the returned button group.

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvane {

inline QButtonGroup* MakeRadioGroup(QGroupBox* box, int count) {
  auto* group = new QButtonGroup(box);
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < count; ++i) {
    auto* b = new QRadioButton(box);
    group->addButton(b, i);
    layout->addWidget(b);
  }
  return group;
}

}  // namespace corvane
