#pragma once
// A plain picture for the template and the drawn icons and markers. Pixels
// carry an alpha so that icons drawn in code keep soft edges; pictures read
// from files are opaque.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "designer/platform/color.h"

namespace corvane {

class RgbImage {
 public:
  RgbImage() = default;
  // Throws std::length_error for negative sizes or more than kMaxPixels.
  RgbImage(int width, int height, TColor fill = kClWhite, uint8_t alpha = 255);

  static constexpr int64_t kMaxPixels = int64_t{1} << 28;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }

  // Coordinates must lie inside the picture (checked: std::out_of_range).
  TColor ColorAt(int x, int y) const;
  uint8_t AlphaAt(int x, int y) const;
  void SetPixel(int x, int y, TColor color, uint8_t alpha = 255);

  // Rows of 0xAARRGGBB words (the order of 32-bit Qt images), for fast
  // conversion; Width() words per row, no padding.
  const uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

  bool operator==(const RgbImage&) const = default;

 private:
  size_t Index(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace corvane
