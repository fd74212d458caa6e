#pragma once
// The system media player for WAV, MIDI and (when chosen) MP3 files.

#include <functional>
#include <memory>
#include <string>

namespace glimmo {

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;

  virtual void Close() = 0;
  virtual void SetFileName(const std::string& file) = 0;
  // Loads the file and waits until it is ready; false when it cannot be played.
  virtual bool Open() = 0;
  // Starts playing; the end is reported through OnNotify.
  virtual bool Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

  // Called after Play, never from inside a call: true when the track played
  // to its end, false when playback broke off. Our own Stop is not reported.
  std::function<void(bool ended)> OnNotify;
};

using MediaPlayerFactory = std::function<std::unique_ptr<MediaPlayer>()>;

}  // namespace glimmo
