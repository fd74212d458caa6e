// Diagonal reveals, sweeps, starburst and triangular shred (110..117).

#include <vector>

#include "common/muldiv.h"
#include "screensaver/slideshow/effects_58_150.h"
#include "screensaver/slideshow/region_shapes.h"

namespace glimmo {
namespace {

// Reads the points three at a time as triangles and drops one or two leftover points. The spans
// point into pts, which is not changed after they are made.
void Triangles(EffectContext& c, std::initializer_list<Point> corners) {
  std::vector<Point> pts(corners);
  std::vector<std::span<const Point>> polys;
  for (size_t i = 0; i + 3 <= pts.size(); i += 3) polys.emplace_back(pts.data() + i, 3);
  DrawThrough(c, Region::FromPolygons(polys));
}

}  // namespace

void Effect110(EffectContext& c) {
  const auto& q = c.q;
  // A corner triangle with legs 2w and 2h, so its long side passes through (w, h); 111..113 place
  // it in the other three corners.
  Triangles(c, {{0, 0}, {2 * q.w, 0}, {0, 2 * q.h}});
}
void Effect111(EffectContext& c) {
  const auto& q = c.q;
  Triangles(c, {{q.W, 0}, {q.W - 2 * q.w, 0}, {q.W, 2 * q.h}});
}
void Effect112(EffectContext& c) {
  const auto& q = c.q;
  Triangles(c, {{0, q.H}, {2 * q.w, q.H}, {0, q.H - 2 * q.h}});
}
void Effect113(EffectContext& c) {
  const auto& q = c.q;
  Triangles(c, {{q.W, q.H}, {q.W - 2 * q.w, q.H}, {q.W, q.H - 2 * q.h}});
}
void Effect114(EffectContext& c) {
  const auto& q = c.q;
  // Two triangles: one stands on the left edge with a base w along the bottom, the other hangs
  // from the right edge with a base w along the top.
  Triangles(c, {{0, q.H}, {0, 0}, {q.w, q.H}, {q.W, q.H}, {q.W, 0}, {q.W - q.w, 0}});
}
void Effect115(EffectContext& c) {
  const auto& q = c.q;
  Triangles(c, {{q.W, 0}, {0, 0}, {q.W, q.h}, {q.W, q.H}, {0, q.H}, {0, q.H - q.h}});
}
void Effect116(EffectContext& c) {
  const auto& q = c.q;
  const Point m{q.W / 2, q.H / 2};
  // Four triangles share the centre m. Each has one side of length h or w along an edge, each at a
  // different corner.
  Triangles(c, {m, {0, q.H}, {0, q.H - q.h},
                {0, 0}, {q.w, 0}, m,
                {q.W - q.w, q.H}, m, {q.W, q.H},
                m, {q.W, 0}, {q.W, q.h}});
}
void Effect117(EffectContext& c) {
  const auto& q = c.q;
  // A leg height of t = (w/5) * H / W gives the triangles the picture's proportions. Example: W =
  // 800, H = 600 and w = 400 give legs of 80 and 60.
  const int t = common::MulDiv(q.w / 5, q.H, q.W);
  std::vector<Point> pts;
  std::vector<std::span<const Point>> polys;
  // One triangle of three points for each cell of a 10 by 10 grid makes 300 points; cell corners
  // lie at tenths of W and H.
  pts.reserve(300);
  for (int i = 0; i <= 9; ++i)
    for (int j = 0; j <= 9; ++j) {
      int x0 = q.W * i / 10, y0 = q.H * j / 10;
      pts.insert(pts.end(), {{x0, y0}, {x0 + q.w / 5, y0}, {x0, y0 + t}});
    }
  // The spans are taken only after every insert, because growing pts could move its storage.
  for (size_t i = 0; i < pts.size(); i += 3) polys.emplace_back(pts.data() + i, 3);
  DrawThrough(c, Region::FromPolygons(polys));
}

}  // namespace glimmo
