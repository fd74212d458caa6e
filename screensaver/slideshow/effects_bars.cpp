// Bars and criss-cross reveals (60..64, 71..75, 86..99).

#include "screensaver/slideshow/effects_58_150.h"
#include "screensaver/slideshow/region_shapes.h"

namespace glimmo {
namespace {

// Bars growing at twice the extent (two passes), snapping at `band`.
void Double(EffectContext& c, int k, int t) {
  const auto& q = c.q;
  // Doubling the extent makes it reach the full picture size at p 50: on 800x600, w 400 and h 300
  // become 800 and 600.
  DrawThrough(c, BarsRegion({2 * q.w, 2 * q.h, k, t, q.band}, q.W, q.H));
}
// Bars at the extent itself, one pass.
void Single(EffectContext& c, int k, int t, int snap) {
  const auto& q = c.q;
  // The extent is passed as is, so it reaches the picture size only at p 100; snap is 0 or band,
  // as each effect passes.
  DrawThrough(c, BarsRegion({q.w, q.h, k, t, snap}, q.W, q.H));
}

}  // namespace

// Each number only chooses the pair passed to BarsRegion; the extent and the snapping come from
// Double or Single.
void Effect60(EffectContext& c) { Double(c, 1, 0); }
void Effect61(EffectContext& c) { Double(c, 2, 0); }
void Effect62(EffectContext& c) { Double(c, 4, 0); }
void Effect63(EffectContext& c) { Double(c, 5, 0); }
void Effect64(EffectContext& c) { Single(c, 3, 0, 0); }
void Effect71(EffectContext& c) { Double(c, 0, 1); }
void Effect72(EffectContext& c) { Double(c, 0, 2); }
void Effect73(EffectContext& c) { Double(c, 0, 4); }
void Effect74(EffectContext& c) { Double(c, 0, 5); }
void Effect75(EffectContext& c) { Single(c, 0, 3, 0); }
void Effect86(EffectContext& c) { Double(c, 1, 1); }
void Effect87(EffectContext& c) { Double(c, 1, 2); }
void Effect88(EffectContext& c) { Double(c, 2, 1); }
void Effect89(EffectContext& c) { Double(c, 2, 2); }
void Effect90(EffectContext& c) { Double(c, 4, 4); }
void Effect91(EffectContext& c) { Double(c, 4, 5); }
void Effect92(EffectContext& c) { Double(c, 5, 4); }
void Effect93(EffectContext& c) { Double(c, 5, 5); }
// Effects 94..97 snap at band, while 64, 75 and 98 pass 0.
void Effect94(EffectContext& c) { Single(c, 1, 3, c.q.band); }
void Effect95(EffectContext& c) { Single(c, 2, 3, c.q.band); }
void Effect96(EffectContext& c) { Single(c, 3, 1, c.q.band); }
void Effect97(EffectContext& c) { Single(c, 3, 2, c.q.band); }
void Effect98(EffectContext& c) { Single(c, 3, 3, 0); }
void Effect99(EffectContext& c) {
  const auto& q = c.q;
  // Keeps only the pixels lying in both the region of effect 86 (1, 1) and that of effect 89 (2,
  // 2).
  Region a = BarsRegion({2 * q.w, 2 * q.h, 1, 1, q.band}, q.W, q.H);
  Region b = BarsRegion({2 * q.w, 2 * q.h, 2, 2, q.band}, q.W, q.H);
  DrawThrough(c, a.Intersected(b));
}

}  // namespace glimmo
