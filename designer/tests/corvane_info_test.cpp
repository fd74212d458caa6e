// `corvane info` run as the user runs it, on fixtures whose figures were
// worked out by hand.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "designer/tests/file_fixtures.h"

namespace corvane {
namespace {

using nlohmann::json;
using testing::DataPath;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Used for the lane lengths: each lane's two semicircular ends add up to one full circle, so the
// curves contribute π times the lane's diameter.
constexpr double kPi = std::numbers::pi;

// corvane is built beside the test programs; CORVANE_BIN may name another.
std::string CorvanePath() {
  // CORVANE_BIN, when set, is used as given. Otherwise the binary is looked for beside the running
  // test program through /proc/self/exe, which exists only on Linux.
  if (const char* bin = std::getenv("CORVANE_BIN")) return bin;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "corvane").string();
}

struct TRun {
  // The value stays -1 when the process did not exit normally, so a crash never matches an
  // expected code of 0, 1 or 2.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Wraps the string in single quotes for the POSIX shell and turns each inner quote into '\''
// (close, escaped quote, reopen). For example, it's becomes 'it'\''s'.
std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// The command is run through the shell with stdout and stderr redirected into files in a fresh
// TempFolder. Both files are read back once std::system returns.
TRun Corvane(const std::vector<std::string>& args) {
  TempFolder dir;
  std::string command = Quoted(CorvanePath());
  for (const std::string& a : args) command += " " + Quoted(a);
  command += " >" + Quoted(dir / "out") + " 2>" + Quoted(dir / "err");
  TRun run;
  const int status = std::system(command.c_str());
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadBytes(dir / "out");
  run.err = ReadBytes(dir / "err");
  return run;
}

class CorvaneInfo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(CorvanePath())) GTEST_SKIP() << "corvane was not built (it needs Qt)";
  }
};

