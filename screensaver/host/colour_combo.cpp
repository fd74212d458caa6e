/*
 * Offers the sixteen named colours with 16×12 swatches, keeping each one's 0x00BBGGRR value as
 * item data. Selecting and reading go by that data, and SelectColour appends a "Custom" item for
 * any value not matched exactly.
 */
#include "screensaver/host/colour_combo.h"

#include <QPixmap>

namespace glimmo {

namespace {

struct NamedColour {
  const char* name;
  uint32_t value;  // 0x00BBGGRR
};

constexpr NamedColour kColours[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},    {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

QIcon Swatch(uint32_t c) {
  QPixmap p(16, 12);
  // Red is the low byte: Maroon 0x000080 becomes QColor(128, 0, 0).
  p.fill(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  return QIcon(p);
}

}  // namespace

void FillColourCombo(QComboBox* box) {
  box->clear();
  for (const NamedColour& c : kColours) box->addItem(Swatch(c.value), c.name, QVariant::fromValue<uint>(c.value));
}

void SelectColour(QComboBox* box, uint32_t colour) {
  // A second call with the same unlisted colour finds the Custom item the first call added.
  int index = box->findData(QVariant::fromValue<uint>(colour));
  if (index < 0) {
    box->addItem(Swatch(colour), "Custom", QVariant::fromValue<uint>(colour));
    index = box->count() - 1;
  }
  box->setCurrentIndex(index);
}

uint32_t SelectedColour(const QComboBox* box) { return box->currentData().toUInt(); }

}  // namespace glimmo
