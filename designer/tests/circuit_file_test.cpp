/*
 * Tests reading and writing circuit files, both through files on disk and through bytes in memory.
 * LoadFromFile fills a TCircuit and returns a report with the version, context (notes and work
 * area), template lookup result and any adjustments. SaveToFile, CircuitFileBytes and
 * ParseCircuitFile do the matching work for saving and for in-memory bytes. The tests check
 * several things: that a load followed by a save reaches a fixed point, that malformed lines are
 * refused with their line number and leave the target circuit unchanged, that out-of-range values
 * are clamped and reported, the exact line ends of version 5, and how failed saves behave. The
 * fixtures supply data paths, temporary folders and whole-line replacement in file bytes.
 */
#include "designer/circuit/circuit_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "designer/circuit/circuit_file_messages.h"
#include "designer/tests/file_fixtures.h"
#include "designer/ui/texts.h"

namespace corvane {
namespace {

using testing::DataPath;
using testing::FirstLines;
using testing::ReplaceLine;
using testing::MakeCircuit;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Piece angles are compared in radians, so expected values are written as fractions of pi.
constexpr double kPi = std::numbers::pi;

// Compares kind, orientation and width exactly, but the angle and only points 1, 9, 10 and 18 of
// each piece within the tolerance. Pieces are indexed from 1 to Count(). The ASSERT on the counts
// returns early, so the loop never indexes past the shorter chain.
void ExpectSameChain(const TCircuit& a, const TCircuit& b, double tolerance) {
  ASSERT_EQ(a.Count(), b.Count());
  for (int i = 1; i <= a.Count(); ++i) {
    const TTrack& p = a.Pieces[i];
    const TTrack& q = b.Pieces[i];
    EXPECT_EQ(p.Kind, q.Kind) << "piece " << i;
    EXPECT_EQ(p.Orientation, q.Orientation) << "piece " << i;
    EXPECT_EQ(p.Width, q.Width) << "piece " << i;
    EXPECT_NEAR(p.Angle, q.Angle, tolerance) << "piece " << i;
    for (int k : {1, 9, 10, 18}) {
      EXPECT_NEAR(p.Points[k].X, q.Points[k].X, tolerance) << "piece " << i << " point " << k;
      EXPECT_NEAR(p.Points[k].Y, q.Points[k].Y, tolerance) << "piece " << i << " point " << k;
    }
  }
}

// Unless a test passes a folder, template lookup falls back to a folder that does not exist. A
// template missing from its stored path then stays missing.
TLoadReport Load(TCircuit& c, const std::string& path, const std::string& folder = "/nonexistent") {
  return LoadFromFile(c, path, {folder});
}

std::string LineOf(const std::string& bytes, int line) {
  TLineReader r(bytes);
  for (int n = 1; n < line; ++n) r.Next();
  return std::string(r.Next().value_or(""));
}

TEST(CircuitFile, OvalReadsAsStoredAndSavesToTheSameBytes) {
  TCircuit c(0, 0);
  // Set beforehand so the later check that loading clears Modified means something.
  c.Modified = true;
  const TLoadReport r = Load(c, DataPath("oval.CVC"));
  ASSERT_TRUE(r.Loaded) << FileProblemText(r.Error, kEnglish);
  EXPECT_EQ(r.Version, 5);
  EXPECT_EQ(c.Title, "Oval");
  EXPECT_EQ(c.Count(), 12);
  EXPECT_TRUE(c.Closed);
  EXPECT_EQ((TBounds{c.MinX, c.MinY, c.MaxX, c.MaxY}), (TBounds{179, 400, 1822, 1243}));
  EXPECT_TRUE(c.ShowRulers);
  EXPECT_FALSE(c.Modified);
  EXPECT_TRUE(c.Pieces[1].Fixed);
  EXPECT_TRUE(std::none_of(c.Pieces.begin(), c.Pieces.end(), [](const TTrack& p) { return p.Selected; }));
  // Both selection bounds point at piece 12 even though no piece is Selected.
  EXPECT_EQ(c.SelFirst, 12);
  EXPECT_EQ(c.SelLast, 12);
  EXPECT_EQ(c.Icons[3], (TCircuitIcon{2, 100.25, 50, false}));
  EXPECT_EQ(r.Context.Notes, "Oval test\nSecond line");
  EXPECT_EQ(r.Context.WorkAreaLength, 3000);
  EXPECT_EQ(r.Template.State, TemplateState::None);

  TempFolder dir;
  // The first field of the save options is the decimal separator.
  const TSaveReport s = SaveToFile(c, dir / "Oval.CVC", r.Context, {'.'});
  ASSERT_TRUE(s.Saved) << s.Error;
  // The angles of pieces 2..12 come from the chain arithmetic, so their
  // 15th digit may differ from the exact values written by hand.
  std::string saved = ReadBytes(dir / "Oval.CVC");
  std::string stored = ReadBytes(DataPath("oval.CVC"));
  for (int i = 2; i <= 12; ++i) {
    // The header takes 186 lines and each piece 10, with the angle on a piece's third line.
    // Example: piece 2 gives 186 + 10 + 3 = 199, and piece 1 would give 189.
    const int line = 186 + 10 * (i - 1) + 3;
    EXPECT_NEAR(*ParseReal(LineOf(saved, line)), *ParseReal(LineOf(stored, line)), 1e-13) << i;
    // Blanking the angle line in both copies lets the final byte comparison ignore values already
    // checked to within 1e-13.
    saved = ReplaceLine(saved, line, "*");
    stored = ReplaceLine(stored, line, "*");
  }
  EXPECT_EQ(saved, stored);
}

// One row of expected values per stored file version. surfaces and widths hold one entry per
// piece, in piece order.
struct VersionCase {
  const char* file;
  int version;
  TColor background;
  bool rulers;
  std::vector<TCircuitIcon> usedIcons;  // in slot order
  std::vector<TSurface> surfaces;
  std::vector<double> widths;
  const char* notes;
};

TEST(CircuitFile, EveryVersionReadsItsOwnParts) {
  // The version 5 layout is covered by the oval test, so no row here uses it.
  const VersionCase cases[] = {
      {"v1.CVC", 1, 0xFFFFFF, false, {}, {sfAsphalt, sfAsphalt}, {180, 180},
       "First paragraph\nstill first"},
      {"v2.CVC", 2, 0x60A060, false, {}, {sfAsphalt}, {180}, ""},
      {"v3.CVC", 3, 0x7090A0, false, {{3, 10.5, 20, true}}, {sfSnow, sfEarth}, {156, 156}, ""},
      {"v4.CVC", 4, 0xA0A0A0, false, {{5, 1234.5, 99, false}}, {sfWater}, {180}, "Four notes"},
      {"v6.CVC", 6, 0xFFFFFF, true, {}, {sfAsphalt}, {180}, ""},
  };
  for (const VersionCase& v : cases) {
    SCOPED_TRACE(v.file);
    TCircuit c(0, 0);
    const TLoadReport r = Load(c, DataPath(v.file));
    ASSERT_TRUE(r.Loaded) << FileProblemText(r.Error, kEnglish);
    EXPECT_EQ(r.Version, v.version);
    EXPECT_EQ(c.BackgroundColor, v.background);
    EXPECT_EQ(c.ShowRulers, v.rulers);
    std::vector<TCircuitIcon> used;
    // A slot with Kind 0 counts as empty and is left out of the comparison.
    for (const TCircuitIcon& icon : c.Icons)
      if (icon.Kind != 0) used.push_back(icon);
    EXPECT_EQ(used, v.usedIcons);
    ASSERT_EQ(c.Count(), static_cast<int>(v.surfaces.size()));
    for (int i = 1; i <= c.Count(); ++i) {
      EXPECT_EQ(c.Pieces[i].Surface, v.surfaces[i - 1]) << "piece " << i;
      EXPECT_EQ(c.Pieces[i].Width, v.widths[i - 1]) << "piece " << i;
    }
    EXPECT_EQ(r.Context.Notes, v.notes);
  }
}

TEST(CircuitFile, BordersOrientationAndPieceOneAngleAreRead) {
  TCircuit c(0, 0);
  ASSERT_TRUE(Load(c, DataPath("v3.CVC")).Loaded);
  EXPECT_TRUE(c.Pieces[1].InnerBorder);
  EXPECT_TRUE(c.Pieces[1].OuterBorder);
  EXPECT_FALSE(c.Pieces[2].OuterBorder);
  // Reloads into the same circuit, so this also checks that a load replaces the earlier content.
  ASSERT_TRUE(Load(c, DataPath("v1.CVC")).Loaded);
  EXPECT_EQ(c.Pieces[2].Orientation, 1);
  // Version 2 holds one half straight turned a quarter: it points down.
  ASSERT_TRUE(Load(c, DataPath("v2.CVC")).Loaded);
  // An angle of pi/2 from the stored start gives an end point straight below it, at (400, 600).
  EXPECT_NEAR(c.Pieces[1].Angle, kPi / 2, 1e-12);
  EXPECT_NEAR(c.Pieces[1].EndPoint().X, 400, 1e-6);
  EXPECT_NEAR(c.Pieces[1].EndPoint().Y, 600, 1e-6);
}

// For each file, the first save may normalise what was read. The second save, made from the
// reloaded circuit, must give the same bytes and the same chain.
TEST(CircuitFile, SavedFileIsAFixedPointAndRebuildsTheSameChain) {
  TempFolder dir;
  for (const char* name : {"oval.CVC", "v1.CVC", "v3.CVC", "mixed.CVC", "four_lanes.CVC", "empty.CVC"}) {
    SCOPED_TRACE(name);
    TCircuit first(0, 0);
    const TLoadReport r1 = Load(first, DataPath(name));
    ASSERT_TRUE(r1.Loaded) << FileProblemText(r1.Error, kEnglish);
    const std::string path = dir / "x.CVC";
    ASSERT_TRUE(SaveToFile(first, path, r1.Context, {'.'}).Saved);
    const std::string saved = ReadBytes(path);
    TCircuit second(0, 0);
    const TLoadReport r2 = Load(second, path);
    ASSERT_TRUE(r2.Loaded) << FileProblemText(r2.Error, kEnglish);
    ASSERT_TRUE(SaveToFile(second, path, r2.Context, {'.'}).Saved);
    EXPECT_EQ(ReadBytes(path), saved);
    ExpectSameChain(first, second, 1e-6);
  }
}

TEST(CircuitFile, MixedSystemsTakeTheirWidthFromThePieceBefore) {
  TCircuit c(0, 0);
  ASSERT_TRUE(Load(c, DataPath("mixed.CVC")).Loaded);
  std::vector<double> widths;
  // The width of every piece is collected in chain order, for comparison with the expected list.
  for (const TTrack& p : c.Pieces) widths.push_back(p.Width);
  // NINCO, chicane into SCX, SCX, SCX, chicane back into NINCO, NINCO.
  EXPECT_EQ(widths, (std::vector<double>{180, 156, 156, 156, 180, 180}));
}

// Edits around adaptation chicanes leave every piece in the system its
// predecessor leads into, so the circuit reloads as it was shown.
TEST(CircuitFile, ChicaneEditsReloadAsShown) {
  // edit changes the freshly loaded mixed circuit. widths lists the piece widths expected right
  // after the edit.
  struct Case {
    const char* name;
    std::function<void(TCircuit&)> edit;
    std::vector<double> widths;
  };
  const std::vector<Case> cases = {
      {"piece 1 cut away, an SCX piece leads",
       [](TCircuit& c) {
         // Removes pieces 1 and 2. Relink(false) then rebuilds the chain, so the first SCX piece
         // leads and keeps 156.
         c.RemovePieces(1, 2);
         c.Relink(false);
       },
       {156, 156, 180, 180}},
      {"one chicane of the pair cut",
       [](TCircuit& c) {
         // Removes only piece 2, the first chicane, and relinks so the widths follow the new
         // predecessors.
         c.RemovePieces(2, 2);
         c.Relink(false);
       },
       {180, 180, 180, 156, 156}},
      {"an SCX straight replaced by a chicane",
       [](TCircuit& c) {
         // Marks piece 3 both selected and Replacing. InsertPiece with 0 then puts the chicane in
         // its place, which changes the widths of the pieces after it.
         c.Pieces[3].Selected = c.Pieces[3].Replacing = true;
         c.SelFirst = c.SelLast = 3;
         ASSERT_TRUE(c.InsertPiece(tkAdaptationChicane, 0));
       },
       {180, 156, 180, 180, 156, 156}},
  };
  TempFolder dir;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TCircuit c(0, 0);
    ASSERT_TRUE(Load(c, DataPath("mixed.CVC")).Loaded);
    // The expected widths assume the circuit starts in the NINCO system.
    ASSERT_TRUE(c.StartWithNinco);
    k.edit(c);
    std::vector<double> widths;
    for (const TTrack& p : c.Pieces) widths.push_back(p.Width);
    EXPECT_EQ(widths, k.widths);
    // Saved with an empty context, since only the chain is compared after reloading.
    ASSERT_TRUE(SaveToFile(c, dir / "edited.CVC", {}, {'.'}).Saved);
    TCircuit back(0, 0);
    ASSERT_TRUE(Load(back, dir / "edited.CVC").Loaded);
    ExpectSameChain(c, back, 1e-6);
  }
}

TEST(CircuitFile, FourLaneCircuitIsRebuiltFourLanesWide) {
  TCircuit c(0, 0);
  ASSERT_TRUE(Load(c, DataPath("four_lanes.CVC")).Loaded);
  // Two lane pairs give pieces 360 wide, twice the 180 seen for NINCO pieces in the other files.
  EXPECT_EQ(c.LanePairs, 2);
  for (const TTrack& p : c.Pieces) EXPECT_EQ(p.Width, 360);
  EXPECT_TRUE(c.Pieces[3].OuterBorder);
}

TEST(CircuitFile, RotatedSinglePieceReadsBackRotated) {
  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardCurve});
  // 22.5 degrees is pi/8 radians, the angle expected for piece 1 after reloading.
  c.Rotate(22.5);
  ASSERT_TRUE(SaveToFile(c, dir / "r.CVC", {}, {'.'}).Saved);
  TCircuit back(0, 0);
  ASSERT_TRUE(Load(back, dir / "r.CVC").Loaded);
  EXPECT_NEAR(back.Pieces[1].Angle, kPi / 8, 1e-12);
  ExpectSameChain(c, back, 1e-6);
}

