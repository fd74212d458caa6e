/*
 * Tests reading, parsing and writing the saver's settings: the effect list parser, the defaults of
 * an empty file, how odd stored values are mapped, a file made by the Windows authoring tool, and
 * saves that keep every line they do not own. ReadFrom loads bytes into a ProfileFile and fills a
 * TSaverSetting through LoadSettingsFrom, using folders from PathsIn. Saving goes through
 * SaveSettings on the same ProfileFile that was opened and read, which is how lines, keys and
 * sections it does not write survive byte for byte.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "screensaver/host/effect_list.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/host/settings_file.h"
#include "settings_fixtures.h"

namespace glimmo {
namespace {

using testing::FixtureBytes;
using testing::ReadBytes;
using testing::ScratchFolder;

// Set bit indices, in ascending order.
std::vector<size_t> Members(const TEffectSet& set) {
  std::vector<size_t> out;
  for (size_t i = 0; i < set.size(); ++i)
    if (set[i]) out.push_back(i);
  return out;
}

// All folders lie under the scratch folder and end with a slash; TempImageFile sits in ProgramDir.
TSaverPaths PathsIn(const ScratchFolder& dir) {
  TSaverPaths p;
  p.ProgramDir = dir.Path() + "prog/";
  p.InstallDir = dir.Path() + "install/";
  p.BaseName = "glimmosaver";
  p.TempImageFile = p.ProgramDir + "tempimagefile";
  return p;
}

TSaverSetting ReadFrom(const std::string& bytes, const TSaverPaths& paths) {
  ProfileFile ini;
  ini.LoadFromBytes(bytes);
  TSaverSetting s;
  LoadSettingsFrom(ini, paths, s);
  return s;
}

// A piece counts only when a comma ends it, so a last piece without a comma is dropped; values
// outside 0..151 and pieces that are not numbers are skipped, and a duplicate sets its bit once.
TEST(EffectList, NumbersCountOnlyWithTheirComma) {
  struct Case {
    const char* text;
    std::vector<size_t> effects;
  } cases[] = {
      {"5,6", {5}},
      {"5,6,", {5, 6}},
      {"", {}},
      {"7", {}},
      {"0,151,152,-1,1000,", {0, 151}},        // only 0..151 have a bit
      {"a,12,,x9,3 ,+4,1.5,", {3, 4, 12}},     // pieces that are not numbers are skipped
      {"150,150,2,", {2, 150}},
  };
  for (const Case& c : cases) EXPECT_EQ(Members(ParseEffectList(c.text)), c.effects) << c.text;
}

// The default list text and a default-constructed setting give the same 102 effects.
TEST(EffectList, DefaultListHas102Effects) {
  TEffectSet set = ParseEffectList(kDefaultUseEffects);
  EXPECT_EQ(set.count(), 102u);
  EXPECT_TRUE(set[59] && set[134] && set[5] && set[43]);
  EXPECT_FALSE(set[0] || set[1] || set[150]);
  EXPECT_EQ(TSaverSetting().UseEffects, set);
}

// An empty file leaves every key at its default.
TEST(SaverSettingRead, EmptyFileGivesTheDefaults) {
  ScratchFolder dir;
  TSaverPaths paths = PathsIn(dir);
  TSaverSetting s = ReadFrom("", paths);
  EXPECT_EQ(s.UseEffects.count(), 102u);
  EXPECT_EQ(s.ImageSize, isOptimization);
  EXPECT_TRUE(s.RandomImage);
  EXPECT_EQ(s.ImageInterval, 3);
  EXPECT_EQ(s.EffectSpeed2, 3);
  EXPECT_TRUE(s.PlayMusic && s.LoopMusic && !s.RandomMusic);
  EXPECT_EQ(s.Position, cpNone);
  EXPECT_EQ(s.X, 10);
  EXPECT_EQ(s.Y, 10);
  EXPECT_EQ(s.FontName, "MS Sans Serif");
  EXPECT_EQ(s.FontSize, 9);
  EXPECT_EQ(s.FontColor, 16777215);
  EXPECT_TRUE(s.MousePress && s.KeyboardPress && !s.MouseMove && !s.ShowCursor && !s.OnlyEscKeyExit);
  EXPECT_EQ(s.FlashQuality, 1);
  EXPECT_EQ(s.FlashStopTime, 10);
  EXPECT_TRUE(s.FlashPreview && s.VideoShowStatus && !s.VideoPreview);
  EXPECT_TRUE(s.WebRandom && s.WebActiveX && !s.WebOffline && s.WebStopPopup && s.WebShowStatus);
  EXPECT_EQ(s.WebInterval, 10);
  EXPECT_EQ(s.WebMaxInterval, 15);
  EXPECT_EQ(s.ScrName, "Screensaver Setting");
  EXPECT_TRUE(s.Back_Mode_UseColor && s.Back_Image_UseTiled);
  EXPECT_EQ(s.Back_Image_Filename, "");  // stays empty: no folder is taken for a picture
  // The background folder defaults to the install folder's "background/".
  EXPECT_EQ(s.Back_Image_Path, paths.InstallDir + "background/");
  EXPECT_EQ(s.TempImageFile, paths.ProgramDir + "tempimagefile");
  EXPECT_TRUE(s.Pictures.empty() && s.Music.empty() && s.Web.empty());
}

// Position values outside the accepted ones, 261 included, give cpNone; ImageSize keeps only its
// low byte, so 300 becomes 300 - 256 = 44, and text gives 0.
TEST(SaverSettingRead, OddStoredValues) {
  ScratchFolder dir;
  TSaverPaths paths = PathsIn(dir);
  struct Case {
    const char* lines;
    int position;
    int imageSize;
    std::string background;
  } cases[] = {
      {"[Caption]\r\nPosition=5\r\n", cpAtXY, 0, ""},
      {"[Caption]\r\nPosition=7\r\n", cpNone, 0, ""},
      {"[Caption]\r\nPosition=-1\r\n", cpNone, 0, ""},
      {"[Caption]\r\nPosition=261\r\n", cpNone, 0, ""},  // would be 5 in a byte
      {"[Set]\r\nImageSize=2\r\n", cpNone, 2, ""},
      {"[Set]\r\nImageSize=300\r\n", cpNone, 44, ""},   // kept in a byte
      {"[Set]\r\nImageSize=x\r\n", cpNone, 0, ""},
      {"[Set]\r\nBack_Image_Filename=sky.jpg\r\n", cpNone, 0, paths.InstallDir + "sky.jpg"},
      {"[Set]\r\nBack_Image_Filename=background\\sky.jpg\r\n", cpNone, 0, paths.InstallDir + "background/sky.jpg"},
      {"[Set]\r\nBack_Image_Filename=C:\\pics\\sky.jpg\r\n", cpNone, 0, "C:\\pics\\sky.jpg"},
      {"[Set]\r\nBack_Image_Filename=/srv/sky.jpg\r\n", cpNone, 0, "/srv/sky.jpg"},
  };
  for (const Case& c : cases) {
    TSaverSetting s = ReadFrom(c.lines, paths);
    EXPECT_EQ(s.Position, c.position) << c.lines;
    EXPECT_EQ(s.ImageSize, c.imageSize) << c.lines;
    EXPECT_EQ(s.Back_Image_Filename, c.background) << c.lines;
  }
  // The effect list is read from section "set" in any case; present but empty means none.
  EXPECT_EQ(ReadFrom("[SET]\r\nUseEffects=\r\n", paths).UseEffects.count(), 0u);
}

// The settings file of the Windows authoring tool: backslash paths,
// Windows-1252, "**" for "=", "(Resource) " entries, URLs, disabled entries.
class WindowsToolFile : public ::testing::Test {
 protected:
  // Creating the files lets list entries resolve to ProgramDir; files made here that are missing
  // from the lists below exist, so the settings file itself leaves them out.
  void SetUp() override {
    paths = PathsIn(dir);
    for (const char* f : {"playa.jpg", "puesta de sol.JPG", "borrada.jpg", "uno=dos.jpg", "olas.mp3", "guitarra.mid",
                          "viejo.wav"})
      dir.Put(std::string("prog/") + f);
    dir.Put("install/sample/muestra.bmp");
    // Put writes the fixture's bytes and returns the full path of the new file.
    settingsPath = dir.Put("prog/glimmosaver.002", FixtureBytes("windows_tool.002"));
    ini.Open(settingsPath);
    LoadSettingsFrom(ini, paths, setting);
  }
  ScratchFolder dir;
  TSaverPaths paths;
  std::string settingsPath;
  ProfileFile ini;
  TSaverSetting setting;
};

// Entries resolve to the program or install folder, URLs stay as written, and the "**" in the
// stored name comes back as "=" in uno=dos.jpg.
TEST_F(WindowsToolFile, ListsResolveToWhatExistsHere) {
  const std::string& prog = paths.ProgramDir;
  EXPECT_EQ(setting.Pictures, (std::vector<std::string>{
                                  prog + "playa.jpg",
                                  prog + "puesta de sol.JPG",
                                  prog + "uno=dos.jpg",
                                  "http://www.example.com/marta/fotos/faro.jpg",
                                  paths.InstallDir + "sample/muestra.bmp",
                              }));
  EXPECT_EQ(setting.Music, (std::vector<std::string>{prog + "olas.mp3", prog + "guitarra.mid"}));
  EXPECT_EQ(setting.Web, (std::vector<std::string>{"http://www.example.com/marta/galeria.php?pagina=2"}));
  EXPECT_TRUE(setting.Flash.empty());
  EXPECT_TRUE(setting.Video.empty());
}

TEST_F(WindowsToolFile, KeysAndTheSectionsReadLater) {
  EXPECT_EQ(setting.ScrName, "Vacaciones en la Costa");
  EXPECT_EQ(setting.ImageInterval, 5);
  EXPECT_EQ(setting.EffectSpeed2, 2);
  EXPECT_EQ(Members(setting.UseEffects), (std::vector<size_t>{1, 2, 3, 59, 150}));
  // Text stored in Windows-1252 arrives as UTF-8.
  EXPECT_EQ(setting.PicturePath, "C:\\Documents and Settings\\Marta\\Mis documentos\\Mis im\xC3\xA1genes\\");
  EXPECT_EQ(setting.Position, cpBelowPicture);
  EXPECT_EQ(setting.FontName, "Comic Sans MS");
  EXPECT_EQ(setting.FontSize, 14);
  EXPECT_EQ(setting.FontColor, 65535);
  EXPECT_TRUE(setting.FontBold);
  EXPECT_TRUE(setting.Build_DisableSetupPrompt);
  EXPECT_FALSE(setting.Back_Mode_UseColor);
  EXPECT_EQ(setting.Back_Image_Filename, paths.InstallDir + "background/arena.jpg");
  // Unlike Back_Image_Filename, Back_Image_Path is kept exactly as stored, backslashes included.
  EXPECT_EQ(setting.Back_Image_Path, "C:\\Program Files\\2glimmo\\Screensaver Pro\\background\\");
  EXPECT_EQ(setting.Author, "Marta Ruiz");
  EXPECT_EQ(setting.Website, "www.example.com/marta");
  EXPECT_EQ(setting.TransparentModeColor, 16711935);
  EXPECT_TRUE(setting.ShowSplash);
  EXPECT_EQ(setting.SplashImage, "C:\\Documents and Settings\\Marta\\Escritorio\\portada.jpg");
  // The slide show reads these through the open file.
  EXPECT_EQ(ini.ReadString(kCaptionsSection, "PUESTA DE SOL.jpg", ""), "Atardecer en C\xC3\xA1" "diz");
  EXPECT_EQ(Members(ParseEffectList(ini.ReadString(kEffectsSection, "playa.jpg", ""))),
            (std::vector<size_t>{5, 6, 7}));
}

TEST_F(WindowsToolFile, SaveChangesOnlyTheEditedKeys) {
  const std::string before = ReadBytes(settingsPath);
  setting.FontSize = 20;
  setting.RandomImage = false;
  // Neither is ever written:
  setting.Author = "Someone Else";
  setting.UseEffects.reset();
  setting.Pictures.clear();
  // Only the edited keys change; Author, UseEffects and Pictures are never written, so their
  // changes leave no trace in the file.
  ASSERT_TRUE(SaveSettings(setting, ini));

  std::string expected = before;
  // Replaces the first match only, and fails the test if the text is not found.
  auto swap = [&](const std::string& from, const std::string& to) {
    size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  swap("\r\nRandomImage=1\r\n", "\r\nRandomImage=0\r\n");
  swap("\r\nFontSize=14\r\n", "\r\nFontSize=20\r\n");
  // Completed at load, so the relative name goes back as a full path.
  swap("Back_Image_Filename=background\\arena.jpg", "Back_Image_Filename=" + paths.InstallDir + "background/arena.jpg");
  EXPECT_EQ(ReadBytes(settingsPath), expected);

  // Saving what was read changes nothing more.
  ProfileFile again;
  again.Open(settingsPath);
  TSaverSetting reread;
  LoadSettingsFrom(again, paths, reread);
  // A second save of the same values writes exactly the same bytes.
  ASSERT_TRUE(SaveSettings(reread, again));
  EXPECT_EQ(ReadBytes(settingsPath), expected);
}

// getline splits at "\n" only, so each line keeps its trailing "\r"; both files are split the same
// way, so the comparison is unaffected.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> out;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(SaverSettingSave, MissingKeysAreAddedAndEveryOtherLineKept) {
  ScratchFolder dir;
  TSaverPaths paths = PathsIn(dir);
  const std::string original =
      "; kept\r\n[set]\r\nuseeffects=5,6\r\nAuthor=Ana\r\nUnknownKey=abc\r\nFontSize=99\r\n\r\n"
      "[Pictures]\r\nC:\\x\\a.jpg=1\r\nb**c.jpg=0\r\n[captions]\r\na.jpg=A [1]\r\n";
  std::string path = dir.Put("prog/glimmosaver.002", original);
  ProfileFile ini;
  ini.Open(path);
  TSaverSetting s;
  LoadSettingsFrom(ini, paths, s);
  s.ImageInterval = 12;
  ASSERT_TRUE(SaveSettings(s, ini));

  // The original lines stay, in order and byte for byte (a stray FontSize in
  // section Set is not the caption's and stays too).
  std::vector<std::string> before = Lines(original), after = Lines(ReadBytes(path));
  // Each original line must appear in the saved file in the same order; lines added by the save
  // may fall between them.
  size_t at = 0;
  for (const std::string& line : before) {
    while (at < after.size() && after[at] != line) ++at;
    ASSERT_LT(at, after.size()) << "lost or changed: " << line;
    ++at;
  }
  ProfileFile saved;
  saved.Open(path);
  EXPECT_EQ(saved.ReadString("Set", "useeffects", ""), "5,6");
  EXPECT_EQ(saved.ReadString("Set", "FontSize", ""), "99");
  EXPECT_EQ(saved.ReadInteger("Set", "ImageInterval", 0), 12);
  // The caption's FontSize is written to section Caption at its default 9, separate from the stray
  // 99 in Set.
  EXPECT_EQ(saved.ReadInteger("Caption", "FontSize", 0), 9);
  // Keys with no value are not written at all.
  EXPECT_FALSE(saved.ReadValue("Set", "Website").has_value());
  EXPECT_FALSE(saved.ReadValue("Set", "ScrEmail").has_value());
  EXPECT_FALSE(saved.ReadValue("Set", "TempImageFile").has_value());
  // Every written key of section Set sits in that section, before [Pictures].
  std::string text = ReadBytes(path);
  EXPECT_LT(text.find("SplashImage="), text.find("[Pictures]"));
  // The 4 keys already in Set (useeffects, Author, UnknownKey, FontSize) plus the 66 the save
  // writes there.
  EXPECT_EQ(saved.ReadSection("Set").size(), 4u + 66u);  // 66 keys of the record live in Set
  EXPECT_EQ(saved.ReadSection("Caption").size(), 11u);
}

}  // namespace
}  // namespace glimmo
