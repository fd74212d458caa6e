#pragma once
// Colours as the Windows value 0x00BBGGRR, the form circuit files store.

#include <cstdint>

namespace corvane {

using TColor = uint32_t;

constexpr TColor Rgb(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}
// The top byte (system or palette colours on Windows) is ignored everywhere.
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>(c >> 16 & 0xFF); }

constexpr TColor kClBlack = Rgb(0, 0, 0);
constexpr TColor kClWhite = Rgb(255, 255, 255);

}  // namespace corvane
