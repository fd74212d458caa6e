// The driver's choices: picture order, effects and captions.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "screensaver/slideshow/show_choices.h"

namespace glimmo {
namespace {

// -1 means nothing has been shown yet, so list order starts at 0; after the last index it wraps
// back to 0.
TEST(ShowChoices, ListOrderWrapsAround) {
  common::ProgramRandom random(1);
  EXPECT_EQ(NextPictureIndex(-1, 3, false, random), 0);
  EXPECT_EQ(NextPictureIndex(1, 3, false, random), 2);
  EXPECT_EQ(NextPictureIndex(2, 3, false, random), 0);
}

// Fifty seeds show that random order over two pictures never shows the same one twice in a row;
// with one picture, index 0 is the only answer.
TEST(ShowChoices, RandomOrderNeverRepeatsWithTwoAndAlwaysPicksTheOnlyOne) {
  for (uint32_t seed = 0; seed < 50; ++seed) {
    common::ProgramRandom random(seed);
    int current = -1;
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(current = NextPictureIndex(current, 2, true, random));
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "seed " << seed;
    EXPECT_EQ(NextPictureIndex(0, 1, true, random), 0);
  }
}

// Only the file name after either kind of separator is kept, with every "[" and "]" removed.
TEST(ShowChoices, EffectKeysDropBrackets) {
  EXPECT_EQ(EffectKey("/pics/[holiday] beach[1].jpg"), "holiday beach1.jpg");
  EXPECT_EQ(EffectKey("C:\\pics\\a.jpg"), "a.jpg");
}

// Lookups use the effect key, so "[holiday] beach.jpg" finds the "holiday beach.jpg" entry. An
// empty value gives a set from which ChooseEffect returns 0, and an unlisted picture gets the
// default set.
TEST(ShowChoices, PerPictureEffectsOverrideTheDefaultSet) {
  ProfileFile ini;
  ini.LoadFromBytes("[effects]\r\nholiday beach.jpg=7,\r\nempty.jpg=\r\n");
  TEffectSet use;
  use.set(3);
  EXPECT_EQ(EffectsFor("/p/[holiday] beach.jpg", ini, use), ParseEffectList("7,"));
  EXPECT_EQ(EffectsFor("/p/other.jpg", ini, use), use);
  common::ProgramRandom random(5);
  EXPECT_EQ(ChooseEffect(EffectsFor("/p/holiday beach.jpg", ini, use), random), 7);
  EXPECT_EQ(ChooseEffect(EffectsFor("/p/empty.jpg", ini, use), random), 0);
}

// With seed 3, two hundred draws reach all three members and nothing else.
TEST(ShowChoices, ChosenEffectsComeFromTheSet) {
  TEffectSet set = ParseEffectList("1,150,77,");
  common::ProgramRandom random(3);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(ChooseEffect(set, random));
  EXPECT_EQ(seen, (std::set<int>{1, 77, 150}));
  // Only numbers that can never be drawn: no effect, and no endless loop.
  EXPECT_EQ(ChooseEffect(ParseEffectList("0,151,"), random), 0);
}

// Captions are looked up by the file name as it stands, brackets kept. An empty value gives an
// empty caption, not the name. Otherwise the name is cut at its first ".jpg", whatever its case.
TEST(ShowChoices, CaptionsFromTheSectionOrTheName) {
  ProfileFile ini;
  ini.LoadFromBytes("[captions]\r\nx[1].jpg=Bracketed\r\nblank.jpg=\r\n");
  EXPECT_EQ(CaptionFor("/p/x[1].jpg", ini), "Bracketed");
  EXPECT_EQ(CaptionFor("/p/blank.jpg", ini), "");
  EXPECT_EQ(CaptionFor("/p/Sunset.JPG", ini), "Sunset");
  EXPECT_EQ(CaptionFor("/p/x.jpg.old.jpg", ini), "x");  // cut at the first ".jpg"
  EXPECT_EQ(CaptionFor("/p/noext", ini), "noext");
}

TEST(ShowChoices, ScramblingIsItsOwnInverse) {
  // The length is given because the text starts with a zero byte, which would end a plain C
  // string.
  std::string bytes("\x00\xFF\xD8 picture", 11);
  const std::string original = bytes;
  ScramblePictureBytes(bytes);
  EXPECT_NE(bytes, original);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xA5);
  ScramblePictureBytes(bytes);
  EXPECT_EQ(bytes, original);
}

}  // namespace
}  // namespace glimmo
