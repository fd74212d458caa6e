#pragma once
// The accessory icons and the two markers of the work area, drawn in code.

#include "common/one_based.h"
#include "designer/platform/rgb_image.h"

namespace corvane {

// Accessory kinds of TCircuitIcon::Kind.
enum TAccessoryKind : int {
  akLapCounter = 1,
  akStart = 2,
  akController = 3,
  akAssistant = 4,
  akPowerSource = 5,
};
constexpr int kAccessoryKindCount = 5;
constexpr int kAccessoryIconSize = 32;  // pixels; the icon hit test uses it too
constexpr int kMarkerSize = 16;

// Kind 1..5 in its normal or highlighted (picked) form; an empty picture
// for any other kind.
RgbImage AccessoryIcon(int kind, bool highlighted, int size = kAccessoryIconSize);

// The window's AccessoryIcons: 1..5 the kinds, 6..10 the same highlighted.
using TAccessoryIcons = common::OneBasedArray<RgbImage, 2 * kAccessoryKindCount>;
TAccessoryIcons MakeAccessoryIcons(int size = kAccessoryIconSize);
// Built once, for callers that keep no set of their own.
const TAccessoryIcons& DefaultAccessoryIcons();

// The pin on the Fixed piece and the flag where the circuit starts.
RgbImage FixMarker(int size = kMarkerSize);
RgbImage StartMarker(int size = kMarkerSize);

}  // namespace corvane
