// TMPEGPlayer over the built libmpegdll.so, writing PCM files: the play
// cycle with its end notice, and every failure mapped to TMPEGError.

#include "screensaver/music/mpeg_player.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>
#include <sstream>

#include "screensaver/tests/music_fixtures.h"

using namespace music_test;
using namespace glimmo;

namespace {

// Samples in one MPEG-1 layer III frame. Decoded lengths may be off by about a frame, so this is
// the tolerance for the PCM size checks.
constexpr int kFrame = 1152;

// MPEGDLL_PATH names the built library file itself. The player takes only its folder and adds
// libmpegdll.so, as the LibraryPath cases below show.
std::string LibraryFolder() { return fs::path(MPEGDLL_PATH).parent_path().string(); }

// A player writing to a PCM file in its own folder, polled by hand.
struct Rig {
  // Each rig decodes into the out.pcm of its own temporary folder, so a PCM size counts only that
  // rig's output.
  Rig() {
    player_.SetPathToDLL(LibraryFolder());
    player_.SetOutputDevice(TOutputDevice::pcmfile);
    player_.SetOutFilename(pcm_);
  }

  // Encodes a tone at 64 kbps. If the encoder fails, the name is still returned, so the test then
  // fails at the open as well.
  std::string Tone(const std::string& name, uint32_t samples, uint32_t rate = 44100, uint16_t channels = 2) {
    std::string file = dir_.File(name);
    EXPECT_TRUE(MakeToneMp3(file, samples, rate, channels, 64)) << "lame failed for " << file;
    return file;
  }
  // PCM is 16-bit, so dividing the bytes by 2 × channels gives samples per channel: one second of
  // 44100 Hz stereo is 176400 bytes, or 44100.
  int64_t PcmSamples(int channels = 2) const { return static_cast<int64_t>(FileSize(pcm_) / (2u * channels)); }

