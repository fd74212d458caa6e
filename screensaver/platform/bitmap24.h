#pragma once
// 24-bit picture in memory: three bytes per pixel in R, G, B order, rows
// padded to four bytes like a device-independent bitmap. Made only through
// Create, which checks the size limits before allocating.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "screensaver/platform/rect.h"

namespace glimmo {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Rgb&) const = default;
};

class Bitmap24 {
 public:
  static constexpr int kMaxSide = 32767;
  static constexpr int64_t kMaxPixels = 100'000'000;

  // True when Create would accept the size (0 × 0 is allowed: an empty bitmap).
  static bool SizeAllowed(int width, int height);
  // Black bitmap of that size; std::length_error when SizeAllowed is false.
  static Bitmap24 Create(int width, int height);
  static Bitmap24 Create(Size size) { return Create(size.width, size.height); }

  Bitmap24() = default;  // empty 0 × 0

  int Width() const { return width_; }
  int Height() const { return height_; }
  Size GetSize() const { return {width_, height_}; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  // Bytes from one row to the next.
  std::ptrdiff_t Stride() const { return stride_; }

  uint8_t* Scanline(int y) { return data_.data() + y * stride_; }
  const uint8_t* Scanline(int y) const { return data_.data() + y * stride_; }

  // Checked access for tests and tools; raster code walks scanlines.
  Rgb Pixel(int x, int y) const;
  void SetPixel(int x, int y, Rgb c);

  // Same size and the same pixels (row padding is ignored).
  bool SamePixels(const Bitmap24& o) const;

 private:
  Bitmap24(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::ptrdiff_t stride_ = 0;
  std::vector<uint8_t> data_;
};

}  // namespace glimmo