TEST(CircuitFile, EverySettingSurvivesASaveAndLoad) {
  TempFolder dir;
  // Two bytes are enough for the template file to exist, so the load reports it Found.
  WriteBytes(dir / "plan.bmp", "BM");
  TCircuit c(0, 0);
  c.StartWithNinco = false;
  c.DefaultOuterBorder = true;
  c.GridVisible = false;
  c.GridSize = 300;
  c.DetailLevel = 4;
  c.Scale = 7;
  c.ShowColorCode = true;
  c.TemplateFile = dir / "plan.bmp";
  c.ShowTemplate = true;
  c.BackgroundColor = 0x7090A0;
  c.ShowRulers = true;
  // A negative, a fractional and a tiny coordinate check that icon positions come back exactly.
  // Slots 1 and 40 are both used.
  c.Icons[1] = {4, -12.75, 3.5e-7, true};
  c.Icons[40] = {1, 2999.5, 1999.25, false};
  // With StartWithNinco false, this first piece reloads 156 wide, as the last expectation checks.
  ASSERT_TRUE(c.InsertPiece(tkInnerCurve, 1));
  c.Pieces[1].Selected = true;
  // Piece 1 is selected, so the chicane lands as piece 2, whose half borders and surface are set
  // next.
  ASSERT_TRUE(c.InsertPiece(tkStartingChicane, 0));
  c.Pieces[2].InnerHalfBorderEnd = true;
  c.Pieces[2].OuterHalfBorderStart = true;
  c.Pieces[2].Surface = sfWater;
  // The accented letters and the euro sign must come back unchanged, unlike the arrow refused in a
  // later test.
  const TCircuitFileContext context{4500, 2500, "Notes with accents: áéí €\nline 2"};
  ASSERT_TRUE(SaveToFile(c, dir / "all.CVC", context, {'.'}).Saved);

  TCircuit back(0, 0);
  const TLoadReport r = Load(back, dir / "all.CVC");
  ASSERT_TRUE(r.Loaded) << FileProblemText(r.Error, kEnglish);
  EXPECT_EQ(r.Context.WorkAreaLength, 4500);
  EXPECT_EQ(r.Context.WorkAreaWidth, 2500);
  EXPECT_EQ(r.Context.Notes, context.Notes);
  // The title is the saved file's name, not anything set on the circuit.
  EXPECT_EQ(back.Title, "all");
  EXPECT_FALSE(back.StartWithNinco);
  EXPECT_TRUE(back.DefaultOuterBorder);
  EXPECT_FALSE(back.GridVisible);
  EXPECT_EQ(back.GridSize, 300);
  EXPECT_EQ(back.DetailLevel, 4);
  EXPECT_EQ(back.Scale, 7);
  EXPECT_TRUE(back.ShowColorCode);
  EXPECT_EQ(back.TemplateFile, dir / "plan.bmp");
  EXPECT_TRUE(back.ShowTemplate);
  EXPECT_EQ(r.Template.State, TemplateState::Found);
  EXPECT_EQ(r.Template.PicturePath, dir / "plan.bmp");
  EXPECT_EQ(back.BackgroundColor, 0x7090A0u);
  EXPECT_TRUE(back.ShowRulers);
  EXPECT_EQ(back.Icons, c.Icons);
  ExpectSameChain(c, back, 1e-9);
  EXPECT_TRUE(back.Pieces[2].InnerHalfBorderEnd);
  EXPECT_TRUE(back.Pieces[2].OuterHalfBorderStart);
  EXPECT_FALSE(back.Pieces[2].OuterHalfBorderEnd);
  EXPECT_EQ(back.Pieces[2].Surface, sfWater);
  EXPECT_EQ(back.Pieces[1].Width, 156);
}

