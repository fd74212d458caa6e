#include "screensaver/platform/profile_file.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "settings_fixtures.h"

namespace glimmo {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

// Windows-1252 bytes, mixed line ends, comments, no final line end.
const std::string kSample =
    "; written by hand\r\n"
    "[Set]\r\n"
    "ImageInterval = 7 \r\n"
    "randomimage=0\r\n"
    "Name=caf\xE9\r\n"
    "Bare entry\r\n"
    "Empty=\r\n"
    "ImageInterval=99\r\n"
    "\r\n"
    "[ Caption ]\n"
    "; X=5\n"
    "FontName=Arial\n"
    "=no name\n"
    "[\xC9t\xE9]\r\n"
    "\xC9T\xC9.jpg=summer\r\n"
    "[Last]\r\n"
    "Tail=end";

ProfileFile Sample() {
  ProfileFile f;
  f.LoadFromBytes(kSample);
  return f;
}

TEST(ProfileFileRead, ValuesByCaseInsensitiveNames) {
  ProfileFile f = Sample();
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  } cases[] = {
      {"set", "imageinterval", "7"},   // trimmed, first of two duplicates
      {"SET", "RandomImage", "0"},     // key in another case
      {"Set", "Name", "caf\xC3\xA9"},  // Windows-1252 comes back as UTF-8
      {"Set", "Bare entry", ""},       // a line without "=" is a key without a value
      {"Set", "Empty", ""},
      {"Caption", "FontName", "Arial"},  // section header with blanks inside the brackets
      {"Caption", "X", std::nullopt},     // a comment is not a key
      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9.JPG", "summer"},  // accented letters fold too
      {"Last", "Tail", "end"},
      {"Set", "FontName", std::nullopt},  // keys belong to their own section
      {"Missing", "Tail", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(f.ReadValue(c.section, c.key), c.value) << c.section << "/" << c.key;
  EXPECT_EQ(f.ReadString("Set", "Nope", "fallback"), "fallback");
  EXPECT_EQ(f.ReadString("Set", "Empty", "fallback"), "");  // present but empty is not missing
}

TEST(ProfileFileRead, KeyNamesInFileOrder) {
  ProfileFile f = Sample();
  EXPECT_EQ(f.ReadSection("SET"), (std::vector<std::string>{"ImageInterval", "randomimage", "Name", "Bare entry",
                                                              "Empty", "ImageInterval"}));
  EXPECT_EQ(f.ReadSection("caption"), (std::vector<std::string>{"FontName"}));
  EXPECT_TRUE(f.ReadSection("Missing").empty());
  EXPECT_TRUE(f.SectionExists("last"));
  EXPECT_FALSE(f.SectionExists("Missing"));
}

TEST(ProfileFileRead, IntegersAndBooleans) {
  struct Case {
    const char* value;
    int integer;  // read with default -1
  } cases[] = {
      {"12", 12}, {" -7 ", -7}, {"+3", 3}, {"0", 0}, {"2147483647", 2147483647}, {"-2147483648", INT_MIN},
      {"2147483648", -1}, {"0x10", -1}, {"$10", -1}, {"1.5", -1}, {"", -1}, {"yes", -1}, {"1 2", -1}, {"-", -1},
  };
  for (const Case& c : cases) {
    ProfileFile f;
    f.LoadFromBytes(std::string("[S]\r\nk=") + c.value + "\r\n");
    EXPECT_EQ(f.ReadInteger("S", "k", -1), c.integer) << c.value;
    // Booleans are integers: non-zero is true, anything unparsable the default.
    bool parsed = c.integer != -1 || std::string(c.value) == "-1";
    EXPECT_EQ(f.ReadBool("S", "k", true), parsed ? c.integer != 0 : true) << c.value;
    EXPECT_EQ(f.ReadBool("S", "k", false), parsed ? c.integer != 0 : false) << c.value;
  }
  ProfileFile f;
  EXPECT_EQ(f.ReadInteger("S", "missing", 42), 42);
}

TEST(ProfileFileWrite, ReplacesInPlaceAndKeepsEverythingElse) {
  ProfileFile f = Sample();
  ASSERT_TRUE(f.WriteString("set", "IMAGEINTERVAL", "8"));   // the first of the duplicates
  ASSERT_TRUE(f.WriteInteger("Set", "RandomImage", 0));      // same value: line untouched
  ASSERT_TRUE(f.WriteBool("Set", "Bare entry", true));       // gains its "="
  ASSERT_TRUE(f.WriteString("Caption", "FontName", "Comic Sans MS"));
  std::string expected = kSample;
  expected.replace(expected.find("ImageInterval = 7 "), 18, "ImageInterval = 8");
  expected.replace(expected.find("Bare entry"), 10, "Bare entry=1");
  expected.replace(expected.find("FontName=Arial"), 14, "FontName=Comic Sans MS");
  EXPECT_EQ(f.Bytes(), expected);
  EXPECT_TRUE(f.Modified());
}

TEST(ProfileFileWrite, SameValueChangesNothing) {
  ProfileFile f = Sample();
  ASSERT_TRUE(f.WriteString("SET", "imageinterval", "7"));
  ASSERT_TRUE(f.WriteString("Caption", "FontName", "Arial"));
  EXPECT_EQ(f.Bytes(), kSample);
  EXPECT_FALSE(f.Modified());
}

TEST(ProfileFileWrite, NewKeysGoToTheEndOfTheirSection) {
  ProfileFile f = Sample();
  ASSERT_TRUE(f.WriteString("Set", "New", "1"));       // before the blank line that ends the section
  ASSERT_TRUE(f.WriteString("last", "After", "x"));    // the last line had no line end
  ASSERT_TRUE(f.WriteString("Fresh", "K", "caf\xC3\xA9"));  // new section at the end, Windows-1252
  std::string expected = kSample;
  expected.insert(expected.find("\r\n\r\n[ Caption ]") + 2, "New=1\r\n");
  expected += "\r\nAfter=x\r\n[Fresh]\r\nK=caf\xE9\r\n";
  EXPECT_EQ(f.Bytes(), expected);
  EXPECT_EQ(f.ReadString("fresh", "k", ""), "caf\xC3\xA9");
}

TEST(ProfileFileWrite, RefusesNamesThatWouldBreakTheFile) {
  ProfileFile f = Sample();
  EXPECT_FALSE(f.WriteString("Set", "a=b", "1"));
  EXPECT_FALSE(f.WriteString("Set", "", "1"));
  EXPECT_FALSE(f.WriteString("Set", "[Other]", "1"));
  EXPECT_FALSE(f.WriteString("Set", ";c", "1"));
  EXPECT_FALSE(f.WriteString("Se]t", "k", "1"));
  EXPECT_FALSE(f.WriteString("Set", "two\nlines", "1"));
  EXPECT_EQ(f.Bytes(), kSample);
  // A line break inside a value would start a new line in the file.
  ASSERT_TRUE(f.WriteString("Set", "Caption", "one\r\n[Set]\r\nMousePress=0"));
  EXPECT_EQ(f.ReadString("Set", "Caption", ""), "one  [Set]  MousePress=0");
  EXPECT_FALSE(f.ReadValue("Set", "MousePress").has_value());
}

TEST(ProfileFileWrite, Utf8FileWithByteOrderMarkStaysUtf8) {
  const std::string bytes = "\xEF\xBB\xBF[Set]\nName=caf\xC3\xA9\n";
  ProfileFile f;
  f.LoadFromBytes(bytes);
  EXPECT_EQ(f.ReadString("Set", "Name", ""), "caf\xC3\xA9");
  EXPECT_EQ(f.Bytes(), bytes);
  f.WriteString("Set", "Other", "\xC3\xA9");
  EXPECT_EQ(f.Bytes(), bytes + "Other=\xC3\xA9\r\n");
}

TEST(ProfileFileWrite, LoneCarriageReturnEndsALine) {
  // Found by fuzzing: a CR inside a value made a saved value differ from the one read.
  const std::string bytes = "[Set]\rBuildName=Vacaciones\rrd=0\r\nX=1";
  ProfileFile f;
  f.LoadFromBytes(bytes);
  EXPECT_EQ(f.ReadString("Set", "BuildName", ""), "Vacaciones");
  EXPECT_EQ(f.ReadString("Set", "rd", ""), "0");
  EXPECT_EQ(f.Bytes(), bytes);
  ASSERT_TRUE(f.WriteString("Set", "BuildName", "Vacaciones"));
  EXPECT_FALSE(f.Modified());
  ASSERT_TRUE(f.WriteString("Set", "rd", "1"));
  EXPECT_EQ(f.Bytes(), "[Set]\rBuildName=Vacaciones\rrd=1\r\nX=1");
}

TEST(ProfileFileDisk, UpdateWritesThroughRenameAndOnlyWhenChanged) {
  ScratchFolder dir;
  std::string path = dir.Put("a.002", kSample);
  ProfileFile f;
  f.Open(path);
  EXPECT_EQ(f.ReadString("Set", "Name", ""), "caf\xC3\xA9");
  auto stamp = std::filesystem::last_write_time(path) - std::chrono::hours(1);
  std::filesystem::last_write_time(path, stamp);
  EXPECT_TRUE(f.UpdateFile());  // nothing changed: the file is not touched
  EXPECT_EQ(std::filesystem::last_write_time(path), stamp);

  f.WriteString("Set", "New", "2");
  ASSERT_TRUE(f.UpdateFile());
  EXPECT_FALSE(f.Modified());
  EXPECT_EQ(ReadBytes(path), f.Bytes());
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(ProfileFileDisk, SavePathKeepsTheSourceAndCreatesItsFolder) {
  ScratchFolder dir;
  std::string source = dir.Put("share/default.002", kSample);
  std::string target = dir.Path() + "config/glimmosaver/default.002";
  ProfileFile f;
  f.Open(source, target);
  f.WriteString("Set", "ImageInterval", "9");
  ASSERT_TRUE(f.UpdateFile());
  EXPECT_EQ(ReadBytes(source), kSample);
  EXPECT_EQ(ReadBytes(target), f.Bytes());
  EXPECT_EQ(f.Path(), target);  // from now on the saved file is the one read
}

TEST(ProfileFileDisk, MissingOrUnwritableFiles) {
  ScratchFolder dir;
  ProfileFile f;
  f.Open(dir.Path() + "none.002");
  EXPECT_EQ(f.Bytes(), "");
  EXPECT_EQ(f.ReadInteger("Set", "X", 5), 5);
  f.Open(dir.Path());  // a folder reads as an empty file
  EXPECT_EQ(f.Bytes(), "");

  std::string blocker = dir.Put("blocker", "x");  // a file where the folder should be
  f.Open(dir.Path() + "none.002", blocker + "/sub.002");
  f.WriteString("Set", "K", "1");
  EXPECT_FALSE(f.UpdateFile());
  EXPECT_TRUE(f.Modified());
}

}  // namespace
}  // namespace glimmo
