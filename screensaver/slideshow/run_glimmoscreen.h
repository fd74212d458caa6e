#pragma once
// TRunGlimmoscreen: the slide-show driver. Owns the picture control inside
// the full-screen or preview window, applies the settings to it and, on a
// timer, loads the next picture with its caption and effect and starts the
// transition. Every step swallows its errors: the show goes on.

#include <QObject>
#include <QTimer>

#include <string>

#include "screensaver/host/saver_paths.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/platform/profile_file.h"
#include "screensaver/slideshow/glimmoscreen.h"

namespace glimmo {

class TMyMusicSet;

class TRunGlimmoscreen : public QObject {
 public:
  // `setting`, `ini` and `paths` must outlive the driver (the program's
  // globals; tests pass their own). `music` receives the MP3 choice.
  TRunGlimmoscreen(QWidget* window, bool preview, TSaverSetting& setting, const ProfileFile& ini,
                   const TSaverPaths& paths, TMyMusicSet* music = nullptr);
  ~TRunGlimmoscreen() override;

  void ApplySettings();
  void TimerTick();
  void NextPicture();
  void StartTransition();
  void TransitionComplete();
  void UpdateCaption();
  void LoadScrambledPicture(const std::string& file);

  TGlimmoscreen* Screen = nullptr;
  QTimer* Timer = nullptr;
  std::string CurrentFile;
  int CurrentIndex = -1;
  bool Preview = false;
  bool FirstRun = true;

 private:
  bool SplashDue();

  TSaverSetting& setting_;
  const ProfileFile& ini_;
  const TSaverPaths& paths_;
  TMyMusicSet* music_;
};

}  // namespace glimmo