// Checks the byte layout of a version 5 save with seven pieces.
TEST(CircuitFile, VersionFiveLayoutAndLineEnds) {
  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight, tkStandardCurve, tkHalfStraight,
                                     tkChangeover, tkOuterCurve, tkQuarterStraight, tkStandardStraight});
  ASSERT_TRUE(SaveToFile(c, dir / "n.CVC", {3000, 2000, "one line"}, {'.'}).Saved);
  const std::string bytes = ReadBytes(dir / "n.CVC");
  // With 7 pieces this expects 186 + 70 + 1 = 257 CRs and 166 LFs.
  const int n = 7;
  // 186 + 10 N lines before the notes, then the notes' one line.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 186 + 10 * n + 1);
  // CR LF only after lines 22 to 186 and the notes.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 186 - 21 + 1);
  // The first 21 lines end in a bare CR.
  EXPECT_EQ(FirstLines(bytes, 21).find('\n'), std::string::npos);
  const std::string head = FirstLines(bytes, 186);
  EXPECT_EQ(head.substr(head.size() - 2), "\r\n");
  // The piece lines sit between the header and the final 10 bytes, which are "one line\r\n". They
  // end in bare CRs.
  const std::string pieces = bytes.substr(head.size(), bytes.size() - head.size() - 10);
  EXPECT_EQ(pieces.find('\n'), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "one line\r\n");
  // The file starts with the title from the file name, the version 5 and the piece count 7.
  EXPECT_EQ(bytes.substr(0, 10), "n\r5\r7\r1000");
}

