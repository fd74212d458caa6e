#pragma once
// The three circuit panels of the main window's status bar.

#include <string>

#include "designer/circuit/circuit.h"

namespace corvane {

constexpr int kTextCircuitClosed = 120;  // "Circuit closed "
constexpr int kTextCircuitOpened = 121;  // "Circuit opened "
constexpr int kTextTracksLimit = 122;    // "Tracks Limit "
constexpr int kTracksLimitWarning = 284;  // pieces

// Panel 1: closed, at the warning count, or open.
std::string StatusClosedText(const TCircuit& circuit, int language);

// Panel 2: the size of a fresh box in whole centimetres, "250 x 180 cm".
std::string StatusSizeText(const TCircuit& circuit);

// Panel 3: the lane lengths in whole centimetres, "1234 + 1250 cm".
std::string StatusLanesText(const TCircuit& circuit);

}  // namespace corvane
