// glimmosaver: the screensaver program. The switch on the command line
// picks the settings dialog, the full-screen show or the preview.

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "screensaver/host/distribute_config_form.h"
#include "screensaver/host/fullscreen_form.h"
#include "screensaver/host/linux_system_services.h"
#include "screensaver/host/preview_form.h"
#include "screensaver/host/quit_on_signal.h"
#include "screensaver/host/saver_music.h"
#include "screensaver/host/settings_file.h"
#include "screensaver/host/start_up.h"
#include "screensaver/music/music_set.h"
#include "screensaver/music/qt_media_player.h"
#include "screensaver/music/qt_poll_timer.h"

using namespace glimmo;

namespace {

// The decoder library sits in ../lib/glimmosaver of an install or ../lib of
// a build; elsewhere the system's search finds it.
std::string DecoderFolder() {
  for (const char* sub : {"../lib/glimmosaver/", "../lib/"}) {
    const std::string folder = SaverPaths.ProgramDir + sub;
    std::error_code ec;
    if (std::filesystem::exists(folder + kMpegLibraryFile, ec)) return folder;
  }
  return std::string();
}

// Both windows live in X11 (the preview's host is an X11 window; Wayland
// has none to embed in). The headless platform stays allowed for tests.
void ForceX11() {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") qputenv("QT_QPA_PLATFORM", "xcb");
}

// Music for the shows, once the application object exists.
std::unique_ptr<TMyMusicSet> MakeMusic() {
  QtMediaPlayer::PinBackend();
  MusicBackends backends;
  backends.timerFactory = QtPollTimer::Factory();
  backends.mediaPlayerFactory = QtMediaPlayer::Factory();
  backends.decoderFolder = DecoderFolder();
  return MakeSaverMusic(std::move(backends), SaverSetting);
}

int RunSettingsDialog(int argc, char** argv, SystemServices& services) {
  QApplication app(argc, argv);
  TDistributeConfigForm form(SaverSetting, SaverPaths.InstallDir, services, [] { SaveSettings(); });
  form.exec();
  return 0;
}

int RunFullScreen(int argc, char** argv, SystemServices& services) {
  ForceX11();
  QApplication app(argc, argv);
  auto music = MakeMusic();
  TFullscreenForm form(services, SaverSetting, SettingsIni, SaverPaths, music.get());
  form.OnClosed = [] { QCoreApplication::exit(0); };
  form.show();
  app.exec();
  FinishRun(services);
  return 0;
}

int RunPreview(int argc, char** argv) {
  ForceX11();
  QApplication app(argc, argv);
  QuitOnTerminateSignal();  // the frameworks end their demo with SIGTERM
  TPreviewForm form(ParentWindow, SaverSetting, SettingsIni, SaverPaths);
  // While a foreign window object exists, quit() does not return: exit().
  form.OnHostGone = [] { QCoreApplication::exit(0); };
  form.show();
  app.exec();
  return 0;
}

// The show proper inside a window a screensaver framework made (our
// addition for XScreenSaver and xfce, through glimmosaver-hack): captions,
// background and music as set. The framework watches the input and ends
// the program with SIGTERM.
int RunInWindow(int argc, char** argv) {
  ForceX11();
  QApplication app(argc, argv);
  QuitOnTerminateSignal();
  auto music = MakeMusic();
  TPreviewForm form(ParentWindow, SaverSetting, SettingsIni, SaverPaths);
  form.ShowInFull(music.get());
  form.OnHostGone = [] { QCoreApplication::exit(0); };
  form.show();
  music->StartMusic(SaverSetting.PlayMusic, SaverSetting.Music, SaverSetting.RandomMusic, SaverSetting.LoopMusic);
  app.exec();
  music->EndMusic();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  LinuxSystemServices services;  // holds the single-instance lock until the end
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (args.size() == 2 && args[0] == "--in-window") {
    args[0] = "/p";  // the settings and the host window as for the preview
    return StartUp(args, services) == swPreview ? RunInWindow(argc, argv) : 0;
  }
  switch (StartUp(args, services)) {
    case swSettingsDialog:
      return RunSettingsDialog(argc, argv, services);
    case swFullScreen:
      return RunFullScreen(argc, argv, services);
    case swPreview:
      return RunPreview(argc, argv);
    case swNone:
    case swAlreadyRunning:
      break;
  }
  return 0;
}
