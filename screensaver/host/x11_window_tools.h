#pragma once
// The few X11 requests Qt has no call for. Each opens its own connection
// with an error handler, so a window that is gone reports failure instead
// of ending the process. No X server: every call fails quietly.

#include <mutex>
#include <optional>

#include "screensaver/platform/system_services.h"

typedef struct _XDisplay Display;  // as Xlib declares it; Xlib's macros stay out of Qt files

namespace glimmo {

// A connection of our own for a few requests. X errors are counted instead
// of ending the process (a window that went away gives BadWindow); Xlib's
// error handler is process-wide, so one connection exists at a time.
class X11Connection {
 public:
  X11Connection();
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;
  Display* get() const { return display_; }
  // Waits for the server's answers; true when none was an error.
  bool Ok();

 private:
  std::lock_guard<std::mutex> lock_;
  Display* display_;
  int (*previous_)(Display*, void*) = nullptr;
};

struct TWindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const TWindowSize&) const = default;
};

// Qt reports a foreign window's size as 0 x 0: ask the server. Nothing when
// the window does not exist (any more).
std::optional<TWindowSize> X11WindowSize(WindowId window);

// Keeps a top-level window out of the taskbar and the pager: sets the state
// itself on a window no window manager manages yet (one not mapped), asks
// the manager for a window it manages.
void X11SkipTaskbar(WindowId window);

}  // namespace glimmo
