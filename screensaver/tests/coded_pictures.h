#pragma once
// Test pictures whose every pixel says where it came from: which picture
// (old or new) and its own coordinates, so a frame can be read back as
// "this pixel is new (x, y)" and compared with what an effect must copy.

#include <string>

#include "screensaver/platform/bitmap24.h"
#include "screensaver/slideshow/frame.h"

namespace glimmo::testing {

struct Origin {
  bool isNew = false;
  int x = 0;
  int y = 0;
  bool operator==(const Origin&) const = default;
};

// x up to 2047 and y up to 4095 fit: 8 low bits in r and g, the rest in b.
inline Rgb Encode(Origin o) {
  return {static_cast<uint8_t>(o.x & 0xFF), static_cast<uint8_t>(o.y & 0xFF),
          static_cast<uint8_t>((o.isNew ? 0x80 : 0) | ((o.x >> 8) << 4) | (o.y >> 8))};
}

inline Origin Decode(Rgb c) {
  return {(c.b & 0x80) != 0, c.r | (((c.b >> 4) & 0x7) << 8), c.g | ((c.b & 0xF) << 8)};
}

inline Bitmap24 CodedPicture(int width, int height, bool isNew) {
  Bitmap24 b = Bitmap24::Create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, Encode({isNew, x, y}));
  return b;
}

// A transition from a coded old picture to a coded new one.
inline FrameState CodedFrameState(int width, int height, int style, int progress = 0, int step = 4) {
  FrameState s;
  s.oldImage = CodedPicture(width, height, false);
  s.newImage = CodedPicture(width, height, true);
  s.frame = Bitmap24::Create(width, height);
  s.style = style;
  s.progress = progress;
  s.step = step;
  return s;
}

inline std::string Describe(Origin o) {
  return std::string(o.isNew ? "new" : "old") + "(" + std::to_string(o.x) + "," + std::to_string(o.y) + ")";
}

}  // namespace glimmo::testing
