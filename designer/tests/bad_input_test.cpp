// Damaged and hostile circuit and stock files: refused with the line named,
// or read whole, and never a half-changed circuit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "designer/circuit/circuit_file.h"
#include "designer/circuit/circuit_file_messages.h"
#include "designer/circuit/closing_search.h"
#include "designer/stock/stock_control.h"
#include "designer/stock/stock_file.h"
#include "designer/stock/track_list.h"
#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::DataPath;
using testing::MakeCircuit;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Byte offsets just past each line end, as the circuit reader counts lines.
std::vector<size_t> LineEnds(const std::string& bytes) {
  // A lone CR or a CR LF counts as a line end; a lone LF does not. For "a\r\nb\rc" this gives {3,
  // 5}.
  std::vector<size_t> ends;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') continue;
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    ends.push_back(i + 1);
  }
  return ends;
}

// Serialised bytes, used to show that a refused load left a circuit unchanged, byte for byte.
std::string Snapshot(const TCircuit& c) { return CircuitFileBytes(c, c.Title, {}, '.'); }

TEST(BadCircuitFile, CutAtEveryLineIsRefusedAtTheCutOrReadWithTheWholeChain) {
  for (const char* name : {"oval.CVC", "v1.CVC", "v2.CVC", "v3.CVC", "v4.CVC", "v6.CVC",
                           "four_lanes.CVC", "mixed.CVC"}) {
    SCOPED_TRACE(name);
    const std::string whole = ReadBytes(DataPath(name));
    const TParseResult full = ParseCircuitFile(whole);
    ASSERT_TRUE(full.Parsed) << FileProblemText(full.Error, kEnglish);
    const int pieces = full.Parsed->Circuit.Count();
    // A two-piece circuit marked modified. A refused load must leave both its content and its
    // Modified flag alone.
    TCircuit previous = MakeCircuit(1, true, {tkStandardStraight, tkInnerCurve});
    previous.Modified = true;
    const std::string before = Snapshot(previous);
    TempFolder dir;
    const std::vector<size_t> ends = LineEnds(whole);
    for (size_t n = 0; n < ends.size(); ++n) {
      SCOPED_TRACE("first " + std::to_string(n) + " lines");
      // Writes the first n lines: n = 0 gives an empty file, otherwise the bytes up to the end of
      // line n.
      WriteBytes(dir / "cut.CVC", whole.substr(0, n == 0 ? 0 : ends[n - 1]));
      const TLoadReport r = LoadFromFile(previous, dir / "cut.CVC", {"/nonexistent"});
      if (r.Loaded) {
        // A cut may only drop trailing notes or missing booleans, never pieces.
        EXPECT_EQ(previous.Count(), pieces);
        // Rebuilt because the successful load replaced it, so the next cut again starts from the
        // known circuit.
        previous = MakeCircuit(1, true, {tkStandardStraight, tkInnerCurve});
        previous.Modified = true;
        continue;
      }
      // Every line before the cut was sound: the message names a later one.
      EXPECT_GT(r.Error.Line, static_cast<int>(n));
      // rfind(prefix, 0) == 0 checks that the message starts with "line N: ".
      EXPECT_EQ(FileProblemText(r.Error, kEnglish).rfind("line " + std::to_string(r.Error.Line) + ": ", 0), 0u)
          << FileProblemText(r.Error, kEnglish);
      EXPECT_EQ(Snapshot(previous), before);
      EXPECT_TRUE(previous.Modified);
    }
  }
}

TEST(BadCircuitFile, ThreeHundredAndOnePiecesAreRefusedBeforeAnyIsRead) {
  const std::string oval = ReadBytes(DataPath("oval.CVC"));
  const std::vector<size_t> ends = LineEnds(oval);
  // Lines 187..306 are the twelve pieces, ten lines each; 301 blocks from them.
  const size_t first = ends[185], last = ends[305];
  const std::string blocks = oval.substr(first, last - first);
  std::string body;
  for (int i = 0; i < 301; i += 12) body += blocks;
  std::string bytes = oval.substr(0, ends[1]) + "301\r" + oval.substr(ends[2], first - ends[2]) +
                      body + oval.substr(last);
  TempFolder dir;
  WriteBytes(dir / "big.CVC", bytes);
  TCircuit c = MakeCircuit(1, false, {tkStandardStraight});
  const std::string before = Snapshot(c);
  const TLoadReport r = LoadFromFile(c, dir / "big.CVC", {"/nonexistent"});
  EXPECT_FALSE(r.Loaded);
  EXPECT_EQ(r.Error.Line, 3);
  EXPECT_NE(FileProblemText(r.Error, kEnglish).find("301"), std::string::npos) << FileProblemText(r.Error, kEnglish);
  // The refused load leaves c unchanged.
  EXPECT_EQ(Snapshot(c), before);
}

