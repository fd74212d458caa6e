// corvane laptimes: the lap-time estimate of a circuit file.
#include <nlohmann/json.hpp>
#include <ostream>

#include "designer/circuit/lap_times.h"
#include "designer/cli/cli_args.h"
#include "designer/cli/save_output.h"
#include "designer/ui/texts.h"

namespace corvane::cli {

namespace {

constexpr const char* kUsage =
    "usage: corvane laptimes FILE.CVC [--stability 0..4] [--power 0..4] [--first-lap] [--json]\n";

int Usage(std::ostream& err, const std::string& problem) {
  err << "corvane laptimes: " << problem << "\n" << kUsage;
  return kExitUsage;
}

}  // namespace

int RunLapTimes(const TArgs& args, std::ostream& out, std::ostream& err) {
  const TParsedArgs parsed =
      ParseArgs(args, {{"--stability", true}, {"--power", true}, {"--first-lap", false}, {"--json", false}});
  if (!parsed.Error.empty()) return Usage(err, parsed.Error);
  if (parsed.Positional.size() != 1) return Usage(err, "one circuit file expected");
  TLapSettings settings;
  // Each option name is paired with the field it sets, so both share the same 0..4 check; an
  // option that is not given leaves the default of TLapSettings.
  for (const auto& [name, field] : {std::pair{"--stability", &settings.Stability}, std::pair{"--power", &settings.Power}}) {
    if (!parsed.Values.count(name)) continue;
    const auto position = ParseWhole(parsed.Values.at(name), 0, 4);
    // For example "--power 5" or "--power x" stops here with the usage message.
    if (!position) return Usage(err, std::string(name) + " takes a track bar position 0..4");
    *field = *position;
  }
  settings.FirstLap = parsed.Flags.count("--first-lap") > 0;
  const auto loaded = LoadCircuitOrReport(parsed.Positional[0], err);
  if (!loaded) return kExitBadFile;
  const TCircuit& circuit = loaded->Circuit;
  const TLapTimes times = EstimateLapTimes(circuit, settings);
  // Times are indexed from 1, one entry per lane.
  const int lanes = 2 * circuit.LanePairs;
  if (parsed.Flags.count("--json")) {
    nlohmann::json list = nlohmann::json::array();
    // The JSON list holds every lane, lane 2 included in single racing, whereas the text output
    // marks that lane as disabled.
    for (int j = 1; j <= lanes; ++j) list.push_back(times[j]);
    out << nlohmann::json{{"lanes", list}}.dump(2) << "\n";
    return kExitOk;
  }
  for (int j = 1; j <= lanes; ++j) {
    // Single racing joins the two lanes into lane 1.
    const bool enabled = !(circuit.SingleRacing && j == 2);
    // Every lane gets a line; enabled only tells the label whether the lane is in use.
    out << LapTimeLabel(kEnglish, j, times[j], enabled) << "\n";
  }
  return kExitOk;
}

}  // namespace corvane::cli
