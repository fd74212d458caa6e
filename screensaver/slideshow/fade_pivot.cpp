// Fade (118) and the four pivots (119..122).

#include "screensaver/slideshow/fade_pivot.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "screensaver/slideshow/effects_58_150.h"

namespace glimmo {

void FadeInto(Bitmap24& frame, const Bitmap24& picture, int p) {
  p = std::clamp(p, 0, 100);
  // Both terms are truncated on their own, so they are two lookups.
  uint8_t keep[256], add[256];
  for (int v = 0; v < 256; ++v) {
    keep[v] = static_cast<uint8_t>(v * (100 - p) / 100);
    add[v] = static_cast<uint8_t>(p * v / 100);
  }
  const int rows = std::min(frame.Height(), picture.Height());
  const int bytes = 3 * std::min(frame.Width(), picture.Width());
  for (int y = 0; y < rows; ++y) {
    uint8_t* f = frame.Scanline(y);
    const uint8_t* n = picture.Scanline(y);
    for (int i = 0; i < bytes; ++i) f[i] = static_cast<uint8_t>(keep[f[i]] + add[n[i]]);
  }
}

void PivotInto(Bitmap24& frame, const Bitmap24& picture, int p, Point pivot) {
  const double angle = (100 - std::clamp(p, 0, 100)) * std::numbers::pi / 200;
  const double cs = std::cos(angle), sn = std::sin(angle);
  const int W = picture.Width(), H = picture.Height();
  const int rows = std::min(frame.Height(), H), cols = std::min(frame.Width(), W);
  // Source coordinates in 32.32 fixed point, stepped along each row: the
  // nearest integer is the floor of the value plus one half. The rounding
  // error over a row stays below 1e-6 pixel, so only exact halves (which
  // an irrational angle never produces) could round the other way.
  constexpr double kOne = 4294967296.0;
  const int64_t stepX = std::llround(cs * kOne), stepY = std::llround(sn * kOne);
  for (int r = 0; r < rows; ++r) {
    uint8_t* out = frame.Scanline(r);
    const double dx0 = -pivot.x, dy = r - pivot.y;
    int64_t u = std::llround((dx0 * cs - dy * sn + 0.5) * kOne);
    int64_t v = std::llround((dx0 * sn + dy * cs + 0.5) * kOne);
    for (int m = 0; m < cols; ++m, u += stepX, v += stepY) {
      const int64_t sx = pivot.x + (u >> 32), sy = pivot.y + (v >> 32);
      if (static_cast<uint64_t>(sx) >= static_cast<uint64_t>(W) || static_cast<uint64_t>(sy) >= static_cast<uint64_t>(H))
        continue;
      std::memcpy(out + 3 * m, picture.Scanline(static_cast<int>(sy)) + 3 * sx, 3);
    }
  }
}

void Effect118(EffectContext& c) {
  if (c.Drawing()) FadeInto(c.frame, c.picture, c.q.p);
}
void Effect119(EffectContext& c) {
  if (c.Drawing()) PivotInto(c.frame, c.picture, c.q.p, {-1, -1});
}
void Effect120(EffectContext& c) {
  if (c.Drawing()) PivotInto(c.frame, c.picture, c.q.p, {-1, c.q.H});
}
void Effect121(EffectContext& c) {
  if (c.Drawing()) PivotInto(c.frame, c.picture, c.q.p, {c.q.W, -1});
}
void Effect122(EffectContext& c) {
  if (c.Drawing()) PivotInto(c.frame, c.picture, c.q.p, {c.q.W, c.q.H});
}

}  // namespace glimmo
