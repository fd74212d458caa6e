#include "screensaver/host/name_order.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/cp1252.h"

namespace glimmo {

namespace {

// Lower case for ASCII, Latin-1 and Latin Extended-A; other code points
// stay as they are.
char32_t FoldCase(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x130) return 'i';  // capital I with dot
  if (c == 0x178) return 0xFF;  // capital Y with diaeresis
  const bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x131) || (c >= 0x14A && c <= 0x177);
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
  return c;
}

// The plain letter of each lower-case accented letter from U+00E0 and from
// U+0100; '*' where there is none (æ, ð, ß, œ, ŋ and the like keep their
// own place after z).
constexpr std::string_view kLatin1Base = "aaaaaa*ceeeeiiii*nooooo*ouuuuy*y";
constexpr std::string_view kExtendedABase =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkk*llllllllllnnnnnnn**oooooo**rrrrrrssssssss"
    "ttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(kLatin1Base.size() == 0x20 && kExtendedABase.size() == 0x80);

// The letter a folded code point sorts as.
char32_t PlainLetter(char32_t c) {
  char base = '*';
  if (c >= 0xE0 && c <= 0xFF) base = kLatin1Base[c - 0xE0];
  if (c >= 0x100 && c <= 0x17F) base = kExtendedABase[c - 0x100];
  return base == '*' ? c : static_cast<char32_t>(base);
}

struct SortKey {
  std::u32string plain;   // by letter
  std::u32string folded;  // then by accent
};

SortKey KeyOf(std::string_view name) {
  SortKey key;
  for (size_t i = 0; i < name.size();) {
    const char32_t c = FoldCase(common::cp1252_detail::NextCodePoint(name, i));
    key.folded += c;
    key.plain += PlainLetter(c);
  }
  return key;
}

bool Less(const SortKey& ka, const std::string& a, const SortKey& kb, const std::string& b) {
  if (ka.plain != kb.plain) return ka.plain < kb.plain;
  if (ka.folded != kb.folded) return ka.folded < kb.folded;
  return a < b;
}

}  // namespace

bool NameLessNoCase(const std::string& a, const std::string& b) { return Less(KeyOf(a), a, KeyOf(b), b); }

void SortNamesNoCase(std::vector<std::string>& names) {
  std::vector<std::pair<SortKey, std::string>> keyed;
  keyed.reserve(names.size());
  for (std::string& n : names) keyed.emplace_back(KeyOf(n), std::move(n));
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& x, const auto& y) { return Less(x.first, x.second, y.first, y.second); });
  for (size_t i = 0; i < names.size(); ++i) names[i] = std::move(keyed[i].second);
}

}  // namespace glimmo
