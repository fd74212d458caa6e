#pragma once
// What the screensaver asks of the operating system, behind one small
// interface so the start-up, the windows and their tests run against a fake.
// The Linux implementation (Qt and X11) is LinuxSystemServices in
// screensaver/host/.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimmo {

// A native window: an X11 window id here; 0 means none.
using WindowId = uint64_t;

class SystemServices {
 public:
  virtual ~SystemServices() = default;

  // Only one screensaver runs per user, whatever its mode. True when this
  // process now holds the instance named `name` (held until the services
  // object goes); false when another process holds it.
  virtual bool AcquireSingleInstance(const std::string& name) = 0;

  // Full path of the running program.
  virtual std::string ProgramPath() = 0;
  // The long display name of a file met under a short (8.3) name; the name
  // as given when there is none or the lookup fails.
  virtual std::string DisplayName(const std::string& path) = 0;
  // An environment variable; nothing when unset.
  virtual std::optional<std::string> EnvironmentValue(const std::string& name) = 0;

  // The install folder recorded for `keyName` (the program's base name, then
  // "GlimmoPro"); nothing when none is recorded.
  virtual std::optional<std::string> InstallFolderValue(const std::string& keyName) = 0;
  // Fixed folders to try when no install folder is recorded: the first that
  // exists wins, else the last one is used.
  virtual std::vector<std::string> FallbackInstallFolders() = 0;

  virtual WindowId ForegroundWindow() = 0;
  virtual void SetForegroundWindow(WindowId window) = 0;

  // Tells the system whether a screensaver runs (it blocks task switching
  // where the system supports that).
  virtual void SetScreenSaverRunning(bool running) = 0;
  virtual void ShowCursor(bool visible) = 0;

  // Whether the system keeps a screensaver password that must be checked
  // before the show may close.
  virtual bool PasswordRequired() = 0;
  // Asks the user for the screensaver password; true when the show may close.
  virtual bool VerifyPassword(WindowId window) = 0;
  // Hands the password change to the system.
  virtual void ChangePassword(WindowId parent) = 0;

  // Opens a web or mail address in the user's programs; only http, https
  // and mailto are opened (see IsOpenableUrl). False when refused or failed.
  virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace glimmo