TEST_F(CorvaneInfo, ClosedOvalAsJson) {
  const TRun run = Corvane({"info", DataPath("oval.CVC"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json j = json::parse(run.out);
  // nlohmann::json keeps object keys sorted, so this list is in alphabetical order. Comparing
  // whole lists also catches any extra or missing key.
  const std::vector<std::string> keys = {"bounds", "chain", "closed", "compactness", "gap",
      "lane_lengths", "lane_pairs", "mean_lane_length", "pieces", "required", "single_racing",
      "status", "title", "track_list", "version"};
  std::vector<std::string> got;
  for (const auto& item : j.items()) got.push_back(item.key());
  EXPECT_EQ(got, keys);

  EXPECT_EQ(j["title"], "Oval");
  EXPECT_EQ(j["version"], 5);
  EXPECT_EQ(j["pieces"], 12);
  EXPECT_EQ(j["lane_pairs"], 1);
  EXPECT_EQ(j["closed"], true);
  EXPECT_EQ(j["single_racing"], false);
  // Curves of 421.5 mm outer radius at both ends of 800 mm of straight.
  EXPECT_EQ(j["bounds"], json({179, 400, 1822, 1243}));
  ASSERT_EQ(j["lane_lengths"].size(), 8u);
  // Lane 1 is 1600 mm of straight plus a circle of 573 mm diameter: 1600 + 1800.1 = 3400.1, shown
  // as 340 cm. Lane 2 is 1600 + 753π = 3965.6, shown as 397 cm.
  EXPECT_NEAR(j["lane_lengths"][0].get<double>(), 1600 + 573 * kPi, 1e-6);
  EXPECT_NEAR(j["lane_lengths"][1].get<double>(), 1600 + 753 * kPi, 1e-6);
  // There are always eight lane slots; the slots beyond this circuit's two lanes hold 0.
  for (int k = 2; k < 8; ++k) EXPECT_EQ(j["lane_lengths"][k], 0) << k;
  // The mean is (3400.1 + 3965.6) / 2 = 3682.9, which rounds to 3683.
  EXPECT_EQ(j["mean_lane_length"], 3683);
  EXPECT_EQ(j["gap"], json({{"distance", 0}, {"angle", 0}}));
  // 3683 * 18000 / (1643 * 843) = 47.86, which the human output shows as "48 %".
  EXPECT_NEAR(j["compactness"].get<double>(), 3683.0 * 180 * 100 / (1643 * 843), 1e-9);
  EXPECT_EQ(j["status"], json({"Circuit closed ", "164 x 84 cm", "340 + 397 cm"}));
  EXPECT_EQ(j["track_list"], json({"NINCO Standard Straight                     4      -      4",
                                   "NINCO Standard Curve                        8      -      8"}));
  // There are fifteen piece counts per system: the 4 straights sit at index 0 and the 8 curves at
  // index 3. SCX has none of either.
  const std::vector<int> nincoPieces = {4, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(j["required"]["NINCO"]["pieces"], json(nincoPieces));
  EXPECT_EQ(j["required"]["NINCO"]["borders"], json(std::vector<int>(12, 0)));
  EXPECT_EQ(j["required"]["SCX"]["pieces"], json(std::vector<int>(15, 0)));

  ASSERT_EQ(j["chain"].size(), 12u);
  const json& first = j["chain"][0];
  EXPECT_EQ(first["kind"], 0);
  EXPECT_EQ(first["orientation"], 0);
  // The first straight starts at x 600.5 and, at angle 0, ends 400 mm further on at 1000.5.
  EXPECT_EQ(first["x"], 600.5);
  EXPECT_EQ(first["y"], 400);
  EXPECT_EQ(first["width"], 180);
  EXPECT_NEAR(first["end_x"].get<double>(), 1000.5, 1e-9);
  EXPECT_NEAR(first["end_y"].get<double>(), 400, 1e-9);
  // The first curve turns about (1400.5, 821.5): its outer edge ends 45
  // degrees on, 421.5 / sqrt 2 = 298.0455 mm along each axis.
  const json& curve = j["chain"][2];
  // This is the third piece, after two 400 mm straights, so it starts at x 600.5 + 800 = 1400.5.
  // Its end angle is π/4.
  EXPECT_EQ(curve["kind"], 3);
  EXPECT_NEAR(curve["x"].get<double>(), 1400.5, 1e-9);
  EXPECT_NEAR(curve["angle"].get<double>(), 0, 1e-12);
  EXPECT_NEAR(curve["end_x"].get<double>(), 1400.5 + 421.5 / std::sqrt(2), 1e-9);
  EXPECT_NEAR(curve["end_y"].get<double>(), 821.5 - 421.5 / std::sqrt(2), 1e-9);
  EXPECT_NEAR(curve["end_angle"].get<double>(), kPi / 4, 1e-12);
}

TEST_F(CorvaneInfo, MixedSystemsWithAStockInItsLanguage) {
  TempFolder dir;
  std::string stock = "1\r\n";  // Spanish
  for (int line = 2; line <= 55; ++line) stock += (line == 17 ? "5" : "0") + std::string("\r\n");
  WriteBytes(dir / "stock.CVs", stock);
  const TRun run = Corvane({"info", "--stock", dir / "stock.CVs", DataPath("mixed.CVC"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json j = json::parse(run.out);
  // Straights of 400, 200 (chicane), 350, 350, 200 (chicane) and 400 mm;
  // the chicanes shift the track 12 mm down and back.
  EXPECT_EQ(j["bounds"], json({200, 400, 2100, 580}));
  EXPECT_EQ(j["lane_lengths"], json({1900, 1900, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(j["mean_lane_length"], 1900);
  // The circuit is open and straight, so its two ends lie the full 1900 mm apart.
  EXPECT_EQ(j["gap"], json({{"distance", 1900}, {"angle", 0}}));
  EXPECT_NEAR(j["compactness"].get<double>(), 1900.0 * 180 * 100 / (1900 * 180), 1e-12);
  EXPECT_EQ(j["closed"], false);
  EXPECT_EQ(j["status"], json({"Circuito abierto ", "190 x 18 cm", "190 + 190 cm"}));
  EXPECT_EQ(j["track_list"], json({"NINCO Recta Estándar                        2      5      -",
                                   "NINCO Chicane de Adaptación                 2      -      2",
                                   "SCX Recta Estándar                          2      -      2"}));
  const std::vector<int> widths = {180, 156, 156, 156, 180, 180};
  for (size_t i = 0; i < widths.size(); ++i) EXPECT_EQ(j["chain"][i]["width"], widths[i]) << i;

  // The options come after the file here, and --lang en overrides the stock file's language for
  // the status text.
  const TRun english = Corvane({"info", DataPath("mixed.CVC"), "--json", "--stock", dir / "stock.CVs",
                               "--lang", "en"});
  ASSERT_EQ(english.exitCode, 0) << english.err;
  EXPECT_EQ(json::parse(english.out)["status"][0], "Circuit opened ");
}

TEST_F(CorvaneInfo, EmptyCircuitHasNoGap) {
  const TRun run = Corvane({"info", DataPath("empty.CVC"), "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json j = json::parse(run.out);
  // With no pieces there is no gap to measure, so the gap is null rather than zero.
  EXPECT_TRUE(j["gap"].is_null());
  EXPECT_EQ(j["chain"], json::array());
  EXPECT_EQ(j["track_list"], json::array());
  // Its template picture is nowhere: a warning, not a failure.
  EXPECT_NE(run.err.find("Can´t find room.bmp"), std::string::npos) << run.err;
}

TEST_F(CorvaneInfo, HumanOutputShowsTheDialogsFigures) {
  const TRun run = Corvane({"info", DataPath("oval.CVC")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Each label is matched exactly as the program prints it. The figures come from the JSON test:
  // 1643 mm gives 164 cm, 3683 mm gives 368 cm, and 47.86 % gives 48 %.
  for (const char* line : {"Lenght: 164 cm\n", "Lane 2: 397 cm\n", "Mean Lane Length: 368 cm\n",
                           "Distance: 0 mm\n", "Compactness: 48 %\n",
                           "NINCO Standard Curve                        8      -      8\n"}) {
    EXPECT_NE(run.out.find(line), std::string::npos) << line << run.out;
  }
}

TEST_F(CorvaneInfo, BadFilesAndBadUsage) {
  TempFolder dir;
  std::string bad = ReadBytes(DataPath("oval.CVC"));
  bad.replace(bad.find("\r12\r"), 4, "\r999\r");
  WriteBytes(dir / "bad.CVC", bad);
  TRun run = Corvane({"info", dir / "bad.CVC", "--json"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("line 3: number of pieces 999 outside 0..300"), std::string::npos) << run.err;

  run = Corvane({"info", dir / "missing.CVC"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;

  WriteBytes(dir / "stock.CVs", "1\r\nx\r\n");
  run = Corvane({"info", DataPath("oval.CVC"), "--stock", dir / "stock.CVs"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 2"), std::string::npos) << run.err;

  // Usage errors all exit with 1: a missing file, the language fr, an unknown option and an
  // unknown command.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"info"}, {"info", DataPath("oval.CVC"), "--lang", "fr"}, {"info", "--frobnicate"},
           {"nosuchcommand"}}) {
    EXPECT_EQ(Corvane(args).exitCode, 1) << args.back();
  }
}

}  // namespace
}  // namespace corvane
