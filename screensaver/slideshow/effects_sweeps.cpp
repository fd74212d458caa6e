// Fans (143, 144) and the turning rectangle and star (149, 150).

#include "screensaver/slideshow/effects_58_150.h"
#include "screensaver/slideshow/region_shapes.h"

namespace glimmo {

// The two fans differ only in the flag passed to FanRegion.
void Effect143(EffectContext& c) { DrawThrough(c, FanRegion(c.q.p, true, c.q.W, c.q.H)); }
void Effect144(EffectContext& c) { DrawThrough(c, FanRegion(c.q.p, false, c.q.W, c.q.H)); }

void Effect149(EffectContext& c) {
  const auto& q = c.q;
  const int x = q.W / 2, y = q.H / 2, a = q.w / 2, b = q.h / 2;
  // A w by h rectangle centred on the picture, corners clockwise from the top left, turned by
  // RotatedPolygonRegion according to p.
  const Point pts[] = {{x - a, y - b}, {x + a, y - b}, {x + a, y + b}, {x - a, y + b}};
  DrawThrough(c, RotatedPolygonRegion(pts, q.p, q.W, q.H));
}
void Effect150(EffectContext& c) {
  const auto& q = c.q;
  const int x = q.W / 2, y = q.H / 2, a = q.w / 2, b = q.h / 2;
  // A four-pointed star: tips 2w or 2h from the centre alternate with inner corners at w/2, h/2.
  // With w = 100, the side tips lie 200 and the inner corners 50 from the centre in x.
  const Point pts[] = {{x - 2 * q.w, y}, {x - a, y - b}, {x, y - 2 * q.h}, {x + a, y - b},
                       {x + 2 * q.w, y}, {x + a, y + b}, {x, y + 2 * q.h}, {x - a, y + b}};
  DrawThrough(c, RotatedPolygonRegion(pts, q.p, q.W, q.H));
}

}  // namespace glimmo
