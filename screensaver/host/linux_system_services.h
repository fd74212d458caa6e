#pragma once
// SystemServices on Linux: a flock for the single instance, environment
// variables for the install folder, X11 for the foreground window, Qt for
// the cursor and for opening web and mail addresses. A running show holds
// the desktop's own saver off. There is no system screensaver password, so
// nothing is ever asked.

#include <memory>

#include "screensaver/host/other_savers_hold.h"
#include "screensaver/host/single_instance.h"
#include "screensaver/platform/system_services.h"

namespace glimmo {

class LinuxSystemServices : public SystemServices {
 public:
  bool AcquireSingleInstance(const std::string& name) override;
  std::string ProgramPath() override;
  std::string DisplayName(const std::string& path) override { return path; }
  std::optional<std::string> EnvironmentValue(const std::string& name) override;
  // $GLIMMOSAVER_INSTALL_DIR, whatever the key.
  std::optional<std::string> InstallFolderValue(const std::string& keyName) override;
  // <install prefix>/share/glimmosaver/
  std::vector<std::string> FallbackInstallFolders() override;
  WindowId ForegroundWindow() override;
  void SetForegroundWindow(WindowId window) override;
  void SetScreenSaverRunning(bool running) override;
  void ShowCursor(bool visible) override;
  bool PasswordRequired() override { return false; }
  bool VerifyPassword(WindowId window) override { return true; }
  void ChangePassword(WindowId parent) override {}
  bool OpenUrl(const std::string& url) override;

 private:
  SingleInstanceLock lock_;
  std::unique_ptr<OtherSaversHold> hold_;  // made on first use, after the application
  bool cursorHidden_ = false;
};

}  // namespace glimmo
