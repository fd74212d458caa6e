#pragma once
// Stretching block copy in source-copy mode with nearest-pixel sampling.
//
// The part s of src is scaled onto the destination rectangle d of dst.
// Destination pixel i (0-based inside d, counted from d's left edge) takes
// source column  s.left + floor((2i + 1) * s.Width() / (2 * |d.Width()|)),
// i.e. the source pixel under the centre of the destination pixel; rows
// likewise. Equal sizes therefore copy unscaled.
//
// A destination with right < left (bottom < top) is mirrored: it covers the
// pixels of MirroredX(d) (MirroredY), and its first column receives the
// last sampled source column.
//
// d may lie partly or wholly outside dst, and s partly outside src: the
// sampling is computed on the whole rectangles, then destination pixels
// outside dst, or whose sample lies outside src, are left untouched.
// An empty s, or src and dst being one bitmap, draws nothing.

#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"

namespace glimmo {

void StretchCopy(Bitmap24& dst, const Rect& d, const Bitmap24& src, const Rect& s);

}  // namespace glimmo