TEST(CircuitFile, EmptyNotesGiveOneEmptyLineAndATrailingBreakAnother) {
  TempFolder dir;
  TCircuit c(0, 0);
  ASSERT_TRUE(SaveToFile(c, dir / "e.CVC", {3000, 2000, ""}, {'.'}).Saved);
  const std::string empty = ReadBytes(dir / "e.CVC");
  // Empty notes still write one empty CR LF line after the header.
  EXPECT_EQ(empty.substr(empty.size() - 7), "\r\n0\r\n\r\n");
  ASSERT_TRUE(SaveToFile(c, dir / "e.CVC", {3000, 2000, "a\n"}, {'.'}).Saved);
  const std::string bytes = ReadBytes(dir / "e.CVC");
  // A trailing LF in the notes yields one more empty line after "a".
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "a\r\n\r\n");
}

TEST(CircuitFile, EmptyCircuitKeepsItsStoredBox) {
  TCircuit c(0, 0);
  ASSERT_TRUE(Load(c, DataPath("empty.CVC")).Loaded);
  EXPECT_EQ(c.Count(), 0);
  // With no pieces, the stored bounds are kept as they were rather than recomputed.
  EXPECT_EQ((TBounds{c.MinX, c.MinY, c.MaxX, c.MaxY}), (TBounds{100, 200, 2500, 1800}));
  EXPECT_EQ(c.OriginX, 1600);
}

