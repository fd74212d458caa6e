#pragma once
// TMyMusicSet: the background music of the full-screen show. Walks a list
// of files in list or random order, once or in a loop, and plays each
// through TMPEGPlayer (MP3) or the system media player (everything else,
// and MP3 too when MediaPlayerMp3 is set). Errors never leave it: the show
// goes on in silence.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/program_random.h"
#include "screensaver/music/media_player.h"
#include "screensaver/music/mpeg_player.h"
#include "screensaver/music/poll_timer.h"

namespace glimmo {

// What the players are built from; the windows pass Qt-backed factories.
struct MusicBackends {
  PollTimerFactory timerFactory;
  MediaPlayerFactory mediaPlayerFactory;
  std::string decoderFolder;  // PathToDLL; empty = the system's search
  TOutputDevice mpegOutput = TOutputDevice::wavemapper;
  std::string mpegOutFilename;           // for pcmfile
  std::function<uint32_t()> seedSource;  // reseeds the order; default: the clock
};

class TMyMusicSet {
 public:
  explicit TMyMusicSet(MusicBackends backends);
  ~TMyMusicSet();
  TMyMusicSet(const TMyMusicSet&) = delete;
  TMyMusicSet& operator=(const TMyMusicSet&) = delete;

  void SetPlaylist(const std::vector<std::string>& list, bool randomOrder, bool loop);
  void ClearPlaylist();
  void NextTrack();
  // An empty file name plays the next track of the list.
  void PlayTrack(const std::string& file = "");
  void StopMusic();

  // The full-screen window's use: at the start of the show (music only when
  // wanted and listed), and on closing, where the list is cleared before
  // stopping so that the end notice of the stopped track starts nothing.
  void StartMusic(bool playMusic, const std::vector<std::string>& music, bool randomMusic, bool loopMusic);
  void EndMusic();

  // The MP3 choice: true plays MP3 files through the media player.
  void SetMediaPlayerMp3(bool v) { mediaPlayerMp3_ = v; }
  bool MediaPlayerMp3() const { return mediaPlayerMp3_; }

  const std::vector<std::string>& List() const { return list_; }
  bool RandomOrder() const { return randomOrder_; }
  bool Loop() const { return loop_; }
  const std::string& CurrentTrack() const { return currentTrack_; }
  int TrackIndex() const { return trackIndex_; }
  int PlayedCount() const { return playedCount_; }

  // Swallowed failures, for logging: the file and the error.
  std::function<void(const std::string& file, const std::string& message, int code)> OnError;

  TMPEGPlayer* MpegPlayer() const { return mpegPlayer_.get(); }
  MediaPlayer* Media() const { return mediaPlayer_.get(); }

 private:
  void ResetPosition();
  void StartCurrent();
  bool TryStart(const std::string& file);
  // Counts one more failed start; true once a whole pass has failed.
  bool FailedWholePass();
  // Runs an action, reporting and swallowing what it raises.
  bool Attempt(const std::string& file, const std::function<void()>& action);
  void PlayWithMpeg(const std::string& file);
  void PlayWithMedia(const std::string& file);
  void TrackEnded(bool ended);
  void Report(const std::string& file, const std::string& message, int code);

  MusicBackends backends_;
  common::ProgramRandom random_;
  std::vector<std::string> list_;
  bool randomOrder_ = false;
  bool loop_ = false;
  std::string currentTrack_;
  int trackIndex_ = -1;
  int playedCount_ = -1;
  bool mediaPlayerMp3_ = false;
  // Starts that failed since the last track played to its end: a whole
  // pass of them stops the music instead of cycling through failures.
  int failures_ = 0;

  std::unique_ptr<TMPEGPlayer> mpegPlayer_;
  std::unique_ptr<MediaPlayer> mediaPlayer_;
};

}  // namespace glimmo
