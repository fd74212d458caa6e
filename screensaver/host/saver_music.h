#pragma once
// The show's music set, made once the settings are loaded.

#include <memory>

#include "screensaver/host/saver_setting.h"
#include "screensaver/music/music_set.h"

namespace glimmo {

// The MP3 choice is taken from the settings here, so that the first track,
// which starts before the slide show applies its settings, follows it too.
std::unique_ptr<TMyMusicSet> MakeSaverMusic(MusicBackends backends, const TSaverSetting& setting);

}  // namespace glimmo
