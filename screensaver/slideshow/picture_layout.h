#pragma once
// Preparing a decoded picture for the screen: sizing by ImageSize, random or
// centred placement on a background, the caption's place and the margin that
// lets a transition cover the previous picture. Plain arithmetic on Bitmap24;
// the caption's text is measured and drawn through callbacks (fonts are the
// UI's business).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "common/program_random.h"
#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"

namespace glimmo {

// Values of FBackgroundKind.
enum TBackgroundKind : int { bkColour = 0, bkTiledPicture = 1, bkStretchedPicture = 2 };

// Windows colour 0x00BBGGRR as a pixel.
constexpr Rgb ColourToRgb(uint32_t c) {
  return {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>((c >> 8) & 0xFF),
          static_cast<uint8_t>((c >> 16) & 0xFF)};
}

// Scales `picture` to fit `screen` keeping its aspect: the side with the
// larger ratio fills the screen, the other is truncated.
Size ScaleToFit(Size picture, Size screen);

// The size a picture gets from sizing step alone. `imageSize` is any stored
// value: above 2 it counts as 2. With isOriginalSize a picture larger than
// the screen becomes the screen's size (it is cut).
Size SizedPictureSize(Size picture, Size screen, int imageSize);

// isOriginalSize cut of a picture larger than the screen: the part of the
// picture copied, and where it lands on the screen-sized bitmap.
struct CutCopy {
  Rect source;
  Point dest;
};
CutCopy OriginalSizeCut(Size picture, Size screen);

// A w × h rectangle fitted into `area` keeping its aspect, centred
// (the control's StretchFine).
Rect FitRect(Size picture, const Rect& area);

// Top-left corner of the caption. `position` is a TCaptionPosition value
// other than cpNone, `xy` the cpAtXY place, `text` the caption's size and
// `areaHeight` the height of the sized picture.
Point CaptionPoint(int position, Point xy, Size screen, Size text, int areaHeight);

// The margin against the reference rectangle (the previous picture, or the
// control in the preview): the enlarged size and where the picture goes.
struct Margin {
  Size size;
  Point at;
};
std::optional<Margin> MarginFor(Size picture, Size reference, bool previewLayout);

struct CaptionPainter {
  std::function<Size(const std::string& text)> measure;
  // Draws the text with a transparent background, top-left at `at`.
  std::function<void(Bitmap24& target, Point at, const std::string& text)> draw;
};

struct PrepareOptions {
  Size screen;  // the control's client size
  uint32_t colour = 0;
  int imageSize = 0;
  bool randomPosition = false;
  int backgroundKind = bkColour;
  const Bitmap24* backgroundPicture = nullptr;  // kinds 1 and 2
  bool previewLayout = false;
  std::string caption;
  int captionPosition = 0;
  Point captionXY;
  CaptionPainter painter;
};

// Steps 2 to 7 of loading a picture: sizing, placement and background,
// caption, margin. `previousPicture` is the stored previous picture (empty
// at first) and is updated; `random` gives the random placement.
// std::length_error when a bitmap would exceed the size limits.
Bitmap24 PreparePicture(Bitmap24 picture, const PrepareOptions& options, Bitmap24& previousPicture,
                        common::ProgramRandom& random);

}  // namespace glimmo
