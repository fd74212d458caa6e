// The circuit file reader on arbitrary bytes: it must answer with a
// circuit or a message naming a line, never crash or hang, and whatever it
// accepts must save to a file that reads back and saves the same again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "designer/circuit/circuit_file.h"

namespace {

std::string Save(const corvane::TParsedCircuit& p) {
  return corvane::CircuitFileBytes(p.Circuit, p.Circuit.Title, p.Context, '.');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const corvane::TParseResult r =
      corvane::ParseCircuitFile(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!r.Parsed) {
    if (!r.Error || r.Error.Line < 1) __builtin_trap();
    return 0;
  }
  const std::string first = Save(*r.Parsed);
  const corvane::TParseResult again = corvane::ParseCircuitFile(first);
  if (!again.Parsed || again.Parsed->Circuit.Count() != r.Parsed->Circuit.Count()) __builtin_trap();
  // The first save may still round piece angles; from then on the file is fixed.
  const std::string second = Save(*again.Parsed);
  const corvane::TParseResult third = corvane::ParseCircuitFile(second);
  if (!third.Parsed || Save(*third.Parsed) != second) __builtin_trap();
  return 0;
}
