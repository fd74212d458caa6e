#pragma once
// Running the `corvane` program as the user does, for the subcommand tests.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "designer/tests/file_fixtures.h"

namespace corvane::testing {

// corvane is built beside the test programs; CORVANE_BIN may name another.
inline std::string CorvanePath() {
  if (const char* bin = std::getenv("CORVANE_BIN")) return bin;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "corvane").string();
}

struct TCorvaneRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

inline TCorvaneRun RunCorvane(const std::vector<std::string>& args) {
  TempFolder dir;
  std::string command = ShellQuoted(CorvanePath());
  for (const std::string& a : args) command += " " + ShellQuoted(a);
  command += " >" + ShellQuoted(dir / "out") + " 2>" + ShellQuoted(dir / "err");
  TCorvaneRun run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadBytes(dir / "out");
  run.err = ReadBytes(dir / "err");
  return run;
}

}  // namespace corvane::testing
