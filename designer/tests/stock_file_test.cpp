/*
 * Tests the stock file and the stock control table. The file is text: a first line with the
 * language (1 for Spanish, 2 for English as written here), then 54 count lines, 55 lines in all,
 * each ended by CR LF. Loading reports whether the file was found and, on damage, the line at
 * fault, keeping what was read before it. Saving writes the whole file and first sets aside a
 * damaged or unreadable one. ResolveStockPath picks the file's location, and StockControlRows sets
 * the stock against the pieces a circuit uses.
 */
#include "designer/stock/stock_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "designer/circuit/circuit_file_messages.h"
#include "designer/stock/stock_control.h"
#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::MakeCircuit;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Builds a file's expected bytes: the language line, then `zeros` lines of 0, each ended by CR LF;
// Lines(1, 54) is a whole Spanish file with no stock.
std::string Lines(int language, int zeros) {
  std::string s = std::to_string(language) + "\r\n";
  for (int i = 0; i < zeros; ++i) s += "0\r\n";
  return s;
}

TEST(StockFile, MissingFileIsAnEmptyStockInSpanishAndTheFirstSaveCreatesIt) {
  TempFolder dir;
  // None of the file's folders exist yet.
  TStockFile file(dir / "config/slotcorvane/Corvane Stock.CVs");
  const TStockLoad load = file.Load();
  EXPECT_FALSE(load.FileFound);
  EXPECT_FALSE(load.Problem);
  // With no file the language defaults to Spanish.
  EXPECT_EQ(load.Language, kSpanish);
  EXPECT_EQ(load.Stock, TTrackList());

  const TStockSave save = file.Save(load.Stock, load.Language);
  ASSERT_TRUE(save.Saved) << save.Reason;
  // The first save creates the missing folders and the file, and writes the language as 1.
  EXPECT_EQ(ReadBytes(file.Path()), Lines(1, 54));
  // There was nothing to set aside, so there is no backup path.
  EXPECT_EQ(save.BackupPath, "");
}

TEST(StockFile, EachCountHasItsLine) {
  TTrackList stock;
  stock.Counts[tsSCX][0] = 3;                       // line 2
  stock.Counts[tsSCX][14] = 4;                      // line 16
  stock.Counts[tsNINCO][0] = 12;                    // line 17
  stock.Counts[tsNINCO][14] = 5;                    // line 31
  stock.BorderCounts[tsSCX][0] = 6;                 // line 32
  stock.BorderCounts[tsSCX][11] = 7;                // line 43
  stock.BorderCounts[tsNINCO][bkStandardStraightBorder] = 8;  // line 45
  stock.BorderCounts[tsNINCO][11] = 9;              // line 55
  const std::string bytes = StockFileBytes(stock, kEnglish);
  std::vector<std::string> lines;
  // Splits on CR LF; a last line without one fails the assertion, so every line must be ended.
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t end = bytes.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_EQ(lines.size(), 55u);
  const std::map<int, std::string> expected = {{1, "2"},  {2, "3"},  {16, "4"}, {17, "12"}, {31, "5"},
                                               {32, "6"}, {43, "7"}, {45, "8"}, {55, "9"}};
  for (int n = 1; n <= 55; ++n) {
    const auto it = expected.find(n);
    EXPECT_EQ(lines[n - 1], it == expected.end() ? "0" : it->second) << "line " << n;
  }
  // Parsing the written bytes gives back the same stock and language.
  const TStockLoad back = ParseStock(bytes);
  EXPECT_FALSE(back.Problem);
  EXPECT_EQ(back.Stock, stock);
  EXPECT_EQ(back.Language, kEnglish);
}

TEST(StockFile, LanguageSurvivesAClose) {
  TempFolder dir;
  TStockFile file(dir / "Corvane Stock.CVs");
  ASSERT_TRUE(file.Save(TTrackList(), kEnglish).Saved);
  // English is written as 2.
  EXPECT_EQ(ReadBytes(file.Path()).substr(0, 3), "2\r\n");
  // A new TStockFile on the same path reads the language back.
  EXPECT_EQ(TStockFile(file.Path()).Load().Language, kEnglish);
}

// One damaged input and what loading it must give.
struct DamagedCase {
  const char* what;
  std::string bytes;
  int line;            // named by the message
  int32_t nincoStraights;  // line 17, read only when the problem lies after it
  int language;
};

