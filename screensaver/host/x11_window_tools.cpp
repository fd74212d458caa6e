#include "screensaver/host/x11_window_tools.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <mutex>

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

void X11SkipTaskbar(WindowId window) {
  X11Connection x;
  if (!x.get() || window == 0) return;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(x.get(), "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 1;  // add
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(x.get(), "_NET_WM_STATE_SKIP_TASKBAR", False));
  event.xclient.data.l[2] = static_cast<long>(XInternAtom(x.get(), "_NET_WM_STATE_SKIP_PAGER", False));
  event.xclient.data.l[3] = 1;  // from an application
  XSendEvent(x.get(), DefaultRootWindow(x.get()), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
}

}  // namespace glimmo
