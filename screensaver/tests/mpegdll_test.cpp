// libmpegdll.so called directly: decoding to a PCM file, play ranges,
// pausing, and every error code produced the way a caller would cause it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

#include "screensaver/music/decoder_library.h"
#include "screensaver/tests/music_fixtures.h"

using namespace music_test;

// The sound output modules that libout123 loads keep ALSA's and PulseAudio's
// global caches and are unloaded before exit, so their allocations can be
// neither attributed nor suppressed by library name: no leak check here.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
using glimmo::DecoderApi;
using glimmo::DecoderLibrary;

namespace {

constexpr int kFrame = 1152;  // samples of one MPEG-1 layer III frame

class MpegDll : public testing::Test {
 public:
  void SetUp() override {
    DecoderLibrary::Status status;
    lib_ = DecoderLibrary::Load(MPEGDLL_PATH, &status);
    ASSERT_TRUE(lib_) << MPEGDLL_PATH;
    ASSERT_TRUE(Api().init());
    ASSERT_FALSE(dir_.Path().empty());
  }
  void TearDown() override {
    if (lib_) Api().Close();
  }
  const DecoderApi& Api() const { return lib_->Api(); }
  void OpenFile(const std::string& file) {
    Api().Open(file.c_str(), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  bool Ended() const { return std::atomic_ref(const_cast<unsigned char&>(end_)).load() != 0; }
  bool WaitForEnd() {
    return WaitFor([this] { return Ended(); }, std::chrono::seconds(20));
  }
  std::string Tone(const std::string& name, uint32_t samples, uint32_t rate, uint16_t channels, int kbps) {
    std::string file = dir_.File(name);
    EXPECT_TRUE(MakeToneMp3(file, samples, rate, channels, kbps)) << "lame failed for " << file;
    return file;
  }

  std::unique_ptr<DecoderLibrary> lib_;
  TempFolder dir_;
  alignas(4) unsigned char end_ = 0;
};

struct ToneCase {
  uint32_t rate;
  uint16_t channels;
  int kbps;
  uint32_t samples;
};

TEST_F(MpegDll, DecodesToPcmFileWithTheTrackSampleCount) {
  for (ToneCase c : {ToneCase{44100, 2, 128, 44100}, ToneCase{48000, 1, 64, 72000}}) {
    SCOPED_TRACE(c.rate);
    std::string mp3 = Tone("tone.mp3", c.samples, c.rate, c.channels, c.kbps);
    std::string pcm = dir_.File("tone.pcm");
    OpenFile(mp3);
    ASSERT_EQ(Api().LastError(), 0);
    EXPECT_EQ(Api().GetPlayerMode(), 1);
    EXPECT_EQ(Api().GetFrequency(), static_cast<int>(c.rate));
    EXPECT_EQ(Api().GetLayer(), 3);
    EXPECT_EQ(Api().GetBitrate(), c.kbps);
    int expectedMs = static_cast<int>(int64_t{c.samples} * 1000 / c.rate);
    EXPECT_NEAR(Api().GetLength(), expectedMs, kFrame * 1000 / c.rate);

    Api().SetOutputDevice(2, pcm.c_str());
    ASSERT_EQ(Api().LastError(), 0);
    ASSERT_EQ(Api().Play(0, 0, &end_), 0);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(Api().GetPlayerMode(), 4);
    auto samples = static_cast<int64_t>(FileSize(pcm) / (2u * c.channels));
    EXPECT_NEAR(samples, c.samples, kFrame);
    EXPECT_NEAR(Api().GetCurrentPos(), expectedMs, kFrame * 1000 / c.rate);

    // Restart plays it again into the output that is still open.
    Api().Restart();
    ASSERT_EQ(Api().LastError(), 0);
    ASSERT_TRUE(WaitForEnd());
    EXPECT_NEAR(static_cast<int64_t>(FileSize(pcm) / (2u * c.channels)), 2 * samples, 2);
    Api().Close();
    EXPECT_EQ(Api().GetPlayerMode(), 0);
  }
}

TEST_F(MpegDll, PlaysTheRangeGivenInMilliseconds) {
  std::string mp3 = Tone("tone.mp3", 44100, 44100, 1, 64);
  std::string pcm = dir_.File("range.pcm");
  OpenFile(mp3);
  Api().SetOutputDevice(2, pcm.c_str());
  ASSERT_EQ(Api().Play(200, 700, &end_), 0);
  ASSERT_TRUE(WaitForEnd());
  EXPECT_NEAR(static_cast<int64_t>(FileSize(pcm) / 2), 22050, kFrame);
  EXPECT_NEAR(Api().GetCurrentPos(), 700, 30);
}

// A long, cheap track so that the pause lands well before its end.
TEST_F(MpegDll, PauseHoldsThePlaybackThreadAndResumeFinishesTheTrack) {
  const uint32_t samples = 32000 * 150;
  std::string mp3 = Tone("long.mp3", samples, 32000, 1, 32);
  std::string pcm = dir_.File("long.pcm");
  OpenFile(mp3);
  Api().SetOutputDevice(2, pcm.c_str());
  ASSERT_EQ(Api().Play(0, 0, &end_), 0);
  Api().Pause(0);
  ASSERT_EQ(Api().LastError(), 0) << "the track ended before it could be paused";
  EXPECT_EQ(Api().GetPlayerMode(), 2);
  // The player may finish the block it was writing; a busy machine can hold
  // that back a while.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  uintmax_t held = FileSize(pcm);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(FileSize(pcm), held);
  EXPECT_FALSE(Ended());
  Api().Pause(1);
  ASSERT_EQ(Api().LastError(), 0);
  ASSERT_TRUE(WaitForEnd());
  // Nothing lost by pausing (lame's padding note for a track this long is
  // itself a frame off, hence two frames).
  EXPECT_NEAR(static_cast<int64_t>(FileSize(pcm) / 2), samples, 2 * kFrame);
}

TEST_F(MpegDll, StopEndsPlaybackWithoutTheEndOfTrackMark) {
  std::string mp3 = Tone("long.mp3", 32000 * 150, 32000, 1, 32);
  OpenFile(mp3);
  Api().SetOutputDevice(2, dir_.File("stop.pcm").c_str());
  ASSERT_EQ(Api().Play(0, 0, &end_), 0);
  Api().Stop();
  ASSERT_EQ(Api().LastError(), 0);
  EXPECT_EQ(Api().GetPlayerMode(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(Ended());
}

// No sound card here: the desktop output must fail at once, not spin.
TEST_F(MpegDll, SoundOutputWithoutDeviceFailsQuickly) {
  OpenFile(Tone("tone.mp3", 4410, 44100, 1, 64));
  Api().SetOutputDevice(0, "");
  ASSERT_EQ(Api().LastError(), 0);
  auto start = std::chrono::steady_clock::now();
  int result = Api().Play(0, 0, &end_);
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::seconds(10));
  if (result != 0) {
    EXPECT_EQ(Api().LastError(), 5);
  } else {
    EXPECT_TRUE(WaitForEnd()) << "a sound device exists and accepted the track";
  }
}

struct ErrorCase {
  const char* what;
  int code;
  std::function<void(MpegDll&)> cause;  // LastError is read right after
};

TEST_F(MpegDll, EachErrorCodeComesFromTheCallThatCausesIt) {
  std::string mp3 = Tone("tone.mp3", 44100, 44100, 1, 32);
  std::string text = dir_.File("notes.mp3");
  std::ofstream(text) << std::string(4000, 'x');
  auto open = [&](MpegDll& t) { t.OpenFile(mp3); };

  const std::vector<ErrorCase> cases = {
      {"missing file", 3, [](MpegDll& t) { t.OpenFile(t.dir_.File("missing.mp3")); }},
      {"folder", 3, [](MpegDll& t) { t.OpenFile(t.dir_.Path()); }},
      {"name over 511 characters", 3, [](MpegDll& t) { t.OpenFile(t.dir_.Path() + "/" + std::string(520, 'a')); }},
      {"stream without a read callback", 3,
       [](MpegDll& t) { t.Api().Open(nullptr, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
      {"not MPEG audio", 1, [&](MpegDll& t) { t.OpenFile(text); }},
      {"empty name", 254, [](MpegDll& t) { t.OpenFile(""); }},
      {"no name", 254,
       [](MpegDll& t) { t.Api().Open(nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
      {"play without a file", 2, [](MpegDll& t) { EXPECT_NE(t.Api().Play(0, 0, &t.end_), 0); }},
      {"restart without a file", 2, [](MpegDll& t) { t.Api().Restart(); }},
      {"seek without a file", 2, [](MpegDll& t) { t.Api().Seek(100); }},
      {"stop while stopped", 2, [&](MpegDll& t) { open(t), t.Api().Stop(); }},
      {"pause while stopped", 2, [&](MpegDll& t) { open(t), t.Api().Pause(0); }},
      {"resume while not paused", 2, [&](MpegDll& t) { open(t), t.Api().Pause(1); }},
      {"end before start", 2, [&](MpegDll& t) { open(t), t.Api().Play(500, 100, &t.end_); }},
      {"open before init", 2, [&](MpegDll& t) { t.Api().deinit(), open(t); }},
      {"unknown device", 5, [](MpegDll& t) { t.Api().SetOutputDevice(7, "x.pcm"); }},
      {"file device without a name", 5, [](MpegDll& t) { t.Api().SetOutputDevice(2, ""); }},
      {"output name over 259 characters", 5,
       [](MpegDll& t) { t.Api().SetOutputDevice(2, (t.dir_.Path() + "/" + std::string(260, 'o')).c_str()); }},
      {"output in a missing folder", 5,
       [&](MpegDll& t) {
         open(t);
         t.Api().SetOutputDevice(2, t.dir_.File("missing/out.pcm").c_str());
         ASSERT_EQ(t.Api().LastError(), 0);
         EXPECT_NE(t.Api().Play(0, 0, &t.end_), 0);
       }},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Api().init());
    c.cause(*this);
    EXPECT_EQ(Api().LastError(), c.code);
    Api().Close();
  }
}

// A pipe is read once, front to back: seeking in it, or starting past its
// beginning, is refused with code 4.
TEST_F(MpegDll, PipesAreNotSeekable) {
  std::string mp3 = Tone("tone.mp3", 44100, 44100, 1, 32);
  std::string fifo = dir_.File("pipe.mp3");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  auto feed = [&] {
    return std::thread([&] {
      std::ifstream in(mp3, std::ios::binary);
      std::ofstream(fifo, std::ios::binary) << in.rdbuf();
    });
  };

  std::thread writer = feed();
  OpenFile(fifo);
  EXPECT_EQ(Api().LastError(), 0);
  Api().Seek(500);
  EXPECT_EQ(Api().LastError(), 4);
  Api().Close();
  writer.join();

  writer = feed();
  OpenFile(fifo);
  Api().SetOutputDevice(2, dir_.File("pipe.pcm").c_str());
  EXPECT_NE(Api().Play(200, 0, &end_), 0);
  EXPECT_EQ(Api().LastError(), 4);
  // From the start it plays.
  EXPECT_EQ(Api().Play(0, 0, &end_), 0);
  EXPECT_TRUE(WaitForEnd());
  Api().Close();
  writer.join();
}

}  // namespace
