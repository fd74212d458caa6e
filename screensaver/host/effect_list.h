#pragma once
// Effect lists: which transition effects the show may pick from, as the
// settings file writes them ("59,58,70,"), and the set they stand for.

#include <bitset>
#include <string_view>

namespace glimmo {

// Effect numbers 0..151, one bit each; 1..150 are the transition effects,
// 0 is "no effect".
using TEffectSet = std::bitset<152>;

// The `useeffects` text used when the key is missing: 102 effects. The final
// comma matters (a number counts only when a comma follows it).
inline constexpr std::string_view kDefaultUseEffects =
    "59,58,70,69,82,83,81,80,84,85,6,5,23,22,7,8,14,15,31,32,113,112,111,110,114,115,116,"
    "65,66,76,77,100,102,101,103,106,107,104,105,67,68,78,79,108,109,86,88,87,89,93,91,92,"
    "90,96,97,94,95,98,99,16,17,33,34,123,124,125,126,60,61,71,72,63,62,73,74,75,64,11,12,"
    "28,29,53,54,55,57,24,25,45,44,46,43,117,118,127,129,128,133,132,131,130,135,134,";

// Each decimal number followed by a comma sets its bit when it is 0..151.
// Text after the last comma is ignored, a piece that is not a whole number
// is skipped, numbers out of range are ignored. Used for `useeffects` and
// for the per-picture lists of section `effects`.
TEffectSet ParseEffectList(std::string_view text);

}  // namespace glimmo
