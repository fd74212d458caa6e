#pragma once
// The screensaver's command line: the switch the system starts it with picks
// one of five modes.

#include <string>
#include <vector>

#include "screensaver/platform/system_services.h"

namespace glimmo {

enum TSaverMode : int {
  smConfig = 1,          // settings dialog; also with no argument
  smConfigDialog = 2,    // settings dialog asked for with /c
  smFullScreen = 3,      // the slide show
  smPreview = 4,         // preview inside a host window
  smChangePassword = 5,  // password change
};

struct TCommandLine {
  TSaverMode Mode = smConfig;
  // Window given after /p or /a: the preview's host window, or the parent of
  // the password dialog. Non-zero also means: no password check, and the
  // screensaver always reports itself stopped.
  WindowId ParentWindow = 0;
  // Foreground window at start (modes 2 and 3), brought back at the end.
  WindowId PreviousForeground = 0;
};

// `args` without the program name. The first argument's first character
// (normally "/" or "-") is dropped and the next one, in any case, decides:
// "A" with a second argument: password change for that window; "C": settings
// (anything after the letter, like ":123", is ignored); "P" with a second
// argument: preview in that window; "A" or "P" without one: settings; any
// other letter: full screen. A window number that is not a whole decimal
// number from 0 to 4294967295 counts as 0.
// A one-character argument has no character after the first: a letter alone
// ("s", "p") is taken as the switch letter itself; "/" or "-" alone opens
// the settings, as no argument does.
TCommandLine ParseCommandLine(const std::vector<std::string>& args, SystemServices& services);

}  // namespace glimmo
