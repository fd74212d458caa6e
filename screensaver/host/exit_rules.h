#pragma once
// When input ends the full-screen show. Plain C++ so the rules are tested
// without a window; TFullscreenForm feeds every input event through Judge
// and runs TryExit when it says so.

#include <functional>

#include "screensaver/host/saver_setting.h"
#include "screensaver/platform/system_services.h"

namespace glimmo {

enum class TInputKind { KeyDown, MouseMove, LeftOrRightButtonDown };

struct TExitDecision {
  bool tryExit = false;
  bool handled = false;  // swallowed: nobody else sees it
};

inline constexpr int kEscapeKey = 27;

class TExitRules {
 public:
  // A few stray moves (one arrives when the window first shows) never end
  // the show; the timer gives the allowance back every second.
  static constexpr int kMouseMoveAllowance = 6;

  explicit TExitRules(const TSaverSetting& setting) : setting_(setting) {}

  // `virtualKey`: the Windows key code for key events (27 = Esc).
  TExitDecision Judge(TInputKind kind, int virtualKey = 0);
  void ResetAllowance() { allowance_ = kMouseMoveAllowance; }
  int MouseMoveAllowance() const { return allowance_; }

 private:
  const TSaverSetting& setting_;
  int allowance_ = kMouseMoveAllowance;
};

// What TryExit needs of the window.
struct TExitWindow {
  std::function<void(bool)> setTopmost;
  std::function<void()> close;
  WindowId handle = 0;
};

// Leaves the top so that a password dialog can show above the show, asks
// for the password with the cursor shown, and closes when it may; otherwise
// the show goes on topmost, the cursor hidden again unless ShowCursor, with
// a fresh mouse allowance. True when the window was closed.
bool TryExit(const TExitWindow& window, SystemServices& services, const TSaverSetting& setting,
             TExitRules& rules);

}  // namespace glimmo
