#pragma once
// MediaPlayer on Qt Multimedia. Qt 6.4 crashes on its FFmpeg backend when
// no audio device exists, so the GStreamer backend is pinned before the
// first player is made.

#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>

#include "screensaver/music/media_player.h"

namespace glimmo {

class QtMediaPlayer : public MediaPlayer {
 public:
  // Waits at most this long for a file to load.
  static constexpr int kOpenTimeoutMs = 5000;

  QtMediaPlayer();
  ~QtMediaPlayer() override;

  void Close() override;
  void SetFileName(const std::string& file) override;
  bool Open() override;
  bool Play() override;
  void Stop() override;
  bool IsPlaying() const override;

  // Must run before anything touches Qt Multimedia; the constructor calls it.
  static void PinBackend();
  static MediaPlayerFactory Factory();

 private:
  void Finish(bool ended);

  std::unique_ptr<QMediaPlayer> player_;
  std::unique_ptr<QAudioOutput> audio_;
  QString file_;
  bool active_ = false;  // between Play and its end: the end is reported
};

}  // namespace glimmo
