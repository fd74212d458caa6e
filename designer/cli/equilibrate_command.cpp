// corvane equilibrate: two changeover tracks that even out lanes 1 and 2.
#include <ostream>

#include "common/rounding.h"
#include "designer/circuit/lane_conversion.h"
#include "designer/cli/cli_args.h"
#include "designer/cli/save_output.h"

namespace corvane::cli {

int RunEquilibrate(const TArgs& args, std::ostream& out, std::ostream& err) {
  const TParsedArgs parsed = ParseArgs(WithLongOutput(args), {{"--output", true}});
  // A parse error's own message is preferred; otherwise the generic one covers both a missing
  // circuit file and a missing -o.
  if (!parsed.Error.empty() || parsed.Positional.size() != 1 || !parsed.Values.count("--output")) {
    err << "corvane equilibrate: " << (parsed.Error.empty() ? "a circuit file and -o OUT.CVC expected" : parsed.Error)
        << "\nusage: corvane equilibrate FILE.CVC -o|--output OUT.CVC\n";
    return kExitUsage;
  }
  auto loaded = LoadCircuitOrReport(parsed.Positional[0], err);
  if (!loaded) return kExitBadFile;
  TCircuit& circuit = loaded->Circuit;
  // Relink(false) runs after the lanes are changed, before the circuit is saved and measured.
  EquilibrateLanes(circuit);
  circuit.Relink(false);
  circuit.Modified = true;
  if (!SaveOrReport(circuit, parsed.Values.at("--output"), loaded->Report.Context, err)) return kExitBadFile;
  // Only lanes 1 and 2 are reported, whatever the lane count, each passed through RoundHalfEven
  // and printed in millimetres.
  const TLaneLengths lengths = circuit.GetLaneLengths();
  out << "lane 1: " << common::RoundHalfEven(lengths[1]) << " mm, lane 2: " << common::RoundHalfEven(lengths[2])
      << " mm\n";
  return kExitOk;
}

}  // namespace corvane::cli
