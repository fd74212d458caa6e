/*
 * Decides for each input event whether the show should try to end, and runs the password-guarded
 * exit. When the check fails, the show is put back on top with a fresh mouse allowance.
 */
#include "screensaver/host/exit_rules.h"

#include "screensaver/host/start_up.h"

namespace glimmo {

TExitDecision TExitRules::Judge(TInputKind kind, int virtualKey) {
  const TSaverSetting& s = setting_;
  switch (kind) {
    case TInputKind::KeyDown:
      // With Esc only, other keys neither try to exit nor are swallowed.
      if (s.OnlyEscKeyExit) return {virtualKey == kEscapeKey, false};
      return {s.ShowCursor || s.KeyboardPress, false};
    case TInputKind::MouseMove:
      if (s.ShowCursor || s.OnlyEscKeyExit || !s.MouseMove) return {};
      // With the default allowance of six, six moves between two timer ticks use it up and the
      // seventh tries to exit.
      if (allowance_ <= 0) return {true, false};
      --allowance_;
      return {};
    case TInputKind::LeftOrRightButtonDown:
      if (s.ShowCursor || s.OnlyEscKeyExit || !s.MousePress) return {};
      // Button presses that may end the show are swallowed.
      return {true, true};
  }
  return {};
}

bool TryExit(const TExitWindow& window, SystemServices& services, const TSaverSetting& setting,
             TExitRules& rules) {
  // Dropping topmost first lets the password dialog appear above the show.
  window.setTopmost(false);
  services.ShowCursor(true);
  if (VerifyScreenSaverPassword(services, window.handle, true)) {
    // Closed: raising the window again or hiding the cursor now would
    // leave a hidden cursor behind the closed show.
    window.close();
    return true;
  }
  window.setTopmost(true);
  if (!setting.ShowCursor) services.ShowCursor(false);
  rules.ResetAllowance();
  return false;
}

}  // namespace glimmo