TEST(StockFile, DamagedFileKeepsWhatWasReadBeforeTheBadLine) {
  std::vector<std::string> lines(55, "0");
  lines[0] = "2";
  lines[16] = "1";  // line 17: NINCO standard straights
  auto join = [](const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += l + "\r\n";
    return s;
  };
  std::vector<std::string> badLine20 = lines;
  badLine20[19] = "abc";
  std::vector<std::string> language3 = lines;
  language3[0] = "3";
  std::vector<std::string> tooLarge = lines;
  tooLarge[1] = "99999999999";
  const DamagedCase cases[] = {
      {"bad line", join(badLine20), 20, 1, kEnglish},
      {"language 3", join(language3), 1, 0, kSpanish},
      {"truncated", join(std::vector<std::string>(lines.begin(), lines.begin() + 30)), 31, 1, kEnglish},
      {"too large", join(tooLarge), 2, 0, kEnglish},
      {"empty file", "", 1, 0, kSpanish},
  };
  for (const DamagedCase& d : cases) {
    SCOPED_TRACE(d.what);
    const TStockLoad load = ParseStock(d.bytes);
    EXPECT_TRUE(load.Problem);
    EXPECT_EQ(load.Problem.Line, d.line);
    // The message text starts with "line N: " for the faulty line.
    EXPECT_EQ(FileProblemText(load.Problem, kEnglish).rfind("line " + std::to_string(d.line) + ": ", 0), 0u);
    EXPECT_EQ(load.Stock.Counts[tsNINCO][0], d.nincoStraights);
    EXPECT_EQ(load.Language, d.language);
  }
}

TEST(StockFile, LineEndsOfOtherSystemsAndBlanksAreAccepted) {
  std::string lf = "2\n";
  for (int i = 2; i <= 55; ++i) lf += (i == 17 ? " 12 " : "0") + std::string(i % 2 ? "\r" : "\n");
  const TStockLoad load = ParseStock(lf);
  EXPECT_FALSE(load.Problem) << FileProblemText(load.Problem, kEnglish);
  EXPECT_EQ(load.Stock.Counts[tsNINCO][0], 12);
}

TEST(StockFile, DamagedFileIsKeptAsABackupBeforeTheFirstSave) {
  TempFolder dir;
  const std::string path = dir / "Corvane Stock.CVs";
  WriteBytes(path, "2\r\nbroken\r\n");
  // An older backup already takes .bak, so the damaged file must go to the next free name.
  WriteBytes(path + ".bak", "an older backup");
  TStockFile file(path);
  const TStockLoad load = file.Load();
  ASSERT_TRUE(load.Problem);
  EXPECT_EQ(load.Language, kEnglish);

  TStockSave save = file.Save(load.Stock, load.Language);
  ASSERT_TRUE(save.Saved) << save.Reason;
  // The damaged bytes end up in .bak2, and .bak is left as it was.
  EXPECT_EQ(save.BackupPath, path + ".bak2");
  EXPECT_EQ(ReadBytes(path + ".bak2"), "2\r\nbroken\r\n");
  EXPECT_EQ(ReadBytes(path + ".bak"), "an older backup");
  // The saved file holds only what was read before the bad line: the language and zeros.
  EXPECT_EQ(ReadBytes(path), Lines(2, 54));

  // The file is whole again: later saves simply replace it.
  save = file.Save(load.Stock, load.Language);
  EXPECT_EQ(save.BackupPath, "");
  EXPECT_FALSE(std::filesystem::exists(path + ".bak3"));
}

TEST(StockFile, UnreadableFileIsReportedAndKept) {
  TempFolder dir;
  const std::string path = dir / "Corvane Stock.CVs";
  // A directory at the file's path exists but cannot be read as a file.
  std::filesystem::create_directory(path);  // cannot be read as a file
  TStockFile file(path);
  const TStockLoad load = file.Load();
  EXPECT_TRUE(load.FileFound);
  EXPECT_EQ(load.Problem.Line, 0);
  EXPECT_NE(FileProblemText(load.Problem, kEnglish).find("Is a directory"), std::string::npos) << FileProblemText(load.Problem, kEnglish);
  EXPECT_EQ(load.Stock, TTrackList());
  const TStockSave save = file.Save(load.Stock, load.Language);
  EXPECT_TRUE(save.Saved) << save.Reason;
  // Saving succeeds, and afterwards the directory is found at the .bak path.
  EXPECT_TRUE(std::filesystem::is_directory(path + ".bak"));
}

TEST(StockFile, FailedSaveReportsTheSystemsReason) {
  TempFolder dir;
  WriteBytes(dir / "file", "x");
  // The parent in the file's path is a regular file, so the write fails with the system's own
  // message.
  TStockFile file(dir / "file/Corvane Stock.CVs");
  const TStockSave save = file.Save(TTrackList(), kSpanish);
  EXPECT_FALSE(save.Saved);
  EXPECT_EQ(save.Fault, TStockSaveFault::Write);
  EXPECT_EQ(save.Reason, "Not a directory");
}

