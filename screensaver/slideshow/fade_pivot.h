#pragma once
// The two effects that work on pixels rather than through a region.

#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"

namespace glimmo {

// frame := frame * (100 - p) div 100 + p * picture div 100, per colour byte.
void FadeInto(Bitmap24& frame, const Bitmap24& picture, int p);

// Turns the picture about `pivot` from a right angle (p = 0) to none
// (p = 100); frame pixels the turned picture does not cover keep their colour.
void PivotInto(Bitmap24& frame, const Bitmap24& picture, int p, Point pivot);

}  // namespace glimmo
