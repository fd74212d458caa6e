/*
 * Tests how list sections of the settings file become usable entries: ResolveListEntry rewrites
 * one entry in place or rejects it, AddFolderPictures expands a folder into its pictures, and
 * ReadListSection applies both to a whole section. The fixture makes "prog/" and "install/" in a
 * scratch folder the program and install folders, so an entry carrying a path from Windows can be
 * found again by its file name there. Resolving checks the disk, so each test puts its files
 * before reading.
 */
#include "screensaver/host/settings_lists.h"

#include <gtest/gtest.h>

#include "settings_fixtures.h"

namespace glimmo {
namespace {

using testing::ScratchFolder;

class ListEntries : public ::testing::Test {
 protected:
  // The gtest fixture has already built dir when SetUp runs, so Path() ends in "/", and these
  // folders end in "/" as well, which lets expectations join names directly, as in
  // paths.ProgramDir + "two.jpg".
  void SetUp() override {
    paths.ProgramDir = dir.Path() + "prog/";
    paths.InstallDir = dir.Path() + "install/";
  }
  // The section text uses "\r\n" line ends, so every body line passed in needs them too; a "="
  // inside an entry is written "**", because "=" parts the entry from its flag.
  std::vector<std::string> Read(const std::string& section, const std::string& body) {
    ProfileFile ini;
    ini.LoadFromBytes("[" + section + "]\r\n" + body);
    std::vector<std::string> list;
    ReadListSection(ini, section, list, paths);
    return list;
  }
  ScratchFolder dir;
  TSaverPaths paths;
};

// Drive-letter paths that do not exist are looked up by file name, first in ProgramDir and then in
// InstallDir + "sample/". A trailing separator marks a folder that must exist. "(Resource) "
// entries keep their prefix and get no fallback. URLs are kept, with "**" turned back into "=".
TEST_F(ListEntries, ResolveTable) {
  const std::string& d = dir.Path();
  dir.Put("here/pic.jpg");
  dir.Put("prog/only in prog.jpg");
  dir.Put("install/sample/sample.gif");
  dir.Put("prog/both.jpg");
  dir.Put("install/sample/both.jpg");
  dir.Put("a=b.jpg");
  // Put makes only files, so the empty folder is created here.
  std::filesystem::create_directories(d + "folder");
  struct Case {
    std::string entry;
    bool usable;
    std::string result;  // the entry afterwards, when usable
  } cases[] = {
      {"", false, ""},
      {"****", false, ""},  // "==" names nothing
      {"http://example.com/a.jpg", true, "http://example.com/a.jpg"},
      {"ftp://example.com/q**1", true, "ftp://example.com/q=1"},
      {d + "a**b.jpg", true, d + "a=b.jpg"},
      {d + "here/pic.jpg", true, d + "here/pic.jpg"},
      {d + "here\\pic.jpg", true, d + "here/pic.jpg"},  // written on Windows
      {d + "folder/", true, d + "folder/"},
      {d + "folder\\", true, d + "folder/"},
      {d + "nofolder/", false, ""},
      {d + "here/pic.jpg/", false, ""},  // a file is not a folder
      {"(Resource) " + d + "here/pic.jpg", true, "(Resource) " + d + "here/pic.jpg"},
      {"(Resource) " + d + "missing.jpg", false, ""},
      {"(Resource) only in prog.jpg", false, ""},  // no fallback for resources
      {"C:\\Pictures\\only in prog.jpg", true, d + "prog/only in prog.jpg"},
      {"D:\\x\\sample.gif", true, d + "install/sample/sample.gif"},
      {"E:/both.jpg", true, d + "prog/both.jpg"},  // the program folder comes first
      {"C:\\Pictures\\gone.jpg", false, ""},
      {d + "folder", false, ""},  // a folder without its separator is no file
  };
  // The entry is copied because ResolveListEntry edits it in place; only usable entries have their
  // rewritten text checked.
  for (const Case& c : cases) {
    std::string entry = c.entry;
    EXPECT_EQ(ResolveListEntry(entry, paths), c.usable) << c.entry;
    if (c.usable) EXPECT_EQ(entry, c.result) << c.entry;
  }
}

// Pictures are taken by extension without case, in mask order (.jpg, then .gif, then .bmp) and by
// name within each. Here .png, .jpeg, .txt and the folder "sub.jpg" are left out, and b.jpg,
// already listed, keeps its place and is not added again.
TEST_F(ListEntries, FolderPicturesByMaskThenName) {
  for (const char* f : {"b.jpg", "a.gif", "a.jpg", "C.JPG", "d.Bmp", "e.png", "f.jpeg", "notes.txt"})
    dir.Put(std::string("pics/") + f);
  std::filesystem::create_directories(dir.Path() + "pics/sub.jpg");  // a folder, not a picture
  const std::string folder = dir.Path() + "pics/";
  std::vector<std::string> list = {folder + "b.jpg"};  // already there: not added twice
  AddFolderPictures(folder, list);
  EXPECT_EQ(list, (std::vector<std::string>{folder + "b.jpg", folder + "a.jpg", folder + "C.JPG",
                                            folder + "a.gif", folder + "d.Bmp"}));

  // The case from the settings file: a folder holding b.jpg, a.gif and a.jpg.
  for (const char* f : {"b.jpg", "a.gif", "a.jpg"}) dir.Put(std::string("three/") + f);
  // A folder entry ending in a backslash, switched on, expands in mask order: a.jpg and b.jpg
  // before a.gif.
  EXPECT_EQ(Read("Pictures", dir.Path() + "three\\=1\r\n"),
            (std::vector<std::string>{dir.Path() + "three/a.jpg", dir.Path() + "three/b.jpg",
                                      dir.Path() + "three/a.gif"}));
}

// Letters compare without case and accented Latin letters beside their
// plain one; names equal so far follow the accent, then the raw bytes.
TEST_F(ListEntries, FolderNamesSortAlphabeticallyAcrossAccentsAndCase) {
  const std::vector<std::string> sorted = {"A.jpg",   "a.jpg",   "eagle.jpg", "Ecole.jpg",  "étang.jpg",
                                           "ete.jpg", "Été.jpg", "été.jpg",   "Fox.jpg",    "Ñu.jpg",
                                           "nuez.jpg", "zebra.jpg", "Zürich.jpg", "\xff.jpg"};
  // The files are created in the expected order, but a folder listing does not keep that order, so
  // the result must come from the sort itself.
  for (const std::string& f : sorted) dir.Put("mixed/" + f);
  const std::string folder = dir.Path() + "mixed/";
  std::vector<std::string> list;
  AddFolderPictures(folder, list);
  std::vector<std::string> expected;
  for (const std::string& f : sorted) expected.push_back(folder + f);
  EXPECT_EQ(list, expected);
}

TEST_F(ListEntries, EnabledFlagsAndSampleFallback) {
  dir.Put("prog/one.jpg");
  dir.Put("prog/two.jpg");
  dir.Put("prog/three.jpg");
  dir.Put("install/sample/four.jpg");
  EXPECT_EQ(Read("Pictures",
                 "C:\\p\\one.jpg=0\r\n"      // switched off
                 "C:\\p\\two.jpg=1\r\n"
                 "C:\\p\\three.jpg\r\n"      // no value: on
                 "C:\\p\\four.jpg=yes\r\n"   // not a number: on
                 "C:\\p\\missing.jpg=1\r\n"),
            (std::vector<std::string>{paths.ProgramDir + "two.jpg", paths.ProgramDir + "three.jpg",
                                      paths.InstallDir + "sample/four.jpg"}));
}

// The folder gives the URL of each .url file, with the extension matched without case and sorted
// by name, so A.URL comes before b.url. Files with an empty URL or without the InternetShortcut
// section give nothing, and c.txt is not read. The resource entry does not appear in this list.
TEST_F(ListEntries, WebFoldersGiveTheirShortcuts) {
  dir.Put("links/b.url", "[InternetShortcut]\r\nURL=http://b.example/\r\n");
  dir.Put("links/A.URL", "[InternetShortcut]\r\nURL=http://a.example/\r\n");
  dir.Put("links/empty.url", "[InternetShortcut]\r\nURL=\r\n");
  dir.Put("links/other.url", "[Other]\r\nURL=http://no.example/\r\n");
  dir.Put("links/c.txt", "[InternetShortcut]\r\nURL=http://no.example/\r\n");
  dir.Put("res.htm");
  EXPECT_EQ(Read("Web", dir.Path() + "links/=1\r\n"
                        "(Resource) " + dir.Path() + "res.htm=1\r\n"
                        "https://example.com/x**1\r\n"),
            (std::vector<std::string>{"http://a.example/", "http://b.example/", "https://example.com/x=1"}));
}

// Music keeps a folder entry as the folder itself, without expanding it. Music, Flash and Pictures
// all keep a resource entry as it is written.
TEST_F(ListEntries, OtherListsKeepFoldersAndResources) {
  dir.Put("music/a.mp3");
  dir.Put("res.swf");
  const std::string music = dir.Path() + "music/";
  const std::string resource = "(Resource) " + dir.Path() + "res.swf";
  EXPECT_EQ(Read("Music", music + "=1\r\n" + resource + "=1\r\n"), (std::vector<std::string>{music, resource}));
  EXPECT_EQ(Read("Flash", resource + "\r\n"), (std::vector<std::string>{resource}));
  EXPECT_EQ(Read("Pictures", resource + "\r\n"), (std::vector<std::string>{resource}));
}

}  // namespace
}  // namespace glimmo
