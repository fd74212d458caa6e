/*
 * Builds the table of subcommands: each entry holds a name, its argument usage, a one-line summary
 * and the function that runs it. main prints the help from this table and runs the entry whose
 * name matches its first argument.
 */
#include "designer/cli/subcommands.h"

namespace corvane::cli {

const std::vector<TSubcommand>& Subcommands() {
  // Built once, on the first call; the order here is the order of the help listing, and of the
  // name search.
  static const std::vector<TSubcommand> kTable = {
      {"info", "FILE.CVC [--stock FILE] [--lang en|es] [--json]",
       "figures, status-bar texts, track list and piece chain of a circuit", RunInfo},
      {"close", "FILE.CVC -o OUT.CVC [--clearance 0..5] [--allow LIST] [--stock FILE] [--random] [--json]",
       "closes an open circuit with up to seven pieces (ten with --random)", RunClose},
      {"laptimes", "FILE.CVC [--stability 0..4] [--power 0..4] [--first-lap] [--json]",
       "estimated lap time of every lane", RunLapTimes},
      {"convert", "FILE.CVC -o OUT.CVC (--add-outer|--add-inner|--delete-outer|--delete-inner)",
       "two lanes more or fewer; a refusal exits with 2", RunConvert},
      {"equilibrate", "FILE.CVC -o OUT.CVC", "changeover tracks that even out lanes 1 and 2", RunEquilibrate},
      {"render",
       "FILE.CVC -o OUT.(png|pdf|svg) [--detail 1..5] [--scale S] [--color-code] [--grid on|off] "
       "[--background white|grey|green|brown]",
       "the work area as the designer shows it (PNG, SVG) or prints it (PDF)", RunRender},
  };
  // A reference to the static table, valid for the rest of the program.
  return kTable;
}

}  // namespace corvane::cli
