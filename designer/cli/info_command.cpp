// corvane info: what the designer's status bar, dimensions dialog and
// track list show for a circuit file.
#include <cmath>
#include <ostream>

#include "common/rounding.h"
#include "designer/circuit/dimensions.h"
#include "designer/circuit/status_texts.h"
#include "designer/cli/circuit_report.h"
#include "designer/cli/cli_args.h"
#include "designer/ui/texts.h"

namespace corvane::cli {

namespace {

// Rounds with RoundHalfEven, then formats the whole number as decimal text.
std::string Rounded(double v) { return std::to_string(common::RoundHalfEven(v)); }

// The dimensions dialog's lines, then the status bar and the track list.
void PrintHuman(const TCircuit& c, int version, const TTrackList& stock, int language,
                std::ostream& out) {
  // Binds the chosen language, so each label is looked up by its entry number in that language.
  auto text = [language](int entry) { return Text(language, entry); };
  const TBounds b = c.GetBounds();
  const TLaneLengths lengths = c.GetLaneLengths();
  out << c.Title << " (version " << version << ", " << c.Count() << " pieces, "
      << 2 * c.LanePairs << " lanes" << (c.SingleRacing ? ", single racing" : "") << ")\n";
  // Bounds are in millimetres; dividing by 10 gives centimetres, e.g. a 2345 mm span becomes 234.5
  // before rounding.
  out << text(1) << ": " << Rounded((b.MaxX - b.MinX) / 10.0) << " cm\n";
  out << text(2) << ": " << Rounded((b.MaxY - b.MinY) / 10.0) << " cm\n";
  // Lanes are numbered 1 to 2 * LanePairs; in single racing lane 2 is skipped because it is joined
  // into lane 1.
  for (int j = 1; j <= 2 * c.LanePairs; ++j) {
    if (c.SingleRacing && j == 2) continue;
    out << text(5) << " " << j << ": " << Rounded(lengths[j] / 10) << " cm\n";
  }
  out << text(6) << ": " << Rounded(MeanLaneLength(c) / 10) << " cm\n";
  const auto gap = CircuitGap(c);
  // Without a gap, both the distance and the angle lines print "-".
  out << text(7) << " " << (gap ? std::to_string(gap->Distance) + " mm" : "-") << "\n";
  out << text(8) << " " << (gap ? std::to_string(gap->Angle) + " °" : "-") << "\n";
  out << text(225) << Rounded(Compactness(c)) << " %\n";
  out << "[" << StatusClosedText(c, language) << "] [" << StatusSizeText(c) << "] ["
      << StatusLanesText(c) << "]\n";
  // The pieces the circuit needs are counted, then set against the stock; the heading is printed
  // only when there is at least one line.
  TTrackList required;
  required.CountCircuit(c);
  const auto lines = TrackListLines(required, stock, language);
  if (!lines.empty()) out << text(13) << ":\n";
  for (const std::string& line : lines) out << line << "\n";
}

}  // namespace

int RunInfo(const TArgs& args, std::ostream& out, std::ostream& err) {
  const TParsedArgs parsed =
      ParseArgs(args, {{"--stock", true}, {"--lang", true}, {"--json", false}});
  // Empty unless --lang or the stock file supplies a language; --lang is checked before the other
  // arguments, so a bad code is reported even when the rest is wrong too.
  std::optional<int> language;
  if (parsed.Values.count("--lang")) {
    language = LanguageOfCode(parsed.Values.at("--lang"));
    if (!language) {
      err << "corvane info: --lang takes en or es\n";
      return kExitUsage;
    }
  }
  if (!parsed.Error.empty() || parsed.Positional.size() != 1) {
    err << "corvane info: " << (parsed.Error.empty() ? "one circuit file expected" : parsed.Error)
        << "\nusage: corvane info FILE.CVC [--stock FILE] [--lang en|es] [--json]\n";
    return kExitUsage;
  }
  TTrackList stock;
  if (parsed.Values.count("--stock")) {
    const auto loaded = LoadStockOrReport(parsed.Values.at("--stock"), err);
    if (!loaded) return kExitBadFile;
    stock = loaded->Stock;
    // The stock file carries the user's language, as in the designer.
    if (!language) language = loaded->Language;
  }
  const auto circuit = LoadCircuitOrReport(parsed.Positional[0], err);
  if (!circuit) return kExitBadFile;
  // English when neither --lang nor a stock file gave a language.
  const int lang = language.value_or(kEnglish);
  // --json replaces the whole human-readable output with the report, indented by 2.
  if (parsed.Flags.count("--json")) {
    out << CircuitReport(circuit->Circuit, circuit->Report.Version, stock, lang).dump(2) << "\n";
  } else {
    PrintHuman(circuit->Circuit, circuit->Report.Version, stock, lang, out);
  }
  return kExitOk;
}

}  // namespace corvane::cli
