#pragma once
// TMPEGPlayer: plays MP3 files through libmpegdll.so, loaded at run time.
// Every failure raises TMPEGError. All calls come from the main thread;
// the library reports the end of a track by setting a byte, read on polls.

#include <functional>
#include <memory>
#include <string>

#include "screensaver/music/decoder_library.h"
#include "screensaver/music/mpeg_error.h"
#include "screensaver/music/poll_timer.h"

namespace glimmo {

enum class TPlayPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };
enum class TOutputDevice { wavemapper, pcmfile };

inline constexpr const char* kMpegLibraryFile = "libmpegdll.so";

class TMPEGPlayer {
 public:
  // The timer factory serves the position polling (created by LoadDecoder).
  explicit TMPEGPlayer(PollTimerFactory timerFactory);
  virtual ~TMPEGPlayer();
  TMPEGPlayer(const TMPEGPlayer&) = delete;
  TMPEGPlayer& operator=(const TMPEGPlayer&) = delete;

  bool Seekable() const { return seekable_; }
  void SetSeekable(bool v) { seekable_ = v; }
  bool FromStream() const { return fromStream_; }
  void SetFromStream(bool v) { fromStream_ = v; }
  TPlayPriority PlayerPriority() const;
  void SetPlayerPriority(TPlayPriority p) { priority_ = p; }
  bool UseTimer() const { return useTimer_; }
  void SetUseTimer(bool v);
  int TimerFreq() const { return timerFreq_; }
  void SetTimerFreq(int ms);
  bool AutoPlay() const { return autoPlay_; }
  void SetAutoPlay(bool v) { autoPlay_ = v; }
  const std::string& StreamName() const { return streamName_; }
  void SetStreamName(const std::string& name);  // closes an open file
  TOutputDevice OutputDevice() const { return outputDevice_; }
  void SetOutputDevice(TOutputDevice d) { outputDevice_ = d; }
  const std::string& OutFilename() const { return outFilename_; }
  void SetOutFilename(const std::string& name) { outFilename_ = name; }
  const std::string& PathToDLL() const { return pathToDll_; }
  void SetPathToDLL(const std::string& path) { pathToDll_ = path; }
  int StartPos() const { return startPos_; }
  void SetStartPos(int v) { startPos_ = v; }
  int EndPos() const { return endPos_; }
  void SetEndPos(int v) { endPos_ = v; }
  int PlayedXTimes() const { return playedXTimes_; }

  // The value sent to the library for a priority; unknown values are Normal.
  static int PriorityValue(TPlayPriority p);
  // 2 (file) only for pcmfile with a file name, else 0 (sound output).
  int DeviceCode() const;
  // PathToDLL plus the library's file name.
  std::string LibraryPath() const;
  bool Loaded() const { return library_ != nullptr; }

  std::function<void(int pos, int len)> OnPosUpdate;
  std::function<void()> OnPlayEnd;
  // Stream mode data supply; an unassigned event answers -1, and so does
  // OnSeekStream unless Seekable. Read, seek and close are called from the
  // library's playback thread.
  std::function<void()> OnOpenStream;
  std::function<void()> OnCloseStream;
  std::function<void()> OnRestartStream;
  std::function<int()> OnGetStreamSize;
  std::function<int(int pos)> OnSeekStream;
  std::function<int(void* buffer, int size)> OnReadStream;

  void LoadDecoder();
  void OpenStream();
  void PlayStream();
  void PauseStream(bool pause);
  void StopStream();
  void RestartStream();
  void CloseStream();
  int PlayerMode();
  int CurrentPos();
  int StreamLength();

  // Timer handler: reports the position and notices the end of the track.
  virtual void PollPosition();

 private:
  const DecoderApi& Api() const;  // raises code 0 without the library
  void Check() const;
  bool TrackEnded() const;
  void SetTrackEnded(bool ended);
  void UpdateTimerInterval();
  void StartPolling();

  static int Forward(void* ctx, std::function<void()> TMPEGPlayer::*event);
  static int StreamOpen(void* ctx);
  static int StreamClose(void* ctx);
  static int StreamRestart(void* ctx);
  static int StreamSize(void* ctx);
  static int StreamSeek(void* ctx, int pos);
  static int StreamRead(void* ctx, void* buffer, int size);

  PollTimerFactory timerFactory_;
  std::unique_ptr<DecoderLibrary> library_;
  std::unique_ptr<PollTimer> timer_;

  bool seekable_ = false;
  bool fromStream_ = false;
  TPlayPriority priority_ = TPlayPriority::Normal;
  bool useTimer_ = true;
  int timerFreq_ = 1000;
  bool autoPlay_ = false;
  std::string streamName_;
  TOutputDevice outputDevice_ = TOutputDevice::wavemapper;
  std::string outFilename_;
  std::string pathToDll_;
  int startPos_ = 0;
  int endPos_ = 0;
  int playedXTimes_ = 0;

  bool opened_ = false;
  bool playing_ = false;
  bool paused_ = false;
  int length_ = 0;
  // Written by the library's playback thread: accessed atomically.
  alignas(4) unsigned char endOfTrack_ = 0;
};

}  // namespace glimmo