TEST(CircuitFile, TitleIsTheFileNameWithoutFolderAndExtension) {
  EXPECT_EQ(TitleFromFileName("C:\\Circuits\\Oval.CVC"), "Oval");
  EXPECT_EQ(TitleFromFileName("/home/u/Óvalo grande.CVC"), "Óvalo grande");
  EXPECT_EQ(TitleFromFileName("/mixed\\dir/x/Ring.cvc"), "Ring");
  // The last four characters are always cut, dot or not: "NoExtension" has 11, leaving 7. "abc"
  // has fewer than four and gives an empty title.
  EXPECT_EQ(TitleFromFileName("NoExtension"), "NoExten");
  EXPECT_EQ(TitleFromFileName("abc"), "");

  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight});
  c.Modified = true;
  ASSERT_TRUE(SaveToFile(c, dir / "Oval.CVC", {}, {'.'}).Saved);
  // Saving sets the title from the file name and clears Modified.
  EXPECT_EQ(c.Title, "Oval");
  EXPECT_FALSE(c.Modified);
  std::filesystem::rename(dir / "Oval.CVC", dir / "Renamed.CVC");
  TCircuit back(0, 0);
  ASSERT_TRUE(Load(back, dir / "Renamed.CVC").Loaded);
  // The title is stored in the file, so renaming the file does not change it.
  EXPECT_EQ(back.Title, "Oval");
}

