/*
 * Fills the mode and window globals from the command line and routes the windows' system calls
 * through them. A non-zero ParentWindow marks a hosted run: it never reports itself running and
 * never passes the password check. StartUp picks the window to open; the other calls serve that
 * window.
 */
#include "screensaver/host/start_up.h"

#include "screensaver/host/settings_file.h"

namespace glimmo {

TSaverMode SaverMode = smConfig;
WindowId ParentWindow = 0;
WindowId PreviousForeground = 0;

TStartWindow StartUp(const std::vector<std::string>& args, SystemServices& services) {
  if (!services.AcquireSingleInstance(kSingleInstanceName)) return swAlreadyRunning;
  TCommandLine line = ParseCommandLine(args, services);
  SaverMode = line.Mode;
  ParentWindow = line.ParentWindow;
  PreviousForeground = line.PreviousForeground;
  LoadSettings(services);
  switch (SaverMode) {
    case smConfig:
    case smConfigDialog:
      return swSettingsDialog;
    case smFullScreen:
      return swFullScreen;
    case smPreview:
      return swPreview;
    case smChangePassword:
      if (ParentWindow != 0) ChangeScreenSaverPassword(services);
      return swNone;
  }
  // Reached only for a mode value outside the listed cases.
  return swNone;
}

void FinishRun(SystemServices& services) {
  if (SaverMode == smFullScreen && PreviousForeground != 0) services.SetForegroundWindow(PreviousForeground);
}

void SetSaverRunning(SystemServices& services, bool stopped, bool touchCursor) {
  // Example: stopped false with ParentWindow 0 reports running and hides the cursor; in a hosted
  // run it reports stopped and shows the cursor.
  bool running = !stopped && ParentWindow == 0;
  services.SetScreenSaverRunning(running);
  if (touchCursor) services.ShowCursor(!running);
}

bool VerifyScreenSaverPassword(SystemServices& services, WindowId window, bool touchCursor) {
  if (ParentWindow != 0) return false;
  if (!services.PasswordRequired()) return true;
  if (touchCursor) services.ShowCursor(true);
  bool ok = services.VerifyPassword(window);
  if (touchCursor) services.ShowCursor(false);
  return ok;
}

void ChangeScreenSaverPassword(SystemServices& services) { services.ChangePassword(ParentWindow); }

bool IsOpenableUrl(const std::string& url) {
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7F) return false;  // blanks and controls would change what is opened
  size_t colon = url.find(':');
  // At least one character must follow the colon, so "mailto:" alone is refused.
  if (colon == std::string::npos || colon + 1 >= url.size()) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (scheme == "mailto") return true;
  return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}

}  // namespace glimmo
