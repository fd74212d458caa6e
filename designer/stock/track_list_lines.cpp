// Lines of the Track List dialog, also printed with the piece list.
#include "common/cp1252.h"
#include "designer/stock/track_list.h"
#include "designer/ui/texts.h"

namespace corvane {

namespace {

// Column, in characters, where the required count starts; a longer name pushes the numbers right.
constexpr size_t kNameColumn = 42;

// Pads on the left by characters, not bytes; a string already at or beyond width comes back
// unchanged.
std::string RightAligned(const std::string& s, size_t width) {
  const size_t n = common::Utf8Length(s);
  return n >= width ? s : std::string(width - n, ' ') + s;
}

// Three characters wide; a value of 1000 or more just widens the line.
std::string Number(int32_t v) { return RightAligned(std::to_string(v), 3); }

std::string Line(const char* system, const std::string& name, int32_t required, int32_t stock) {
  std::string line = std::string(system) + " " + name;
  const size_t n = common::Utf8Length(line);
  if (n < kNameColumn) line += std::string(kNameColumn - n, ' ');
  line += Number(required) + "    ";
  // A stock of 0 shows "-" rather than a number.
  line += (stock == 0 ? RightAligned("-", 3) : Number(stock)) + "    ";
  // Widened to 64 bits: a negative stock from a hand-edited file must not overflow.
  const int64_t missing = static_cast<int64_t>(required) - stock;
  // Shows the pieces still missing, or "-" when the stock covers the need. Required 5 with stock 2
  // shows 3.
  line += missing > 0 ? RightAligned(std::to_string(missing), 3) : RightAligned("-", 3);
  return line;
}

}  // namespace

std::vector<std::string> TrackListLines(const TTrackList& required, const TTrackList& stock,
                                        int language) {
  std::vector<std::string> lines;
  // NINCO lines come before SCX.
  for (const TTrackSystem s : {tsNINCO, tsSCX}) {
    const char* system = s == tsNINCO ? "NINCO" : "SCX";
    for (int k = 0; k < kTrackKindCount; ++k) {
      if (required.Counts[s][k] > 0) {
        lines.push_back(Line(system, Text(language, KindInfo(k).TextEntry), required.Counts[s][k],
                             stock.Counts[s][k]));
      }
    }
    for (int k = 0; k < kBorderKindCount; ++k) {
      if (required.BorderCounts[s][k] > 0) {
        lines.push_back(Line(system, Text(language, BorderKindTextEntry(k)),
                             required.BorderCounts[s][k], stock.BorderCounts[s][k]));
      }
    }
  }
  return lines;
}

}  // namespace corvane
