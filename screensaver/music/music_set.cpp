/*
 * Plays a list of files one after another. NextTrack picks the next index, in list or random
 * order, once or in a loop, and sets currentTrack_. StartCurrent hands that track to TryStart,
 * which sends MP3 files to a TMPEGPlayer built on first use unless mediaPlayerMp3_ is set, and
 * every other file to the media player made by the factory. Each player's end callback comes back
 * through TrackEnded, which calls PlayTrack and so keeps the chain going. Attempt catches player
 * exceptions and passes them to OnError, while failures_ counts failed starts so that a whole pass
 * of failures stops the music instead of cycling.
 */
#include "screensaver/music/music_set.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>

namespace glimmo {

namespace {

bool IsMp3(const std::string& file) {
  std::string ext = std::filesystem::path(file).extension().string();
  // Upper-casing the extension lets ".mp3", ".Mp3" and ".MP3" all match.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
  return ext == ".MP3";
}

bool IsExistingFile(const std::string& file) {
  std::error_code ec;
  // The error_code overload means a path that cannot be checked counts as missing instead of
  // throwing.
  return std::filesystem::is_regular_file(file, ec);
}

uint32_t ClockSeed() {
  // The steady clock's tick count is cut to 32 bits, which is enough for a seed.
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

TMyMusicSet::TMyMusicSet(MusicBackends backends) : backends_(std::move(backends)) {
  // An empty seedSource falls back to the clock, so NextTrack can always reseed.
  if (!backends_.seedSource) backends_.seedSource = ClockSeed;
}

TMyMusicSet::~TMyMusicSet() {
  // No end notice may reach a half-destroyed play list.
  if (mpegPlayer_) mpegPlayer_->OnPlayEnd = nullptr;
  if (mediaPlayer_) mediaPlayer_->OnNotify = nullptr;
}

void TMyMusicSet::ResetPosition() {
  currentTrack_.clear();
  // -1 means nothing has been picked yet: list order then starts at index 0, and in random order
  // the first increment makes playedCount_ 0.
  trackIndex_ = -1;
  playedCount_ = -1;
  failures_ = 0;
}

void TMyMusicSet::SetPlaylist(const std::vector<std::string>& list, bool randomOrder, bool loop) {
  list_ = list;
  randomOrder_ = randomOrder;
  loop_ = loop;
  // Every new list gets a fresh seed from seedSource.
  random_.SetSeed(backends_.seedSource());
  ResetPosition();
}

void TMyMusicSet::ClearPlaylist() {
  list_.clear();
  ResetPosition();
}

void TMyMusicSet::NextTrack() {
  currentTrack_.clear();
  if (list_.empty()) return;
  int count = static_cast<int>(list_.size());
  if (randomOrder_) {
    ++playedCount_;
    // playedCount_ counts picks, so without loop the list ends after exactly count picks. With 3
    // files the picks happen at 0, 1 and 2, and the fourth call sees 3 >= 3 and yields -1.
    trackIndex_ = (!loop_ && playedCount_ >= count) ? -1 : random_.Random(count);
  } else {
    trackIndex_ = trackIndex_ == -1 ? 0 : trackIndex_ + 1;
    // With 3 files, index 2 steps to 3, which becomes 0 when looping or -1 (the end) otherwise.
    if (trackIndex_ >= count) trackIndex_ = loop_ ? 0 : -1;
  }
  if (trackIndex_ == -1) {
    // After the end, the next NextTrack starts a fresh pass: list order restarts at 0 and random
    // order restarts its count.
    playedCount_ = -1;
  } else {
    currentTrack_ = list_[static_cast<size_t>(trackIndex_)];
  }
}

void TMyMusicSet::PlayTrack(const std::string& file) {
  if (!file.empty()) {
    currentTrack_ = file;
    // Clearing the list makes a single file play once: when it ends, TrackEnded calls PlayTrack,
    // whose NextTrack finds no list and leaves currentTrack_ empty.
    list_.clear();
    failures_ = 0;
  } else {
    NextTrack();
  }
  StartCurrent();
}

void TMyMusicSet::StartCurrent() {
  // Each failed start moves on to the next track until one starts, the list runs out, or a whole
  // pass has failed.
  while (!currentTrack_.empty()) {
    // A folder or a missing file ends the music here.
    if (!IsExistingFile(currentTrack_)) {
      currentTrack_.clear();
      return;
    }
    if (TryStart(currentTrack_)) return;
    // With 4 files that all fail, the fourth failure returns true and stops the music. Without
    // this check a looping list would retry forever.
    if (FailedWholePass()) {
      StopMusic();
      return;
    }
    NextTrack();
  }
}

bool TMyMusicSet::FailedWholePass() {
  // max(1, ...) makes the first failure of a single file played without a list count as a whole
  // pass.
  return ++failures_ >= std::max<int>(1, static_cast<int>(list_.size()));
}

bool TMyMusicSet::TryStart(const std::string& file) {
  return Attempt(file, [&] {
    if (IsMp3(file) && !mediaPlayerMp3_) {
      PlayWithMpeg(file);
    } else {
      PlayWithMedia(file);
    }
  });
}

// TMPEGError is caught first to keep its code; other std::exception types report -1. Anything not
// derived from std::exception still propagates.
bool TMyMusicSet::Attempt(const std::string& file, const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const TMPEGError& e) {
    Report(file, e.what(), e.Code());
  } catch (const std::exception& e) {
    Report(file, e.what(), -1);
  }
  return false;
}

void TMyMusicSet::PlayWithMpeg(const std::string& file) {
  if (!mpegPlayer_) {
    // The player is built once, on the first MP3, with these settings, and is then reused.
    // LoadDecoder comes last, after the decoder folder is set.
    mpegPlayer_ = std::make_unique<TMPEGPlayer>(backends_.timerFactory);
    TMPEGPlayer& p = *mpegPlayer_;
    p.SetSeekable(false);
    p.SetFromStream(false);
    p.SetPlayerPriority(TPlayPriority::Normal);
    p.SetUseTimer(true);
    p.SetTimerFreq(1000);
    p.SetAutoPlay(false);
    p.SetOutputDevice(backends_.mpegOutput);
    p.SetOutFilename(backends_.mpegOutFilename);
    p.SetStartPos(0);
    p.SetEndPos(0);
    p.SetPathToDLL(backends_.decoderFolder);
    // This callback always reports a normal end, so each finished MP3 resets failures_.
    p.OnPlayEnd = [this] { TrackEnded(true); };
    p.LoadDecoder();
  }
  mpegPlayer_->SetStreamName(file);
  mpegPlayer_->OpenStream();
  mpegPlayer_->PlayStream();
}

void TMyMusicSet::PlayWithMedia(const std::string& file) {
  if (!mediaPlayer_) {
    // The throw happens inside Attempt, so a missing factory only counts as a failed start.
    if (!backends_.mediaPlayerFactory) throw std::runtime_error("No media player");
    mediaPlayer_ = backends_.mediaPlayerFactory();
    mediaPlayer_->OnNotify = [this](bool ended) { TrackEnded(ended); };
  }
  // The one media player is reused for each file, so the previous file is closed first.
  mediaPlayer_->Close();
  mediaPlayer_->SetFileName(file);
  if (!mediaPlayer_->Open()) throw std::runtime_error("Media player cannot open the file");
  if (!mediaPlayer_->Play()) throw std::runtime_error("Media player cannot play the file");
}

// A normal end clears the failure count; a broken-off track is reported and counted like a failed
// start before the next track is tried.
void TMyMusicSet::TrackEnded(bool ended) {
  if (ended) {
    failures_ = 0;
  } else {
    Report(currentTrack_, "Playback broke off", -1);
    if (FailedWholePass()) {
      StopMusic();
      return;
    }
  }
  PlayTrack();
}

void TMyMusicSet::StopMusic() {
  // Two separate Attempts let the media player still be stopped when stopping the MPEG player
  // throws.
  Attempt(currentTrack_, [this] {
    if (mpegPlayer_ && mpegPlayer_->Loaded() && mpegPlayer_->PlayerMode() == kMpegModePlaying) {
      mpegPlayer_->StopStream();
      mpegPlayer_->CloseStream();
    }
  });
  Attempt(currentTrack_, [this] {
    if (mediaPlayer_ && mediaPlayer_->IsPlaying()) {
      mediaPlayer_->Stop();
      mediaPlayer_->Close();
    }
  });
  currentTrack_.clear();
}

void TMyMusicSet::StartMusic(bool playMusic, const std::vector<std::string>& music, bool randomMusic,
                             bool loopMusic) {
  // When music is not wanted, whatever is playing is left untouched.
  if (!playMusic || music.empty()) return;
  StopMusic();
  SetPlaylist(music, randomMusic, loopMusic);
  PlayTrack();
}

void TMyMusicSet::EndMusic() {
  ClearPlaylist();
  StopMusic();
}

void TMyMusicSet::Report(const std::string& file, const std::string& message, int code) {
  // Without an OnError listener, failures are dropped silently.
  if (OnError) OnError(file, message, code);
}

}  // namespace glimmo
