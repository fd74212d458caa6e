#include "designer/cli/subcommands.h"

namespace corvane::cli {

const std::vector<TSubcommand>& Subcommands() {
  static const std::vector<TSubcommand> kTable = {
      {"info", "FILE.CVC [--stock FILE] [--lang en|es] [--json]",
       "figures, status-bar texts, track list and piece chain of a circuit", RunInfo},
  };
  return kTable;
}

}  // namespace corvane::cli
