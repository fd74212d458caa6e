// TMyMusicSet: order of the tracks, the choice of player, and silence
// instead of errors. WAV/MID go to a scripted media player; MP3 files go
// through the built libmpegdll.so into a PCM file.

#include "screensaver/music/music_set.h"

#include <gtest/gtest.h>

#include "screensaver/host/saver_music.h"
#include "screensaver/host/settings_file.h"

#include "screensaver/tests/music_fixtures.h"

using namespace music_test;
using namespace glimmo;

namespace {

// What the scripted media player saw; it outlives the player.
struct MediaLog {
  std::vector<std::string> opened;
  std::vector<std::string> played;
  std::vector<std::string> failing;  // files Open refuses
  int stops = 0;
};

// A MediaPlayer that makes no sound: Open succeeds unless the file's leaf name is in log_.failing,
// Play always succeeds, and Finish lets a test raise the end-of-track notice by hand through
// OnNotify.
class ScriptedMedia : public MediaPlayer {
 public:
  explicit ScriptedMedia(MediaLog& log) : log_(log) {}
  void Close() override { playing_ = false; }
  void SetFileName(const std::string& file) override { file_ = file; }
  // The attempt is logged before the refusal is decided, so opened also counts files that fail,
  // which the all-failing test counts on.
  bool Open() override {
    log_.opened.push_back(fs::path(file_).filename().string());
    return std::find(log_.failing.begin(), log_.failing.end(), fs::path(file_).filename()) == log_.failing.end();
  }
  bool Play() override {
    log_.played.push_back(fs::path(file_).filename().string());
    playing_ = true;
    return true;
  }
  // Stop only logs and clears playing_; it never calls OnNotify, so a stop by itself cannot start
  // another track from here.
  void Stop() override {
    ++log_.stops;
    playing_ = false;
  }
  bool IsPlaying() const override { return playing_; }

  // The track ends (or breaks off) as the real player would report it.
  void Finish(bool ended) {
    playing_ = false;
    if (OnNotify) OnNotify(ended);
  }

 private:
  MediaLog& log_;
  std::string file_;
  bool playing_ = false;
};

// One OnError report, with the file reduced to its leaf name so tests can compare it with plain
// names.
struct Failure {
  std::string file;
  std::string message;
  int code;
};

class MusicSet : public testing::Test {
 protected:
  // Each set gets a ManualTimer, whose raw pointer is kept in timer_ while the set owns it, and
  // ScriptedMedia players that log into log_. It also gets MPEG output written to pcm_ in the temp
  // folder and a seed read from seed_ when the set asks for it, so changing seed_ before
  // SetPlaylist changes the random order.
  MusicBackends Backends(const std::string& decoderFolder) {
    MusicBackends b;
    b.timerFactory = [this] {
      auto t = std::make_unique<ManualTimer>();
      // Every new set's timer overwrites timer_, and the pointer is only valid while that set
      // lives.
      timer_ = t.get();
      return t;
    };
    b.mediaPlayerFactory = [this] { return std::make_unique<ScriptedMedia>(log_); };
    b.decoderFolder = decoderFolder;
    b.mpegOutput = TOutputDevice::pcmfile;
    b.mpegOutFilename = pcm_;
    b.seedSource = [this] { return seed_; };
    return b;
  }
  // By default the decoder folder is where the built MPEG library sits; every set made here
  // appends its errors to the same failures_ list.
  std::unique_ptr<TMyMusicSet> MakeSet(const std::string& decoderFolder = LibraryFolder()) {
    auto set = std::make_unique<TMyMusicSet>(Backends(decoderFolder));
    set->OnError = [this](const std::string& file, const std::string& message, int code) {
      failures_.push_back({fs::path(file).filename().string(), message, code});
    };
    return set;
  }
  static std::string LibraryFolder() { return fs::path(MPEGDLL_PATH).parent_path().string(); }
  // Non-MP3 names that do not exist yet get a tiny file holding only "RIFF", enough for the
  // scripted player, which reads nothing. Existing files are left as they are, and MP3 names are
  // left to Mp3 or to copies.
  std::vector<std::string> Files(std::initializer_list<const char*> names) {
    std::vector<std::string> files;
    for (const char* n : names) {
      files.push_back(dir_.File(n));
      if (!fs::exists(files.back()) && fs::path(n).extension() != ".mp3") std::ofstream(files.back()) << "RIFF";
    }
    return files;
  }
  // Mono, 44100 Hz, 64 kbit/s, so 4410 samples last a tenth of a second. A failing lame run only
  // fails an expectation, so the test goes on with no file.
  std::string Mp3(const std::string& name, uint32_t samples) {
    std::string file = dir_.File(name);
    EXPECT_TRUE(MakeToneMp3(file, samples, 44100, 1, 64)) << "lame failed";
    return file;
  }
  // The cast is right only because every media player of the set comes from mediaPlayerFactory
  // above.
  ScriptedMedia& Media(TMyMusicSet& set) { return *static_cast<ScriptedMedia*>(set.Media()); }
  std::string Current(const TMyMusicSet& set) { return fs::path(set.CurrentTrack()).filename().string(); }

