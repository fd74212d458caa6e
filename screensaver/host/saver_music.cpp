/*
 * Builds the music set from the given backends and applies the settings' MP3 choice before handing
 * it to the caller.
 */
#include "screensaver/host/saver_music.h"

#include <utility>

namespace glimmo {

std::unique_ptr<TMyMusicSet> MakeSaverMusic(MusicBackends backends, const TSaverSetting& setting) {
  auto music = std::make_unique<TMyMusicSet>(std::move(backends));
  music->SetMediaPlayerMp3(setting.MediaPlayerMp3);
  return music;
}

}  // namespace glimmo
