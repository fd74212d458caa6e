// corvane SUBCOMMAND ARGS...: the designer's circuits without its window.
#include <clocale>
#include <cstring>
#include <iostream>

#include "designer/cli/subcommands.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: corvane SUBCOMMAND ARGS...\n\nsubcommands:\n";
  for (const auto& s : corvane::cli::Subcommands()) {
    out << "  " << s.Name << " " << s.Usage << "\n      " << s.Summary << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Numbers are written with the user's decimal separator, as the designer does.
  std::setlocale(LC_ALL, "");
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintUsage(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? corvane::cli::kExitUsage : corvane::cli::kExitOk;
  }
  for (const auto& s : corvane::cli::Subcommands()) {
    if (std::strcmp(argv[1], s.Name) == 0) {
      return s.Run(corvane::cli::TArgs(argv + 2, argv + argc), std::cout, std::cerr);
    }
  }
  std::cerr << "corvane: unknown subcommand \"" << argv[1] << "\"\n";
  PrintUsage(std::cerr);
  return corvane::cli::kExitUsage;
}
