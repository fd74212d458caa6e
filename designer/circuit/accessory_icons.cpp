/*
 * Draws the five accessory icons and the two work-area markers in code, each on a fixed grid of
 * design units that IconPainter maps onto the requested pixel size. AccessoryIcon paints the plate
 * first and then one kind's figure over it, because each Fill covers what was painted before.
 * MakeAccessoryIcons fills the one-based set with the normal forms at 1..5 and the highlighted
 * forms at 6..10, and DefaultAccessoryIcons builds that set once on first use.
 */
#include "designer/circuit/accessory_icons.h"

#include "designer/circuit/icon_painter.h"
#include "designer/pieces/track_colors.h"

namespace corvane {
namespace {

// The painter gets this span together with the pixel size, so the figures below are written once
// in these units whatever size is asked for.
constexpr double kUnits = 32;  // icons are designed on a 32 x 32 grid
constexpr TColor kInk = Rgb(34, 34, 40);

void Plate(IconPainter& p, bool highlighted) {
  // A light plate keeps the icon readable on every background colour.
  if (highlighted) {
    p.Fill(RoundRectShape(0.5, 0.5, 31.5, 31.5, 6), kClSelectionBlue);
    p.Fill(RoundRectShape(2.5, 2.5, 29.5, 29.5, 4.5), Rgb(205, 222, 255));
  } else {
    p.Fill(RoundRectShape(0.5, 0.5, 31.5, 31.5, 6), Rgb(120, 120, 120), 0.9);
    p.Fill(RoundRectShape(1.5, 1.5, 30.5, 30.5, 5), kClWhite, 0.92);
  }
}

void LapCounter(IconPainter& p) {
  p.Fill(RoundRectShape(4.5, 6.5, 27.5, 25.5, 3.5), kInk);
  p.Fill(RoundRectShape(5.5, 7.5, 26.5, 24.5, 2.5), Rgb(58, 70, 84));
  p.Fill(RoundRectShape(8, 10, 24, 18.5, 1.5), Rgb(160, 232, 112));
  const TColor digit = Rgb(24, 60, 18);
  p.Fill(StrokeShape({{12, 11.8}, {13.8, 11.5}, {13.8, 16.8}}, 1.4), digit);  // "1"
  p.Fill(StrokeShape({{17.2, 11.5}, {21.5, 11.5}, {21.5, 14.1}, {17.2, 14.1}, {17.2, 16.8},
                      {21.5, 16.8}},
                     1.4),
         digit);  // "2"
  p.Fill(CircleShape(11, 21.5, 1.7), Rgb(226, 40, 40));
  p.Fill(CircleShape(16, 21.5, 1.7), Rgb(255, 200, 30));
  p.Fill(CircleShape(21, 21.5, 1.7), Rgb(220, 220, 220));
}

// Post and base are filled before the housing, so the housing covers the top of the post. The
// lamps sit 6 units apart at x 10, 16 and 22, and each gets a small offset highlight.
void StartLights(IconPainter& p) {
  p.Fill(RoundRectShape(14.8, 17, 17.2, 28.5, 0.8), Rgb(96, 96, 96));
  p.Fill(RoundRectShape(10.5, 26.5, 21.5, 29.5, 1.2), Rgb(80, 80, 80));
  p.Fill(RoundRectShape(4.5, 4.5, 27.5, 18.5, 3.5), kInk);
  const TColor lights[] = {Rgb(230, 30, 30), Rgb(255, 176, 0), Rgb(30, 210, 70)};
  for (int i = 0; i < 3; ++i) {
    const double x = 10 + 6 * i;
    p.Fill(CircleShape(x, 11.5, 2.8), lights[i]);
    p.Fill(CircleShape(x - 0.9, 10.6, 0.9), kClWhite, 0.7);
  }
}

void Controller(IconPainter& p) {
  // Pistol-grip hand controller with its trigger and cable.
  p.Fill(StrokeShape({{12.5, 27}, {12.5, 29.5}, {17, 30}, {23, 29.2}, {27, 27.5}}, 1.5), kInk);
  // The cable above is painted first, so the grip filled here hides where it leaves the handle.
  // Each part is a dark frame followed by a face inset 1 unit.
  p.Fill(RoundRectShape(7.5, 6, 17.5, 28, 4.5), kInk);
  p.Fill(RoundRectShape(8.5, 7, 16.5, 27, 3.5), Rgb(70, 78, 90));
  p.Fill(RoundRectShape(12.5, 7.5, 27, 15.5, 3.5), kInk);
  p.Fill(RoundRectShape(13.5, 8.5, 26, 14.5, 2.5), Rgb(42, 98, 186));
  p.Fill(RoundRectShape(17.5, 15, 21.5, 23, 1.8), Rgb(120, 20, 20));
  p.Fill(RoundRectShape(18.3, 15, 20.7, 22.2, 1.2), Rgb(222, 46, 40));
  p.Fill(StrokeShape({{10.5, 11}, {10.5, 24}}, 0.8), kClWhite, 0.35);
}

// The torso is filled, crossed by a band, and then outlined last as a closed stroke. The head is a
// dark disc with a face disc 0.9 units smaller in radius.
void Assistant(IconPainter& p) {
  const TColor outline = Rgb(80, 48, 16);
  std::vector<IconPoint> torso = {{8.5, 28}, {9.5, 16.5}, {13, 13.2}, {19, 13.2}, {22.5, 16.5},
                                  {23.5, 28}};
  p.Fill(PolygonShape(torso), Rgb(255, 140, 26));
  p.Fill(PolygonShape({{9.1, 20}, {22.9, 20}, {23.1, 22.3}, {8.9, 22.3}}), Rgb(255, 240, 106));
  p.Fill(StrokeShape(torso, 1.1, true), outline);
  p.Fill(CircleShape(16, 8.3, 4.6), outline);
  p.Fill(CircleShape(16, 8.3, 3.7), Rgb(240, 192, 144));
}

void PowerSource(IconPainter& p) {
  p.Fill(StrokeShape({{26, 21}, {29, 21}, {29, 29.5}}, 1.5), kInk);
  p.Fill(RoundRectShape(5, 5.5, 27, 27, 3.5), kInk);
  p.Fill(RoundRectShape(6, 6.5, 26, 26, 2.5), Rgb(92, 104, 116));
  std::vector<IconPoint> bolt = {{18.5, 8}, {10.5, 18}, {15.3, 18}, {12.8, 25},
                                 {21.5, 14}, {16.6, 14}};
  p.Fill(PolygonShape(bolt), Rgb(255, 210, 26));
  p.Fill(StrokeShape(bolt, 0.9, true), Rgb(120, 84, 0));
}

}  // namespace

// Kinds outside 1..kAccessoryKindCount return an empty image before anything is painted. The only
// valid kind without its own case, akPowerSource, falls to the default.
RgbImage AccessoryIcon(int kind, bool highlighted, int size) {
  if (kind < 1 || kind > kAccessoryKindCount) return {};
  IconPainter p(size, kUnits);
  Plate(p, highlighted);
  switch (kind) {
    case akLapCounter: LapCounter(p); break;
    case akStart: StartLights(p); break;
    case akController: Controller(p); break;
    case akAssistant: Assistant(p); break;
    default: PowerSource(p); break;
  }
  return p.Image();
}

// Kind k is stored at k and its highlighted form at k + kAccessoryKindCount, so kind 3 sits at 3
// and 8. The drawing code relies on this offset.
TAccessoryIcons MakeAccessoryIcons(int size) {
  TAccessoryIcons icons;
  for (int k = 1; k <= kAccessoryKindCount; ++k) {
    icons[k] = AccessoryIcon(k, false, size);
    icons[k + kAccessoryKindCount] = AccessoryIcon(k, true, size);
  }
  return icons;
}

const TAccessoryIcons& DefaultAccessoryIcons() {
  // A function-local static: it is built at the default size on the first call and shared after
  // that.
  static const TAccessoryIcons icons = MakeAccessoryIcons();
  return icons;
}

RgbImage FixMarker(int size) {
  IconPainter p(size, 16);
  // A red pin with a white halo, visible on black track and on the ground.
  p.Fill(StrokeShape({{8, 8}, {8, 15}}, 3), kClWhite, 0.85);
  p.Fill(CircleShape(8, 6, 5.6), kClWhite, 0.85);
  p.Fill(StrokeShape({{8, 8}, {8, 14.8}}, 1.3), Rgb(70, 70, 70));
  p.Fill(CircleShape(8, 6, 4.6), Rgb(120, 10, 10));
  p.Fill(CircleShape(8, 6, 3.8), Rgb(220, 32, 32));
  p.Fill(CircleShape(6.7, 4.7, 1.3), kClWhite, 0.75);
  return p.Image();
}

RgbImage StartMarker(int size) {
  IconPainter p(size, 16);
  p.Fill(CircleShape(8, 8, 7.6), kClWhite, 0.9);
  p.Fill(CircleShape(8, 8, 6.5), Rgb(24, 150, 52));
  p.Fill(PolygonShape({{6.2, 4.6}, {6.2, 11.4}, {11.8, 8}}), kClWhite);
  return p.Image();
}

}  // namespace corvane
