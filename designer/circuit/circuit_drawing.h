#pragma once
// Pictures the circuit drawing takes from its window, and the two markers
// that the window lays over the drawing.

#include "designer/circuit/accessory_icons.h"
#include "designer/circuit/circuit.h"
#include "designer/platform/canvas.h"
#include "designer/platform/rgb_image.h"

namespace corvane {

class Canvas;

struct TCircuitPictures {
  const RgbImage* Template = nullptr;        // drawn while ShowTemplate; none when null or empty
  const TAccessoryIcons* Icons = nullptr;    // null: DefaultAccessoryIcons()
};

// Picture size of the work area: lengthMm / Scale by heightMm / Scale,
// halves to even.
TRect WorkAreaPixels(const TCircuit& circuit, int heightMm, int lengthMm);

// The refresh's markers over the drawing: a pin on every Fixed piece and
// the start marker on the first piece (piece 9 in single-racing mode).
void DrawCircuitMarkers(const TCircuit& circuit, Canvas& canvas);

}  // namespace corvane
