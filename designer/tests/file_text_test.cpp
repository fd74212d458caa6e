/*
 * Tests the number and line conversions used by the file code. FormatReal writes a double in
 * general format with at most fifteen significant digits and a given decimal separator. ParseReal
 * and ParseInt read numbers strictly, and TLineReader splits file text into lines. The round-trip
 * test ties FormatReal and ParseReal together: format, read back and format again must give the
 * same text.
 */
#include "designer/circuit/file_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace corvane {
namespace {

struct RealCase {
  double value;
  const char* text;
};

// Plain notation holds from 0.00001 up to fifteen integer digits; past that an uppercase E form is
// used, with no plus sign and no leading zeros in the exponent. For example, 1234567890123456
// rounds to 1.23456789012346E15.
TEST(FormatReal, GeneralFormatOfFifteenDigits) {
  const RealCase cases[] = {
      {0, "0"},
      {1600, "1600"},
      {-2.5, "-2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},
      {std::numbers::pi / 4, "0.785398163397448"},
      {std::numbers::pi / 2, "1.5707963267949"},  // trailing zero of the 15 digits dropped
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},  // 16 digits before the point
      {1e20, "1E20"},
      {0.00001, "0.00001"},
      {0.0000123, "0.0000123"},
      {0.000001, "1E-6"},
      {7.5791225147744e-15, "7.5791225147744E-15"},
      {-3.25e-7, "-3.25E-7"},
      {99999999999999.99, "100000000000000"},  // the 15th digit carries
      {999999999999999.9, "1E15"},  // rounds up past 15 digits
  };
  for (const RealCase& c : cases) EXPECT_EQ(FormatReal(c.value, '.'), c.text) << c.value;
}

TEST(FormatReal, UsesTheSeparatorGiven) {
  EXPECT_EQ(FormatReal(600.5, ','), "600,5");
  EXPECT_EQ(FormatReal(1.25e-9, ','), "1,25E-9");
  EXPECT_EQ(FormatReal(0.00002, ','), "0,00002");
}

// setlocale changes the numeric locale of the whole process, so tests that run later in the same
// binary see the C locale.
TEST(FormatReal, SeparatorOfTheCLocaleIsAPoint) {
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
}

// A point or a comma, surrounding blanks, a sign, a missing side of the separator and an exponent
// are all accepted. An underflow such as 1E-400 reads as 0, while overflow is refused in the next
// test.
TEST(ParseReal, ReadsEitherSeparatorAndEveryWrittenForm) {
  const RealCase cases[] = {
      {1.5, "1.5"},   {1.5, "1,5"},   {2, " 2 "},      {-3, "-3"},    {4, "+4"},
      {0.5, ".5"},    {5, "5."},      {1000, "1E3"},   {1000, "1e+3"}, {-0.25, "-2,5E-1"},
      {7.5791225147744e-15, "7.5791225147744E-15"}, {0, "1E-400"},
  };
  for (const RealCase& c : cases) {
    const auto v = ParseReal(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
  }
}

TEST(ParseReal, RefusesWhatIsNotAFiniteNumber) {
  for (const char* text : {"", " ", "abc", "1.2.3", "1,5,0", "1E", "1E+", "-", ".", "nan", "inf",
                           "1e400", "-1E999", "0x10", "1 000", "12a", "++1", "1.5\n"}) {
    EXPECT_FALSE(ParseReal(text).has_value()) << text;
  }
}

TEST(ParseReal, EveryFormattedValueReadsBack) {
  for (double v : {std::numbers::pi, -1e-300, 1e300, 123.456, 0.000012345678901234,
                   2.0 / 3 * 1e14, 6.02214076e23}) {
    for (char sep : {'.', ','}) {
      const std::string text = FormatReal(v, sep);
      const auto back = ParseReal(text);
      ASSERT_TRUE(back.has_value()) << text;
      // The tolerance scales with the value: about fourteen digits of relative precision.
      EXPECT_NEAR(*back, v, std::abs(v) * 1e-14) << text;
      EXPECT_EQ(FormatReal(*back, sep), text);
    }
  }
}

TEST(ParseInt, StrictDecimalIntegers) {
  EXPECT_EQ(ParseInt("12"), 12);
  EXPECT_EQ(ParseInt("-3"), -3);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseInt(" 5 "), 5);
  EXPECT_EQ(ParseInt("2147483647"), 2147483647);
  // 2147483648 is one past the largest int and is refused, as are fractions, exponents and hex.
  for (const char* text : {"", "1.0", "1,0", "2147483648", "+-1", "0x1", "1e3", "one", "- 1"}) {
    EXPECT_FALSE(ParseInt(text).has_value()) << text;
  }
}

// "a\r" ends a line and the LF after "b\r" is skipped. A bare LF does not end a line, so "c\nd" is
// a single line, and the CR after it followed by "\r\n" yields an empty line. Ctrl-Z ends "e" and
// drops the rest.
TEST(LineReader, CrEndsALineLfAfterItIsSkippedCtrlZEndsTheText) {
  TLineReader r("a\rb\r\nc\nd\r\r\ne\x1A" "ignored\r");
  std::vector<std::string> lines;
  while (auto line = r.Next()) lines.emplace_back(*line);
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c\nd", "", "e"}));
  EXPECT_EQ(r.LineNumber(), 6);  // the line asked for after the end
}

}  // namespace
}  // namespace corvane
