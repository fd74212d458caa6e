/*
 * Turns each comma-ended decimal piece of an effect-list text into a bit of the effect set.
 */
#include "screensaver/host/effect_list.h"

#include "screensaver/platform/profile_file.h"

namespace glimmo {

TEffectSet ParseEffectList(std::string_view text) {
  TEffectSet set;
  size_t start = 0;
  // For example, "5,x,200,7" sets only bit 5: x is not a number, 200 is out of range, and 7 has no
  // comma after it.
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
    auto n = ParseDecimal(text.substr(start, comma - start));
    if (n && *n >= 0 && *n < static_cast<int64_t>(set.size())) set.set(static_cast<size_t>(*n));
    start = comma + 1;
  }
  return set;
}

}  // namespace glimmo
