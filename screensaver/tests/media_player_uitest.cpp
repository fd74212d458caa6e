// The Qt media player on this machine, which has no sound card: it must
// play or fail quietly, never crash or hang, and the whole music chain
// (Qt timer, media player, decoder library) must walk a mixed list.

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>

#include "screensaver/music/music_set.h"
#include "screensaver/music/qt_media_player.h"
#include "screensaver/music/qt_poll_timer.h"
#include "screensaver/tests/music_fixtures.h"

using namespace music_test;
using namespace glimmo;

namespace {

// A one-note standard MIDI file.
void WriteMidi(const std::string& file) {
  const unsigned char bytes[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                 'M', 'T', 'r', 'k', 0, 0, 0, 12, 0x00, 0x90, 60, 100,
                                 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Records which files the media player was asked to play, each with what
// the MPEG player had written to its PCM file by then: a fast machine may
// decode a short MP3 to a file before the poll that follows its start, so
// the order can only be read from events, never by sampling the set.
class LoggingMedia : public MediaPlayer {
 public:
  LoggingMedia(std::vector<std::string>& log, std::string pcm) : log_(log), pcm_(std::move(pcm)) {
    inner_.OnNotify = [this](bool ended) {
      if (OnNotify) OnNotify(ended);
    };
  }
  void Close() override { inner_.Close(); }
  void SetFileName(const std::string& file) override { inner_.SetFileName(file), file_ = file; }
  bool Open() override { return inner_.Open(); }
  bool Play() override {
    log_.push_back(fs::path(file_).filename().string() + (FileSize(pcm_) > 0 ? " after mp3" : ""));
    return inner_.Play();
  }
  void Stop() override { inner_.Stop(); }
  bool IsPlaying() const override { return inner_.IsPlaying(); }

 private:
  std::vector<std::string>& log_;
  std::string pcm_;
  QtMediaPlayer inner_;
  std::string file_;
};

}  // namespace

class MediaPlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The adapter must pin the backend itself, whatever the environment says.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QVERIFY(!dir_.Path().empty());
  }

  // Runs first: nothing has touched Qt Multimedia before this player.
  void backendIsPinnedToGStreamer() {
    QtMediaPlayer player;
    QCOMPARE(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));
    std::ifstream maps("/proc/self/maps");
    std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    QVERIFY(text.find("libgstreamermediaplugin") != std::string::npos);
    QVERIFY(text.find("libffmpegmediaplugin") == std::string::npos);
    if (QMediaDevices::audioOutputs().isEmpty()) qInfo("no audio output device: the situation under test");
  }

  void playsToTheEndAndNotifies_data() {
    QTest::addColumn<QString>("file");
    std::string wav = dir_.File("tone.wav");
    QVERIFY(WriteToneWav(wav, 13230, 44100, 2));
    std::string mp3 = dir_.File("tone.mp3");
    QVERIFY(MakeToneMp3(mp3, 13230, 44100, 2, 128));
    QTest::newRow("wav") << QString::fromStdString(wav);
    QTest::newRow("mp3") << QString::fromStdString(mp3);
  }

  void playsToTheEndAndNotifies() {
    QFETCH(QString, file);
    QtMediaPlayer player;
    std::vector<bool> notices;
    player.OnNotify = [&](bool ended) { notices.push_back(ended); };
    player.SetFileName(file.toStdString());
    QVERIFY(player.Open());
    QVERIFY(player.Play());
    QTRY_VERIFY_WITH_TIMEOUT(!notices.empty(), 15000);
    QCOMPARE(notices, std::vector<bool>{true});
    QVERIFY(!player.IsPlaying());
  }

  void unplayableFilesFailQuietly_data() {
    QTest::addColumn<QString>("file");
    std::string midi = dir_.File("note.mid");
    WriteMidi(midi);
    std::string text = dir_.File("notes.wav");
    std::ofstream(text) << std::string(2000, 'x');
    QTest::newRow("midi") << QString::fromStdString(midi);
    QTest::newRow("not audio") << QString::fromStdString(text);
    QTest::newRow("missing") << QString::fromStdString(dir_.File("gone.wav"));
  }

  // MIDI needs a synthesizer plugin this machine may lack: either it plays
  // and ends, or it is refused; in both cases within a bounded time.
  void unplayableFilesFailQuietly() {
    QFETCH(QString, file);
    QtMediaPlayer player;
    std::vector<bool> notices;
    player.OnNotify = [&](bool ended) { notices.push_back(ended); };
    player.SetFileName(file.toStdString());
    QElapsedTimer clock;
    clock.start();
    bool opened = player.Open();
    QVERIFY(clock.elapsed() < QtMediaPlayer::kOpenTimeoutMs + 2000);
    if (file.endsWith(".mid") && opened && player.Play()) {
      QTRY_VERIFY_WITH_TIMEOUT(!notices.empty(), 15000);
    } else {
      QVERIFY(!opened);
      QTest::qWait(200);
      QVERIFY(notices.empty());
    }
  }

  void aMixedListPlaysThroughBothPlayers() {
    std::string a = dir_.File("a.wav"), c = dir_.File("c.wav"), b = dir_.File("b.mp3");
    QVERIFY(WriteToneWav(a, 8820, 44100, 1));
    QVERIFY(WriteToneWav(c, 8820, 44100, 1));
    QVERIFY(MakeToneMp3(b, 8820, 44100, 1, 64));
    std::string pcm = dir_.File("b.pcm");
    std::vector<std::string> mediaLog;
    MusicBackends backends;
    backends.timerFactory = QtPollTimer::Factory();
    backends.mediaPlayerFactory = [&] { return std::make_unique<LoggingMedia>(mediaLog, pcm); };
    backends.decoderFolder = fs::path(MPEGDLL_PATH).parent_path().string();
    backends.mpegOutput = TOutputDevice::pcmfile;
    backends.mpegOutFilename = pcm;
    TMyMusicSet set(backends);
    std::vector<std::string> errors;
    set.OnError = [&](const std::string& f, const std::string& m, int) { errors.push_back(f + ": " + m); };

    set.SetPlaylist({a, b, c}, false, false);
    set.PlayTrack();
    QCOMPARE(set.CurrentTrack(), a);
    QTRY_VERIFY_WITH_TIMEOUT(set.CurrentTrack().empty(), 20000);
    std::string seen;
    for (const std::string& entry : mediaLog) seen += entry + "; ";
    QVERIFY2(mediaLog == (std::vector<std::string>{"a.wav", "c.wav after mp3"}), seen.c_str());
    QVERIFY2(errors.empty(), errors.empty() ? "" : errors[0].c_str());
    QVERIFY(!set.Media()->IsPlaying());
  }

 private:
  TempFolder dir_;
};

QTEST_MAIN(MediaPlayerTest)
#include "media_player_uitest.moc"
