// corvane close: the designer's close command on a circuit file.
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "designer/circuit/closing_procedure.h"
#include "designer/circuit/dimensions.h"
#include "designer/cli/cli_args.h"
#include "designer/cli/save_output.h"
#include "designer/ui/texts.h"

namespace corvane::cli {

namespace {

// Printed after the problem line of every usage error.
constexpr const char* kUsage =
    "usage: corvane close FILE.CVC -o|--output OUT.CVC [--clearance 0..5] [--allow LIST] [--stock FILE]\n"
    "       [--random] [--json]\n"
    "LIST: comma-separated from straight, half, quarter, inner, standard-curve, outer, super-outer\n";

// The only piece names --allow accepts, each mapped to its track kind.
const std::map<std::string, int> kPieceNames = {
    {"straight", tkStandardStraight}, {"half", tkHalfStraight},   {"quarter", tkQuarterStraight},
    {"standard-curve", tkStandardCurve}, {"inner", tkInnerCurve}, {"outer", tkOuterCurve},
    {"super-outer", tkSuperOuterCurve},
};

// Builds the set of allowed kinds from the list. Any unknown name makes the whole list invalid,
// and so does an empty item: ",straight" fails on its first, empty item. An empty list also fails,
// since getline reads nothing and no name is ever set. A trailing comma, as in "straight,", ends
// the loop without error, and a repeated name is harmless.
std::optional<TClosingPieces> ParseAllowList(const std::string& list) {
  TClosingPieces pieces{};
  std::stringstream in(list);
  std::string name;
  bool any = false;
  while (std::getline(in, name, ',')) {
    const auto it = kPieceNames.find(name);
    if (it == kPieceNames.end()) return std::nullopt;
    // Sets the kind's flag and records that at least one name was read.
    pieces[it->second] = any = true;
  }
  if (!any) return std::nullopt;
  return pieces;
}

int Usage(std::ostream& err, const std::string& problem) {
  err << "corvane close: " << problem << "\n" << kUsage;
  return kExitUsage;
}

}  // namespace

int RunClose(const TArgs& args, std::ostream& out, std::ostream& err) {
  const TParsedArgs parsed = ParseArgs(WithLongOutput(args), {{"--output", true},
                                              {"--clearance", true},
                                              {"--allow", true},
                                              {"--stock", true},
                                              {"--random", false},
                                              {"--json", false}});
  if (!parsed.Error.empty()) return Usage(err, parsed.Error);
  // Exactly one circuit file is expected; the output path comes only from the option.
  if (parsed.Positional.size() != 1) return Usage(err, "one circuit file expected");
  const auto output = parsed.Values.find("--output");
  if (output == parsed.Values.end()) return Usage(err, "-o OUT.CVC is required");

  TCloseOptions options;
  if (parsed.Values.count("--clearance")) {
    // Accepts a whole number from 0 to 5; anything else is a usage error.
    const auto clearance = ParseWhole(parsed.Values.at("--clearance"), 0, 5);
    if (!clearance) return Usage(err, "--clearance takes a whole number of centimetres 0..5");
    options.Clearance = *clearance;
  }
  if (parsed.Values.count("--allow")) {
    const auto pieces = ParseAllowList(parsed.Values.at("--allow"));
    if (!pieces) return Usage(err, "--allow takes piece names separated by commas");
    options.Pieces = *pieces;
  }
  options.RandomSearch = parsed.Flags.count("--random") > 0;
  options.UseStock = parsed.Values.count("--stock") > 0;
  // The stock can only limit the deterministic search, so --stock is refused together with
  // --random.
  if (options.RandomSearch && options.UseStock) return Usage(err, "--random and --stock exclude each other");
  if (options.UseStock) {
    const auto stock = LoadStockOrReport(parsed.Values.at("--stock"), err);
    // LoadStockOrReport has already written the reason.
    if (!stock) return kExitBadFile;
    options.Stock = stock->Stock.Counts;
  }

  auto loaded = LoadCircuitOrReport(parsed.Positional[0], err);
  if (!loaded) return kExitBadFile;
  TCircuit& circuit = loaded->Circuit;
  // An empty circuit is refused before any closing is tried.
  if (circuit.Count() == 0) {
    err << "corvane close: the circuit has no pieces\n";
    return kExitBadFile;
  }
  // The program's generator starts from 0: the first solution the designer offers.
  common::ProgramRandom random;
  const TCloseReport report = CloseCircuit(circuit, options, random);
  // When the limit is reached, nothing is saved and the command fails.
  if (report.LimitReached) {
    err << "corvane close: the closing pieces would take the circuit past " << kMaxPieces << " pieces\n";
    return kExitBadFile;
  }
  // A refusal message or a missing solution is only a warning: the circuit is still saved and the
  // command exits with kExitOk.
  if (report.MessageText >= 0) err << "corvane close: " << Text(kEnglish, report.MessageText) << "\n";
  if (report.NoSolution) err << "corvane close: no sequence of the allowed pieces matches the heading\n";
  if (!SaveOrReport(circuit, output->second, loaded->Report.Context, err)) return kExitBadFile;

  const auto gap = CircuitGap(circuit);
  if (parsed.Flags.count("--json")) {
    nlohmann::json codes = nlohmann::json::array();
    // How many entries of report.Codes are shown depends on the search: kRandomGenes entries for
    // the random search, kClosingDigits otherwise.
    const int shown = options.RandomSearch ? kRandomGenes : kClosingDigits;
    for (int i = 0; i < shown; ++i) codes.push_back(report.Codes[i]);
    nlohmann::json j = {{"codes", codes},
                        {"appended", report.Appended},
                        {"closed", circuit.Closed},
                        {"gap", {{"distance", gap->Distance}, {"angle", gap->Angle}}}};
    out << j.dump(2) << "\n";
  } else {
    // The plain summary says whether an adaptation chicane was put first, then gives the closed
    // state and the gap in millimetres and degrees.
    out << "appended " << report.Appended << " pieces" << (report.AdapterAppended ? " (adaptation chicane first)" : "")
        << "; circuit " << (circuit.Closed ? "closed" : "open") << "; gap " << gap->Distance << " mm, "
        << gap->Angle << " °\n";
  }
  return kExitOk;
}

}  // namespace corvane::cli
