#pragma once
// The one table of the 150 transition effects: number, name and how the
// effect draws. Effects come in three families:
//  - rectangle effects (1..57) set the destination D and source S of the
//    final copy of the new picture, sometimes after up to three extra copies;
//  - clip effects (58..127) are called at every progress, before the frame
//    is finished, so random effects draw their numbers in every frame; they
//    draw only while 0 < p < 100 (EffectContext::Drawing), typically the
//    new picture through a region they build;
//  - procedures (128..150) are called only while 0 < p < 100.
// DrawFrame draws progress 0 and 100 itself for every family.

#include "common/program_random.h"
#include "screensaver/platform/bitmap24.h"
#include "screensaver/platform/rect.h"
#include "screensaver/slideshow/frame.h"

namespace glimmo {

constexpr int kEffectCount = 150;

// What a clip effect or a procedure draws with. The frame holds the old
// image when it is called.
struct EffectContext {
  Bitmap24& frame;
  const Bitmap24& picture;  // the new image
  const FrameQuantities& q;
  common::ProgramRandom& random;

  bool Drawing() const { return q.p > 0 && q.p < 100; }
};

// D and S of a rectangle effect, with the extra copies made before the
// final D <- S copy that DrawFrame performs.
class RectFrame {
 public:
  RectFrame(Bitmap24& frame, const Bitmap24& picture, const FrameQuantities& q,
            const std::function<void(const Rect&)>& invalidate);

  Rect D;
  Rect S;

  // D <- S now, then D is invalidated.
  void Copy();
  // S clipped to the picture, drawn flipped left to right (top to bottom)
  // over the pixels of D.
  void CopyMirroredX();
  void CopyMirroredY();

 private:
  void CopyTo(const Rect& dest, const Rect& source, const Rect& changed);

  Bitmap24& frame_;
  const Bitmap24& picture_;
  const FrameQuantities& q_;
  const std::function<void(const Rect&)>& invalidate_;
};

enum class EffectFamily { kRectangle, kClip, kProcedure };

using RectEffectFn = void (*)(const FrameQuantities& q, RectFrame& f);
using DrawEffectFn = void (*)(EffectContext& c);

struct TEffect {
  int number = 0;
  const char* name = "";
  EffectFamily family = EffectFamily::kRectangle;
  RectEffectFn rect = nullptr;  // kRectangle
  DrawEffectFn draw = nullptr;  // kClip and kProcedure
};

constexpr TEffect RectEffect(int n, const char* name, RectEffectFn f) {
  return {n, name, EffectFamily::kRectangle, f, nullptr};
}
constexpr TEffect ClipEffect(int n, const char* name, DrawEffectFn f) {
  return {n, name, EffectFamily::kClip, nullptr, f};
}
constexpr TEffect ProcedureEffect(int n, const char* name, DrawEffectFn f) {
  return {n, name, EffectFamily::kProcedure, nullptr, f};
}

// Effect 1..150; std::out_of_range otherwise.
const TEffect& Effect(int number);

// The rows, each in the file of its family group; Effect() is the only reader.
extern const TEffect kEffects1To57[57];
extern const TEffect kEffects58To150[93];

}  // namespace glimmo
