/*
 * Builds the thirteen rows of the Stock Control window. Each cell subtracts the circuit's required
 * count for a kind from the stock count, per track system, and picks a colour for the result. The
 * nine kinds shared by both systems fill both columns. The adaptation chicane fills only the NINCO
 * column, and the three SCX chicanes fill only the SCX column. Cells left default-initialised keep
 * Shown false.
 */
#include "designer/stock/stock_control.h"

namespace corvane {

namespace {

// Stock 3 against 5 required gives -2 in maroon; exactly 0 is black and any surplus is green.
TStockCell Cell(int64_t value) {
  return {true, value,
          value < 0 ? kStockMissingColor : value == 0 ? kStockExactColor : kStockSpareColor};
}

}  // namespace

std::array<TStockControlRow, kStockControlRows> StockControlRows(const TCircuit& circuit,
                                                                 const TTrackList& stock) {
  constexpr TTrackKind kBothSystems[] = {
      tkStartingStraight, tkStandardStraight, tkHalfStraight, tkQuarterStraight, tkChangeover,
      tkInnerCurve, tkStandardCurve, tkOuterCurve, tkSuperOuterCurve};
  constexpr TTrackKind kScxChicanes[] = {tkStartingChicane, tkCurvedChicane, tkStraightChicane};

  auto left = [&](TTrackSystem s, TTrackKind k) {
    // The cast makes the subtraction 64-bit, so counts at the int32 limits cannot overflow. The
    // second argument of RequiredCount is true only for the NINCO column.
    return static_cast<int64_t>(stock.Counts[s][k]) - circuit.RequiredCount(k, s == tsNINCO);
  };
  std::array<TStockControlRow, kStockControlRows> rows{};
  int r = 0;
  // r is 9 after this loop; the adaptation chicane and the three SCX chicanes bring it to
  // kStockControlRows.
  for (TTrackKind k : kBothSystems) rows[r++] = {k, Cell(left(tsNINCO, k)), Cell(left(tsSCX, k))};
  // Adaptation chicanes are NINCO pieces wherever they sit.
  const int64_t chicanes = static_cast<int64_t>(stock.Counts[tsNINCO][tkAdaptationChicane]) -
                           circuit.RequiredCount(tkAdaptationChicane, false) -
                           circuit.RequiredCount(tkAdaptationChicane, true);
  rows[r++] = {tkAdaptationChicane, Cell(chicanes), {}};
  for (TTrackKind k : kScxChicanes) rows[r++] = {k, {}, Cell(left(tsSCX, k))};
  return rows;
}

}  // namespace corvane