TEST(StockFile, PathIsResolvedOnce) {
  TempFolder dir;
  // A non-empty given path is taken as it is.
  EXPECT_EQ(ResolveStockPath("/x/my.CVs", dir.Path(), "/cfg", "/home/u"), "/x/my.CVs");
  // With no given path the file goes under the third argument's folder, in slotcorvane.
  EXPECT_EQ(ResolveStockPath(nullptr, dir.Path(), "/cfg", "/home/u"),
            "/cfg/slotcorvane/Corvane Stock.CVs");
  // An empty given path counts as none; with no third argument the folder is .config under the
  // fourth.
  EXPECT_EQ(ResolveStockPath("", dir.Path(), nullptr, "/home/u"),
            "/home/u/.config/slotcorvane/Corvane Stock.CVs");
  // A stock file already in the second argument's folder is used instead of the config folder.
  WriteBytes(dir / "Corvane Stock.CVs", "1\r\n");  // portable use
  EXPECT_EQ(ResolveStockPath(nullptr, dir.Path(), "/cfg", "/home/u"), dir / "Corvane Stock.CVs");
}

TEST(StockControl, StockMinusRequiredWithItsColour) {
  TTrackList stock;
  stock.Counts[tsNINCO][tkStandardStraight] = 10;
  stock.Counts[tsSCX][tkStandardStraight] = 2;
  stock.Counts[tsNINCO][tkAdaptationChicane] = 3;
  stock.Counts[tsSCX][tkCurvedChicane] = 1;
  TCircuit c = MakeCircuit(1, true, {});
  for (int i = 0; i < 12; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  c.AppendPiece(tkAdaptationChicane, 0, tsSCX);
  c.AppendPiece(tkAdaptationChicane, 0, tsNINCO);
  c.Relink(false);
  // Each row holds, per system, stock minus pieces placed, with a colour for missing, exact or
  // spare.
  const auto rows = StockControlRows(c, stock);

  const TTrackKind order[] = {tkStartingStraight, tkStandardStraight, tkHalfStraight,
                              tkQuarterStraight, tkChangeover, tkInnerCurve, tkStandardCurve,
                              tkOuterCurve, tkSuperOuterCurve, tkAdaptationChicane,
                              tkStartingChicane, tkCurvedChicane, tkStraightChicane};
  for (int r = 0; r < kStockControlRows; ++r) EXPECT_EQ(rows[r].Kind, order[r]) << r;

  // NINCO straights: 10 in stock and 12 placed give −2 in the missing colour; SCX: 2 in stock and
  // none placed give 2 spare.
  EXPECT_EQ(rows[1].Ninco.Value, -2);
  EXPECT_EQ(rows[1].Ninco.Color, kStockMissingColor);
  EXPECT_EQ(rows[1].Scx.Value, 2);
  EXPECT_EQ(rows[1].Scx.Color, kStockSpareColor);
  // Starting straights: none in stock and none placed give 0 in the exact colour.
  EXPECT_EQ(rows[0].Ninco.Value, 0);
  EXPECT_EQ(rows[0].Ninco.Color, kStockExactColor);
  // Both chicanes count against the NINCO stock; the SCX column shows "-".
  EXPECT_TRUE(rows[9].Ninco.Shown);
  // The adaptation chicane row counts one SCX and one NINCO piece against a NINCO stock of 3: 3 −
  // 2 = 1 spare.
  EXPECT_EQ(rows[9].Ninco.Value, 1);
  EXPECT_EQ(rows[9].Ninco.Color, kStockSpareColor);
  EXPECT_FALSE(rows[9].Scx.Shown);
  // The other three chicane rows show only the SCX column.
  for (int r = 10; r < 13; ++r) {
    EXPECT_FALSE(rows[r].Ninco.Shown) << r;
    EXPECT_TRUE(rows[r].Scx.Shown) << r;
  }
  // One curved chicane in SCX stock and none placed leaves 1.
  EXPECT_EQ(rows[11].Scx.Value, 1);

  // Raising NINCO straights to the 12 placed gives 0 in the exact colour.
  stock.Counts[tsNINCO][tkStandardStraight] = 12;
  EXPECT_EQ(StockControlRows(c, stock)[1].Ninco.Value, 0);
  EXPECT_EQ(StockControlRows(c, stock)[1].Ninco.Color, kStockExactColor);
}

}  // namespace
}  // namespace corvane
