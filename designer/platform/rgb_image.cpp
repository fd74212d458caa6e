/*
 * Holds a picture as packed 0xAARRGGBB words, row after row, and checks the size on construction
 * and every coordinate on access, throwing rather than reading or writing outside the buffer.
 */
#include "designer/platform/rgb_image.h"

#include <stdexcept>
#include <string>

namespace corvane {
namespace {

// Reverses TColor's byte order: red goes to bits 16..23, alpha to the top byte.
uint32_t Pack(TColor c, uint8_t alpha) {
  return uint32_t{alpha} << 24 | static_cast<uint32_t>(RedOf(c)) << 16 |
         static_cast<uint32_t>(GreenOf(c)) << 8 | static_cast<uint32_t>(BlueOf(c));
}

}  // namespace

RgbImage::RgbImage(int width, int height, TColor fill, uint8_t alpha) {
  // The 64-bit product keeps huge sizes from overflowing int before they meet kMaxPixels.
  if (width < 0 || height < 0 || int64_t{width} * height > kMaxPixels) {
    throw std::length_error("picture size " + std::to_string(width) + " x " +
                            std::to_string(height) + " not allowed");
  }
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * height, Pack(fill, alpha));
}

size_t RgbImage::Index(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") outside the picture");
  }
  return static_cast<size_t>(y) * width_ + x;
}

TColor RgbImage::ColorAt(int x, int y) const {
  uint32_t p = pixels_[Index(x, y)];
  // Unpacks in the opposite order, so alpha is dropped and red returns to the low byte.
  return Rgb(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF);
}

uint8_t RgbImage::AlphaAt(int x, int y) const { return pixels_[Index(x, y)] >> 24; }

void RgbImage::SetPixel(int x, int y, TColor color, uint8_t alpha) {
  pixels_[Index(x, y)] = Pack(color, alpha);
}

}  // namespace corvane
