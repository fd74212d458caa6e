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
#include "screensaver/host/settings_file.h"
#include "screensaver/host/start_up.h"
#include "screensaver/music/music_set.h"
#include "screensaver/music/qt_media_player.h"
#include "screensaver/music/qt_poll_timer.h"

using namespace glimmo;

namespace {

// The decoder library sits in ../lib beside a build or an install;
// elsewhere the system's search finds it.
std::string DecoderFolder() {
  std::string folder = SaverPaths.ProgramDir + "../lib/";
  std::error_code ec;
  return std::filesystem::exists(folder + kMpegLibraryFile, ec) ? folder : std::string();
}

// Both windows live in X11 (the preview's host is an X11 window; Wayland
// has none to embed in). The headless platform stays allowed for tests.
void ForceX11() {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") qputenv("QT_QPA_PLATFORM", "xcb");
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
  QtMediaPlayer::PinBackend();
  MusicBackends backends;
  backends.timerFactory = QtPollTimer::Factory();
  backends.mediaPlayerFactory = QtMediaPlayer::Factory();
  backends.decoderFolder = DecoderFolder();
  auto music = std::make_unique<TMyMusicSet>(std::move(backends));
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
  TPreviewForm form(ParentWindow, SaverSetting, SettingsIni, SaverPaths);
  // While a foreign window object exists, quit() does not return: exit().
  form.OnHostGone = [] { QCoreApplication::exit(0); };
  form.show();
  app.exec();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  LinuxSystemServices services;  // holds the single-instance lock until the end
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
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
