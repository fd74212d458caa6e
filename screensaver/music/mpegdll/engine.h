#pragma once
// The one decoder behind the exported calls: libmpg123 decodes, libout123
// plays, a thread of our own feeds the output.

#include <mpg123.h>
#include <out123.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "screensaver/music/mpegdll/mpegdll.h"

namespace mpegdll {

enum ErrorCode {
  kNoError = 0,
  kDecoderError = 1,
  kWrongMode = 2,
  kInputError = 3,
  kNotSeekable = 4,
  kOutputError = 5,
  kNoStreamName = 254,
};

enum PlayerMode { kNoFile = 0, kStopped = 1, kPaused = 2, kPlaying = 3, kEnded = 4 };

enum OutputDevice { kSoundCard = 0, kPcmFile = 2 };

// The caller's data supply in stream mode.
struct StreamSource {
  MpegStreamOpenFn open = nullptr;
  MpegStreamCloseFn close = nullptr;
  MpegStreamRestartFn restart = nullptr;
  MpegStreamSizeFn size = nullptr;
  MpegStreamSeekFn seek = nullptr;
  MpegStreamReadFn read = nullptr;
  void* ctx = nullptr;
};

class Engine {
 public:
  ~Engine();

  bool Init();
  void Deinit();
  void Open(const char* name, int stream, const StreamSource& source);
  int Play(int startMs, int endMs, unsigned char* endOfTrack);
  void Stop();
  void Restart();
  void Close();
  void Pause(bool resume);
  void SetPriority(int priority);
  void SetOutputDevice(int device, const char* fileName);
  void ResetMode();
  void Seek(int ms);

  int Mode() const { return mode_.load(); }
  int CurrentPos() const;
  int Length();
  int Frequency() const { return static_cast<int>(rate_); }
  int Bitrate();
  int Layer();
  int LastError() const { return lastError_.load(); }
  void ClearError() { lastError_.store(kNoError); }

 private:
  bool Fail(int code);
  bool OpenFile(const char* name);
  bool OpenStream(const StreamSource& source);
  static mpg123_ssize_t ReadStream(void* engine, void* buffer, size_t size);
  static off_t SeekStream(void* engine, off_t offset, int whence);
  static void CloseStream(void* engine);
  bool OpenOutput();
  void CloseOutput();
  bool SeekTo(int64_t sample);
  void StartThread();
  void StopThread();
  void Run();
  void SignalEnd();
  int ToMs(int64_t samples) const;
  int64_t ToSamples(int ms) const;

  mpg123_handle* decoder_ = nullptr;
  out123_handle* output_ = nullptr;
  bool outputOpen_ = false;
  bool seekable_ = false;
  StreamSource source_;     // stream mode when source_.read is set
  int64_t streamPos_ = 0;   // bytes, kept for relative seeks
  int64_t streamSize_ = -1;
  bool readFailed_ = false;  // the stream refused data: an input error, not a decoder one
  int device_ = kSoundCard;
  std::string outName_;
  std::atomic<int> priority_{0};  // read by the playback thread as it starts
  long rate_ = 0;
  int channels_ = 0;
  int64_t startSample_ = 0;
  int64_t endSample_ = 0;  // 0: to the end of the track
  unsigned char* endOfTrack_ = nullptr;

  std::atomic<int> mode_{kNoFile};
  std::atomic<int> lastError_{kNoError};
  std::atomic<int64_t> position_{0};  // samples handed to the output
  std::atomic<bool> stopRequested_{false};

  std::mutex decoderMutex_;  // the playback thread and Seek/Length share the decoder
  std::mutex pauseMutex_;
  std::condition_variable pauseChanged_;
  bool pauseRequested_ = false;
  std::thread thread_;
};

Engine& TheEngine();

}  // namespace mpegdll
