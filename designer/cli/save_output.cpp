#include "designer/cli/save_output.h"

#include <charconv>
#include <ostream>

#include "common/file_names.h"

namespace corvane::cli {

namespace {

// As the save dialog does: the title is the name less its last four
// characters, so a name without any suffix gets ".CVC".
std::string WithCircuitSuffix(const std::string& path) {
  const std::string name = common::ExtractFileName(path);
  return name.find('.') == std::string::npos ? path + ".CVC" : path;
}

}  // namespace

bool SaveOrReport(TCircuit& circuit, const std::string& requestedPath, const TCircuitFileContext& context,
                  std::ostream& err) {
  const std::string path = WithCircuitSuffix(requestedPath);
  // Texts came from a circuit file, so they fit one; anything else is
  // replaced rather than losing the whole result.
  TSaveOptions options;
  options.ReplaceUnstorable = true;
  const TSaveReport report = SaveToFile(circuit, path, context, options);
  if (!report.Saved) err << "corvane: " << path << ": " << report.Error << "\n";
  return report.Saved;
}

TArgs WithLongOutput(TArgs args) {
  for (std::string& a : args) {
    if (a == "-o") a = "--output";
  }
  return args;
}

std::optional<int> ParseWhole(const std::string& text, int lo, int hi) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi) return std::nullopt;
  return value;
}

}  // namespace corvane::cli
