// Hostile settings files: whatever they hold, the show gets the pictures
// that exist and defaults for the rest, silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "common/program_random.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/host/settings_file.h"
#include "settings_fixtures.h"

namespace glimmo {
namespace {

using testing::ScratchFolder;

class BadSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.ProgramDir = dir.Path() + "prog/";
    paths.InstallDir = dir.Path() + "install/";
    paths.BaseName = "glimmosaver";
    paths.TempImageFile = paths.ProgramDir + "tempimagefile";
  }
  TSaverSetting Read(const std::string& bytes) {
    ProfileFile ini;
    ini.LoadFromBytes(bytes);
    TSaverSetting s;
    LoadSettingsFrom(ini, paths, s);
    return s;
  }
  ScratchFolder dir;
  TSaverPaths paths;
};

TEST_F(BadSettings, DuplicateSectionsReadTheFirstAndKeepEveryList) {
  const std::string a = dir.Put("pics/a.jpg"), b = dir.Put("pics/b.jpg");
  const TSaverSetting s = Read("[Set]\r\nImageInterval=7\r\n[Pictures]\r\n" + a + "=1\r\n" +
                               "[SET]\r\nImageInterval=9\r\n[pictures]\r\n" + b + "=1\r\n" + a + "=1\r\n");
  // Windows' profile calls stop at the first section of a name.
  EXPECT_EQ(s.ImageInterval, 7);
  ASSERT_FALSE(s.Pictures.empty());
  EXPECT_EQ(s.Pictures.front(), a);
  for (const std::string& p : s.Pictures) EXPECT_TRUE(p == a || p == b) << p;

  // A repeated entry takes its first value, whatever the letter case.
  const std::string c = dir.Put("pics/B.jpg");
  EXPECT_EQ(Read("[Pictures]\r\n" + b + "=0\r\n" + a + "=1\r\n" + c + "=1\r\n" + b + "=1\r\n").Pictures,
            std::vector<std::string>{a});
}

TEST_F(BadSettings, BinaryGarbageGivesTheDefaults) {
  const TSaverSetting defaults = Read("");
  common::ProgramRandom random(77);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(4096 + 997 * round, '\0');
    for (char& c : bytes) c = static_cast<char>(random.Random(256));
    // Some rounds look like a settings file with garbage inside.
    if (round % 2) bytes = "[Set]\r\nImageInterval=" + bytes.substr(0, 40) + "\r\n[Pictures]\r\n" + bytes;
    const TSaverSetting s = Read(bytes);
    EXPECT_TRUE(s.Pictures.empty() || s.Pictures == defaults.Pictures);
    EXPECT_GE(s.EffectSpeed2, 1);
    EXPECT_LE(s.EffectSpeed2, 5);
  }
}

TEST_F(BadSettings, TenThousandPicturesAreAllListedInFileOrder) {
  std::string bytes = "[Pictures]\r\n";
  std::vector<std::string> expected;
  for (int i = 0; i < 10000; ++i) {
    const std::string file = dir.Put("many/p" + std::to_string(i) + ".jpg");
    bytes += file + "=1\r\n";
    expected.push_back(file);
  }
  bytes += dir.Path() + "many/missing.jpg=1\r\n";
  // Each entry once: looking every flag up again made this take many seconds.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Read(bytes).Pictures, expected);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(BadSettings, PathsWithBlanksAndNonAsciiNamesResolve) {
  // The file is Windows-1252 on disk unless it starts with a byte order mark.
  const std::string blanks = dir.Put("mis fotos/puesta de sol.jpg");
  const std::string accents = dir.Put("fotos/ca\xC3\xB1" "ada \xC3\xA9t\xC3\xA9.jpg");
  const std::string latin1 = dir.Path() + "fotos/ca\xF1" "ada \xE9t\xE9.jpg";
  const std::string cjk = dir.Put("\xE5\x86\x99\xE7\x9C\x9F/\xE5\xB1\xB1.jpg");
  EXPECT_EQ(Read("[Pictures]\r\n" + blanks + "=1\r\n" + latin1 + "=1\r\n").Pictures,
            (std::vector<std::string>{blanks, accents}));
  EXPECT_EQ(Read("\xEF\xBB\xBF[Pictures]\r\n" + cjk + "=1\r\n" + accents + "=1\r\n").Pictures,
            (std::vector<std::string>{cjk, accents}));
  // A name Windows-1252 cannot hold, in a file without the mark: skipped, not mangled into another file.
  const std::vector<std::string> plain = Read("[Pictures]\r\n" + cjk + "=1\r\n").Pictures;
  EXPECT_TRUE(std::find(plain.begin(), plain.end(), cjk) == plain.end());
}

}  // namespace
}  // namespace glimmo
