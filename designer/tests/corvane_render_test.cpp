// `corvane render` run as the user runs it, on a circuit written by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "designer/circuit/circuit_file.h"
#include "designer/tests/corvane_run.h"

namespace corvane {
namespace {

using testing::RunCorvane;
using testing::TempFolder;

// SetUp writes a circuit of three straights once per test. An ASSERT failure there stops the test
// before its body runs.
class CorvaneRender : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(testing::CorvanePath())) GTEST_SKIP() << "corvane was not built (it needs Qt)";
    TCircuit c(1000, 1000);
    for (int i = 0; i < 3; ++i) c.AppendPiece(tkStandardStraight, 0, tsNINCO);
    c.Relink(false);
    input_ = dir_ / "oval.CVC";
    ASSERT_TRUE(SaveToFile(c, input_, {}).Saved);
  }

  std::string Out(const std::string& name) { return dir_ / name; }

  TempFolder dir_;
  std::string input_;
};

// Width and height from the PNG header.
std::pair<int, int> PngSize(const std::string& bytes) {
  auto be32 = [&bytes](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

TEST_F(CorvaneRender, PngIsTheWorkAreaAtTheScaleAsked) {
  struct Case {
    std::vector<std::string> options;
    int width, height;  // the 3000 x 2000 mm work area
  };
  // Each pixel covers "scale" millimetres of the 3000 x 2000 mm work area: 3000 / 5 = 600, 3000 /
  // 4 = 750 and 3000 / 2.5 = 1200.
  const Case cases[] = {
      {{"--scale", "5"}, 600, 400},
      {{"--scale", "4", "--detail", "5", "--color-code", "--grid", "off", "--background", "green"},
       750, 500},
      {{"--scale", "2,5"}, 1200, 800},  // either decimal separator
  };
  for (const Case& k : cases) {
    std::vector<std::string> args = {"render", input_, "-o", Out("out.png")};
    args.insert(args.end(), k.options.begin(), k.options.end());
    const auto run = RunCorvane(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string png = testing::ReadBytes(Out("out.png"));
    ASSERT_GT(png.size(), 24u);
    // The signature's first byte is not text, so only bytes 1 to 3 are compared.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // options[1] is the scale value, which names the failing case.
    EXPECT_EQ(PngSize(png), std::make_pair(k.width, k.height)) << k.options[1];
  }
}

TEST_F(CorvaneRender, PdfAndSvg) {
  auto pdf = RunCorvane({"render", input_, "-o", Out("out.pdf")});
  ASSERT_EQ(pdf.exitCode, 0) << pdf.err;
  EXPECT_EQ(testing::ReadBytes(Out("out.pdf")).substr(0, 5), "%PDF-");
  auto svg = RunCorvane({"render", input_, "--output", Out("out.svg"), "--scale", "5"});
  ASSERT_EQ(svg.exitCode, 0) << svg.err;
  const std::string text = testing::ReadBytes(Out("out.svg"));
  // At scale 5 the SVG view box matches the PNG's 600 x 400 pixels.
  EXPECT_NE(text.find("viewBox=\"0 0 600 400\""), std::string::npos) << text.substr(0, 400);
  EXPECT_NE(text.find("<title>oval</title>"), std::string::npos);
}

// A 24-bit BMP of w x h pixels of one colour.
std::string Bmp(int w, int h) {
  // Rows are padded to a multiple of four bytes: with w = 4, (12 + 3) / 4 * 4 = 12, and the size
  // is 54 + 12 * 2 = 78.
  const int row = (3 * w + 3) / 4 * 4;
  const int size = 54 + row * h;
  std::string b(static_cast<size_t>(size), '\0');
  // Writes v little-endian into `bytes` bytes, as the BMP header fields require.
  auto le = [&b](size_t at, int v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  b[0] = 'B', b[1] = 'M';
  le(2, size, 4), le(10, 54, 4), le(14, 40, 4), le(18, w, 4), le(22, h, 4), le(26, 1, 2), le(28, 24, 2);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) b[54 + y * row + 3 * x + 2] = static_cast<char>(0xC0);  // red
  }
  return b;
}

TEST_F(CorvaneRender, TemplatePictureIsDrawnWhenShown) {
  const std::string picture = Out("plan.bmp");
  // A 4 x 2 picture stretched to the 600 pixel width comes out 300 high.
  testing::WriteBytes(picture, Bmp(4, 2));
  for (bool shown : {true, false}) {
    TCircuit c(1000, 1000);
    c.AppendPiece(tkStandardStraight, 0, tsNINCO);
    c.TemplateFile = picture;
    c.ShowTemplate = shown;
    ASSERT_TRUE(SaveToFile(c, Out("plan.CVC"), {}).Saved);
    const auto run = RunCorvane({"render", Out("plan.CVC"), "-o", Out("plan.svg"), "--scale", "5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = testing::ReadBytes(Out("plan.svg"));
    // Twice as wide as high: the whole 600 pixel length, 300 high, at the corner.
    const bool drawn = svg.find("<image x=\"0\" y=\"0\" width=\"600\" height=\"300\"") != std::string::npos;
    // The image element must appear only when ShowTemplate is set, even though the same picture is
    // present in both runs.
    EXPECT_EQ(drawn, shown) << svg.substr(0, 600);
  }
}

TEST_F(CorvaneRender, BadCircuitFileExitsWithTwo) {
  const std::string bad = Out("bad.CVC");
  // The third line is not a number. The error must name the input path, exit with 2 and leave no
  // PNG; a missing input also exits with 2.
  testing::WriteBytes(bad, "oval\r\n5\r\nnot a number\r\n");
  const auto run = RunCorvane({"render", bad, "-o", Out("out.png")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Out("out.png")));
  EXPECT_EQ(RunCorvane({"render", Out("missing.CVC"), "-o", Out("out.png")}).exitCode, 2);
}

TEST_F(CorvaneRender, BadOptionsExitWithOneAndWriteNothing) {
  // Each case is a usage error: an unsupported suffix, no output, detail 6, scale 0, scale x, an
  // unknown grid value, an unknown background and an unknown option. Each must exit with 1 and
  // explain why on stderr.
  const std::vector<std::vector<std::string>> cases = {
      {"render", input_, "-o", Out("out.gif")},
      {"render", input_},
      {"render", input_, "-o", Out("out.png"), "--detail", "6"},
      {"render", input_, "-o", Out("out.png"), "--scale", "0"},
      {"render", input_, "-o", Out("out.png"), "--scale", "x"},
      {"render", input_, "-o", Out("out.png"), "--grid", "maybe"},
      {"render", input_, "-o", Out("out.png"), "--background", "pink"},
      {"render", input_, "-o", Out("out.png"), "--sparkle"},
  };
  for (const auto& args : cases) {
    const auto run = RunCorvane(args);
    EXPECT_EQ(run.exitCode, 1) << args.back() << "\n" << run.err;
    EXPECT_FALSE(run.err.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(Out("out.png")));
  EXPECT_FALSE(std::filesystem::exists(Out("out.gif")));
}

TEST_F(CorvaneRender, UnwritableOutputIsReported) {
  // The output folder does not exist, so writing fails after a successful load and is reported
  // with exit code 2.
  const auto run = RunCorvane({"render", input_, "-o", Out("no/such/folder/out.png")});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace corvane
