/*
 * Builds the clip regions of the transitions from lists of rectangles or polygons handed to
 * Region. Horizontal and vertical parts share one routine: RectSink swaps x and y as rectangles
 * come in, so each Add helper only ever writes horizontal strips over a picture len wide and
 * across high. The random shapes take every number from the passed generator, rows before columns
 * and in a fixed count per strip, so the same seed and inputs rebuild the same region.
 */
#include "screensaver/slideshow/region_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/rounding.h"

namespace glimmo {
namespace {

// Collects rectangles written for horizontal strips; for the vertical form
// the same code runs with the axes exchanged and each rectangle is flipped
// back on the way in.
class RectSink {
 public:
  RectSink(std::vector<Rect>& out, bool transposed) : out_(out), transposed_(transposed) {}
  void Add(int x0, int y0, int x1, int y1) {
    out_.push_back(transposed_ ? Rect{y0, x0, y1, x1} : Rect{x0, y0, x1, y1});
  }

 private:
  std::vector<Rect>& out_;
  bool transposed_;
};

// One part of the bars: strips 5 high across a picture `len` wide and
// `across` high (columns when transposed).
void AddBars(RectSink& sink, int x, int k, int snap, int len, int across) {
  if (k == 0) return;
  if (x <= len) {
    // Example: with len 800 and snap 10, an extent of 795 jumps to 800, so the last few pixels are
    // not left uncovered.
    if (x + snap > len) x = len;
    // The bound across + 5 lets a final strip run past the bottom, so a height that is not a
    // multiple of 10 is still covered.
    for (int i = 0; i < across + 5; i += 10) {
      if (k == 1 || k == 5) sink.Add(len - x, i, len, i + 5);
      if (k == 2 || k == 4) sink.Add(0, i, x, i + 5);
      if (k == 3) {
        sink.Add(len - x, i, len, i + 5);
        sink.Add(0, i + 5, x, i + 10);
      }
    }
    return;
  }
  // In the second half the even strips are complete and the odd ones grow by x - len. Example:
  // with len 800 and x 1000, kinds 1 and 4 add 600..800 and kinds 2 and 5 add 0..200.
  for (int i = 5; i < across + 5; i += 10) {
    sink.Add(0, i - 5, len, i);
    if (k == 1 || k == 4) sink.Add(2 * len - x, i, len, i + 5);
    if (k == 2 || k == 5) sink.Add(0, i, x - len, i + 5);
  }
}

void AddShred(RectSink& sink, int x, int k, int len, int across, common::ProgramRandom& random) {
  if (k == 0) return;
  for (int off = 0; off < across; off += 5) {
    // Each strip is stretched by the remainder across % 5. Example: with across 23, the strips
    // start at 0, 5, ..., 20 and end 8 lower, so the last one reaches past 23.
    int bottom = off + across % 5 + 5;
    // The jitter range is a seventh of the width while the wipe is running and 0 once x reaches
    // len, so the final frame has straight edges.
    int c = x < len ? len / 7 : 0;
    // Four draws per strip whatever the kind, so every kind walks the
    // generator alike.
    int r1 = random.Random(c);
    int r2 = random.Random(c);
    int r3 = random.Random(c);
    int r4 = random.Random(c);
    switch (k) {
      case 1: sink.Add(len - x + r1 - r2, off, len, bottom); break;
      case 2: sink.Add(0, off, x + r1 - r2, bottom); break;
      case 3:
        sink.Add((len - x + r1 - r2) / 2, off, len / 2, bottom);
        sink.Add(len / 2, off, (len + x + r3 - r4) / 2, bottom);
        break;
      case 4:
        sink.Add(len - (x + r1 - r2) / 2, off, len, bottom);
        sink.Add(0, off, (x + r3 - r4) / 2, bottom);
        break;
      default: break;
    }
  }
}

void AddSpeckle(RectSink& sink, int x, int k, int len, int across, common::ProgramRandom& random) {
  if (k != 1 && k != 2) return;
  // Example: with len 800, e = 80, the block size f = 4, there are n = 20 blocks ahead of the edge
  // and q = 15. Once x reaches len, e and n fall to 0 and only the solid edge remains.
  int e = x < len ? len / 10 : 0;
  int f = std::max(e / 20, 2);
  int n = e / f;
  int q = ((3 * e) / f) / 4;
  // The step f / 2 makes the strips overlap by half. Since f is at least 2, the step is never 0.
  for (int s = 0; s < across; s += f / 2) {
    if (k == 1) sink.Add(len - x, s, len, s + f);
    else sink.Add(0, s, x, s + f);
    for (int i = n; i >= 1; --i) {
      int r = random.Random(i);
      // Blocks near the edge (i <= q) are kept when the draw is at most 1; farther ones only when
      // it is 0, so the scatter thins out ahead of the edge.
      if (i <= q ? r > 1 : r != 0) continue;
      if (k == 1) sink.Add(len - x - f * i, s, len - x - f * i + f, s + f);
      else sink.Add(x + f * i - f, s, x + f * i, s + f);
    }
  }
}

int RoundInt(double v) { return common::RoundHalfEvenInt(v); }

}  // namespace

Region BarsRegion(const BarsSpec& s, int W, int H) {
  std::vector<Rect> rects;
  // The rows use k and x across the width; the columns use t and y across the height and come back
  // flipped.
  RectSink rows(rects, false), columns(rects, true);
  AddBars(rows, s.x, s.k, s.snap, W, H);
  AddBars(columns, s.y, s.t, s.snap, H, W);
  return Region::FromRects(rects);
}

namespace {

using RandomPart = void (*)(RectSink&, int, int, int, int, common::ProgramRandom&);

// Rows first, then columns: the order the random numbers are drawn in.
Region RowsThenColumns(RandomPart part, int x, int y, int k, int t, int W, int H, common::ProgramRandom& random) {
  std::vector<Rect> rects;
  RectSink rows(rects, false), columns(rects, true);
  part(rows, x, k, W, H, random);
  part(columns, y, t, H, W, random);
  return Region::FromRects(rects);
}

}  // namespace

Region ShredRegion(int x, int y, int k, int t, int W, int H, common::ProgramRandom& random) {
  return RowsThenColumns(AddShred, x, y, k, t, W, H, random);
}

Region SpeckleRegion(int x, int y, int k, int t, int W, int H, common::ProgramRandom& random) {
  return RowsThenColumns(AddSpeckle, x, y, k, t, W, H, random);
}

Region RandomSquaresRegion(int p, int W, int H, common::ProgramRandom& random) {
  // Example: p 50 on 1600x900 gives d = 5 + 18 = 23. Each kept square is 2d wide around its grid
  // point, so it overlaps its neighbours.
  int d = std::max(p / 10 + std::min(W, H) / 50, 1);
  std::vector<Rect> rects;
  for (int x = 0; x < W; x += d)
    for (int y = 0; y < H; y += d)
      if (random.Random(100) < p) rects.push_back({x - d, y - d, x + d, y + d});
  return Region::FromRects(rects);
}

Region FanRegion(int p, bool clockwise, int W, int H) {
  const int cx = W / 2, cy = H / 2;
  // The radius is the distance to a corner, rounded up, so a complete fan covers the whole
  // picture.
  const double r = std::ceil(std::sqrt(double(cx) * cx + double(cy) * cy));
  const double delta = (clockwise ? 1 : -1) * std::numbers::pi / 50;
  std::vector<Point> pts;
  pts.reserve(p + 1);
  pts.push_back({cx, cy});
  for (int k = 0; k < p; ++k) {
    // Starts straight up and advances pi/50 per point; with y growing downward, a positive step
    // turns clockwise on screen. p = 100 closes the circle, and p = 0 leaves only the centre
    // point.
    double a = -std::numbers::pi / 2 + k * delta;
    pts.push_back({cx + RoundInt(r * std::cos(a)), cy + RoundInt(r * std::sin(a))});
  }
  return Region::FromPolygon(pts);
}

Region RotatedPolygonRegion(std::span<const Point> points, int p, int W, int H) {
  const int c = W / 2, f = H / 2;
  // Example: p 25 turns the points a quarter turn about (W/2, H/2).
  const double angle = p * std::numbers::pi / 50;
  const double cs = std::cos(angle), sn = std::sin(angle);
  std::vector<Point> pts;
  pts.reserve(points.size());
  for (Point pt : points) {
    double dx = pt.x - c, dy = pt.y - f;
    pts.push_back({c + RoundInt(cs * dx - sn * dy), f + RoundInt(sn * dx + cs * dy)});
  }
  return Region::FromPolygon(pts);
}

}  // namespace glimmo