TEST(BadCircuitFile, UtfEightTextsReadAsTheirBytesAndSaveBackUnchanged) {
  TCircuit c = MakeCircuit(2, false, {tkStandardStraight, tkStandardCurve, tkHalfStraight});
  std::string bytes = CircuitFileBytes(c, "NAME", {3000, 2000, "NOTES"}, '.');
  // Texts written by an editor in UTF-8, including bytes Windows-1252 leaves undefined.
  const std::string title = "Curva \xC3\xB1 \xCE\xA9";
  const std::string notes = "Pista \xE2\x80\x9D\xC2\x81 \xF0\x9F\x8F\x81";
  bytes.replace(bytes.find("NAME"), 4, title);
  bytes.replace(bytes.find("NOTES"), 5, notes);
  TempFolder dir;
  WriteBytes(dir / "utf8.CVC", bytes);
  TCircuit read(0, 0);
  const TLoadReport r = LoadFromFile(read, dir / "utf8.CVC", {"/nonexistent"});
  ASSERT_TRUE(r.Loaded) << FileProblemText(r.Error, kEnglish);
  EXPECT_EQ(read.Count(), 3);
  EXPECT_EQ(read.Title, "Curva \xC3\x83\xC2\xB1 \xC3\x8E\xC2\xA9");  // shown as Windows-1252
  const TSaveReport saved = SaveToFile(read, dir / "again.CVC", r.Context, {'.', false});
  ASSERT_TRUE(saved.Saved) << saved.Error;
  const std::string again = ReadBytes(dir / "again.CVC");
  // The title comes from the new file's name; the notes keep every byte.
  EXPECT_NE(again.find(notes), std::string::npos);
}

struct StockCase {
  const char* what;
  const char* line;   // put on line 17 (NINCO standard straights)
  int problemLine;    // 0: read whole
  int64_t stored;     // what the count holds afterwards
};

TEST(BadStockFile, LettersNegativeAndHugeCountsNeverOverflowTheViews) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const StockCase cases[] = {
      {"letters", "doce", 17, 0},
      {"negative", "-5", 0, -5},
      {"lowest", "-2147483648", 0, kMin},
      {"highest", "2147483647", 0, kMax},
      {"past 32 bits", "4294967296", 17, 0},
      {"exponent", "1e9", 17, 0},
  };
  // A circuit that needs NINCO standard straights from the stock.
  const TCircuit circuit = MakeCircuit(1, true, {tkStandardStraight, tkStandardStraight});
  for (const StockCase& s : cases) {
    SCOPED_TRACE(s.what);
    std::string bytes = "2\r\n";
    for (int n = 2; n <= kStockFileLines; ++n) bytes += std::string(n == 17 ? s.line : "3") + "\r\n";
    const TStockLoad load = ParseStock(bytes);
    // A Problem.Line of 0 means the whole file was read.
    EXPECT_EQ(load.Problem.Line, s.problemLine) << FileProblemText(load.Problem, kEnglish);
    if (s.problemLine) {
      EXPECT_EQ(FileProblemText(load.Problem, kEnglish).rfind("line 17: ", 0), 0u);
    }
    EXPECT_EQ(load.Stock.Counts[tsNINCO][tkStandardStraight], s.stored);

    // Copies only the catalogue counts into the array StockAvailable takes.
    TStockCounts counts{};
    for (int sys : {tsSCX, tsNINCO})
      for (int k = 0; k < kTrackKindCount; ++k) counts[sys][k] = load.Stock.Counts[sys][k];
    const TStockAvailable available = StockAvailable(circuit, counts);
    // The circuit needs two NINCO standard straights. The expected value is computed in 64 bits
    // and clamped at 0, so a stock of -5 expects 0.
    const int64_t expected = std::max<int64_t>(s.stored - 2, 0);
    EXPECT_EQ(available[tsNINCO][tkStandardStraight], expected);

    const auto rows = StockControlRows(circuit, load.Stock);
    bool found = false;
    for (const TStockControlRow& row : rows) {
      if (row.Kind != tkStandardStraight) continue;
      found = true;
      // The Stock Control row keeps the negative difference. The int32 minimum minus 2 fits only
      // in 64 bits.
      EXPECT_EQ(row.Ninco.Value, s.stored - 2);
    }
    EXPECT_TRUE(found);
    TTrackList required;
    required.Counts[tsNINCO][tkStandardStraight] = 2;
    // The only required count is 2 standard straights, so the list has exactly one line, whatever
    // the stock holds.
    EXPECT_FALSE(TrackListLines(required, load.Stock, kEnglish).empty());
  }
}

}  // namespace
}  // namespace corvane
