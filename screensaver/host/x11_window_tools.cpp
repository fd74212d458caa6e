#include "screensaver/host/x11_window_tools.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace glimmo {

namespace {

int gErrors = 0;
int CountXError(Display*, XErrorEvent*) {
  ++gErrors;
  return 0;
}

std::mutex gMutex;

}  // namespace

X11Connection::X11Connection() : lock_(gMutex), display_(XOpenDisplay(nullptr)) {
  gErrors = 0;
  if (display_) previous_ = reinterpret_cast<int (*)(Display*, void*)>(XSetErrorHandler(CountXError));
}

X11Connection::~X11Connection() {
  if (!display_) return;
  XSync(display_, False);
  XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
  XCloseDisplay(display_);
}

bool X11Connection::Ok() {
  XSync(display_, False);
  return gErrors == 0;
}

std::optional<TWindowSize> X11WindowSize(WindowId window) {
  if (window == 0) return std::nullopt;
  X11Connection x;
  if (!x.get()) return std::nullopt;
  XWindowAttributes attributes{};
  Status status = XGetWindowAttributes(x.get(), static_cast<Window>(window), &attributes);
  if (!x.Ok() || status == 0) return std::nullopt;
  return TWindowSize{attributes.width, attributes.height};
}

namespace {

// A window manager that manages a window owns its _NET_WM_STATE and takes
// changes only as requests; it marks the window with WM_STATE.
bool Managed(Display* display, Window window) {
  const Atom wmState = XInternAtom(display, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) !=
      Success)
    return false;
  const bool managed = data && format == 32 && count >= 1 && reinterpret_cast<long*>(data)[0] != WithdrawnState;
  if (data) XFree(data);
  return managed;
}

// Adds states to the window's own _NET_WM_STATE, which a window manager
// reads when the window is mapped. States already there stay.
void AddStates(Display* display, Window window, Atom property, const std::vector<Atom>& add) {
  std::vector<Atom> states;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1024, False, XA_ATOM, &type, &format, &count, &after, &data) ==
          Success &&
      data && format == 32) {
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    states.assign(atoms, atoms + count);
  }
  if (data) XFree(data);
  for (Atom a : add)
    if (std::find(states.begin(), states.end(), a) == states.end()) states.push_back(a);
  XChangeProperty(display, window, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

}  // namespace

void X11SkipTaskbar(WindowId window) {
  X11Connection x;
  if (!x.get() || window == 0) return;
  Display* display = x.get();
  const auto w = static_cast<Window>(window);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(display, w, &attributes) || !x.Ok()) return;  // gone
  const Atom property = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  const Atom skipPager = XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False);
  const bool managed = Managed(display, w);
  // Not yet managed (Qt's show event comes before the window is mapped): a
  // request would be ignored, so set the state the manager will read.
  if (!managed) AddStates(display, w, property, {skipTaskbar, skipPager});
  // Managed or on its way to be: ask the manager.
  if (!managed && attributes.map_state == IsUnmapped) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = w;
  event.xclient.message_type = property;
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // add
  event.xclient.data.l[1] = static_cast<long>(skipTaskbar);
  event.xclient.data.l[2] = static_cast<long>(skipPager);
  event.xclient.data.l[3] = 1;  // from an application
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

}  // namespace glimmo
