#pragma once
// The slide-show driver's choices that need no window: which picture comes
// next, which effect it gets, and its caption.

#include <string>

#include "common/program_random.h"
#include "screensaver/host/effect_list.h"
#include "screensaver/platform/profile_file.h"

namespace glimmo {

// Index of the next picture of a list of `count` (> 0). In random order a
// draw equal to `current` is repeated, at most 300 times, so one picture
// does not come twice in a row; the caller reseeds `random` first.
int NextPictureIndex(int current, int count, bool randomOrder, common::ProgramRandom& random);

// Key of a picture in section "effects": its name without folder, with
// every "[" and "]" removed (the file cannot hold them in a key).
std::string EffectKey(const std::string& file);

// The picture's own effect list from section "effects" when it has one,
// else `useEffects`.
TEffectSet EffectsFor(const std::string& file, const ProfileFile& ini, const TEffectSet& useEffects);

// A random effect of the set, 1..150; 0 when the set holds none of them.
int ChooseEffect(const TEffectSet& set, common::ProgramRandom& random);

// The caption of a picture: its value in section "captions" (keyed by the
// name without folder), else that name cut before its extension.
std::string CaptionFor(const std::string& file, const ProfileFile& ini);

// Scrambled pictures are stored with every byte XOR-ed with 0xA5: the
// transform is its own inverse, so this both scrambles and unscrambles.
void ScramblePictureBytes(std::string& bytes);

}  // namespace glimmo
