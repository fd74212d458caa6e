/*
 * Window-free helpers that the driver calls for each slide. They pick the next index, look up a
 * picture's effect list and caption in the settings file by its bare file name, draw one effect,
 * and XOR-scramble picture bytes.
 */
#include "screensaver/slideshow/show_choices.h"

#include <algorithm>

#include "common/file_names.h"
#include "screensaver/host/saver_setting.h"

namespace glimmo {

int NextPictureIndex(int current, int count, bool randomOrder, common::ProgramRandom& random) {
  if (count <= 0) return -1;
  // Sequential order wraps around. With count 3, current 2 gives 0, and a start of -1, or anything
  // below it, also gives 0.
  if (!randomOrder) return current + 1 >= count || current < -1 ? 0 : current + 1;
  int a = random.Random(count);
  // Redraws happen only when two or more pictures exist, and the 300 cap bounds the loop.
  for (int redraws = 0; a == current && count >= 2 && redraws < 300; ++redraws) a = random.Random(count);
  return a;
}

std::string EffectKey(const std::string& file) {
  std::string key = common::ExtractFileName(file);
  std::erase_if(key, [](char c) { return c == '[' || c == ']'; });
  return key;
}

TEffectSet EffectsFor(const std::string& file, const ProfileFile& ini, const TEffectSet& useEffects) {
  if (auto v = ini.ReadValue(kEffectsSection, EffectKey(file))) return ParseEffectList(*v);
  return useEffects;
}

int ChooseEffect(const TEffectSet& set, common::ProgramRandom& random) {
  // Only 1..150 can be drawn: a set holding nothing else would never end.
  bool any = false;
  for (int n = 1; n <= 150 && !any; ++n) any = set.test(n);
  if (!any) return 0;
  int n;
  do {
    n = random.Random(150) + 1;
  } while (!set.test(n));
  return n;
}

std::string CaptionFor(const std::string& file, const ProfileFile& ini) {
  const std::string name = common::ExtractFileName(file);
  if (auto v = ini.ReadValue(kCaptionsSection, name)) return *v;
  const auto dot = name.rfind('.');
  if (dot == std::string::npos) return name;
  // The cut falls at the first place the extension text occurs, so photo.jpg gives photo, while
  // a.jpg.jpg gives a.
  return name.substr(0, name.find(name.substr(dot)));
}

void ScramblePictureBytes(std::string& bytes) {
  for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5u);
}

}  // namespace glimmo
