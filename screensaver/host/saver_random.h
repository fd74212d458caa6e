#pragma once
// The screensaver's one random generator (picture order, effects, placement,
// music order). Seeded from the clock at start-up and again by the parts
// that draw from it.

#include "common/program_random.h"

namespace glimmo {

common::ProgramRandom& SaverRandom();
// Seeds SaverRandom from the clock.
void RandomizeSaverRandom();

}  // namespace glimmo
