// Curved and circular reveals (58, 59, 69, 70, 80..85): rounded rectangles
// whose corners are so large that their edges sweep across as arcs.

#include "screensaver/slideshow/effects_58_150.h"

namespace glimmo {
namespace {

// Builds a rounded rectangle with corner ellipses ew by eh and hands it to DrawThrough; every
// effect here except 85 goes through this.
void RoundRect(EffectContext& c, int l, int t, int r, int b, int ew, int eh) {
  DrawThrough(c, Region::FromRoundRect(l, t, r, b, ew, eh));
}

}  // namespace

void Effect58(EffectContext& c) {
  const auto& q = c.q;
  // The left edge lies far off at -2W, so only the right side's arc shows, with its edge at 2w;
  // top and bottom reach 5 past the picture. Example: W = 800 and w = 200 put the right edge at
  // 400.
  RoundRect(c, -2 * q.W, -5, 2 * q.w, q.H + 5, 2 * q.W, 2 * q.W);
}
void Effect59(EffectContext& c) {
  const auto& q = c.q;
  // Mirror of 58: with w = 0 the left edge sits at W, and it moves left to W - 2w.
  RoundRect(c, q.W - 2 * q.w, -5, 3 * q.W, q.H + 5, 2 * q.W, 2 * q.W);
}
void Effect69(EffectContext& c) {
  const auto& q = c.q;
  // Vertical form of 58, with the bottom edge at 2h and the left and right edges 5 past the
  // picture.
  RoundRect(c, -5, -2 * q.H, q.W + 5, 2 * q.h, 2 * q.H, 2 * q.H);
}
void Effect70(EffectContext& c) {
  const auto& q = c.q;
  RoundRect(c, -5, q.H - 2 * q.h, q.W + 5, 3 * q.H, 2 * q.H, 2 * q.H);
}
void Effect80(EffectContext& c) {
  const auto& q = c.q;
  // Both far edges are off the picture, so only the corner arc near (2w, 2h) shows, sweeping out
  // from the top left.
  RoundRect(c, -2 * q.W, -2 * q.H, 2 * q.w, 2 * q.h, 2 * q.W, 2 * q.H);
}
void Effect81(EffectContext& c) {
  const auto& q = c.q;
  RoundRect(c, q.W - 2 * q.w, -2 * q.H, 3 * q.W, 2 * q.h, 2 * q.W, 2 * q.H);
}
void Effect82(EffectContext& c) {
  const auto& q = c.q;
  RoundRect(c, -2 * q.W, q.H - 2 * q.h, 2 * q.w, 3 * q.H, 2 * q.W, 2 * q.H);
}
void Effect83(EffectContext& c) {
  const auto& q = c.q;
  // Corners 2H wide too, unlike 80..82: this one turns on a circle.
  RoundRect(c, q.W - 2 * q.w, q.H - 2 * q.h, 3 * q.W, 3 * q.H, 2 * q.H, 2 * q.H);
}
void Effect84(EffectContext& c) {
  const auto& q = c.q;
  // Centred on the picture and 2w by 2h, with corners 9/5 of w and h. Example: w = 100 gives a
  // shape 200 wide with corner ellipses 180 wide.
  RoundRect(c, q.W / 2 - q.w, q.H / 2 - q.h, q.W / 2 + q.w, q.H / 2 + q.h, (9 * q.w) / 5, (9 * q.h) / 5);
}
void Effect85(EffectContext& c) {
  const auto& q = c.q;
  Region hole = Region::FromRoundRect(q.w - q.W / 2, q.h - q.H / 2, (3 * q.W) / 2 - q.w, (3 * q.H) / 2 - q.h,
                                      (9 * (q.W - q.w)) / 5, (9 * (q.H - q.h)) / 5);
  // The XOR with the picture rectangle leaves the picture minus the hole. The hole is 2(W - w)
  // wide, so the revealed part grows as it closes, down to zero width at w = W.
  DrawThrough(c, Region::FromRect(0, 0, q.W, q.H).Xored(hole));
}

}  // namespace glimmo
