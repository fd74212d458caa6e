/*
 * Checks that ReadPpm turns binary P6 data into a Bitmap24, scaling samples to 0–255 whatever the
 * file's maximum, and refuses malformed input with a reason. A round trip writes a bitmap with
 * WritePpmFile, reads it back with ReadPpmFile and compares the pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "screensaver/tools/ppm_file.h"

namespace glimmo {
namespace {

using namespace std::string_literals;

TEST(PpmFile, ReadsHeadersWithCommentsAndScalesSmallerMaxima) {
  // Comments, tabs and newlines may separate header fields; with a maximum of 15, each sample is
  // scaled by 255/15 = 17, so 1, 2, 3 become 17, 34, 51.
  PpmResult r = ReadPpm("P6 # made by hand\n2\t1\n# max next\n15\n\x0F\x00\x07\x01\x02\x03"s);
  ASSERT_TRUE(r.bitmap) << r.error;
  EXPECT_EQ(r.bitmap->GetSize(), (Size{2, 1}));
  EXPECT_EQ(r.bitmap->Pixel(0, 0), (Rgb{255, 0, 119}));  // 7 of 15 rounds to 119
  EXPECT_EQ(r.bitmap->Pixel(1, 0), (Rgb{17, 34, 51}));
}

TEST(PpmFile, ReadsTwoByteSamples) {
  // A maximum above 255 means two bytes per sample, most significant first: 0x8000 = 32768 of
  // 65535 gives 127.5, which rounds to 128.
  PpmResult r = ReadPpm("P6\n1 1\n65535\n\xFF\xFF\x80\x00\x00\x00"s);
  ASSERT_TRUE(r.bitmap) << r.error;
  EXPECT_EQ(r.bitmap->Pixel(0, 0), (Rgb{255, 128, 0}));
}

TEST(PpmFile, RefusesBrokenInputWithAReason) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"plain PPM", "P3\n1 1\n255\n0 0 0\n"},
      {"grey map", "P5\n1 1\n255\n\0"s},
      {"no maximum", "P6\n1 1\n"},
      {"letters for a size", "P6\nab 1\n255\n\0\0\0"s},
      {"negative size", "P6\n-1 1\n255\n\0\0\0"s},
      {"zero width", "P6\n0 1\n255\n"},
      {"maximum zero", "P6\n1 1\n0\n\0\0\0"s},
      {"maximum too big", "P6\n1 1\n65536\n\0\0\0\0\0\0"s},
      {"number too long", "P6\n0000000001 1\n255\n\0\0\0"s},
      {"no space after the header", "P6\n1 1\n255"},
      {"too large to hold", "P6\n30000 30000\n255\n"},
      {"data cut short", "P6\n2 2\n255\n\0\0\0\0\0\0\0\0\0\0\0"s},
  };
  // Each case must fail both ways: no bitmap, and an error text that is not empty.
  for (const Case& c : cases) {
    PpmResult r = ReadPpm(c.bytes);
    EXPECT_FALSE(r.bitmap) << c.what;
    EXPECT_FALSE(r.error.empty()) << c.what;
  }
}

TEST(PpmFile, WritesWhatItReads) {
  Bitmap24 b = Bitmap24::Create(3, 2);
  b.SetPixel(2, 1, {1, 2, 3});
  b.SetPixel(0, 0, {250, 0, 9});
  const auto dir = std::filesystem::path(::testing::TempDir()) / "ppm_file_test";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "frame.ppm").string();
  std::string error;
  ASSERT_TRUE(WritePpmFile(path, b, error)) << error;
  // After a successful write, no ".tmp" file is left next to the target.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  PpmResult r = ReadPpmFile(path);
  ASSERT_TRUE(r.bitmap) << r.error;
  EXPECT_TRUE(r.bitmap->SamePixels(b));
  EXPECT_FALSE(WritePpmFile((dir / "no such folder" / "x.ppm").string(), b, error));
  EXPECT_FALSE(ReadPpmFile((dir / "missing.ppm").string()).bitmap);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glimmo