TEST(CircuitFile, CommaWrittenFileOpensEverywhere) {
  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardCurve});
  c.OriginX = 600.5;
  // Relinks so the pieces move with the new origin before saving.
  c.Relink(false);
  ASSERT_TRUE(SaveToFile(c, dir / "comma.CVC", {}, {','}).Saved);
  const std::string bytes = ReadBytes(dir / "comma.CVC");
  // The comma separator appears in the written number.
  EXPECT_NE(bytes.find("\r600,5\r"), std::string::npos);
  TCircuit back(0, 0);
  ASSERT_TRUE(Load(back, dir / "comma.CVC").Loaded);
  // The comma-written value is read back as 600.5.
  EXPECT_EQ(back.OriginX, 600.5);
  ExpectSameChain(c, back, 1e-9);
}

// The 1-based line to overwrite and the text put in its place.
struct MalformedCase {
  int line;
  const char* text;
};

TEST(CircuitFile, MalformedFilesAreRefusedWithTheLineAndNothingChanges) {
  const std::string oval = ReadBytes(DataPath("oval.CVC"));
  // Line 187 is piece 1's kind; 189 its angle, 196 its surface; 199 piece 2's angle.
  const MalformedCase cases[] = {
      {2, "five"}, {2, "0"},    {3, "301"}, {3, "-1"},    {3, "12.0"}, {4, "abc"},
      {5, "1E400"}, {4, "2E9"}, {8, "0"},   {8, "5"},     {10, ""},    {25, "x"},
      {27, "1.5.1"}, {187, "15"}, {187, "-1"}, {189, "angle"}, {196, "s"}, {199, "1e999"},
  };
  TempFolder dir;
  TCircuit previous = MakeCircuit(1, true, {tkStandardStraight, tkStandardCurve});
  previous.Title = "Mine";
  previous.Modified = true;
  // A snapshot of the target's bytes, used to prove each refused load leaves it untouched.
  const std::string before = CircuitFileBytes(previous, previous.Title, {}, '.');
  for (const MalformedCase& m : cases) {
    SCOPED_TRACE(std::to_string(m.line) + ": " + m.text);
    WriteBytes(dir / "bad.CVC", ReplaceLine(oval, m.line, m.text));
    // Loads into the circuit that must survive, not into a fresh one.
    const TLoadReport r = Load(previous, dir / "bad.CVC");
    EXPECT_FALSE(r.Loaded);
    EXPECT_EQ(r.Error.Line, m.line);
    // rfind with position 0 is a starts-with test: the message must begin with "line N: ".
    EXPECT_EQ(FileProblemText(r.Error, kEnglish).rfind("line " + std::to_string(m.line) + ": ", 0), 0u) << FileProblemText(r.Error, kEnglish);
    EXPECT_EQ(CircuitFileBytes(previous, previous.Title, {}, '.'), before);
    EXPECT_TRUE(previous.Modified);
  }
}

TEST(CircuitFile, TruncatedOrMissingFileIsRefused) {
  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight});
  // Ends after piece 2: piece 3's kind is missing.
  WriteBytes(dir / "cut.CVC", FirstLines(ReadBytes(DataPath("oval.CVC")), 206));
  TLoadReport r = Load(c, dir / "cut.CVC");
  EXPECT_FALSE(r.Loaded);
  // The error names the first line that is absent.
  EXPECT_EQ(r.Error.Line, 207);
  EXPECT_NE(FileProblemText(r.Error, kEnglish).find("missing"), std::string::npos);

  r = Load(c, dir / "none.CVC");
  EXPECT_FALSE(r.Loaded);
  // A file that cannot be opened has no line, so Line is 0.
  EXPECT_EQ(r.Error.Line, 0);
  EXPECT_NE(FileProblemText(r.Error, kEnglish).find("No such file"), std::string::npos) << FileProblemText(r.Error, kEnglish);
  // The failed loads leave the circuit's one piece in place.
  EXPECT_EQ(c.Count(), 1);
}

struct AdjustCase {
  int line;
  const char* text;
  // Reads the field that the replaced line feeds, from the circuit or the report.
  std::function<int(const TCircuit&, const TLoadReport&)> value;
  int expected;
};

