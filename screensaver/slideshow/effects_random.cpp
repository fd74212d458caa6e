// The random region effects: uneven shred (65..68, 76..79, 100..109),
// speckle (123..126) and random squares (127). They draw fresh numbers at
// every progress, whether or not the frame shows the region.

#include "screensaver/slideshow/effects_58_150.h"
#include "screensaver/slideshow/region_shapes.h"

namespace glimmo {
namespace {

// Passes the extents, k, t, the picture size and the context's generator to ShredRegion, then
// draws through the region it returns.
void Shred(EffectContext& c, int k, int t) {
  const auto& q = c.q;
  DrawThrough(c, ShredRegion(q.w, q.h, k, t, q.W, q.H, c.random));
}
// Same arguments as Shred, with SpeckleRegion in place of ShredRegion.
void Speckle(EffectContext& c, int k, int t) {
  const auto& q = c.q;
  DrawThrough(c, SpeckleRegion(q.w, q.h, k, t, q.W, q.H, c.random));
}

}  // namespace

// 65..68 vary only k, from 1 to 4, with t at 0; 76..79 below do the reverse.
void Effect65(EffectContext& c) { Shred(c, 1, 0); }
void Effect66(EffectContext& c) { Shred(c, 2, 0); }
void Effect67(EffectContext& c) { Shred(c, 3, 0); }
void Effect68(EffectContext& c) { Shred(c, 4, 0); }
void Effect76(EffectContext& c) { Shred(c, 0, 1); }
void Effect77(EffectContext& c) { Shred(c, 0, 2); }
void Effect78(EffectContext& c) { Shred(c, 0, 3); }
void Effect79(EffectContext& c) { Shred(c, 0, 4); }
// 100..109 set both k and t nonzero; 109 uses 4 for each.
void Effect100(EffectContext& c) { Shred(c, 1, 1); }
void Effect101(EffectContext& c) { Shred(c, 1, 2); }
void Effect102(EffectContext& c) { Shred(c, 2, 1); }
void Effect103(EffectContext& c) { Shred(c, 2, 2); }
void Effect104(EffectContext& c) { Shred(c, 1, 3); }
void Effect105(EffectContext& c) { Shred(c, 2, 3); }
void Effect106(EffectContext& c) { Shred(c, 3, 1); }
void Effect107(EffectContext& c) { Shred(c, 3, 2); }
void Effect108(EffectContext& c) { Shred(c, 3, 3); }
void Effect109(EffectContext& c) { Shred(c, 4, 4); }
// Speckle sets k alone (123, 124) or t alone (125, 126).
void Effect123(EffectContext& c) { Speckle(c, 1, 0); }
void Effect124(EffectContext& c) { Speckle(c, 2, 0); }
void Effect125(EffectContext& c) { Speckle(c, 0, 1); }
void Effect126(EffectContext& c) { Speckle(c, 0, 2); }
// Random squares take the progress p rather than the extents w and h.
void Effect127(EffectContext& c) { DrawThrough(c, RandomSquaresRegion(c.q.p, c.q.W, c.q.H, c.random)); }

}  // namespace glimmo
