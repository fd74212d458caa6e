/*
 * Implements the single decoder behind the library's C calls. libmpg123 decodes from a file or
 * from the caller's stream callbacks, libout123 plays to a sound module or a raw PCM file, and a
 * thread started by Play or Restart feeds decoded blocks to the output. Play, Restart, Stop and
 * Close join that thread before touching playback state, while Pause flips pauseRequested_ and
 * mode_ under pauseMutex_ and wakes the thread. mode_, position_ and lastError_ are atomics read
 * across threads, and decoderMutex_ serializes decoder access between Run and SeekTo, Length,
 * Bitrate and Layer. Each state-changing call clears the last error first and records failures
 * through Fail.
 */
#include "screensaver/music/mpegdll/engine.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "screensaver/music/mpegdll/mpegdll.h"

namespace mpegdll {

namespace {

constexpr int kSampleBytes = 2;  // signed 16-bit output only

// Playback modules named explicitly: left to choose, libout123 may fall
// through to a module that spins forever on a machine without sound.
constexpr const char* kSoundModules = "pulse,alsa";
constexpr const char* kFileModule = "raw";

// The playback thread's nice value, relative to the process's own. Raising
// priority needs privileges and is simply not granted to ordinary users.
void ApplyPriority(int priority) {
  // A priority of 0 leaves the inherited nice value untouched.
  if (priority == 0) return;
  // On Linux, PRIO_PROCESS with a thread id addresses that single thread, so only the playback
  // thread changes.
  auto tid = static_cast<id_t>(gettid());
  // getpriority may legitimately return -1, so errno is checked instead of the result.
  errno = 0;
  int nice = getpriority(PRIO_PROCESS, tid);
  if (errno != 0) return;
  // Example: nice 0 with priority 2 asks for -2, and priority -15 gives 15. The result is clamped
  // to -20..19, and a refused change is ignored.
  setpriority(PRIO_PROCESS, tid, std::clamp(nice - priority, -20, 19));
}

}  // namespace

Engine& TheEngine() {
  // A function-local static: created on first use and destroyed at exit, when its destructor runs
  // Deinit.
  static Engine engine;
  return engine;
}

Engine::~Engine() { Deinit(); }

bool Engine::Fail(int code) {
  // Returns false so callers can write return Fail(code).
  lastError_.store(code);
  return false;
}

bool Engine::Init() {
  ClearError();
  // A repeated init succeeds without making a second decoder.
  if (decoder_) return true;
  int err = MPG123_OK;
  decoder_ = mpg123_new(nullptr, &err);
  if (!decoder_) return Fail(kDecoderError);
  // QUIET keeps libmpg123 from printing messages, and GAPLESS trims encoder padding.
  mpg123_param(decoder_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
  // One output encoding keeps the PCM file format fixed.
  mpg123_format_none(decoder_);
  const long* rates = nullptr;
  size_t count = 0;
  mpg123_rates(&rates, &count);
  // Every supported rate is allowed, mono or stereo, but only as signed 16-bit, which matches
  // kSampleBytes in Run and the encoding given to out123_start.
  for (size_t i = 0; i < count; ++i)
    mpg123_format(decoder_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  output_ = out123_new();
  if (!output_) {
    // The decoder is released so a later Init starts from nothing.
    mpg123_delete(decoder_);
    decoder_ = nullptr;
    return Fail(kOutputError);
  }
  out123_param_int(output_, OUT123_FLAGS, OUT123_QUIET);
  return true;
}

void Engine::Deinit() {
  ClearError();
  if (!decoder_) return;
  Close();
  out123_del(output_);
  mpg123_delete(decoder_);
  output_ = nullptr;
  decoder_ = nullptr;
  ClearError();
}

void Engine::Open(const char* name, int stream, const StreamSource& source) {
  ClearError();
  // Open before init is a mode error.
  if (!decoder_) return void(Fail(kWrongMode));
  if (Mode() != kNoFile) Close();
  // Forget the previous stream's reader: files use the built-in one.
  mpg123_replace_reader_handle(decoder_, nullptr, nullptr, nullptr);
  source_ = {};
  readFailed_ = false;
  if (!(stream != 0 ? OpenStream(source) : OpenFile(name))) return;
  int encoding = 0;
  // The decoder could not get a format, so the input is closed again. readFailed_, set by
  // ReadStream, tells a refused read (input error) apart from data that is not MPEG audio (decoder
  // error).
  if (mpg123_getformat(decoder_, &rate_, &channels_, &encoding) != MPG123_OK || rate_ <= 0) {
    mpg123_close(decoder_);
    source_ = {};
    rate_ = 0;
    return void(Fail(readFailed_ ? kInputError : kDecoderError));
  }
  // Start and end reset to the whole track until Play sets them.
  startSample_ = endSample_ = 0;
  position_.store(0);
  mode_.store(kStopped);
}

bool Engine::OpenFile(const char* name) {
  if (!name || !*name) return Fail(kNoStreamName);
  // strnlen stops after kMpegNameMax + 1 characters, so a long name is not scanned further.
  if (strnlen(name, kMpegNameMax + 1) > kMpegNameMax) return Fail(kInputError);
  struct stat st {};
  // Directories are refused here rather than left to the decoder.
  if (stat(name, &st) != 0 || S_ISDIR(st.st_mode)) return Fail(kInputError);
  if (mpg123_open(decoder_, name) != MPG123_OK) return Fail(kInputError);
  // Pipes and devices are read once, front to back.
  seekable_ = S_ISREG(st.st_mode);
  return true;
}

bool Engine::OpenStream(const StreamSource& source) {
  if (!source.read) return Fail(kInputError);
  source_ = source;
  // open is optional, and its answer is not checked.
  if (source_.open) source_.open(source_.ctx);
  // The size is -1 when unknown, and SEEK_END seeks then fail.
  streamSize_ = source_.size ? source_.size(source_.ctx) : -1;
  // A seek to 0 that answers 0 both probes seekability and rewinds the stream.
  seekable_ = source_.seek && source_.seek(source_.ctx, 0) == 0;
  streamPos_ = 0;
  // The engine itself is the reader handle that reaches the static callbacks.
  if (mpg123_replace_reader_handle(decoder_, &ReadStream, &SeekStream, &CloseStream) != MPG123_OK ||
      mpg123_open_handle(decoder_, this) != MPG123_OK) {
    source_ = {};
    return Fail(kInputError);
  }
  // A known size lets the decoder estimate the track length.
  if (streamSize_ >= 0) mpg123_set_filesize(decoder_, static_cast<off_t>(streamSize_));
  return true;
}

mpg123_ssize_t Engine::ReadStream(void* engine, void* buffer, size_t size) {
  auto* e = static_cast<Engine*>(engine);
  // Reads are capped at 1 MiB so the size fits the callback's int.
  int got = e->source_.read(e->source_.ctx, buffer, static_cast<int>(std::min<size_t>(size, 1 << 20)));
  if (got < 0) {
    // Remembered so that Open can report an input error rather than a decoder error.
    e->readFailed_ = true;
    return -1;
  }
  e->streamPos_ += got;
  return got;
}

off_t Engine::SeekStream(void* engine, off_t offset, int whence) {
  auto* e = static_cast<Engine*>(engine);
  if (!e->seekable_) return -1;
  int64_t target = offset;
  // SEEK_CUR is relative to the byte count that ReadStream and SeekStream keep.
  if (whence == SEEK_CUR) target += e->streamPos_;
  if (whence == SEEK_END) {
    if (e->streamSize_ < 0) return -1;
    target += e->streamSize_;
  }
  // The caller's seek takes an int, so targets beyond INT32_MAX are refused rather than truncated.
  if (target < 0 || target > INT32_MAX) return -1;
  int at = e->source_.seek(e->source_.ctx, static_cast<int>(target));
  if (at < 0) return -1;
  // The offset the callback answered, not the one requested, becomes the current position.
  e->streamPos_ = at;
  return at;
}

void Engine::CloseStream(void* engine) {
  auto* e = static_cast<Engine*>(engine);
  if (e->source_.close) e->source_.close(e->source_.ctx);
}

bool Engine::SeekTo(int64_t sample) {
  std::lock_guard lock(decoderMutex_);
  // When the decoder is already there this succeeds even on a non-seekable input, so playing from
  // the start of a pipe works.
  if (mpg123_tell(decoder_) == sample) return true;
  if (!seekable_) return Fail(kNotSeekable);
  if (mpg123_seek(decoder_, sample, SEEK_SET) < 0) return Fail(kDecoderError);
  return true;
}

int Engine::Play(int startMs, int endMs, unsigned char* endOfTrack) {
  ClearError();
  int mode = Mode();
  // Play is allowed only from Stopped or Ended, and every failure returns 1.
  if (!decoder_ || mode == kNoFile || mode == kPlaying || mode == kPaused) return Fail(kWrongMode), 1;
  // An endMs of 0 means to the end; otherwise it must lie after startMs, so 5000 to 3000 is
  // refused.
  if (startMs < 0 || endMs < 0 || (endMs > 0 && endMs <= startMs)) return Fail(kWrongMode), 1;
  // The thread of an ended play is still joinable and must be joined before thread_ is reused.
  StopThread();
  // Example: at 44100 Hz, a startMs of 2500 becomes 110250 samples.
  startSample_ = ToSamples(startMs);
  endSample_ = ToSamples(endMs);
  if (!SeekTo(startSample_)) return 1;
  if (!OpenOutput()) return Fail(kOutputError), 1;
  endOfTrack_ = endOfTrack;
  StartThread();
  return 0;
}

void Engine::Restart() {
  ClearError();
  if (!decoder_ || Mode() == kNoFile) return void(Fail(kWrongMode));
  StopThread();
  // The caller's restart callback runs before the seek back to the start sample.
  if (source_.restart) source_.restart(source_.ctx);
  if (!SeekTo(startSample_)) return;
  // The output is reopened only if Stop closed it; after an ended play it is still open.
  if (!outputOpen_ && !OpenOutput()) return void(Fail(kOutputError));
  StartThread();
}

void Engine::Stop() {
  ClearError();
  int mode = Mode();
  if (mode != kPlaying && mode != kPaused) return void(Fail(kWrongMode));
  StopThread();
  // Dropping discards queued audio, so Stop goes silent at once.
  CloseOutput();
  mode_.store(kStopped);
}

void Engine::Close() {
  ClearError();
  if (!decoder_) return void(Fail(kWrongMode));
  StopThread();
  CloseOutput();
  // mpg123_close is called only when something is open.
  if (Mode() != kNoFile) mpg123_close(decoder_);
  source_ = {};
  // The caller's byte is no longer written after Close.
  endOfTrack_ = nullptr;
  rate_ = 0;
  channels_ = 0;
  mode_.store(kNoFile);
}

void Engine::Pause(bool resume) {
  ClearError();
  int mode = Mode();
  if (resume ? mode != kPaused : mode != kPlaying) return void(Fail(kWrongMode));
  {
    std::lock_guard lock(pauseMutex_);
    pauseRequested_ = !resume;
    // The thread may have just reached the end: then the end stands.
    int expected = resume ? kPaused : kPlaying;
    mode_.compare_exchange_strong(expected, resume ? kPlaying : kPaused);
  }
  // Notified outside the lock; the waiting thread rechecks its predicate.
  pauseChanged_.notify_all();
}

void Engine::SetPriority(int priority) {
  ClearError();
  // Takes effect when the next playback thread starts, in ApplyPriority.
  priority_ = std::clamp(priority, -15, 15);
}

void Engine::SetOutputDevice(int device, const char* fileName) {
  ClearError();
  int mode = Mode();
  // The output cannot change under a running thread.
  if (mode == kPlaying || mode == kPaused) return void(Fail(kWrongMode));
  if (device != kSoundCard && device != kPcmFile) return void(Fail(kOutputError));
  std::string name;
  if (device == kPcmFile) {
    if (!fileName || !*fileName) return void(Fail(kOutputError));
    if (strnlen(fileName, kMpegOutNameMax + 1) > kMpegOutNameMax) return void(Fail(kOutputError));
    name = fileName;
    // libout123 takes "-" for standard output; here it is a file.
    if (name == "-") name = "./-";
  }
  device_ = device;
  outName_ = name;
}

void Engine::ResetMode() {
  ClearError();
  // Only Ended is reset; other modes stay as they are.
  if (Mode() != kEnded) return;
  // The ended thread has already returned from Run but still has to be joined.
  StopThread();
  mode_.store(kStopped);
}

void Engine::Seek(int ms) {
  ClearError();
  if (!decoder_ || Mode() == kNoFile || ms < 0) return void(Fail(kWrongMode));
  int64_t sample = ToSamples(ms);
  // position_ moves only on success, so a failed seek leaves CurrentPos unchanged.
  if (SeekTo(sample)) position_.store(sample);
}

int Engine::CurrentPos() const { return ToMs(position_.load()); }

int Engine::Length() {
  if (!decoder_ || Mode() == kNoFile) return 0;
  std::lock_guard lock(decoderMutex_);
  off_t samples = mpg123_length(decoder_);
  // mpg123_length answers a negative value when the length is unknown, which reads here as 0.
  return samples > 0 ? ToMs(samples) : 0;
}

int Engine::Bitrate() {
  if (!decoder_ || Mode() == kNoFile) return 0;
  std::lock_guard lock(decoderMutex_);
  mpg123_frameinfo info{};
  return mpg123_info(decoder_, &info) == MPG123_OK ? info.bitrate : 0;
}

int Engine::Layer() {
  if (!decoder_ || Mode() == kNoFile) return 0;
  std::lock_guard lock(decoderMutex_);
  mpg123_frameinfo info{};
  return mpg123_info(decoder_, &info) == MPG123_OK ? info.layer : 0;
}

int Engine::ToMs(int64_t samples) const {
  // Example: 66150 samples at 44100 Hz give 1500 ms. With no format open, the answer is 0.
  return rate_ > 0 ? static_cast<int>(samples * 1000 / rate_) : 0;
}

// The value is widened to 64 bits before multiplying, so large millisecond values do not overflow.
int64_t Engine::ToSamples(int ms) const { return static_cast<int64_t>(ms) * rate_ / 1000; }

bool Engine::OpenOutput() {
  // An output still open from an ended play is closed first.
  CloseOutput();
  // The file module gets the output name as its device, and the sound modules get their default
  // device.
  const char* driver = device_ == kPcmFile ? kFileModule : kSoundModules;
  const char* device = device_ == kPcmFile ? outName_.c_str() : nullptr;
  if (out123_open(output_, driver, device) != OUT123_OK) return false;
  if (out123_start(output_, rate_, channels_, MPG123_ENC_SIGNED_16) != OUT123_OK) {
    // The output was opened but not started, so it is closed again and outputOpen_ stays false.
    out123_close(output_);
    return false;
  }
  outputOpen_ = true;
  return true;
}

void Engine::CloseOutput() {
  if (!outputOpen_) return;
  out123_drop(output_);
  out123_close(output_);
  outputOpen_ = false;
}

void Engine::StartThread() {
  // The caller's byte is cleared before the thread can set it.
  if (endOfTrack_) std::atomic_ref(*endOfTrack_).store(0, std::memory_order_release);
  // Positions count from the start sample, so CurrentPos is measured from the start of the track.
  position_.store(startSample_);
  pauseRequested_ = false;
  stopRequested_.store(false);
  mode_.store(kPlaying);
  // The thread starts only after every field it reads is set.
  thread_ = std::thread([this] { Run(); });
}

void Engine::StopThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(pauseMutex_);
    // Stored under pauseMutex_ so a thread between its predicate check and its wait cannot miss
    // the notification.
    stopRequested_.store(true);
  }
  pauseChanged_.notify_all();
  thread_.join();
  stopRequested_.store(false);
  pauseRequested_ = false;
}

void Engine::SignalEnd() {
  mode_.store(kEnded);
  if (endOfTrack_) std::atomic_ref(*endOfTrack_).store(1, std::memory_order_release);
}

void Engine::Run() {
  ApplyPriority(priority_);
  // Example: stereo gives 2 * 2 = 4 bytes per sample frame.
  const size_t frameBytes = static_cast<size_t>(channels_) * kSampleBytes;
  std::vector<unsigned char> buffer(mpg123_outblock(decoder_));
  for (;;) {
    {
      std::unique_lock lock(pauseMutex_);
      // Blocks while paused; a stop request wakes it too.
      pauseChanged_.wait(lock, [this] { return !pauseRequested_ || stopRequested_.load(); });
    }
    if (stopRequested_.load()) return;
    size_t done = 0;
    int ret;
    {
      std::lock_guard lock(decoderMutex_);
      ret = mpg123_read(decoder_, buffer.data(), buffer.size(), &done);
    }
    bool last = ret != MPG123_OK && ret != MPG123_NEW_FORMAT;  // done, or a damaged stream
    // Output is trimmed at the end position. Example: with endSample_ 110250, position 110000 and
    // stereo, left is 250 * 4 = 1000 bytes, so a larger block is cut to 1000 and becomes the last.
    if (endSample_ > 0) {
      int64_t left = std::max<int64_t>(0, endSample_ - position_.load()) * static_cast<int64_t>(frameBytes);
      if (static_cast<int64_t>(done) >= left) {
        done = static_cast<size_t>(left);
        last = true;
      }
    }
    if (done > 0) {
      size_t played = out123_play(output_, buffer.data(), done);
      // Only whole frames actually played advance the position.
      position_.fetch_add(static_cast<int64_t>(played / frameBytes));
      if (played < done) last = true;  // the device gave up
    }
    if (last) break;
  }
  // Draining lets queued audio finish before the end is signalled.
  out123_drain(output_);
  // A stop request ends the thread without marking the track as ended.
  if (!stopRequested_.load()) SignalEnd();
}

}  // namespace mpegdll