TEST(CircuitFile, ValuesThatWouldStallTheProgramAreBroughtIntoRange) {
  const std::string oval = ReadBytes(DataPath("oval.CVC"));
  // Zero or negative grid sizes and scales fall back to 200 and 5. Too-large values clamp to a
  // bound: DetailLevel 9 to 5, Scale 5000 to 1000, width 99999 to 12000. Icon kind 7 becomes 0.
  const AdjustCase cases[] = {
      {10, "0", [](const TCircuit& c, const TLoadReport&) { return c.GridSize; }, 200},
      {10, "-40", [](const TCircuit& c, const TLoadReport&) { return c.GridSize; }, 200},
      {17, "9", [](const TCircuit& c, const TLoadReport&) { return c.DetailLevel; }, 5},
      {17, "0", [](const TCircuit& c, const TLoadReport&) { return c.DetailLevel; }, 1},
      {18, "0", [](const TCircuit& c, const TLoadReport&) { return static_cast<int>(c.Scale); }, 5},
      {18, "-3", [](const TCircuit& c, const TLoadReport&) { return static_cast<int>(c.Scale); }, 5},
      {18, "5000", [](const TCircuit& c, const TLoadReport&) { return static_cast<int>(c.Scale); }, 1000},
      {20, "50", [](const TCircuit&, const TLoadReport& r) { return r.Context.WorkAreaLength; }, 1000},
      {21, "99999", [](const TCircuit&, const TLoadReport& r) { return r.Context.WorkAreaWidth; }, 12000},
      {34, "7", [](const TCircuit& c, const TLoadReport&) { return c.Icons[3].Kind; }, 0},
  };
  TempFolder dir;
  for (const AdjustCase& a : cases) {
    SCOPED_TRACE(std::to_string(a.line) + ": " + a.text);
    WriteBytes(dir / "odd.CVC", ReplaceLine(oval, a.line, a.text));
    TCircuit c(0, 0);
    const TLoadReport r = Load(c, dir / "odd.CVC");
    ASSERT_TRUE(r.Loaded) << FileProblemText(r.Error, kEnglish);
    EXPECT_EQ(a.value(c, r), a.expected);
    // Each change must yield exactly one adjustment, whose text starts with its line.
    ASSERT_EQ(r.Adjustments.size(), 1u);
    EXPECT_EQ(FileAdjustmentText(r.Adjustments[0], kEnglish).rfind("line " + std::to_string(a.line) + ":", 0), 0u) << FileAdjustmentText(r.Adjustments[0], kEnglish);
  }
}

TEST(CircuitFile, TemplateIsLookedUpAndAMissingOneIsReported) {
  TempFolder dir;
  // Neither at its stored path nor in the current folder.
  TCircuit c(0, 0);
  // The temporary folder stands for the current folder, and it holds no room.bmp yet.
  TLoadReport r = Load(c, DataPath("empty.CVC"), dir.Path());
  ASSERT_TRUE(r.Loaded);
  EXPECT_EQ(r.Template.State, TemplateState::Missing);
  EXPECT_EQ(r.Template.MissingName, "room.bmp");
  // A missing template clears both the stored name and the flag to show it.
  EXPECT_EQ(c.TemplateFile, "");
  EXPECT_FALSE(c.ShowTemplate);
  EXPECT_EQ(TemplateMissingMessage(kEnglish, r.Template.MissingName), "Can´t find room.bmp");
  EXPECT_EQ(TemplateMissingMessage(kSpanish, r.Template.MissingName),
            Text(kSpanish, kTextCantFind) + "room.bmp");

  // The same name in the current folder is used; the stored name stays.
  WriteBytes(dir / "room.bmp", "BM");
  // Found in the given folder. The path used points there, while TemplateFile keeps its stored
  // path.
  r = Load(c, DataPath("empty.CVC"), dir.Path());
  EXPECT_EQ(r.Template.State, TemplateState::Found);
  EXPECT_EQ(r.Template.PicturePath, dir / "room.bmp");
  EXPECT_EQ(c.TemplateFile, "C:\\Plans\\room.bmp");
  EXPECT_TRUE(c.ShowTemplate);

  // A picture that then fails to decode leaves the circuit loaded.
  ForgetTemplate(c);
  EXPECT_EQ(c.TemplateFile, "");
  EXPECT_FALSE(c.ShowTemplate);
}

