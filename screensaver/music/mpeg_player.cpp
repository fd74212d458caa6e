/*
 * Wraps the decoder library, loaded at run time, in a player object. LoadDecoder must succeed
 * first, since every other call reaches the library through Api, which raises code 0 without it.
 * OpenStream, PlayStream, PauseStream, StopStream, RestartStream and CloseStream call the library
 * and check its last error, raising TMPEGError on failure, while opened_, playing_ and paused_
 * track the library's mode on the caller's side. In stream mode the static Stream* trampolines get
 * this object as the library's context and forward to the On* events. A timer from the factory
 * drives PollPosition, which reports the position and watches the end-of-track byte the playback
 * thread sets.
 */
#include "screensaver/music/mpeg_player.h"

#include <atomic>
#include <cstring>

namespace glimmo {

namespace {

// Names are copied into fixed buffers the library reads; longer names are
// refused rather than cut, which could name another file.
template <size_t N>
bool CopyName(const std::string& name, char (&buffer)[N]) {
  // Refuses a name when no room is left for the terminating zero: with N = 512, a name of 511
  // characters fits and one of 512 is refused.
  if (name.size() >= N) return false;
  // Zero filling leaves the terminator and the rest of the buffer zero.
  std::memset(buffer, 0, N);
  std::memcpy(buffer, name.data(), name.size());
  return true;
}

}  // namespace

TMPEGPlayer::TMPEGPlayer(PollTimerFactory timerFactory) : timerFactory_(std::move(timerFactory)) {}

TMPEGPlayer::~TMPEGPlayer() {
  timer_.reset();
  // The playback thread must be gone before the library is unloaded.
  if (library_ && opened_) library_->Api().Close();
}

int TMPEGPlayer::PriorityValue(TPlayPriority p) {
  switch (p) {
    // The engine subtracts this value from the playback thread's nice value, so positive values
    // ask for more CPU and Idle lowers the thread by 15.
    case TPlayPriority::Idle: return -15;
    case TPlayPriority::Lowest: return -2;
    case TPlayPriority::BelowNormal: return -1;
    case TPlayPriority::Normal: return 0;
    case TPlayPriority::AboveNormal: return 1;
    case TPlayPriority::Highest: return 2;
    case TPlayPriority::TimeCritical: return 15;
  }
  // Reached only for a value outside the enumerators.
  return 0;
}

TPlayPriority TMPEGPlayer::PlayerPriority() const {
  int v = static_cast<int>(priority_);
  // A priority cast from an out-of-range integer reads back as Normal.
  return v >= 0 && v <= static_cast<int>(TPlayPriority::TimeCritical) ? priority_ : TPlayPriority::Normal;
}

void TMPEGPlayer::SetUseTimer(bool v) {
  useTimer_ = v;
  UpdateTimerInterval();
}

void TMPEGPlayer::SetTimerFreq(int ms) {
  timerFreq_ = ms;
  // A frequency of 0 also switches timed polling off.
  if (ms == 0) useTimer_ = false;
  UpdateTimerInterval();
}

void TMPEGPlayer::UpdateTimerInterval() {
  // With UseTimer off the interval becomes 0, which StartPolling treats as no polling.
  if (timer_) timer_->SetInterval(useTimer_ ? timerFreq_ : 0);
}

void TMPEGPlayer::SetStreamName(const std::string& name) {
  // Closing first keeps an open stream from outliving the name it was opened with.
  if (opened_) CloseStream();
  streamName_ = name;
}

int TMPEGPlayer::DeviceCode() const {
  // For example, pcmfile with an empty OutFilename still gives 0, the sound output.
  return outputDevice_ == TOutputDevice::pcmfile && !outFilename_.empty() ? 2 : 0;
}

std::string TMPEGPlayer::LibraryPath() const {
  std::string path = pathToDll_;
  // For example, "/opt/x" gives "/opt/x/libmpegdll.so", and an empty path gives the bare file
  // name.
  if (!path.empty() && path.back() != '/') path += '/';
  return path + kMpegLibraryFile;
}

const DecoderApi& TMPEGPlayer::Api() const {
  // Every library call passes through here, so any call made before LoadDecoder raises code 0.
  if (!library_) throw TMPEGError(kMpegNotLoaded);
  return library_->Api();
}

void TMPEGPlayer::Check() const {
  int code = Api().LastError();
  // Zero and negative codes are not treated as failures.
  if (code > 0) throw TMPEGError(code);
}

bool TMPEGPlayer::TrackEnded() const {
  // The acquire load pairs with the release store the playback thread makes to the same byte.
  return std::atomic_ref(const_cast<unsigned char&>(endOfTrack_)).load(std::memory_order_acquire) != 0;
}

void TMPEGPlayer::SetTrackEnded(bool ended) {
  std::atomic_ref(endOfTrack_).store(ended ? 1 : 0, std::memory_order_release);
}

void TMPEGPlayer::LoadDecoder() {
  // A second call does nothing.
  if (library_) return;
  DecoderLibrary::Status status;
  auto library = DecoderLibrary::Load(LibraryPath(), &status);
  // A missing library file gets its own message, and other load failures use the code's message.
  if (status == DecoderLibrary::Status::kNotFound) throw TMPEGError(kCantLoadMpegLibrary, kMpegNotLoaded);
  if (!library) throw TMPEGError(kMpegNotLoaded);
  if (!library->Api().init()) throw TMPEGError(library->Api().LastError());
  // The library is stored only after init succeeded, so a failed load leaves Loaded false and can
  // be tried again.
  library_ = std::move(library);
  if (timerFactory_) {
    timer_ = timerFactory_();
    // The timer stays off until StartPolling enables it.
    timer_->SetEnabled(false);
    timer_->SetHandler([this] { PollPosition(); });
    UpdateTimerInterval();
  }
  length_ = 0;
}

void TMPEGPlayer::OpenStream() {
  const DecoderApi& api = Api();
  if (opened_) CloseStream();
  if (fromStream_) {
    // Stream mode passes no name, flag 1, and this object as the context the trampolines cast
    // back.
    api.Open(nullptr, 1, &StreamOpen, &StreamClose, &StreamRestart, &StreamSize, &StreamSeek, &StreamRead, this);
  } else {
    if (streamName_.empty()) throw TMPEGError(kMpegNoStream);
    char name[kMpegNameMax + 1];
    // A name that is too long counts as an input error, which matches the library's own limit.
    if (!CopyName(streamName_, name)) throw TMPEGError(kMpegInputError);
    api.Open(name, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  Check();
  opened_ = true;
  // The value 1 means opened but not played yet. PlayStream raises it to 2, and any later
  // PlayStream at 2 or more restarts instead. Trace: open gives 1, play gives 2, then after a stop
  // the next play restarts and gives 3.
  playedXTimes_ = 1;
  length_ = api.GetLength();
  if (autoPlay_) PlayStream();
}

void TMPEGPlayer::PlayStream() {
  const DecoderApi& api = Api();
  // Play on a paused stream resumes it.
  if (paused_) {
    PauseStream(false);
    return;
  }
  if (playing_) return;
  if (!opened_) {
    OpenStream();
    if (playing_) return;  // AutoPlay already started it
  }
  if (playedXTimes_ >= 2) {
    RestartStream();
    return;
  }
  // Priority and output device are set before Play, because the library refuses SetOutputDevice
  // while playing or paused.
  api.SetPriority(PriorityValue(PlayerPriority()));
  Check();
  char out[kMpegOutNameMax + 1];
  if (!CopyName(outFilename_, out)) throw TMPEGError(kMpegOutputError);
  api.SetOutputDevice(DeviceCode(), out);
  Check();
  SetTrackEnded(false);
  // The byte is cleared first because the playback thread sets it when the track ends.
  int failed = api.Play(startPos_, endPos_, &endOfTrack_);
  // The library's own code is checked first, so a specific error wins over the generic decoder
  // error raised for a nonzero return.
  int code = api.LastError();
  if (code > 0) throw TMPEGError(code);
  if (failed) throw TMPEGError(kMpegDecoderError);
  playing_ = true;
  ++playedXTimes_;
  StartPolling();
}

void TMPEGPlayer::RestartStream() {
  const DecoderApi& api = Api();
  if (!opened_) throw TMPEGError(kMpegIncorrectMode);
  SetTrackEnded(false);
  api.Restart();
  Check();
  playing_ = true;
  paused_ = false;
  ++playedXTimes_;
  StartPolling();
}

void TMPEGPlayer::StopStream() {
  // A track that has reached its end can no longer be stopped.
  if (!playing_ || TrackEnded()) throw TMPEGError(kMpegIncorrectMode);
  const DecoderApi& api = Api();
  api.Stop();
  Check();
  playing_ = false;
  paused_ = false;
}

void TMPEGPlayer::CloseStream() {
  const DecoderApi& api = Api();
  // The flags are cleared before the library call, so a failing Close still leaves the player
  // closed.
  opened_ = paused_ = playing_ = false;
  playedXTimes_ = 0;
  api.Close();
  Check();
}

void TMPEGPlayer::PauseStream(bool pause) {
  const DecoderApi& api = Api();
  // Resuming something that is not playing just clears paused; only a pause request raises.
  if (!playing_ || TrackEnded()) {
    paused_ = false;
    if (pause) throw TMPEGError(kMpegIncorrectMode);
    return;
  }
  // The library's argument means resume, hence the inversion.
  api.Pause(pause ? 0 : 1);
  Check();
  paused_ = pause;
}

int TMPEGPlayer::PlayerMode() { return Api().GetPlayerMode(); }
int TMPEGPlayer::CurrentPos() { return Api().GetCurrentPos(); }

int TMPEGPlayer::StreamLength() {
  // Called only to raise when the library is not loaded; the length itself comes from OpenStream.
  Api();
  return length_;
}

void TMPEGPlayer::StartPolling() {
  // There is no polling without a timer, with UseTimer off, or with a zero interval.
  if (!useTimer_ || !timer_ || timer_->Interval() == 0) return;
  timer_->SetEnabled(true);
  // Polling at once gives the first position without waiting for a tick.
  PollPosition();
}

void TMPEGPlayer::PollPosition() {
  if (!opened_ || !playing_ || !library_) {
    if (timer_) timer_->SetEnabled(false);
    return;
  }
  int pos = library_->Api().GetCurrentPos();
  // A position past the known length is reported as 0.
  if (pos > length_) pos = 0;
  if (OnPosUpdate) OnPosUpdate(pos, length_);
  if (!TrackEnded()) return;
  if (timer_) timer_->SetEnabled(false);
  playing_ = false;
  if (OnPlayEnd) {
    // The end is consumed here only when OnPlayEnd is assigned; otherwise the byte stays set and
    // TrackEnded keeps reporting it.
    SetTrackEnded(false);
    OnPlayEnd();
  }
}

int TMPEGPlayer::Forward(void* ctx, std::function<void()> TMPEGPlayer::*event) {
  // event points to one of the std::function members, so one helper serves all three void events
  // and answers -1 when that event is unassigned.
  auto& handler = static_cast<TMPEGPlayer*>(ctx)->*event;
  if (!handler) return -1;
  handler();
  return 0;
}

int TMPEGPlayer::StreamOpen(void* ctx) { return Forward(ctx, &TMPEGPlayer::OnOpenStream); }
int TMPEGPlayer::StreamClose(void* ctx) { return Forward(ctx, &TMPEGPlayer::OnCloseStream); }
int TMPEGPlayer::StreamRestart(void* ctx) { return Forward(ctx, &TMPEGPlayer::OnRestartStream); }

int TMPEGPlayer::StreamSize(void* ctx) {
  auto* self = static_cast<TMPEGPlayer*>(ctx);
  // An answer of -1 tells the library there is nothing to offer.
  return self->OnGetStreamSize ? self->OnGetStreamSize() : -1;
}

int TMPEGPlayer::StreamSeek(void* ctx, int pos) {
  auto* self = static_cast<TMPEGPlayer*>(ctx);
  // Seeking answers -1 unless Seekable, so the library then reads the stream once, front to back.
  return self->seekable_ && self->OnSeekStream ? self->OnSeekStream(pos) : -1;
}

int TMPEGPlayer::StreamRead(void* ctx, void* buffer, int size) {
  auto* self = static_cast<TMPEGPlayer*>(ctx);
  return self->OnReadStream ? self->OnReadStream(buffer, size) : -1;
}

}  // namespace glimmo
