#pragma once
// Writing the changed circuit of a subcommand to its -o file.

#include <iosfwd>
#include <optional>
#include <string>

#include "designer/circuit/circuit_file.h"
#include "designer/cli/subcommands.h"

namespace corvane::cli {

// Saves the circuit with the notes and work area it was loaded with (".CVC"
// added to a name without any suffix); false (the reason written to `err`) when the
// file could not be written.
bool SaveOrReport(TCircuit& circuit, const std::string& requestedPath, const TCircuitFileContext& context,
                  std::ostream& err);

// The arguments with "-o" spelled "--output", the one short option.
TArgs WithLongOutput(TArgs args);

// A whole number in lo..hi, or nothing.
std::optional<int> ParseWhole(const std::string& text, int lo, int hi);

}  // namespace corvane::cli
