/*
 * Checks the lookup table behind effect numbers: each number from 1 to kEffectCount returns its
 * own row with a name and the drawing member that its family needs. Names must match as written,
 * and numbers outside the table throw.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "screensaver/slideshow/effect_table.h"

namespace glimmo {
namespace {

TEST(EffectTable, EveryNumberHasItsOwnRowNameAndDrawing) {
  for (int n = 1; n <= kEffectCount; ++n) {
    SCOPED_TRACE(n);
    const TEffect& e = Effect(n);
    EXPECT_EQ(e.number, n);
    EXPECT_FALSE(std::string(e.name).empty());
    // 1..57 are rectangle effects, which need rect. 58..127 are clip effects and the rest are
    // procedures, and both of these need draw.
    const EffectFamily expected =
        n <= 57 ? EffectFamily::kRectangle : (n <= 127 ? EffectFamily::kClip : EffectFamily::kProcedure);
    EXPECT_EQ(e.family, expected);
    if (e.family == EffectFamily::kRectangle) {
      EXPECT_NE(e.rect, nullptr);
    } else {
      EXPECT_NE(e.draw, nullptr);
    }
  }
}

TEST(EffectTable, NamesAreKeptAsWrittenTyposIncluded) {
  struct Case {
    int n;
    const char* name;
  };
  const Case cases[] = {{1, "Expand from right"},
                        {18, "Expand from bottom"},
                        {33, "Expand from bottom"},  // the same name twice
                        {57, "Quarters Slide in to middle"},
                        {76, "Unven shred from bottom"},
                        {134, "Push and sqeeze down"},
                        {145, "Rectangles apear from left and disapear to right"},
                        {150, "Rotational star"}};
  for (const Case& c : cases) EXPECT_STREQ(Effect(c.n).name, c.name) << c.n;
}

TEST(EffectTable, NumbersOutsideTheTableAreRefused) {
  // 0 and 151 lie just past both ends of 1..150 and throw out_of_range.
  EXPECT_THROW(Effect(0), std::out_of_range);
  EXPECT_THROW(Effect(151), std::out_of_range);
}

}  // namespace
}  // namespace glimmo
