#pragma once
// A circuit's figures as one JSON object, for `corvane info --json`.

#include <nlohmann/json.hpp>

#include "designer/circuit/circuit.h"
#include "designer/stock/track_list.h"

namespace corvane::cli {

nlohmann::json CircuitReport(const TCircuit& circuit, int version, const TTrackList& stock,
                             int language);

}  // namespace corvane::cli