TEST(CircuitFile, TextsTheFileCannotHoldAreReportedBeforeWriting) {
  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight});
  WriteBytes(dir / "keep.CVC", "previous");
  c.TemplateFile = "plan\rB.bmp";
  // A CR in the template name and an arrow in the notes cannot be stored. Nothing is written, so
  // the old bytes stay.
  TSaveReport s = SaveToFile(c, dir / "keep.CVC", {3000, 2000, "arrow → here"}, {'.'});
  EXPECT_FALSE(s.Saved);
  EXPECT_EQ(s.Unstorable, (std::vector<std::string>{"template file", "notes"}));
  EXPECT_EQ(ReadBytes(dir / "keep.CVC"), "previous");

  // A file name with such characters makes the title unstorable too, and no file is created.
  s = SaveToFile(c, dir / "Ünïcode ☃.CVC", {}, {'.'});
  EXPECT_EQ(s.Unstorable, (std::vector<std::string>{"title", "template file"}));
  EXPECT_FALSE(std::filesystem::exists(dir / "Ünïcode ☃.CVC"));

  // An LF would even be taken for the end of line 21 before the template.
  c.TemplateFile = "\nplan.bmp";
  // UnstorableTexts gives the same check without saving.
  EXPECT_EQ(UnstorableTexts(c, "t", {}), (std::vector<std::string>{"template file"}));
  c.TemplateFile = "plan\rB.bmp";

  // Once the user agrees, such characters become "?" and line ends blanks.
  s = SaveToFile(c, dir / "keep.CVC", {3000, 2000, "arrow → here"}, {'.', true});
  ASSERT_TRUE(s.Saved);
  TCircuit back(0, 0);
  const TLoadReport r = Load(back, dir / "keep.CVC");
  ASSERT_TRUE(r.Loaded);
  EXPECT_EQ(r.Context.Notes, "arrow ? here");
  // The template name comes back with the blank, as "plan B.bmp".
  EXPECT_EQ(r.Template.MissingName, "plan B.bmp");
}

TEST(CircuitFile, FailedSaveReportsTheSystemsReasonAndLeavesNoFile) {
  TempFolder dir;
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight});
  c.Modified = true;
  // The parent folder is missing, so the error is the system's reason and Modified stays set.
  TSaveReport s = SaveToFile(c, dir / "missing/x.CVC", {}, {'.'});
  EXPECT_FALSE(s.Saved);
  EXPECT_EQ(s.Error, "No such file or directory");
  EXPECT_TRUE(c.Modified);

  // A directory already occupies the target name, so the save must fail without removing it.
  std::filesystem::create_directory(dir / "taken.CVC");
  s = SaveToFile(c, dir / "taken.CVC", {}, {'.'});
  EXPECT_FALSE(s.Saved);
  EXPECT_FALSE(s.Error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "taken.CVC"));
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()), 1);
}

TEST(CircuitFile, ReplacingAFileKeepsItsPermissions) {
  TempFolder dir;
  namespace fs = std::filesystem;
  TCircuit c = MakeCircuit(1, true, {tkStandardStraight});
  ::umask(022);
  ASSERT_TRUE(SaveToFile(c, dir / "p.CVC", {}, {'.'}).Saved);
  EXPECT_EQ(fs::status(dir / "p.CVC").permissions(), fs::perms(0644));
  fs::permissions(dir / "p.CVC", fs::perms(0640));
  ASSERT_TRUE(SaveToFile(c, dir / "p.CVC", {}, {'.'}).Saved);
  EXPECT_EQ(fs::status(dir / "p.CVC").permissions(), fs::perms(0640));
}

// Inputs the fuzzer once found: each must load and then save to a fixed point.
TEST(CircuitFile, FuzzFindingsSaveToAFixedPoint) {
  // Counts inputs so the test fails if the folder is empty.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataPath("fuzz_circuit"))) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    const TParseResult first = ParseCircuitFile(ReadBytes(entry.path().string()));
    // An input that cannot be parsed still has to report a real line, 1 or more.
    if (!first.Parsed) {
      EXPECT_GE(first.Error.Line, 1);
      continue;
    }
    auto save = [](const TParsedCircuit& p) {
      return CircuitFileBytes(p.Circuit, p.Circuit.Title, p.Context, '.');
    };
    // The first save may normalise the input. A fixed point is required only from the second save
    // on, with the third matching it byte for byte.
    const TParseResult second = ParseCircuitFile(save(*first.Parsed));
    ASSERT_TRUE(second.Parsed) << FileProblemText(second.Error, kEnglish);
    const TParseResult third = ParseCircuitFile(save(*second.Parsed));
    ASSERT_TRUE(third.Parsed) << FileProblemText(third.Error, kEnglish);
    EXPECT_EQ(save(*third.Parsed), save(*second.Parsed));
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace corvane
