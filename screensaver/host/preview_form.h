#pragma once
// TPreviewForm: the slide show in small, inside a host window whose X11 id
// came on the command line, filling it with no frame; without a host, an
// ordinary sizeable window. No input rules, no music.

#include <QTimer>
#include <QWidget>

#include <functional>

#include "screensaver/host/saver_paths.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/host/x11_window_tools.h"
#include "screensaver/platform/profile_file.h"
#include "screensaver/platform/system_services.h"

class QWindow;

namespace glimmo {

class TMyMusicSet;
class TRunGlimmoscreen;

class TPreviewForm : public QWidget {
 public:
  static constexpr int kWidth = 517;
  static constexpr int kHeight = 392;
  // How often the host window's size and existence are checked.
  static constexpr int kHostCheckMs = 200;

  TPreviewForm(WindowId parentWindow, TSaverSetting& setting, const ProfileFile& ini, const TSaverPaths& paths);
  ~TPreviewForm() override;

  TRunGlimmoscreen* Driver() const { return driver_; }
  bool Embedded() const { return host_ != nullptr; }
  // Called once when the host window has gone; the program then ends.
  std::function<void()> OnHostGone;
  // Before showing: the show proper (captions, background, `music`'s MP3
  // choice) in the host window, as a screensaver framework wants it.
  void ShowInFull(TMyMusicSet* music) {
    full_ = true;
    music_ = music;
  }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FollowHost();

  TSaverSetting& setting_;
  const ProfileFile& ini_;
  const TSaverPaths& paths_;
  WindowId parentWindow_;
  QWindow* host_ = nullptr;
  QTimer hostCheck_;
  TWindowSize hostSize_;
  TRunGlimmoscreen* driver_ = nullptr;
  bool full_ = false;
  TMyMusicSet* music_ = nullptr;
};

}  // namespace glimmo
