/*
 * Provides the plumbing the subcommands share. ParseArgs sorts arguments into positionals, flags
 * and valued options against a spec list, and LanguageOfCode maps a language code. The two loaders
 * read a circuit file or a stock file and write any problem or warning to the error stream in
 * English, prefixed "corvane: PATH: ". When a loader returns nullopt, its caller only has to
 * return an exit code.
 */
#include "designer/cli/cli_args.h"

#include <ostream>

#include "designer/circuit/circuit_file_messages.h"
#include "designer/stock/stock_file.h"
#include "designer/ui/texts.h"

namespace corvane::cli {

TParsedArgs ParseArgs(const TArgs& args, const std::vector<TOptionSpec>& specs) {
  TParsedArgs parsed;
  // Parsing stops at the first error, so any later arguments are never looked at.
  for (size_t i = 0; i < args.size() && parsed.Error.empty(); ++i) {
    const std::string& a = args[i];
    // Only arguments starting with "--" count as options; a short form such as "-o" falls through
    // as a positional.
    if (a.size() < 2 || a.rfind("--", 0) != 0) {
      parsed.Positional.push_back(a);
      continue;
    }
    const TOptionSpec* option = nullptr;
    // Names must match exactly, so "--json=1" is an unknown option.
    for (const TOptionSpec& s : specs)
      if (a == s.Name) option = &s;
    if (!option) {
      parsed.Error = "unknown option " + a;
    } else if (!option->TakesValue) {
      parsed.Flags.insert(a);
    } else if (i + 1 >= args.size()) {
      parsed.Error = a + " needs a value";
    } else {
      // The next argument is always taken as the value, even one starting with "--". A repeated
      // option overwrites its earlier value, and a repeated flag counts once in the set.
      parsed.Values[a] = args[++i];
    }
  }
  return parsed;
}

std::optional<int> LanguageOfCode(const std::string& code) {
  if (code == "en") return kEnglish;
  if (code == "es") return kSpanish;
  return std::nullopt;
}

std::optional<TLoadedCircuit> LoadCircuitOrReport(const std::string& path, std::ostream& err) {
  TLoadedCircuit loaded;
  TLoadOptions options;
  // A missing template is kept by name and reported below as a warning instead of failing the
  // load.
  options.KeepMissingTemplate = true;
  loaded.Report = LoadFromFile(loaded.Circuit, path, options);
  if (!loaded.Report.Loaded) {
    err << "corvane: " << path << ": " << FileProblemText(loaded.Report.Error, kEnglish) << "\n";
    return std::nullopt;
  }
  // Adjustments come from a load that succeeded, so they are printed as warnings without refusing
  // the circuit.
  for (const TFileAdjustment& a : loaded.Report.Adjustments)
    err << "corvane: " << path << ": " << FileAdjustmentText(a, kEnglish) << "\n";
  if (loaded.Report.Template.State == TemplateState::Missing) {
    err << "corvane: " << path << ": " << TemplateMissingMessage(kEnglish, loaded.Report.Template.MissingName)
        << " (the name is kept)\n";
  }
  return loaded;
}

std::optional<TLoadedStock> LoadStockOrReport(const std::string& path, std::ostream& err) {
  TStockFile file(path);
  const TStockLoad load = file.Load();
  // A missing file gets its own message, apart from a file that exists but holds a problem.
  if (!load.FileFound) {
    err << "corvane: " << path << ": no such stock file\n";
    return std::nullopt;
  }
  if (load.Problem) {
    err << "corvane: " << path << ": " << FileProblemText(load.Problem, kEnglish) << "\n";
    return std::nullopt;
  }
  return TLoadedStock{load.Stock, load.Language};
}

}  // namespace corvane::cli
