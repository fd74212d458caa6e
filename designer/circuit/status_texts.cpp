/*
 * Builds the three status-bar strings for a circuit: its closed, limit or open state, the size of
 * its bounds, and the length of each lane. Sizes and lengths are given in whole centimetres,
 * rounded by common::RoundHalfEven after dividing millimetres by 10.
 */
#include "designer/circuit/status_texts.h"

#include <cstdint>

#include "common/rounding.h"
#include "designer/ui/texts.h"

namespace corvane {

namespace {

std::string Centimetres(double mm) { return std::to_string(common::RoundHalfEven(mm / 10)); }

}  // namespace

std::string StatusClosedText(const TCircuit& circuit, int language) {
  if (circuit.Closed) return Text(language, kTextCircuitClosed);
  // The limit text shows only when the open circuit has exactly the warning count of 284 pieces;
  // at 283 or 285 pieces the open text shows instead.
  if (circuit.Count() == kTracksLimitWarning) return Text(language, kTextTracksLimit);
  return Text(language, kTextCircuitOpened);
}

std::string StatusSizeText(const TCircuit& circuit) {
  // Each span is subtracted after widening MaxX to int64_t, then turned into a double for
  // Centimetres.
  const TBounds b = circuit.GetBounds();
  return Centimetres(static_cast<double>(static_cast<int64_t>(b.MaxX) - b.MinX)) + " x " +
         Centimetres(static_cast<double>(static_cast<int64_t>(b.MaxY) - b.MinY)) + " cm";
}

std::string StatusLanesText(const TCircuit& circuit) {
  const TLaneLengths lengths = circuit.GetLaneLengths();
  std::string text = Centimetres(lengths[1]);
  // For single racing, GetLaneLengths has already added lane 2 into lane 1 and zeroed lane 2, so
  // only one figure is shown.
  if (circuit.SingleRacing) return text + " cm";
  // Every further lane carries its own trailing blank, so four lanes read
  // "a + b  + c  + d cm".
  for (int j = 2; j <= 2 * circuit.LanePairs; ++j) text += " + " + Centimetres(lengths[j]) + " ";
  return text + "cm";
}

}  // namespace corvane
