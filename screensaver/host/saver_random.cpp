/*
 * Keeps one process-wide generator, made on first use, and reseeds it from the wall clock in
 * milliseconds, cut to 32 bits.
 */
#include "screensaver/host/saver_random.h"

#include <chrono>

namespace glimmo {

common::ProgramRandom& SaverRandom() {
  static common::ProgramRandom random;
  return random;
}

void RandomizeSaverRandom() {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  SaverRandom().SetSeed(static_cast<uint32_t>(ms.count()));
}

}  // namespace glimmo
