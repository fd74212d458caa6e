#pragma once
// Unscaled copies and fills. Every call clips to both bitmaps first, so a
// rectangle may lie partly or wholly outside; what falls outside is skipped.

#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"

namespace glimmo {

// Copies the part `from` of src so that its top-left corner lands at `at`.
// src and dst may be the same bitmap (rows are moved, not copied).
void CopyBitmap(Bitmap24& dst, Point at, const Bitmap24& src, const Rect& from);

// src drawn at (0, 0).
inline void DrawWhole(Bitmap24& dst, const Bitmap24& src) { CopyBitmap(dst, {0, 0}, src, src.Bounds()); }

void FillRect(Bitmap24& dst, const Rect& r, Rgb colour);

}  // namespace glimmo
