// corvane convert: two lanes more or fewer, as the designer's convert command.
#include <ostream>

#include "designer/circuit/lane_conversion.h"
#include "designer/cli/cli_args.h"
#include "designer/cli/save_output.h"
#include "designer/ui/texts.h"

namespace corvane::cli {

namespace {

// Printed after every argument problem, so the user sees the accepted forms right below the
// reason.
constexpr const char* kUsage =
    "usage: corvane convert FILE.CVC -o|--output OUT.CVC (--add-outer|--add-inner|--delete-outer|--delete-inner)\n";

// Every argument error goes through here, so each one is reported as "corvane convert: problem"
// followed by the usage and exits with kExitUsage.
int Usage(std::ostream& err, const std::string& problem) {
  err << "corvane convert: " << problem << "\n" << kUsage;
  return kExitUsage;
}

}  // namespace

int RunConvert(const TArgs& args, std::ostream& out, std::ostream& err) {
  // Pairing each flag with its conversion lets one loop both pick the requested conversion and
  // notice a second one; the table order is the order the flags are checked in.
  static const std::pair<const char*, TConversion> kChoices[] = {{"--add-outer", TConversion::AddOuter},
                                                                  {"--add-inner", TConversion::AddInner},
                                                                  {"--delete-outer", TConversion::DeleteOuter},
                                                                  {"--delete-inner", TConversion::DeleteInner}};
  // "-o" is rewritten to "--output" before parsing, so both spellings land under the same key; the
  // four conversion flags take no value.
  const TParsedArgs parsed = ParseArgs(WithLongOutput(args), {{"--output", true},
                                                              {"--add-outer", false},
                                                              {"--add-inner", false},
                                                              {"--delete-outer", false},
                                                              {"--delete-inner", false}});
  if (!parsed.Error.empty()) return Usage(err, parsed.Error);
  if (parsed.Positional.size() != 1) return Usage(err, "one circuit file expected");
  if (!parsed.Values.count("--output")) return Usage(err, "-o OUT.CVC is required");
  std::optional<TConversion> conversion;
  // For "--add-outer --delete-inner" the first match sets the conversion and the second finds it
  // already set, giving the "one at a time" error.
  for (const auto& [flag, choice] : kChoices) {
    if (!parsed.Flags.count(flag)) continue;
    if (conversion) return Usage(err, "one conversion at a time");
    conversion = choice;
  }
  if (!conversion) return Usage(err, "a conversion is required");

  auto loaded = LoadCircuitOrReport(parsed.Positional[0], err);
  if (!loaded) return kExitBadFile;
  TCircuit& circuit = loaded->Circuit;
  // The refusal comes before any change, so nothing is converted or saved.
  if (circuit.SingleRacing) {
    err << "corvane convert: a single-racing circuit is converted after switching single racing off\n";
    return kExitBadFile;
  }
  // The conversion changes the loaded circuit in place; a false result is explained by a text
  // entry, the piece limit, or the lane count, in that order.
  const TEditResult result = Convert(circuit, *conversion);
  if (!result) {
    if (result.MessageText >= 0) {
      err << Text(kEnglish, result.MessageText) << "\n";
    } else if (result.LimitReached) {
      err << "corvane convert: the new curves would take the circuit past " << kMaxPieces << " pieces\n";
    } else {
      // The lane count is 2 * LanePairs, so a circuit with 2 pairs reads "is not offered for 4
      // lanes".
      err << "corvane convert: \"" << Text(kEnglish, ConversionTextEntry(*conversion)) << "\" is not offered for "
          << 2 * circuit.LanePairs << " lanes\n";
    }
    return kExitBadFile;
  }
  // The circuit is marked modified before saving and is saved with the notes and work area it was
  // loaded with.
  circuit.Modified = true;
  if (!SaveOrReport(circuit, parsed.Values.at("--output"), loaded->Report.Context, err)) return kExitBadFile;
  // Read after the conversion, so the summary shows the new lane count and piece count.
  out << Text(kEnglish, ConversionTextEntry(*conversion)) << ": " << 2 * circuit.LanePairs << " lanes, "
      << circuit.Count() << " pieces\n";
  return kExitOk;
}

}  // namespace corvane::cli
