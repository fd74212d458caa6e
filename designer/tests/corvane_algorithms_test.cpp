// `corvane close`, `laptimes`, `convert` and `equilibrate` run as the user
// runs them, on circuits written by the test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "designer/circuit/circuit_file.h"
#include "designer/tests/corvane_run.h"

namespace corvane {
namespace {

using nlohmann::json;
using testing::RunCorvane;
using testing::TempFolder;

// Each test gets its own TempFolder, and Write, Read and Out all build their paths inside it, so
// tests never see each other's circuits or outputs.
class CorvaneAlgorithms : public ::testing::Test {
 protected:
  void SetUp() override {
    // A missing binary skips the test rather than failing it, so builds that leave out corvane
    // still pass.
    if (!std::filesystem::exists(testing::CorvanePath())) GTEST_SKIP() << "corvane was not built (it needs Qt)";
  }

  // A failed save is only recorded with EXPECT, and the path is still returned, so the corvane run
  // that follows reports its own error on the missing input.
  std::string Write(TCircuit c, const std::string& name) {
    const std::string path = dir_ / name;
    EXPECT_TRUE(SaveToFile(c, path, {}).Saved);
    return path;
  }

  // Starts from a 1500 x 1000 circuit that LoadFromFile fills. If the load fails, the file name
  // goes into the failure message and the circuit is returned as it was constructed.
  TCircuit Read(const std::string& name) {
    TCircuit c(1500, 1000);
    EXPECT_TRUE(LoadFromFile(c, dir_ / name).Loaded) << name;
    return c;
  }

  // Only builds a path and never creates the file, so tests can check afterwards that a refused
  // command left it absent.
  std::string Out(const std::string& name) { return dir_ / name; }

