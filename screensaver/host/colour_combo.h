#pragma once
// The background colour box: the standard colours by name with a swatch;
// a stored colour outside that list is shown as "Custom".

#include <QComboBox>

#include <cstdint>

namespace glimmo {

// Fills `box` with the named colours; each item's data is its Windows
// colour value 0x00BBGGRR.
void FillColourCombo(QComboBox* box);
// Selects `colour`, adding a "Custom" item for a colour not in the list.
void SelectColour(QComboBox* box, uint32_t colour);
uint32_t SelectedColour(const QComboBox* box);

}  // namespace glimmo