  // Declared before pcm_ because members are initialized in declaration order, and pcm_'s
  // initializer asks this folder for a file name.
  TempFolder dir_;
  std::string pcm_ = dir_.File("out.pcm");
  // Filled in by the factory below when the player creates its timer, which happens in
  // LoadDecoder. It stays null before that and points into the timer the player owns.
  ManualTimer* timer_ = nullptr;
  // Gives the player a ManualTimer and keeps a pointer to it, so tests fire the poll ticks
  // themselves through TickUntil instead of waiting on real time.
  TMPEGPlayer player_{[this] {
    auto t = std::make_unique<ManualTimer>();
    timer_ = t.get();
    return t;
  }};
};

// Combines gtest's Test with a Rig, so TEST_F bodies reach player_, timer_ and dir_ directly.
class MpegPlayer : public testing::Test, public Rig {};

// 44100 samples at 44100 Hz make one second, hence a stream length near 1000 ms and about 44100
// PCM samples.
TEST_F(MpegPlayer, PlaysToAPcmFileAndReportsTheEndWithinOnePoll) {
  std::string mp3 = Tone("tone.mp3", 44100);
  int ends = 0;
  std::vector<std::pair<int, int>> positions;
  player_.OnPlayEnd = [&] { ++ends; };
  player_.OnPosUpdate = [&](int pos, int len) { positions.emplace_back(pos, len); };
  // LoadDecoder creates the poll timer with a 1000 ms interval, and it stays disabled until
  // playback starts.
  player_.LoadDecoder();
  ASSERT_NE(timer_, nullptr);
  EXPECT_EQ(timer_->Interval(), 1000);
  EXPECT_FALSE(timer_->Enabled());

  player_.SetStreamName(mp3);
  player_.OpenStream();
  // The counter seen across this test: 1 after opening, 2 once playing, 3 after a replay, 0 after
  // closing.
  EXPECT_EQ(player_.PlayedXTimes(), 1);
  EXPECT_NEAR(player_.StreamLength(), 1000, 30);

  // A watcher notes when the library's own thread finishes the track.
  DecoderLibrary::Status status;
  // A separate handle on the library reads its player mode from another thread. Here mode 4 is
  // taken as ended and mode 3 as playing.
  auto watcherLibrary = DecoderLibrary::Load(MPEGDLL_PATH, &status);
  ASSERT_TRUE(watcherLibrary);
  std::atomic<bool> watching{true};
  std::atomic<int64_t> endedAt{0};
  std::atomic<int64_t> lastPlayingAt{0};
  // Steady-clock ticks as raw counts so they fit into the atomics; they are turned back into a
  // duration for the check.
  auto now = [] { return std::chrono::steady_clock::now().time_since_epoch().count(); };
  // Samples the mode every 200 µs, far finer than the 1000 ms poll, and stops at the first "ended"
  // or when told to.
  std::thread watcher([&] {
    while (watching && endedAt == 0) {
      int mode = watcherLibrary->Api().GetPlayerMode();
      if (mode == 4) endedAt = now();
      if (mode == 3) lastPlayingAt = now();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });

  player_.PlayStream();
  EXPECT_EQ(player_.PlayedXTimes(), 2);
  // Polled once at once; that poll may already see the end of so short a
  // track, else the timer runs until it does.
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(positions[0].second, player_.StreamLength());
  EXPECT_TRUE(timer_->Enabled() || ends == 1);

  // Fires the manual timer until OnPlayEnd has run, for at most five seconds. The moment of
  // noticing is taken right after.
  bool ended = TickUntil(*timer_, [&] { return ends > 0; }, std::chrono::seconds(5));
  int64_t noticedAt = now();
  watching = false;
  watcher.join();
  ASSERT_TRUE(ended);
  // On a busy machine the watcher may miss the short moment the library
  // shows "ended" before the poll moves on; the last moment it saw the track
  // playing is then an earlier bound of the end, which keeps the check sound.
  int64_t endBound = endedAt != 0 ? endedAt.load() : lastPlayingAt.load();
  ASSERT_NE(endBound, 0);
  // One poll interval at most, plus the test's own scheduling.
  EXPECT_LT(std::chrono::steady_clock::duration(noticedAt - endBound), std::chrono::milliseconds(1200));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(timer_->Enabled());
  // One second of samples, give or take one 1152-sample frame.
  EXPECT_NEAR(PcmSamples(), 44100, kFrame);
  EXPECT_NEAR(positions.back().first, 1000, 30);

  // Played before: PlayStream restarts it.
  player_.PlayStream();
  EXPECT_EQ(player_.PlayedXTimes(), 3);
  ASSERT_TRUE(TickUntil(*timer_, [&] { return ends > 1; }, std::chrono::seconds(5)));
  // The replay appends to the same PCM file, so it now holds 88200 samples, within two frames.
  EXPECT_NEAR(PcmSamples(), 2 * 44100, 2 * kFrame);

  player_.CloseStream();
  EXPECT_EQ(player_.PlayedXTimes(), 0);
}

// 4410 samples make 100 ms. With autoplay, OpenStream also starts playback (count 2). Setting a
// name, even the same one, closes the file: count 0 and mode 0.
TEST_F(MpegPlayer, AutoPlayStartsOnOpenAndANewNameClosesTheFile) {
  std::string mp3 = Tone("tone.mp3", 4410);
  player_.LoadDecoder();
  player_.SetAutoPlay(true);
  player_.SetStreamName(mp3);
  player_.OpenStream();
  EXPECT_EQ(player_.PlayedXTimes(), 2);
  player_.SetStreamName(mp3);
  EXPECT_EQ(player_.PlayedXTimes(), 0);
  EXPECT_EQ(player_.PlayerMode(), 0);
}

TEST_F(MpegPlayer, PauseAndResumeThroughPlayStream) {
  // A 120-second mono tone keeps playback running when the pause comes. After the pause,
  // PlayStream resumes instead of restarting, since the count stays 2.
  std::string mp3 = Tone("long.mp3", 44100 * 120, 44100, 1);
  player_.LoadDecoder();
  player_.SetStreamName(mp3);
  player_.PlayStream();  // opens first
  player_.PauseStream(true);
  EXPECT_EQ(player_.PlayerMode(), 2);
  player_.PlayStream();
  EXPECT_NE(player_.PlayerMode(), 2);
  EXPECT_EQ(player_.PlayedXTimes(), 2);
  player_.CloseStream();
}

// The data comes from the stream events instead of a file.
TEST_F(MpegPlayer, StreamModeReadsThroughTheEvents) {
  // The whole MP3 is read into memory. The stream events below serve it from there instead of the
  // player opening a file.
  std::string mp3 = Tone("tone.mp3", 44100);
  std::ifstream in(mp3, std::ios::binary);
  const std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Runs twice with a fresh rig each time. A seekable stream can be played again; a read-once
  // stream is refused.
  for (bool seekable : {true, false}) {
    SCOPED_TRACE(seekable ? "seekable" : "read once");
    Rig rig;
    TMPEGPlayer& p = rig.player_;
    size_t pos = 0;
    int opens = 0, closes = 0, ends = 0;
    // Every open starts reading from the front again.
    p.OnOpenStream = [&] { ++opens, pos = 0; };
    p.OnCloseStream = [&] { ++closes; };
    p.OnGetStreamSize = [&] { return static_cast<int>(data.size()); };
    // Accepts positions from 0 to the size inclusive and returns the new position, or -1 for
    // anything outside.
    p.OnSeekStream = [&](int to) { return to >= 0 && static_cast<size_t>(to) <= data.size() ? int(pos = to) : -1; };
    p.OnReadStream = [&](void* buffer, int size) {
      // Copies at most what is left, so the last reads return fewer bytes and then 0.
      size_t n = std::min(data.size() - pos, static_cast<size_t>(size));
      std::memcpy(buffer, data.data() + pos, n);
      pos += n;
      return static_cast<int>(n);
    };
    p.OnPlayEnd = [&] { ++ends; };
    p.SetFromStream(true);
    p.SetSeekable(seekable);
    p.LoadDecoder();
    p.OpenStream();
    EXPECT_EQ(opens, 1);
    EXPECT_NEAR(p.StreamLength(), 1000, 30);
    p.PlayStream();
    ASSERT_TRUE(TickUntil(*rig.timer_, [&] { return ends > 0; }, std::chrono::seconds(5)));
    EXPECT_NEAR(rig.PcmSamples(), 44100, kFrame);

    // Playing again needs the stream back at its start.
    if (seekable) {
      p.PlayStream();
      EXPECT_EQ(p.PlayedXTimes(), 3);
    } else {
      // Playing again needs the stream back at its start. Without seeking, this raises TMPEGError
      // code 4, the non-seekable error.
      try {
        p.PlayStream();
        ADD_FAILURE() << "a stream read once cannot restart";
      } catch (const TMPEGError& e) {
        EXPECT_EQ(e.Code(), 4);
      }
    }
    p.CloseStream();
    EXPECT_EQ(closes, 1);
  }
}

// Nice values of this process's threads.
std::vector<int> ThreadNiceValues() {
  // Reads the stat line of each thread under /proc/self/task. The name in parentheses may hold
  // spaces, so splitting starts after the last ')'. The +2 skips ") " and lands on field 3, and
  // counting on stops at field 19, the nice value.
  std::vector<int> values;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream in(task.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 19 && fields >> field; ++i) {
      if (i == 19) values.push_back(std::stoi(field));
    }
  }
  return values;
}

TEST_F(MpegPlayer, IdlePriorityLowersThePlaybackThread) {
  std::string mp3 = Tone("long.mp3", 44100 * 120, 44100, 1);
  player_.SetPlayerPriority(TPlayPriority::Idle);
  player_.LoadDecoder();
  player_.SetStreamName(mp3);
  // The value is relative to the process's own (the tests may run under nice).
  const int base = getpriority(PRIO_PROCESS, 0);
  // Idle is 15 nice steps above the process's own value, capped at 19, the highest nice. Base 0
  // gives 15; base 10 gives 19.
  const int idle = std::min(base + 15, 19);
  // At nice 19 the idle value equals the base, so a lowered thread could not be told apart.
  if (idle == base) GTEST_SKIP() << "the process already runs at the lowest priority";
  // Taken before playback, so the final check shows that the idle value came with the playback
  // thread.
  std::vector<int> before = ThreadNiceValues();
  player_.PlayStream();
  // Pausing keeps the playback thread in place while the nice values are read.
  player_.PauseStream(true);
  // The thread sets its priority as it starts, which may be a moment later.
  bool lowered = WaitFor(
      [idle] {
        std::vector<int> during = ThreadNiceValues();
        // Threads the playback thread starts inherit its value, so count any.
        return std::count(during.begin(), during.end(), idle) >= 1;
      },
      std::chrono::seconds(5));
  player_.CloseStream();
  EXPECT_EQ(std::count(before.begin(), before.end(), idle), 0);
  EXPECT_TRUE(lowered);
}

// SetTimerFreq sets the interval in ms. Turning the timer off shows as interval 0, and a frequency
// of 0 turns UseTimer off as well.
TEST_F(MpegPlayer, TimerSettings) {
  player_.LoadDecoder();
  player_.SetTimerFreq(250);
  EXPECT_EQ(timer_->Interval(), 250);
  player_.SetUseTimer(false);
  EXPECT_EQ(timer_->Interval(), 0);
  player_.SetUseTimer(true);
  player_.SetTimerFreq(0);
  EXPECT_FALSE(player_.UseTimer());
  EXPECT_EQ(timer_->Interval(), 0);
}

TEST(MpegPlayerSettings, PriorityDeviceAndLibraryPath) {
  // PriorityValue maps the seven levels onto offsets from -15 to 15.
  const std::pair<TPlayPriority, int> priorities[] = {
      {TPlayPriority::Idle, -15},  {TPlayPriority::Lowest, -2},  {TPlayPriority::BelowNormal, -1},
      {TPlayPriority::Normal, 0},  {TPlayPriority::AboveNormal, 1}, {TPlayPriority::Highest, 2},
      {TPlayPriority::TimeCritical, 15}};
  for (auto [p, v] : priorities) EXPECT_EQ(TMPEGPlayer::PriorityValue(p), v);

  TMPEGPlayer player(nullptr);
  // A value outside the enumeration falls back to Normal.
  player.SetPlayerPriority(static_cast<TPlayPriority>(42));
  EXPECT_EQ(player.PlayerPriority(), TPlayPriority::Normal);

  struct DeviceCase {
    TOutputDevice device;
    const char* file;
    int code;
  };
  // DeviceCode is 2 only for the PCM-file device with a file name. An empty name, or the
  // wavemapper device, gives 0.
  for (DeviceCase c : {DeviceCase{TOutputDevice::pcmfile, "a.pcm", 2}, DeviceCase{TOutputDevice::pcmfile, "", 0},
                       DeviceCase{TOutputDevice::wavemapper, "a.pcm", 0}}) {
    player.SetOutputDevice(c.device);
    player.SetOutFilename(c.file);
    EXPECT_EQ(player.DeviceCode(), c.code) << c.file;
  }

  // LibraryPath joins the folder and libmpegdll.so, adding a slash only when the folder lacks one.
  // An empty folder leaves the bare file name.
  for (auto [folder, path] : {std::pair{"", "libmpegdll.so"}, std::pair{"/opt/g", "/opt/g/libmpegdll.so"},
                              std::pair{"/opt/g/", "/opt/g/libmpegdll.so"}}) {
    player.SetPathToDLL(folder);
    EXPECT_EQ(player.LibraryPath(), path);
  }
}

// Codes outside the table get a generic message that carries the number, as 9 shows.
TEST(MpegErrorMessages, OneForEachCode) {
  const std::pair<int, const char*> table[] = {{0, "MPEG library not loaded"},
                                               {1, "Internal decoder error"},
                                               {2, "Incorrect mode"},
                                               {3, "Input stream error"},
                                               {4, "Input stream is non-seekable"},
                                               {5, "Output device failure"},
                                               {254, "Can't play non-specified stream"},
                                               {9, "MPEG library error 9"}};
  for (auto [code, text] : table) {
    TMPEGError e(code);
    EXPECT_EQ(e.Code(), code);
    EXPECT_STREQ(e.what(), text);
  }
}

// One failure scenario: a label for the trace, the expected code and message, and the steps that
// cause it on a fresh Rig.
struct FailureCase {
  const char* what;
  int code;
  const char* message;
  std::function<void(Rig&)> cause;
};

TEST_F(MpegPlayer, EveryFailureRaisesTMPEGErrorWithItsCodeAndMessage) {
  std::string mp3 = Tone("tone.mp3", 4410);
  std::string text = dir_.File("notes.mp3");
  std::ofstream(text) << std::string(4000, 'x');
  std::string fifo = dir_.File("pipe.mp3");
  // A named pipe can only be read front to back. It causes the non-seekable error below.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string empty = dir_.File("nolib");
  fs::create_directory(empty);
  // Another library under the decoder's name: it lacks the calls.
  std::string impostor = dir_.File("impostor");
  fs::create_directory(impostor);
  // dladdr on dlopen gives the file of the library that provides dlopen. Linked in as
  // libmpegdll.so, it loads but lacks the decoder's calls.
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&dlopen), &info), 0);
  fs::create_symlink(info.dli_fname, impostor + "/libmpegdll.so");

  auto loaded = [](Rig& t, const std::string& file) {
    t.player_.LoadDecoder();
    t.player_.SetStreamName(file);
  };
  // Both library cases raise code 0 but with different messages: one for a library that cannot be
  // loaded, one for a library without the calls.
  const std::vector<FailureCase> cases = {
      {"no library", 0, "Can't load MPEG library",
       [&](Rig& t) { t.player_.SetPathToDLL(empty), t.player_.LoadDecoder(); }},
      {"library without the calls", 0, "MPEG library not loaded",
       [&](Rig& t) { t.player_.SetPathToDLL(impostor), t.player_.LoadDecoder(); }},
      {"open before loading", 0, "MPEG library not loaded",
       [&](Rig& t) { t.player_.SetStreamName(mp3), t.player_.OpenStream(); }},
      {"missing file", 3, "Input stream error",
       [&](Rig& t) { loaded(t, t.dir_.File("none.mp3")), t.player_.OpenStream(); }},
      {"name over 511 characters", 3, "Input stream error",
       [&](Rig& t) { loaded(t, t.dir_.Path() + "/" + std::string(600, 'n')), t.player_.OpenStream(); }},
      {"stream without a read event", 3, "Input stream error",
       [&](Rig& t) { loaded(t, ""), t.player_.SetFromStream(true), t.player_.OpenStream(); }},
      {"not MPEG audio", 1, "Internal decoder error", [&](Rig& t) { loaded(t, text), t.player_.OpenStream(); }},
      {"empty stream name", 254, "Can't play non-specified stream",
       [&](Rig& t) { loaded(t, ""), t.player_.OpenStream(); }},
      {"stop while stopped", 2, "Incorrect mode",
       [&](Rig& t) { loaded(t, mp3), t.player_.OpenStream(), t.player_.StopStream(); }},
      {"restart before opening", 2, "Incorrect mode", [&](Rig& t) { loaded(t, mp3), t.player_.RestartStream(); }},
      {"pause while stopped", 2, "Incorrect mode",
       [&](Rig& t) { loaded(t, mp3), t.player_.OpenStream(), t.player_.PauseStream(true); }},
      {"output in a missing folder", 5, "Output device failure",
       [&](Rig& t) {
         loaded(t, mp3);
         t.player_.SetOutFilename(t.dir_.File("missing/out.pcm"));
         t.player_.PlayStream();
       }},
      {"output name over 259 characters", 5, "Output device failure",
       [&](Rig& t) {
         loaded(t, mp3);
         t.player_.SetOutFilename(t.dir_.Path() + "/" + std::string(300, 'o'));
         t.player_.PlayStream();
       }},
      {"start position in a pipe", 4, "Input stream is non-seekable",
       [&](Rig& t) {
         // Opening a FIFO for writing waits until a reader opens it, so the writer runs on its own
         // thread while the player opens the read end. On an error, the player's end is closed and
         // the writer joined before rethrowing, so the case still sees the error.
         std::thread writer([&] {
           std::ifstream in(mp3, std::ios::binary);
           std::ofstream(fifo, std::ios::binary) << in.rdbuf();
         });
         loaded(t, fifo);
         // Asks to start 300 ms in, past the beginning, which a pipe cannot do.
         t.player_.SetStartPos(300);
         try {
           t.player_.PlayStream();
         } catch (...) {
           t.player_.CloseStream();
           writer.join();
           throw;
         }
         writer.join();
       }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Rig for each case, so no player state, PCM file or timer carries over from the
    // previous one.
    Rig fresh;
    try {
      c.cause(fresh);
      // Reached only when the cause raised nothing.
      ADD_FAILURE() << "no error raised";
    } catch (const TMPEGError& e) {
      EXPECT_EQ(e.Code(), c.code);
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