  // dir_ is declared before pcm_ because members initialise in declaration order and pcm_'s
  // initializer needs the folder.
  TempFolder dir_;
  std::string pcm_ = dir_.File("out.pcm");
  MediaLog log_;
  ManualTimer* timer_ = nullptr;
  uint32_t seed_ = 1234;
  std::vector<Failure> failures_;
};

struct OrderCase {
  bool random;
  bool loop;
  std::vector<int> indexes;  // TrackIndex after each NextTrack
};

// SetPlaylist on the same set restarts the walk, so the second case again begins at index 0.
// Without looping, the step after the last track gives index -1 and an empty current track.
TEST_F(MusicSet, NextTrackWalksTheListInOrder) {
  const OrderCase cases[] = {
      {false, true, {0, 1, 2, 0, 1}},
      {false, false, {0, 1, 2, -1}},
  };
  auto set = MakeSet();
  auto files = Files({"1.wav", "2.wav", "3.wav"});
  for (const OrderCase& c : cases) {
    set->SetPlaylist(files, c.random, c.loop);
    for (int index : c.indexes) {
      set->NextTrack();
      EXPECT_EQ(set->TrackIndex(), index);
      EXPECT_EQ(set->CurrentTrack(), index < 0 ? "" : files[static_cast<size_t>(index)]);
    }
  }
}

// Each of seeds 1 to 20 is read at SetPlaylist. Without looping, three steps stay within 0 to 2
// and the fourth gives silence with PlayedCount -1; with looping, ten steps never run dry.
TEST_F(MusicSet, RandomOrderPlaysAsManyTracksAsTheListHoldsUnlessLooping) {
  auto set = MakeSet();
  auto files = Files({"1.wav", "2.wav", "3.wav"});
  for (seed_ = 1; seed_ <= 20; ++seed_) {
    set->SetPlaylist(files, true, false);
    for (int i = 0; i < 3; ++i) {
      set->NextTrack();
      EXPECT_GE(set->TrackIndex(), 0);
      EXPECT_LT(set->TrackIndex(), 3);
    }
    set->NextTrack();
    EXPECT_EQ(set->CurrentTrack(), "");
    EXPECT_EQ(set->PlayedCount(), -1);

    set->SetPlaylist(files, true, true);
    for (int i = 0; i < 10; ++i) {
      set->NextTrack();
      EXPECT_NE(set->CurrentTrack(), "");
    }
  }
}

TEST_F(MusicSet, TheEndOfATrackStartsTheNext) {
  struct Case {
    bool random;
    bool loop;
    size_t played;  // tracks that play before silence (or within the loop)
  };
  for (Case c : {Case{false, true, 5}, Case{false, false, 3}, Case{true, false, 3}}) {
    SCOPED_TRACE(testing::Message() << "random " << c.random << " loop " << c.loop);
    log_ = {};
    auto set = MakeSet();
    set->SetPlaylist(Files({"1.wav", "2.wav", "3.wav"}), c.random, c.loop);
    set->PlayTrack();
    while (log_.played.size() < 5 && Media(*set).IsPlaying()) Media(*set).Finish(true);
    EXPECT_EQ(log_.played.size(), c.played);
    if (!c.random) {
      std::vector<std::string> inOrder = {"1.wav", "2.wav", "3.wav", "1.wav", "2.wav"};
      // Trims the expected order to the case's count, e.g. three plays give 1, 2, 3.
      inOrder.resize(c.played);
      EXPECT_EQ(log_.played, inOrder);
    }
    if (!c.loop) {
      EXPECT_EQ(set->CurrentTrack(), "");
    }
  }
}

// WAV and MID always go to the media player, whatever the choice and the case of the extension.
// MP3 goes there only with MediaPlayerMp3 set; otherwise it goes to the MPEG player, which writes
// PCM into pcm_. An upper-case ".Mp3" is treated like ".mp3".
TEST_F(MusicSet, FilesGoToTheMediaPlayerByExtensionAndChoice) {
  std::string mp3 = Mp3("tone.mp3", 4410);
  std::string upper = dir_.File("TONE2.Mp3");
  fs::copy_file(mp3, upper);
  struct Case {
    std::string file;
    bool mediaPlayerMp3;
    bool media;
  };
  const Case cases[] = {{Files({"a.wav"})[0], false, true},
                        {Files({"b.mid"})[0], false, true},
                        {Files({"c.WAV"})[0], true, true},
                        {mp3, true, true},
                        {mp3, false, false},
                        {upper, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + (c.mediaPlayerMp3 ? " with MediaPlayerMp3" : ""));
    log_ = {};
    // pcm_ is removed before every case, so a non-empty file proves that this case's decoding
    // wrote it.
    fs::remove(pcm_);
    auto set = MakeSet();
    set->SetMediaPlayerMp3(c.mediaPlayerMp3);
    set->PlayTrack(c.file);
    EXPECT_TRUE(failures_.empty());
    EXPECT_EQ(log_.played.size(), c.media ? 1u : 0u);
    EXPECT_EQ(set->MpegPlayer() != nullptr, !c.media);
    if (!c.media) {
      EXPECT_TRUE(WaitFor([&] { return FileSize(pcm_) > 0; }, std::chrono::seconds(5)));
    }
    set->StopMusic();
  }
}

// The show's music is made from the loaded settings and starts before the
// slide show applies them: the first MP3 already follows the choice.
TEST_F(MusicSet, TheFirstTrackFollowsTheLoadedMp3Choice) {
  const std::string mp3 = Mp3("first.mp3", 4410);
  for (bool viaMedia : {true, false}) {
    SCOPED_TRACE(viaMedia ? "MediaPlayerMp3=1" : "MediaPlayerMp3=0");
    log_ = {};
    ProfileFile ini;
    // Only MediaPlayerMp3 is given, with CRLF line ends; every other setting stays at what
    // LoadSettingsFrom gives with empty paths.
    ini.LoadFromBytes(std::string("[Set]\r\nMediaPlayerMp3=") + (viaMedia ? "1" : "0") + "\r\n");
    TSaverSetting setting;
    LoadSettingsFrom(ini, TSaverPaths{}, setting);
    auto set = MakeSaverMusic(Backends(LibraryFolder()), setting);
    set->StartMusic(true, {mp3}, false, false);
    EXPECT_EQ(log_.played, viaMedia ? std::vector<std::string>{"first.mp3"} : std::vector<std::string>{});
    EXPECT_EQ(set->MpegPlayer() != nullptr, !viaMedia);
    set->EndMusic();
  }
}

// An empty folder as decoder folder makes the library fail to load. All three MP3s in the looping
// list fail once each with code 0: the first with the load message, the later ones with the
// not-loaded message. The set then falls silent instead of looping.
TEST_F(MusicSet, WithoutTheDecoderLibraryMp3IsSilentAndOtherFilesStillPlay) {
  std::string nolib = dir_.File("nolib");
  fs::create_directory(nolib);
  std::string a = Mp3("a.mp3", 4410), b = dir_.File("b.mp3"), c = dir_.File("c.mp3");
  fs::copy_file(a, b);
  fs::copy_file(a, c);
  auto set = MakeSet(nolib);
  set->SetPlaylist({a, b, c}, false, true);
  set->PlayTrack();  // returns: the show goes on
  ASSERT_EQ(failures_.size(), 3u);
  EXPECT_EQ(failures_[0].message, "Can't load MPEG library");
  for (const Failure& f : failures_) EXPECT_EQ(f.code, 0) << f.file;
  EXPECT_EQ(failures_[1].message, "MPEG library not loaded");
  EXPECT_EQ(set->CurrentTrack(), "");

  // Each later attempt fails again with code 0, and a WAV still plays.
  failures_.clear();
  set->SetPlaylist({a, Files({"w.wav"})[0]}, false, true);
  set->PlayTrack();
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_EQ(failures_[0].code, 0);
  EXPECT_EQ(log_.played, std::vector<std::string>{"w.wav"});
}

// Three parts on one set. Refused Opens are each tried once, then silence. Tracks that start but
// always break off stop after three plays, capped at ten Finish calls. With one good track, the
// loop goes on.
TEST_F(MusicSet, AListWhereEveryTrackFailsStopsAfterOnePass) {
  auto files = Files({"1.wav", "2.wav", "3.wav"});
  log_.failing = {"1.wav", "2.wav", "3.wav"};
  auto set = MakeSet();
  set->SetPlaylist(files, false, true);
  set->PlayTrack();
  EXPECT_EQ(log_.opened.size(), 3u);
  EXPECT_EQ(set->CurrentTrack(), "");

  // Tracks that start but break off every time stop the same way.
  log_ = {};
  set->SetPlaylist(files, true, true);
  set->PlayTrack();
  for (int i = 0; i < 10 && Media(*set).IsPlaying(); ++i) Media(*set).Finish(false);
  EXPECT_EQ(log_.played.size(), 3u);
  EXPECT_FALSE(Media(*set).IsPlaying());

  // One good track among bad ones keeps the loop going.
  log_ = {};
  log_.failing = {"1.wav", "3.wav"};
  set->SetPlaylist(files, false, true);
  set->PlayTrack();
  for (int i = 0; i < 3; ++i) Media(*set).Finish(true);
  // The first PlayTrack skips 1.wav and plays 2.wav; each of the three ends skips 3.wav and 1.wav
  // and plays 2.wav again, giving four plays.
  EXPECT_EQ(log_.played, std::vector<std::string>(4, "2.wav"));
}

// A missing file, or a folder given as a track, ends the music at once, unlike a refused Open,
// which is skipped. So 3.wav after them never plays.
TEST_F(MusicSet, AMissingFileEndsTheMusic) {
  auto files = Files({"1.wav", "3.wav"});
  auto set = MakeSet();
  set->SetPlaylist({files[0], dir_.File("gone.wav"), dir_.Path(), files[1]}, false, true);
  set->PlayTrack();
  Media(*set).Finish(true);
  EXPECT_EQ(log_.played, std::vector<std::string>{"1.wav"});
  EXPECT_EQ(set->CurrentTrack(), "");
}

// Nothing plays, and the list stays empty, when music is not wanted or the list is empty;
// otherwise the first file plays and both files are listed.
TEST_F(MusicSet, StartMusicOnlyWhenWantedAndListed) {
  auto files = Files({"1.wav", "2.wav"});
  struct Case {
    bool playMusic;
    std::vector<std::string> music;
    size_t played;
  };
  for (const Case& c : {Case{false, files, 0}, Case{true, {}, 0}, Case{true, files, 1}}) {
    log_ = {};
    auto set = MakeSet();
    set->StartMusic(c.playMusic, c.music, false, true);
    EXPECT_EQ(log_.played.size(), c.played);
    EXPECT_EQ(set->List().size(), c.played ? files.size() : 0u);
  }

  // Starting again stops what plays and begins the list anew.
  log_ = {};
  auto set = MakeSet();
  set->StartMusic(true, files, false, true);
  Media(*set).Finish(true);
  // The running 2.wav is stopped once and the list begins again at 1.wav.
  set->StartMusic(true, files, false, true);
  EXPECT_EQ(log_.stops, 1);
  EXPECT_EQ(log_.played, (std::vector<std::string>{"1.wav", "2.wav", "1.wav"}));
}

// Playing one named file empties the list, so its end starts nothing more.
TEST_F(MusicSet, ASingleFileReplacesTheList) {
  auto files = Files({"1.wav", "2.wav"});
  auto set = MakeSet();
  set->SetPlaylist(files, false, true);
  set->PlayTrack(files[1]);
  EXPECT_TRUE(set->List().empty());
  Media(*set).Finish(true);
  EXPECT_EQ(log_.played, std::vector<std::string>{"2.wav"});
}

// The end of an MP3 is seen on the next poll; closing the show clears the
// list first, so that poll finds nothing more to play.
TEST_F(MusicSet, ClosingClearsTheListBeforeStopping) {
  // 441000 samples make a ten-second track, long enough to still be playing when the show closes.
  std::string first = Mp3("first.mp3", 44100 * 10);
  std::string second = dir_.File("second.mp3");
  fs::copy_file(first, second);
  for (bool clearFirst : {true, false}) {
    SCOPED_TRACE(clearFirst ? "cleared, then stopped" : "stopped only");
    auto set = MakeSet();
    set->SetPlaylist({first, second}, false, true);
    set->PlayTrack();
    ASSERT_TRUE(failures_.empty()) << failures_[0].message;
    ASSERT_EQ(Current(*set), "first.mp3");
    ASSERT_TRUE(WaitFor([&] { return set->MpegPlayer()->PlayerMode() == 4; }, std::chrono::seconds(10)));
    if (clearFirst) {
      set->EndMusic();
    } else {
      set->StopMusic();
    }
    // Tick returns true only when the set left its poll timer enabled with a handler. After
    // EndMusic the poll finds an empty list; after StopMusic the list remains, so the poll moves
    // on to second.mp3.
    ASSERT_TRUE(timer_->Tick());
    EXPECT_EQ(Current(*set), clearFirst ? "" : "second.mp3");
    // Stops the second track before the set is destroyed at the end of the loop body.
    set->StopMusic();
  }

  // The media player's late notice after a stop starts nothing either.
  auto set = MakeSet();
  set->SetPlaylist(Files({"1.wav", "2.wav"}), false, true);
  set->PlayTrack();
  set->EndMusic();
  EXPECT_EQ(log_.stops, 1);
  // A break-off notice arriving after EndMusic must not start 2.wav.
  Media(*set).Finish(false);
  EXPECT_EQ(log_.played, std::vector<std::string>{"1.wav"});
}

}  // namespace
