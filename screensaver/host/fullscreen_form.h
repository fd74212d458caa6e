#pragma once
// TFullscreenForm: the screensaver proper. A borderless black window over
// the whole virtual desktop (one window spanning every screen), on top, the
// cursor hidden unless ShowCursor; input the settings allow ends it, after
// the password check. Plays the background music while shown.

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "screensaver/host/exit_rules.h"
#include "screensaver/host/saver_paths.h"
#include "screensaver/host/saver_setting.h"
#include "screensaver/platform/profile_file.h"
#include "screensaver/platform/system_services.h"

namespace glimmo {

class TMyMusicSet;
class TRunGlimmoscreen;

class TFullscreenForm : public QWidget {
 public:
  // Everything passed must outlive the window; `music` may be null (silent).
  TFullscreenForm(SystemServices& services, TSaverSetting& setting, const ProfileFile& ini,
                  const TSaverPaths& paths, TMyMusicSet* music);
  ~TFullscreenForm() override;

  void TryExit();
  void MouseTimerTimer() { Rules.ResetAllowance(); }
  bool Topmost() const;

  QTimer* MouseTimer = nullptr;
  TExitRules Rules;
  TRunGlimmoscreen* Driver() const { return driver_; }
  // Called once the window has closed (the program ends its loop there).
  std::function<void()> OnClosed;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();
  void FormClose();
  void SetTopmost(bool on);
  void GrabInput();

  SystemServices& services_;
  TSaverSetting& setting_;
  const ProfileFile& ini_;
  const TSaverPaths& paths_;
  TMyMusicSet* music_;
  TRunGlimmoscreen* driver_ = nullptr;
  bool closing_ = false;
};

}  // namespace glimmo
