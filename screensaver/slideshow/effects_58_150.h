/*
 * Declares the drawing function of each effect 58..150 and the helpers they share. Effects 58..127
 * are clip effects, which DrawFrame calls at every progress, 0 and 100 included. Effects 128..150
 * are procedures, which DrawFrame calls only while 0 < progress < 100.
 */
#pragma once
// Drawing functions of effects 58..150, one per effect number, grouped in
// files by family; effects_58_150.cpp registers them in the effect table.

#include "screensaver/platform/region.h"
#include "screensaver/slideshow/effect_table.h"

namespace glimmo {

// The new picture through the region, unless p is 0 or 100 (DrawFrame draws those).
inline void DrawThrough(EffectContext& c, const Region& r) {
  // This guard, not the caller, keeps clip effects from painting at p 0 and 100. The region
  // argument is built before the call, so its cost, and any random numbers taken for it, come in
  // every frame.
  if (c.Drawing()) DrawThroughRegion(c.frame, c.picture, {0, 0}, r);
}

// out0 of a frame; a zero one cannot be divided by, so the frame is abandoned.
int CheckedOut0(const EffectContext& c);

// An exception from a clip effect leaves DrawFrame, except at p 100, where DrawFrame catches it
// and draws the whole new picture regardless.
void Effect58(EffectContext& c);
void Effect59(EffectContext& c);
void Effect60(EffectContext& c);
void Effect61(EffectContext& c);
void Effect62(EffectContext& c);
void Effect63(EffectContext& c);
void Effect64(EffectContext& c);
void Effect65(EffectContext& c);
void Effect66(EffectContext& c);
void Effect67(EffectContext& c);
void Effect68(EffectContext& c);
void Effect69(EffectContext& c);
void Effect70(EffectContext& c);
void Effect71(EffectContext& c);
void Effect72(EffectContext& c);
void Effect73(EffectContext& c);
void Effect74(EffectContext& c);
void Effect75(EffectContext& c);
void Effect76(EffectContext& c);
void Effect77(EffectContext& c);
void Effect78(EffectContext& c);
void Effect79(EffectContext& c);
void Effect80(EffectContext& c);
void Effect81(EffectContext& c);
void Effect82(EffectContext& c);
void Effect83(EffectContext& c);
void Effect84(EffectContext& c);
void Effect85(EffectContext& c);
void Effect86(EffectContext& c);
void Effect87(EffectContext& c);
void Effect88(EffectContext& c);
void Effect89(EffectContext& c);
void Effect90(EffectContext& c);
void Effect91(EffectContext& c);
void Effect92(EffectContext& c);
void Effect93(EffectContext& c);
void Effect94(EffectContext& c);
void Effect95(EffectContext& c);
void Effect96(EffectContext& c);
void Effect97(EffectContext& c);
void Effect98(EffectContext& c);
void Effect99(EffectContext& c);
void Effect100(EffectContext& c);
void Effect101(EffectContext& c);
void Effect102(EffectContext& c);
void Effect103(EffectContext& c);
void Effect104(EffectContext& c);
void Effect105(EffectContext& c);
void Effect106(EffectContext& c);
void Effect107(EffectContext& c);
void Effect108(EffectContext& c);
void Effect109(EffectContext& c);
void Effect110(EffectContext& c);
void Effect111(EffectContext& c);
void Effect112(EffectContext& c);
void Effect113(EffectContext& c);
void Effect114(EffectContext& c);
void Effect115(EffectContext& c);
void Effect116(EffectContext& c);
void Effect117(EffectContext& c);
void Effect118(EffectContext& c);
void Effect119(EffectContext& c);
void Effect120(EffectContext& c);
void Effect121(EffectContext& c);
void Effect122(EffectContext& c);
void Effect123(EffectContext& c);
void Effect124(EffectContext& c);
void Effect125(EffectContext& c);
void Effect126(EffectContext& c);
void Effect127(EffectContext& c);
// From here on the functions are procedures. DrawFrame calls them after restoring the old image
// and does not catch their exceptions, so a CheckedOut0 failure leaves DrawFrame before any
// invalidation or repaint. band is 0 whenever step is 0.
void Effect128(EffectContext& c);
void Effect129(EffectContext& c);
void Effect130(EffectContext& c);
void Effect131(EffectContext& c);
void Effect132(EffectContext& c);
void Effect133(EffectContext& c);
void Effect134(EffectContext& c);
void Effect135(EffectContext& c);
void Effect136(EffectContext& c);
void Effect137(EffectContext& c);
void Effect138(EffectContext& c);
void Effect139(EffectContext& c);
void Effect140(EffectContext& c);
void Effect141(EffectContext& c);
void Effect142(EffectContext& c);
void Effect143(EffectContext& c);
void Effect144(EffectContext& c);
void Effect145(EffectContext& c);
void Effect146(EffectContext& c);
void Effect147(EffectContext& c);
void Effect148(EffectContext& c);
void Effect149(EffectContext& c);
void Effect150(EffectContext& c);

}  // namespace glimmo
