#pragma once
// The designer's captions, hints and messages in its two languages.
// Entries keep their numbers (0..239) because the windows and messages
// refer to them by number; the texts are UTF-8.

#include <string>
#include <vector>

namespace corvane {

inline constexpr int kSpanish = 1;
inline constexpr int kEnglish = 2;
inline constexpr int kTextSlots = 240;  // entries 0..239

bool IsLanguage(int language);

// Entry k (0..239) in language 1 (Spanish) or 2 (English); slots without a
// text are empty. Anything else is a programming error: std::out_of_range.
const std::string& Text(int language, int entry);

// A circuit still titled "Untitled" in either language takes the word of
// the new language; every other title (numbered ones included) stays.
std::string TitleForLanguage(const std::string& title, int newLanguage);

// Hints are "short|long": the tooltip shows the short part, the status bar
// the long part. A hint without "|" shows the same text in both places.
std::string HintShort(const std::string& hint);
std::string HintLong(const std::string& hint);

// Items of the "Number of Lanes" choice: "2 Lanes" ... "8 Lanes".
std::vector<std::string> LaneCountItems(int language);

}  // namespace corvane
