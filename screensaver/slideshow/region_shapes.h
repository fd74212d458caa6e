#pragma once
// The region shapes the clip transitions are made of. Each takes the
// extents already worked out for the frame; the random ones draw from the
// program's generator in a fixed order, so a seed reproduces a frame.

#include <span>

#include "common/program_random.h"
#include "screensaver/platform/rect.h"
#include "screensaver/platform/region.h"

namespace glimmo {

// Strips 5 pixels high (kind k, extent x) and columns 5 pixels wide (kind t,
// extent y) filling in from the sides; kind 0 leaves that part out. Extents
// above the picture size are the second half, where the odd strips follow.
// An extent within `snap` of the picture size counts as the full size.
struct BarsSpec {
  int x = 0, y = 0;
  int k = 0, t = 0;
  int snap = 0;
};
Region BarsRegion(const BarsSpec& s, int W, int H);

// Strips with ragged random ends; kinds 1..4 as for the bars (from the right
// or bottom, from the left or top, out from the middle, in from both sides).
Region ShredRegion(int x, int y, int k, int t, int W, int H, common::ProgramRandom& random);

// A solid edge with random blocks scattered ahead of it; only one of k
// (1 from the right, 2 from the left) and t (1 from the bottom, 2 from the
// top) is used in a call.
Region SpeckleRegion(int x, int y, int k, int t, int W, int H, common::ProgramRandom& random);

// Overlapping squares on a grid, each kept with probability p per cent.
Region RandomSquaresRegion(int p, int W, int H, common::ProgramRandom& random);


// Pie from straight up through p steps of pi/50, clockwise or not, with a
// radius reaching the corners.
Region FanRegion(int p, bool clockwise, int W, int H);

// The points turned about the picture centre by p * pi / 50.
Region RotatedPolygonRegion(std::span<const Point> points, int p, int W, int H);

}  // namespace glimmo
