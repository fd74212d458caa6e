#include "screensaver/platform/stretch_copy.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace glimmo {

namespace {

// Index into the source run for destination index j of a run of dn pixels.
inline int Sample(int64_t j, int sn, int dn) { return static_cast<int>(((2 * j + 1) * sn) / (2 * int64_t{dn})); }

// One axis of the copy: the destination pixels [first, last) that are drawn
// and how to find their source pixel.
struct Axis {
  int cover0 = 0;  // first covered destination pixel
  int n = 0;       // covered pixels
  bool mirrored = false;
  int s0 = 0;  // source start
  int sn = 0;  // source extent
  int first = 0;
  int last = 0;

  int SourceOf(int x) const {
    int j = x - cover0;
    if (mirrored) j = n - 1 - j;
    return s0 + Sample(j, sn, n);
  }
};

// Sets up one axis; false when nothing of it is drawn.
bool MakeAxis(int64_t d0, int64_t d1, int64_t s0, int64_t s1, int dstLimit, int srcLimit, Axis& a) {
  a.mirrored = d1 < d0;
  if (a.mirrored) {
    // Covered pixels of a mirrored rectangle: edges exchanged, one pixel inward.
    const int64_t c0 = d1 + 1;
    d1 = d0 - 1;
    d0 = c0;
  }
  // Extents beyond any bitmap are refused rather than risking overflow in Sample.
  constexpr int64_t kMaxExtent = int64_t{1} << 30;
  if (d1 - d0 <= 0 || s1 - s0 <= 0 || d1 - d0 > kMaxExtent || s1 - s0 > kMaxExtent) return false;
  a.cover0 = static_cast<int>(d0);
  a.n = static_cast<int>(d1 - d0);
  a.s0 = static_cast<int>(s0);
  a.sn = static_cast<int>(s1 - s0);
  a.first = static_cast<int>(std::max<int64_t>(d0, 0));
  a.last = static_cast<int>(std::min<int64_t>(d1, dstLimit));
  // Samples move monotonically along the run: trim the ends that fall outside src.
  while (a.first < a.last && (a.SourceOf(a.first) < 0 || a.SourceOf(a.first) >= srcLimit)) ++a.first;
  while (a.last > a.first && (a.SourceOf(a.last - 1) < 0 || a.SourceOf(a.last - 1) >= srcLimit)) --a.last;
  return a.first < a.last;
}

// Writes count pixels taken from in at the byte offsets of map. Each pixel
// is moved as four bytes, spilling one into the next pixel, which is written
// afterwards; the last is moved in three. Loads stay inside the bitmap
// thanks to its spare byte. (Packing four pixels into three words measured
// slower than this.)
void GatherRow(uint8_t* out, const uint8_t* in, const int32_t* map, int count) {
  int k = 0;
  for (; k + 1 < count; ++k) {
    uint32_t v;
    std::memcpy(&v, in + map[k], 4);
    std::memcpy(out + 3 * k, &v, 4);
  }
  std::memcpy(out + 3 * k, in + map[k], 3);
}

}  // namespace

void StretchCopy(Bitmap24& dst, const Rect& d, const Bitmap24& src, const Rect& s) {
  if (&dst == &src) return;
  Axis ax, ay;
  if (!MakeAxis(d.left, d.right, s.left, s.right, dst.Width(), src.Width(), ax)) return;
  if (!MakeAxis(d.top, d.bottom, s.top, s.bottom, dst.Height(), src.Height(), ay)) return;

  const int count = ax.last - ax.first;
  const size_t rowBytes = static_cast<size_t>(count) * 3;
  const bool plainRows = !ax.mirrored && ax.sn == ax.n;

  // Byte offsets of the source pixels of one destination row, reused between calls.
  thread_local std::vector<int32_t> offsets;
  if (!plainRows) {
    offsets.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) offsets[k] = 3 * ax.SourceOf(ax.first + k);
  }
  const int plainSource = plainRows ? ax.SourceOf(ax.first) : 0;

  int previousSource = -1;
  uint8_t* previousRow = nullptr;
  for (int y = ay.first; y < ay.last; ++y) {
    const int sy = ay.SourceOf(y);
    uint8_t* out = dst.Scanline(y) + 3 * ax.first;
    if (sy == previousSource) {
      // Vertical stretching repeats rows: copy the row just drawn.
      std::memcpy(out, previousRow, rowBytes);
    } else if (plainRows) {
      std::memcpy(out, src.Scanline(sy) + 3 * plainSource, rowBytes);
    } else {
      GatherRow(out, src.Scanline(sy), offsets.data(), count);
    }
    previousSource = sy;
    previousRow = out;
  }
}

}  // namespace glimmo
