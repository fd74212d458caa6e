/*
 * Checks how the saver works out its names and folders from the system services it is given: the
 * base name from the program path, the install folder from registered names and fallback folders,
 * and which settings file is read and which is written. Each case fills a FakeSystemServices with
 * program path, display names, install folders, fallback folders and environment, then calls the
 * function under test. The last test goes through LoadSettings, which fills the global
 * SaverSetting and SaverPaths; SaveSettings then writes using those, so it must come after
 * LoadSettings.
 */
#include "screensaver/host/saver_paths.h"

#include <gtest/gtest.h>

#include "fake_system_services.h"
#include "screensaver/host/settings_file.h"
#include "settings_fixtures.h"

namespace glimmo {
namespace {

using testing::ReadBytes;
using testing::ScratchFolder;

// The folder and a trailing ".scr", in any case, are dropped and both slash kinds separate
// folders; other dots stay, and a short name is swapped for its display name only when one is
// known.
TEST(SaverPaths, BaseName) {
  struct Case {
    const char* path;
    const char* displayName;  // what the system knows as the long name, if anything
    const char* base;
  } cases[] = {
      {"/opt/g/glimmosaver", nullptr, "glimmosaver"},
      {"/opt/g/Glimmo.scr", nullptr, "Glimmo"},
      {"/opt/g/my.screen.scr", nullptr, "my.screen"},
      {"/opt/g/.hidden", nullptr, ".hidden"},
      {"C:\\WINDOWS\\Glimmo.SCR", nullptr, "Glimmo"},
      {"/opt/g/GLIMMO~1.SCR", "/opt/g/Glimmo Saver Pro.scr", "Glimmo Saver Pro"},
      {"/opt/g/GLIMMO~1.SCR", nullptr, "GLIMMO~1"},  // no long name known: kept
  };
  for (const Case& c : cases) {
    FakeSystemServices services;
    if (c.displayName) services.displayNames[c.path] = c.displayName;
    EXPECT_EQ(SaverBaseName(c.path, services), c.base) << c.path;
  }
}

// Lookup order: the folder registered for the base name, then the one for GlimmoPro, then the
// first fallback that exists, else the last fallback; a trailing slash is always added.
TEST(SaverPaths, InstallFolderLookupOrder) {
  ScratchFolder dir;
  // Only "second" exists; "first" and "third" never do.
  std::filesystem::create_directories(dir.Path() + "second");
  struct Case {
    const char* forBase;
    const char* forPro;
    std::vector<std::string> fallback;
    std::string expected;
  } cases[] = {
      {"/own", "/pro/", {}, "/own/"},
      {"", "/pro", {}, "/pro/"},  // an empty value counts as none
      {nullptr, "/pro", {dir.Path() + "first", dir.Path() + "second"}, "/pro/"},
      {nullptr, nullptr, {dir.Path() + "first", dir.Path() + "second"}, dir.Path() + "second/"},
      {nullptr, nullptr, {dir.Path() + "first", dir.Path() + "third"}, dir.Path() + "third/"},
      // Too short to be a folder: the fixed folders, not the other name.
      {"/", "/pro", {dir.Path() + "first", dir.Path() + "second"}, dir.Path() + "second/"},
      {"a", nullptr, {dir.Path() + "second"}, dir.Path() + "second/"},
      {"ab", nullptr, {dir.Path() + "second"}, "ab/"},
  };
  for (const Case& c : cases) {
    FakeSystemServices services;
    if (c.forBase) services.installFolders["Saver"] = c.forBase;
    if (c.forPro) services.installFolders["GlimmoPro"] = c.forPro;
    services.fallbackFolders = c.fallback;
    // "/" and "a" are under two characters and skip both registered names; "ab" is the shortest
    // value that is taken.
    EXPECT_EQ(FindInstallDir("Saver", services), c.expected);
  }
}

// The program lies in bin, the install folder is share/glimmosaver, and HOME points into the
// scratch folder.
class SettingsLocation : public ::testing::Test {
 protected:
  void SetUp() override {
    services.programPath = dir.Path() + "bin/glimmosaver";
    services.installFolders["glimmosaver"] = dir.Path() + "share/glimmosaver";
    services.environment["HOME"] = dir.Path() + "home";
  }
  ScratchFolder dir;
  FakeSystemServices services;
};

TEST_F(SettingsLocation, FirstThatExistsWins) {
  const std::string beside = dir.Path() + "bin/glimmosaver.002";
  const std::string home = dir.Path() + "home/.config/glimmosaver/glimmosaver.002";
  const std::string xdg = dir.Path() + "xdg/glimmosaver/glimmosaver.002";
  const std::string installed = dir.Path() + "share/glimmosaver/glimmosaver.002";

  // With no settings file anywhere, reading falls back to the installed file while saving goes to
  // the per-user file under ~/.config.
  TSaverPaths p = LoadPaths(services);  // nothing exists yet
  EXPECT_EQ(p.ProgramDir, dir.Path() + "bin/");
  EXPECT_EQ(p.InstallDir, dir.Path() + "share/glimmosaver/");
  EXPECT_EQ(p.TempImageFile, dir.Path() + "bin/tempimagefile");
  EXPECT_EQ(p.SettingsFile, installed);
  EXPECT_EQ(p.SettingsSaveFile, home);

  dir.Put("home/.config/glimmosaver/glimmosaver.002");
  p = LoadPaths(services);
  EXPECT_EQ(p.SettingsFile, home);
  EXPECT_EQ(p.SettingsSaveFile, home);

  services.environment["XDG_CONFIG_HOME"] = dir.Path() + "xdg";
  // Once XDG_CONFIG_HOME is set, the existing ~/.config file is no longer seen, so reading falls
  // back to the installed file.
  EXPECT_EQ(LoadPaths(services).SettingsFile, installed) << "XDG_CONFIG_HOME replaces ~/.config";
  dir.Put("xdg/glimmosaver/glimmosaver.002");
  EXPECT_EQ(LoadPaths(services).SettingsFile, xdg);

  // A file beside the program takes precedence over both config folders and is also where saving
  // goes.
  dir.Put("bin/glimmosaver.002");
  p = LoadPaths(services);
  EXPECT_EQ(p.SettingsFile, beside);
  EXPECT_EQ(p.SettingsSaveFile, beside);

  // GLIMMOSAVER_SETTINGS wins over every file found, for reading and for saving.
  services.environment["GLIMMOSAVER_SETTINGS"] = dir.Path() + "elsewhere.ini";
  p = LoadPaths(services);
  EXPECT_EQ(p.SettingsFile, dir.Path() + "elsewhere.ini");
  EXPECT_EQ(p.SettingsSaveFile, dir.Path() + "elsewhere.ini");
}

// The settings name comes from the display name's base plus ".002", not from the short program
// name.
TEST_F(SettingsLocation, ShortProgramNameFindsTheLongNamesFile) {
  services.programPath = dir.Path() + "bin/GLIMMO~1.SCR";
  services.displayNames[services.programPath] = "Glimmo Saver.scr";
  dir.Put("bin/Glimmo Saver.002");
  EXPECT_EQ(LoadPaths(services).SettingsFile, dir.Path() + "bin/Glimmo Saver.002");
}

// The installed file is only read: saving writes the per-user file, carrying over all of the
// installed content and changing just the edited key.
TEST_F(SettingsLocation, SavingOverTheInstalledDefaultKeepsItsWholeContent) {
  const std::string installed = dir.Path() + "share/glimmosaver/glimmosaver.002";
  const std::string defaults =
      "[Set]\r\nAuthor=Vendor\r\nuseeffects=1,2,\r\nImageInterval=4\r\n[captions]\r\na.jpg=Hello\r\n";
  dir.Put("share/glimmosaver/glimmosaver.002", defaults);

  LoadSettings(services);
  EXPECT_EQ(SaverSetting.ImageInterval, 4);
  SaverSetting.ImageInterval = 6;
  ASSERT_TRUE(SaveSettings());
  EXPECT_EQ(ReadBytes(installed), defaults) << "the installed file is only read";

  const std::string perUser = dir.Path() + "home/.config/glimmosaver/glimmosaver.002";
  ProfileFile saved;
  saved.Open(perUser);
  EXPECT_EQ(saved.ReadString("Set", "Author", ""), "Vendor");
  EXPECT_EQ(saved.ReadString("Set", "useeffects", ""), "1,2,");
  EXPECT_EQ(saved.ReadString("captions", "a.jpg", ""), "Hello");
  EXPECT_EQ(saved.ReadInteger("Set", "ImageInterval", 0), 6);

  // The next start reads the user's file.
  LoadSettings(services);
  EXPECT_EQ(SaverPaths.SettingsFile, perUser);
  EXPECT_EQ(SaverSetting.ImageInterval, 6);
}

}  // namespace
}  // namespace glimmo
