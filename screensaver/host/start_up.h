#pragma once
// The screensaver's start-up sequence, and the system calls the windows make
// through the mode globals (ParentWindow switches the password check off).

#include <string>
#include <vector>

#include "screensaver/host/command_line.h"
#include "screensaver/platform/system_services.h"

namespace glimmo {

// The name that keeps a second screensaver from starting.
inline constexpr const char* kSingleInstanceName = "glimmo2softscreensaverimage";

extern TSaverMode SaverMode;
extern WindowId ParentWindow;
extern WindowId PreviousForeground;

// The window the program opens after StartUp; swNone: end at once.
enum TStartWindow {
  swNone,
  swAlreadyRunning,  // another instance holds the lock: end at once
  swSettingsDialog,  // modes 1 and 2
  swFullScreen,      // mode 3
  swPreview,         // mode 4
};

// In order: the single-instance lock (a second instance ends before anything
// else), the command line into the mode globals, LoadSettings; in mode 5
// with a window, the password change, after which the program ends. Mode 5
// without a window opens nothing either. `args` without the program name.
TStartWindow StartUp(const std::vector<std::string>& args, SystemServices& services);

// After the window's message loop: in mode 3 the window that was in front
// at start comes back to the front.
void FinishRun(SystemServices& services);

// Reports the screensaver running (hiding the cursor when `touchCursor`) or,
// when `stopped` or ParentWindow is set, stopped (showing it).
void SetSaverRunning(SystemServices& services, bool stopped, bool touchCursor);

// True when the show may close. False whenever ParentWindow is set (preview
// and password modes). Where the system keeps a saver password, the user is
// asked, with the cursor shown meanwhile when `touchCursor`.
bool VerifyScreenSaverPassword(SystemServices& services, WindowId window, bool touchCursor);

// Hands the password change for ParentWindow to the system.
void ChangeScreenSaverPassword(SystemServices& services);

// Only web and mail addresses leave the program: http, https, mailto (in
// any letter case) with something after the colon.
bool IsOpenableUrl(const std::string& url);

}  // namespace glimmo
