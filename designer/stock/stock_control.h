#pragma once
// Numbers of the Stock Control window: stock minus what the circuit
// requires, per row and track system, with the colour that shows them.

#include <array>
#include <cstdint>

#include "designer/circuit/circuit.h"
#include "designer/platform/color.h"
#include "designer/stock/track_list.h"

namespace corvane {

inline constexpr TColor kStockMissingColor = Rgb(128, 0, 0);  // maroon
inline constexpr TColor kStockExactColor = kClBlack;
inline constexpr TColor kStockSpareColor = Rgb(0, 128, 0);  // green

struct TStockCell {
  bool Shown = false;  // false: the window shows "-"
  int64_t Value = 0;   // stock minus required
  TColor Color = kStockExactColor;
};

struct TStockControlRow {
  TTrackKind Kind;
  TStockCell Ninco;
  TStockCell Scx;
};

inline constexpr int kStockControlRows = 13;

// The thirteen rows, top to bottom: starting straight, standard, half and
// quarter straight, changeover, inner, standard, outer and super outer
// curve, adaptation chicane (NINCO column only, counting both systems'
// needs), starting, curved and straight chicane (SCX column only).
std::array<TStockControlRow, kStockControlRows> StockControlRows(const TCircuit& circuit,
                                                                 const TTrackList& stock);

}  // namespace corvane
