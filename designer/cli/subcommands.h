#pragma once
// The subcommands of `corvane`: one file each, listed in one table.

#include <iosfwd>
#include <string>
#include <vector>

namespace corvane::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 1;
inline constexpr int kExitBadFile = 2;

using TArgs = std::vector<std::string>;
using TRun = int (*)(const TArgs& args, std::ostream& out, std::ostream& err);

struct TSubcommand {
  const char* Name;
  const char* Usage;    // arguments after the name
  const char* Summary;  // one line for the overview
  TRun Run;
};

const std::vector<TSubcommand>& Subcommands();

// Subcommand entry points (args exclude the subcommand's name).
int RunInfo(const TArgs& args, std::ostream& out, std::ostream& err);
int RunClose(const TArgs& args, std::ostream& out, std::ostream& err);
int RunLapTimes(const TArgs& args, std::ostream& out, std::ostream& err);
int RunConvert(const TArgs& args, std::ostream& out, std::ostream& err);
int RunEquilibrate(const TArgs& args, std::ostream& out, std::ostream& err);
int RunRender(const TArgs& args, std::ostream& out, std::ostream& err);

}  // namespace corvane::cli
