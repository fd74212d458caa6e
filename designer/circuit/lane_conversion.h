#pragma once
// Widening or narrowing a whole circuit by two lanes, and equalising lanes
// 1 and 2 with a pair of changeover tracks.

#include <vector>

#include "designer/circuit/circuit.h"

namespace corvane {

enum class TConversion { AddOuter, AddInner, DeleteOuter, DeleteInner };

// Refusals of the convert command (text entries).
constexpr int kTextTwoWidths = 159;         // "Can`t convert: two different widths."
constexpr int kTextHasSuperOuter = 160;     // "... the circuit has super outer curves."
constexpr int kTextHasCurvedChicanes = 161; // "... the circuit has curved chicanes."
constexpr int kTextHasOuterCurves = 162;    // "... the circuit has outer curves."
constexpr int kTextHasInnerCurves = 163;    // "... the circuit has inner curves."

// The items of the convert dialog for a lane count, in order.
std::vector<TConversion> ConversionChoices(int lanePairs);
// Text entry of an item: 155 "Add 2 Outer Lanes" ... 158 "Delete 2 Inner Lanes".
int ConversionTextEntry(TConversion conversion);

// The text entry that refuses the conversion, or -1 when it may go ahead.
int ConversionRefusal(const TCircuit& circuit, TConversion conversion);

// The convert command after its dialog: a conversion the dialog does not
// offer for this lane count, or a refusal, changes nothing (a refusal
// carries its text entry).
TEditResult Convert(TCircuit& circuit, TConversion conversion);

// The operations themselves, without the refusal rules. Each keeps the
// fixed piece in place. They do nothing (false) beyond 1..4 lane pairs.
bool AddOuterLanes(TCircuit& circuit);
bool DeleteOuterLanes(TCircuit& circuit);
// Every outer curve is directly followed by a second one, its partner.
bool InnerLanesConvertible(const TCircuit& circuit);
bool AddInnerLanes(TCircuit& circuit);
// Each standard curve becomes two outer curves: refused whole (LimitReached)
// when the added curves would pass the piece limit.
TEditResult DeleteInnerLanes(TCircuit& circuit);

// Places two changeover tracks on standard straights so that lanes 1 and 2
// differ as little as possible (whole millimetres); removes all changeover
// tracks when no pair helps. Only Kind changes: the caller re-chains.
void EquilibrateLanes(TCircuit& circuit);

}  // namespace corvane
