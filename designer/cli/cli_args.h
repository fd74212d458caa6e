#pragma once
// What every subcommand needs: its options, its language and its circuit.

#include <iosfwd>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "designer/circuit/circuit_file.h"
#include "designer/cli/subcommands.h"
#include "designer/stock/track_list.h"

namespace corvane::cli {

struct TOptionSpec {
  const char* Name;  // "--json"
  bool TakesValue;
};

struct TParsedArgs {
  std::vector<std::string> Positional;
  std::map<std::string, std::string> Values;  // options with a value
  std::set<std::string> Flags;                // options without one
  std::string Error;                          // empty when the arguments are fine
};

TParsedArgs ParseArgs(const TArgs& args, const std::vector<TOptionSpec>& specs);

// "en" or "es"; nothing for anything else.
std::optional<int> LanguageOfCode(const std::string& code);

// A circuit file loaded whole, or the error already written to `err`
// (prefixed with "corvane: "); adjustments and a missing template are
// written there as warnings.
struct TLoadedCircuit {
  TCircuit Circuit{1500, 1000};
  TLoadReport Report;
};
std::optional<TLoadedCircuit> LoadCircuitOrReport(const std::string& path, std::ostream& err);

// A stock file read whole, or the error written to `err`.
struct TLoadedStock {
  TTrackList Stock;
  int Language = 1;
};
std::optional<TLoadedStock> LoadStockOrReport(const std::string& path, std::ostream& err);

}  // namespace corvane::cli