  TempFolder dir_;
};

// An oval of standard pieces whose first side lacks two straights.
TCircuit OpenOval(int lanePairs = 1) {
  // Holds 1 + 4 + 3 + 4 = 12 pieces. Closing it with two straights gives the 14 pieces that
  // CloseWithStraightsOnly expects.
  TCircuit c(1000, 600);
  // With two lane pairs the circuit has four lanes, which the laptimes and delete-inner tests
  // count on.
  c.LanePairs = lanePairs;
  c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  for (int i = 0; i < 3; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
  for (int i = 0; i < 4; ++i) c.AppendPiece(tkStandardCurve, 0, tsNINCO);
  c.Pieces[1].Fixed = true;
  return c;
}

TEST_F(CorvaneAlgorithms, CloseWithStraightsOnly) {
  const std::string in = Write(OpenOval(), "open.CVC");
  // Only straights may be appended, and the two missing straights are enough to close the gap
  // exactly. The expected result is 12 + 2 = 14 pieces and a gap of zero distance and zero angle.
  const auto run = RunCorvane({"close", in, "-o", Out("closed.CVC"), "--allow", "straight", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json j = json::parse(run.out);
  EXPECT_EQ(j["codes"], json({1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(j["appended"], 2);
  EXPECT_EQ(j["closed"], true);
  EXPECT_EQ(j["gap"], json({{"distance", 0}, {"angle", 0}}));
  const TCircuit closed = Read("closed.CVC");
  EXPECT_EQ(closed.Count(), 14);
  EXPECT_TRUE(closed.Closed);
}

TEST_F(CorvaneAlgorithms, RandomCloseGivesTenCodes) {
  TCircuit c = OpenOval();
  // Removing the last curve leaves a change of direction as well as a distance, which straights
  // alone cannot close.
  c.RemovePieces(c.Count(), c.Count());  // an angle gap as well
  const std::string in = Write(std::move(c), "open.CVC");
  // A clearance of 5 is accepted here, while 6 is refused in CloseRejectsBadOptions.
  const auto run = RunCorvane({"close", in, "-o", Out("closed.CVC"), "--random", "--clearance", "5", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json j = json::parse(run.out);
  ASSERT_EQ(j["codes"].size(), 10u);
  EXPECT_GT(j["appended"].get<int>(), 0);
  // The same seed every run: the same first solution.
  const auto again = RunCorvane({"close", in, "-o", Out("again.CVC"), "--random", "--clearance", "5", "--json"});
  // The whole JSON is compared, so codes, appended and gap must all come out the same on the
  // second run.
  EXPECT_EQ(json::parse(again.out), j);
}

TEST_F(CorvaneAlgorithms, CloseRejectsBadOptions) {
  const std::string in = Write(OpenOval(), "open.CVC");
  // The four cases are: a clearance of 6, an unknown kind in --allow, an empty --allow list, and
  // --random together with --stock. Each must exit with 1.
  for (const std::vector<std::string>& extra :
       {std::vector<std::string>{"--clearance", "6"}, {"--allow", "straight,banked"}, {"--allow", ""},
        {"--random", "--stock", in}}) {
    std::vector<std::string> args{"close", in, "-o", Out("x.CVC")};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(RunCorvane(args).exitCode, 1) << extra[0];
  }
  // All four runs share one output name, so this single check covers every refusal.
  EXPECT_FALSE(std::filesystem::exists(Out("x.CVC")));
}

TEST_F(CorvaneAlgorithms, LapTimesOfEveryLane) {
  const std::string in = Write(OpenOval(2), "four.CVC");
  const auto flying = RunCorvane({"laptimes", in, "--json"});
  // The lane count must stay at four with --first-lap, --power 4 and --stability 0. The following
  // runs show that --power 5 is refused with exit code 1.
  const auto first = RunCorvane({"laptimes", in, "--json", "--first-lap", "--power", "4", "--stability", "0"});
  ASSERT_EQ(flying.exitCode, 0) << flying.err;
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const json a = json::parse(flying.out)["lanes"];
  ASSERT_EQ(a.size(), 4u);
  for (const json& t : a) EXPECT_GT(t.get<double>(), 0);
  EXPECT_EQ(json::parse(first.out)["lanes"].size(), 4u);
  const auto text = RunCorvane({"laptimes", in});
  // rfind with position 0 can only match at the start, so this tests that the text output begins
  // with the first lane.
  EXPECT_EQ(text.out.rfind("Lane 1: ", 0), 0u) << text.out;
  EXPECT_EQ(RunCorvane({"laptimes", in, "--power", "5"}).exitCode, 1);
}

TEST_F(CorvaneAlgorithms, ConvertRefusalPrintsItsTextAndWritesNothing) {
  TCircuit c(1000, 600);
  c.AppendPiece(tkInnerCurve, 0, tsNINCO);
  const std::string in = Write(std::move(c), "inner.CVC");
  const auto run = RunCorvane({"convert", in, "-o", Out("out.CVC"), "--add-inner"});
  EXPECT_EQ(run.exitCode, 2);
  // The message is compared byte for byte, including the backtick used as an apostrophe. A refusal
  // exits with 2, while asking for both --add-inner and --add-outer is a usage error that exits
  // with 1.
  EXPECT_EQ(run.err, "Can`t convert: the circuit has inner curves.\n");
  EXPECT_FALSE(std::filesystem::exists(Out("out.CVC")));
  EXPECT_EQ(RunCorvane({"convert", in, "-o", Out("out.CVC"), "--add-inner", "--add-outer"}).exitCode, 1);
}

TEST_F(CorvaneAlgorithms, ConvertDeletesInnerLanes) {
  const std::string in = Write(OpenOval(2), "four.CVC");
  const auto run = RunCorvane({"convert", in, "--output", Out("two.CVC"), "--delete-inner"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TCircuit two = Read("two.CVC");
  EXPECT_EQ(two.LanePairs, 1);
  // The circuit has 4 straights and 8 curves, and each curve is split into two, giving 4 + 16 = 20
  // pieces.
  EXPECT_EQ(two.Count(), 20);  // each of the eight standard curves became two outer curves
  EXPECT_EQ(two.Pieces[2].Kind, tkOuterCurve);
}

TEST_F(CorvaneAlgorithms, EquilibratePlacesTwoChangeovers) {
  const std::string in = Write(OpenOval(), "oval.CVC");
  const auto run = RunCorvane({"equilibrate", in, "-o", Out("even.CVC")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const TCircuit even = Read("even.CVC");
  int changeovers = 0;
  for (const TTrack& p : even.Pieces) changeovers += p.Kind == tkChangeover;
  EXPECT_EQ(changeovers, 2);
  // The lane lengths at indices 1 and 2 must agree to within half a millimetre once the two
  // changeovers are placed.
  const TLaneLengths l = even.GetLaneLengths();
  EXPECT_LT(std::abs(l[1] - l[2]), 0.5);
}

// Rewriting a circuit keeps what the command does not change: a template
// the tool cannot find keeps its name and switch, and an output name
// without a suffix gets ".CVC" as the save dialog gives it (the title is
// the name less four characters).
TEST_F(CorvaneAlgorithms, RewritingKeepsTheTemplateAndTheTitle) {
  // The path does not exist on the test machine. corvane must warn on stderr, naming the picture,
  // and still exit with 0.
  const std::string plan = "C:\\Plans\\no-such-plan.bmp";
  TCircuit c = OpenOval();
  c.TemplateFile = plan;
  c.ShowTemplate = true;
  const std::string in = Write(std::move(c), "oval.CVC");
  const auto run = RunCorvane({"equilibrate", in, "-o", Out("MyOval")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("no-such-plan.bmp"), std::string::npos) << run.err;
  // "MyOval" gets the ".CVC" suffix added. The first line up to the carriage return is the title,
  // which is "MyOval.CVC" less its last four characters.
  EXPECT_FALSE(std::filesystem::exists(Out("MyOval")));
  std::string bytes = testing::ReadBytes(Out("MyOval.CVC"));
  EXPECT_EQ(bytes.substr(0, bytes.find('\r')), "MyOval");
  // Parsing the written bytes directly shows that both the template name and ShowTemplate survive
  // the rewrite.
  const TParseResult even = ParseCircuitFile(bytes);
  ASSERT_TRUE(even.Parsed);
  EXPECT_EQ(even.Parsed->Circuit.TemplateFile, plan);
  EXPECT_TRUE(even.Parsed->Circuit.ShowTemplate);

  // A name that has a suffix is written as given.
  ASSERT_EQ(RunCorvane({"equilibrate", in, "-o", Out("even.cvc")}).exitCode, 0);
  // A lower-case ".cvc" counts as a suffix, so no ".CVC" is added.
  EXPECT_TRUE(std::filesystem::exists(Out("even.cvc")));
}

}  // namespace
}  // namespace corvane
