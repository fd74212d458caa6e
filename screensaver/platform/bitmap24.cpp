/*
 * Sizes, allocates and reads the memory of a Bitmap24: SizeAllowed gates Create, the private
 * constructor rounds each row up to a multiple of four bytes, and Pixel and SetPixel check bounds
 * before touching a scanline.
 */
#include "screensaver/platform/bitmap24.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace glimmo {

bool Bitmap24::SizeAllowed(int width, int height) {
  if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
  // Each side may be up to 32767, but the area is still capped: 20000 × 10000 = 200 million pixels
  // is refused.
  return static_cast<int64_t>(width) * height <= kMaxPixels;
}

Bitmap24 Bitmap24::Create(int width, int height) {
  if (!SizeAllowed(width, height)) {
    throw std::length_error("bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                            " outside the limits");
  }
  return Bitmap24(width, height);
}

Bitmap24::Bitmap24(int width, int height)
    : width_(width),
      height_(height),
      stride_((static_cast<std::ptrdiff_t>(width) * 3 + 3) & ~std::ptrdiff_t{3}),
      // One spare byte so that a 4-byte load of the very last pixel stays inside.
      data_(static_cast<size_t>(stride_) * height + 1) {}

Rgb Bitmap24::Pixel(int x, int y) const {
  if (!Bounds().Contains({x, y})) throw std::out_of_range("pixel outside the bitmap");
  const uint8_t* p = Scanline(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

void Bitmap24::SetPixel(int x, int y, Rgb c) {
  if (!Bounds().Contains({x, y})) throw std::out_of_range("pixel outside the bitmap");
  uint8_t* p = Scanline(y) + 3 * x;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

bool Bitmap24::SamePixels(const Bitmap24& o) const {
  if (width_ != o.width_ || height_ != o.height_) return false;
  for (int y = 0; y < height_; ++y) {
    // Only the 3 × width pixel bytes of a row are compared, for example 15 of the 16 bytes at
    // width 5.
    if (std::memcmp(Scanline(y), o.Scanline(y), static_cast<size_t>(width_) * 3) != 0) return false;
  }
  return true;
}

}  // namespace glimmo
