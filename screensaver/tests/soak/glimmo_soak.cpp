// Soak run of the screensaver: the full-screen window (offscreen platform)
// shows SOAK_TRANSITIONS transitions (default 2000) at speed 1 with no pause,
// over pictures of mixed sizes and formats and broken files, with MP3 music
// written through the PCM-file device. Passes when every transition
// completed, the resident memory at the end is within 10% of where it was
// after the first 100, and no thread is left once the window has closed
// (Qt's idle pool workers aside, once the pool has no work).
//
// Usage: glimmo_soak [transitions]; exit status 0 on a pass.

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "screensaver/host/fullscreen_form.h"
#include "screensaver/host/settings_file.h"
#include "screensaver/music/music_set.h"
#include "screensaver/music/qt_media_player.h"
#include "screensaver/music/qt_poll_timer.h"
#include "screensaver/slideshow/glimmoscreen.h"
#include "screensaver/slideshow/run_glimmoscreen.h"
#include "screensaver/tests/fake_system_services.h"
#include "screensaver/tests/music_fixtures.h"

using namespace glimmo;

namespace {

long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string ThreadName(const std::filesystem::path& task) {
  std::ifstream comm(task / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// Idle workers of Qt's global pool (image scaling uses it) stay parked until
// their expiry; they are Qt's, and checked apart as having no work.
int Threads() {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
    if (ThreadName(e.path()) != "Thread (pooled)") ++n;
  return n;
}

std::string ThreadNames() {
  std::string names;
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/task"))
    names += (names.empty() ? "" : ", ") + ThreadName(e.path());
  return names;
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A picture with some detail so that decoding and scaling do real work.
QImage Pattern(int w, int h, int seed) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = qRgb((x * 7 + seed * 40) & 255, (y * 5 + seed * 17) & 255, ((x ^ y) + seed) & 255);
  }
  return image;
}

std::vector<std::string> MakePictures(const QString& folder) {
  std::vector<std::string> list;
  struct Kind {
    int w, h;
    const char* ext;
    const char* format;
  } kinds[] = {{1920, 1080, "jpg", "JPEG"}, {640, 480, "png", "PNG"}, {320, 900, "gif", "GIF"},
               {1200, 200, "bmp", "BMP"},   {3000, 2000, "jpg", "JPEG"}, {1, 1, "png", "PNG"},
               {48, 48, "bmp", "BMP"},      {800, 800, "jpg", "JPEG"}};
  int n = 0;
  for (const Kind& k : kinds) {
    const std::string path = QString("%1/p%2.%3").arg(folder).arg(n).arg(k.ext).toStdString();
    Pattern(k.w, k.h, n).save(QString::fromStdString(path), k.format, 85);
    list.push_back(path);
    ++n;
  }
  const std::string dir = folder.toStdString();
  Write(dir + "/empty.jpg", "");
  Write(dir + "/text.gif", "not a picture at all");
  std::ifstream in(list[0], std::ios::binary);
  std::string jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Write(dir + "/cut.jpg", jpeg.substr(0, jpeg.size() / 2));
  for (const char* broken : {"empty.jpg", "text.gif", "cut.jpg"}) list.push_back(dir + "/" + broken);
  list.push_back(dir + "/missing.png");
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while it runs, even into a file
  QApplication app(argc, argv);
  const int total = argc > 1 ? std::atoi(argv[1]) : 2000;
  const int early = std::min(100, total);
  QTemporaryDir dir;
  if (!dir.isValid()) return 2;

  SaverSetting.Pictures = MakePictures(dir.path());
  SaverSetting.RandomImage = true;
  SaverSetting.EffectSpeed2 = 1;
  SaverSetting.ImageInterval = 0;
  SaverSetting.ShowSplash = false;
  // Two tracks looping for the whole run (a missing entry would end the
  // music, as it should; the music tests cover that).
  for (const char* name : {"a.mp3", "b.mp3"}) {
    const std::string mp3 = dir.filePath(name).toStdString();
    if (!music_test::MakeToneMp3(mp3, 44100 * 2, 44100, 1, 64)) {
      std::fprintf(stderr, "soak: could not make the MP3 (lame missing?)\n");
      return 2;
    }
    SaverSetting.Music.push_back(mp3);
  }
  SaverSetting.PlayMusic = true;
  SaverSetting.LoopMusic = true;

  const int threadsBefore = Threads();
  FakeSystemServices services;
  long rssEarly = 0, rssEnd = 0;
  std::string musicAtEnd;
  int completed = 0;
  auto lastDone = std::chrono::steady_clock::now();
  bool stalled = false;
  {
    QtMediaPlayer::PinBackend();
    MusicBackends backends;
    backends.timerFactory = QtPollTimer::Factory();
    backends.mediaPlayerFactory = QtMediaPlayer::Factory();
    backends.decoderFolder = std::filesystem::path(MPEGDLL_PATH).parent_path().string();
    backends.mpegOutput = TOutputDevice::pcmfile;
    backends.mpegOutFilename = dir.filePath("music.pcm").toStdString();
    auto music = std::make_unique<TMyMusicSet>(std::move(backends));
    auto form = std::make_unique<TFullscreenForm>(services, SaverSetting, SettingsIni, SaverPaths, music.get());
    form->OnClosed = [] { QCoreApplication::exit(0); };
    form->show();
    TGlimmoscreen* screen = form->Driver()->Screen;
    auto next = screen->OnComplete;
    screen->OnComplete = [&, next] {
      ++completed;
      lastDone = std::chrono::steady_clock::now();
      if (completed == early) rssEarly = ResidentKiB();
      if (completed % 250 == 0) std::printf("soak: %d transitions, %ld KiB\n", completed, ResidentKiB());
      if (completed == total) {
        rssEnd = ResidentKiB();
        musicAtEnd = music->CurrentTrack();
        QTimer::singleShot(0, form.get(), [&] { form->close(); });
      }
      next();
    };
    // A transition that never completes stops the run instead of hanging it.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
      if (std::chrono::steady_clock::now() - lastDone > std::chrono::seconds(60)) {
        stalled = true;
        QCoreApplication::exit(1);
      }
    });
    watchdog.start(1000);
    app.exec();
    form.reset();
    music.reset();
  }
  // Threads end asynchronously once asked to; give them a moment.
  int threadsAfter = Threads();
  for (int i = 0; i < 50 && threadsAfter > threadsBefore; ++i) {
    QCoreApplication::processEvents();
    usleep(100 * 1000);
    threadsAfter = Threads();
  }
  std::error_code ec;
  const auto pcmBytes = std::filesystem::file_size(dir.filePath("music.pcm").toStdString(), ec);
  const bool poolIdle = QThreadPool::globalInstance()->waitForDone(5000);
  const double growth = rssEarly > 0 ? static_cast<double>(rssEnd) / rssEarly : 0;
  std::printf("soak: %d of %d transitions; resident %ld KiB after %d, %ld KiB after %d (%.1f%%); threads %d before, %d after\n",
              completed, total, rssEarly, early, rssEnd, completed, (growth - 1) * 100, threadsBefore, threadsAfter);
  bool ok = true;
  if (stalled || completed < total) {
    std::printf("soak: FAILED: the show stalled after %d transitions\n", completed);
    ok = false;
  }
  if (growth > 1.10) {
    std::printf("soak: FAILED: resident memory grew by more than 10%%\n");
    ok = false;
  }
  // Each track starts the PCM file anew: its size is one track's.
  std::printf("soak: %llu bytes in the PCM file; playing at the end: %s\n",
              ec ? 0ULL : static_cast<unsigned long long>(pcmBytes), musicAtEnd.c_str());
  if (ec || pcmBytes == 0 || musicAtEnd.empty()) {
    std::printf("soak: FAILED: the music did not play through the run\n");
    ok = false;
  }
  if (!poolIdle) {
    std::printf("soak: FAILED: work still running in Qt's thread pool\n");
    ok = false;
  }
  if (threadsAfter > threadsBefore) {
    std::printf("soak: FAILED: %d threads left behind (%s)\n", threadsAfter - threadsBefore, ThreadNames().c_str());
    ok = false;
  }
  std::printf(ok ? "soak: passed\n" : "soak: failed\n");
  return ok ? 0 : 1;
}
