/*
 * Tests for the shared helpers: half-even rounding, the MulDiv rounding and overflow rules, the
 * linear congruential generator's exact sequence, the Windows-1252 conversion, checked one-based
 * indexing and file-name splitting. Each expected value is worked out by hand from the rules in
 * the headers.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/cp1252.h"
#include "common/file_names.h"
#include "common/muldiv.h"
#include "common/one_based.h"
#include "common/program_random.h"
#include "common/rounding.h"

using namespace common;

TEST(Rounding, HalvesGoToEven) {
  struct Case {
    double x;
    int64_t expected;
  } cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},   {3.5, 4},  {-0.5, 0}, {-1.5, -2},
               {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7},  {1e9 + 0.5, 1000000000}};
  // 1e9 + 0.5 is exact in a double, so it is a true half and goes to the even 1000000000.
  for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
  EXPECT_EQ(Trunc(-2.7), -2);
  EXPECT_EQ(Trunc(2.7), 2);
  // Clamping keeps 1e20 from an out-of-range conversion to int.
  EXPECT_EQ(RoundHalfEvenInt(1e20), INT32_MAX);
}

TEST(MulDiv, RoundsLikeWindows) {
  struct Case {
    int a, b, c, expected;
  } cases[] = {
      {10, 1, 4, 3},     // 2.5 rounds away from zero
      {-10, 1, 4, -3},   // and so does -2.5
      {10, -1, 4, -3},   {10, 1, -4, -3},  {-10, -1, -4, -3}, {7, 1, 3, 2},
      {100, 50, 100, 50}, {1, 1, 0, -1},    // division by zero
      {2000000000, 2, 1, -1},                // overflow
      {65536, 65536, 65536, 65536},          // 64-bit intermediate
  };
  // For 65536 * 65536 / 65536, the product 2^32 only fits in the 64-bit intermediate. 2000000000 *
  // 2 / 1 gives 4e9, which exceeds INT32_MAX, so the result is -1.
  for (auto c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

TEST(ProgramRandom, FollowsTheLinearCongruentialSequence) {
  ProgramRandom r;  // seed 0 at start
  // seed 1, then 134775814, ...: high 32 bits of seed * n.
  EXPECT_EQ(r.Random(100u), 0u);
  EXPECT_EQ(r.Seed(), 1u);
  uint32_t s2 = 1u * 134775813u + 1u;
  EXPECT_EQ(r.Random(1000u), static_cast<uint32_t>((uint64_t{s2} * 1000u) >> 32));
  uint32_t s3 = s2 * 134775813u + 1u;  // wraps over 32 bits
  EXPECT_EQ(r.Random(12u), static_cast<uint32_t>((uint64_t{s3} * 12u) >> 32));
  EXPECT_EQ(r.Seed(), s3);
  // The literal 0 is an int, so the signed overload runs: it calls Step and returns 0.
  EXPECT_EQ(r.Random(0), 0);  // still advances
  EXPECT_NE(r.Seed(), s3);
  ProgramRandom a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    uint32_t v = a.Random(7u);
    ASSERT_LT(v, 7u);
    ASSERT_EQ(v, b.Random(7u));
  }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Covers the five undefined bytes too, which go through their C1 code points and back.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_TRUE(FitsCp1252(utf8));
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  EXPECT_EQ(Utf8Length(utf8), all.size());
}

TEST(Cp1252, MapsTheSpecialBytes) {
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Cp1252ToUtf8("\xF1"), "\u00F1");  // ñ
  // U+2013 sits at kHigh index 0x16, so it encodes as 0x96.
  EXPECT_EQ(Utf8ToCp1252("Pi\u00F1\u00F3n \u2013"), "Pi\xF1\xF3n \x96");
  EXPECT_FALSE(FitsCp1252("\u4E2D"));
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
  // Neither 0xFF nor 0xFE is a valid lead byte, so each becomes U+FFFD, which has no byte and is
  // written as '?'.
  EXPECT_EQ(Utf8ToCp1252("\xFF\xFE"), "??");  // broken UTF-8 does not crash
}

TEST(OneBased, ChecksIndexes) {
  OneBasedArray<int, 3> a;
  a[1] = 10;
  a[3] = 30;
  EXPECT_EQ(a[1] + a[3], 40);
  EXPECT_THROW(a[0], std::out_of_range);
  EXPECT_THROW(a[4], std::out_of_range);
  OneBasedVector<int> v;
  v.push_back(1);
  v.push_back(3);
  v.insert(2, 2);
  EXPECT_EQ(v[2], 2);
  EXPECT_EQ(v[3], 3);
  // After insert(2, 2) the vector is 1,2,3; erasing index 1 leaves two elements.
  v.erase(1);
  EXPECT_EQ(v[1], 2);
  EXPECT_THROW(v[3], std::out_of_range);
}

TEST(FileNames, BothSeparatorsSplitFolders) {
  EXPECT_EQ(ExtractFileName("C:\\Fotos\\a.jpg"), "a.jpg");
  EXPECT_EQ(ExtractFileName("/home/u/b.jpg"), "b.jpg");
  EXPECT_EQ(ExtractFileName("c.jpg"), "c.jpg");
  EXPECT_EQ(ExtractFilePath("C:\\Fotos\\a.jpg"), "C:\\Fotos\\");
  EXPECT_EQ(ExtractFilePath("c.jpg"), "");
  EXPECT_EQ(ToLocalSeparators("a\\b/c"), "a/b/c");
}
