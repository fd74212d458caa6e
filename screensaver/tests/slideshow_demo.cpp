// The slide show in a plain window, for runs under a real X server:
//   glimmo_slideshow_demo [--quit-after SECONDS] PICTURE...
// Captions below the pictures (the file names); the last picture gets its
// caption from a "captions" section instead.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <string>

#include "common/file_names.h"
#include "screensaver/host/saver_paths.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/platform/profile_file.h"
#include "screensaver/slideshow/run_glimmoscreen.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  glimmo::TSaverSetting setting;
  int quitAfter = 0;
  const QStringList args = app.arguments();
  for (int i = 1; i < args.size(); ++i) {
    if (args[i] == "--quit-after" && i + 1 < args.size()) {
      quitAfter = args[++i].toInt();
    } else {
      setting.Pictures.push_back(args[i].toStdString());
    }
  }
  setting.RandomImage = false;
  setting.ImageInterval = 2;
  setting.EffectSpeed2 = 2;
  setting.Position = glimmo::cpBelowPicture;
  setting.FontName = "DejaVu Sans";
  setting.FontSize = 18;
  setting.FontBold = true;
  setting.FontColor = 0x0000FFFF;  // yellow
  setting.BackgroundColor = 0x00302010;

  glimmo::ProfileFile ini;
  if (!setting.Pictures.empty()) {
    ini.LoadFromBytes("[captions]\r\n" + common::ExtractFileName(setting.Pictures.back()) +
                      "=A caption from the settings file\r\n");
  }
  glimmo::TSaverPaths paths;

  QWidget window;
  window.setWindowTitle("GlimmoSaver slide show");
  window.resize(1280, 800);
  window.move(0, 0);
  glimmo::TRunGlimmoscreen driver(&window, false, setting, ini, paths);
  window.show();
  if (quitAfter > 0) QTimer::singleShot(quitAfter * 1000, &app, &QApplication::quit);
  return app.exec();
}
