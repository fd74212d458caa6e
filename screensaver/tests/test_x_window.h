#pragma once
// A plain white X11 window of another connection: the host window a control
// panel or a screensaver framework would hand to the saver. Include after the
// Qt headers (Xlib's macros break them).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

class TestXWindow {
 public:
  TestXWindow(int x, int y, int w, int h, bool mapped = true) : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    const int screen = DefaultScreen(display_);
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), x, y, w, h, 0, 0,
                                  WhitePixel(display_, screen));
    if (mapped) XMapWindow(display_, window_);
    XSync(display_, False);
  }
  ~TestXWindow() {
    if (!display_) return;
    Destroy();
    XCloseDisplay(display_);
  }
  TestXWindow(const TestXWindow&) = delete;
  TestXWindow& operator=(const TestXWindow&) = delete;

  bool Ok() const { return display_ && window_; }
  unsigned long Id() const { return window_; }
  void Resize(int w, int h) {
    XResizeWindow(display_, window_, w, h);
    XSync(display_, False);
  }
  void Destroy() {
    if (window_) XDestroyWindow(display_, window_);
    window_ = 0;
    XSync(display_, False);
  }
  // The X11 parent of `child`.
  Window ParentOf(unsigned long child) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, static_cast<Window>(child), &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    return parent;
  }
  // The names in a window's _NET_WM_STATE.
  std::vector<std::string> States(unsigned long window) {
    std::vector<std::string> names;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, static_cast<Window>(window), XInternAtom(display_, "_NET_WM_STATE", False), 0, 64,
                       False, XA_ATOM, &type, &format, &count, &after, &data);
    for (unsigned long i = 0; data && format == 32 && i < count; ++i) {
      char* name = XGetAtomName(display_, reinterpret_cast<Atom*>(data)[i]);
      names.push_back(name ? name : "");
      if (name) XFree(name);
    }
    if (data) XFree(data);
    return names;
  }
  void SetStates(const std::vector<std::string>& names) {
    std::vector<Atom> atoms;
    for (const std::string& n : names) atoms.push_back(XInternAtom(display_, n.c_str(), False));
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    XSync(display_, False);
  }
  // Plays the window manager: marks the window managed (WM_STATE normal)
  // and takes the requests sent to the root window. False when a real one
  // runs (only one client may take them).
  bool ActAsWindowManager() {
    const Atom wmState = XInternAtom(display_, "WM_STATE", False);
    long state[2] = {NormalState, 0};
    XChangeProperty(display_, window_, wmState, wmState, 32, PropModeReplace, reinterpret_cast<unsigned char*>(state),
                    2);
    static bool refused;
    refused = false;
    XSync(display_, False);
    auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
      refused = true;
      return 0;
    });
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureRedirectMask);
    XSync(display_, False);
    XSetErrorHandler(previous);
    return !refused;
  }
  // The state requests that reached the window manager, as "add NAME".
  std::vector<std::string> StateRequests() {
    std::vector<std::string> requests;
    XSync(display_, False);
    XEvent event;
    while (XCheckTypedEvent(display_, ClientMessage, &event)) {
      char* type = XGetAtomName(display_, event.xclient.message_type);
      if (type && std::string(type) == "_NET_WM_STATE" && event.xclient.window == window_) {
        for (int i = 1; i <= 2; ++i) {
          if (!event.xclient.data.l[i]) continue;
          char* name = XGetAtomName(display_, static_cast<Atom>(event.xclient.data.l[i]));
          requests.push_back((event.xclient.data.l[0] == 1 ? "add " : "other ") + std::string(name ? name : ""));
          if (name) XFree(name);
        }
      }
      if (type) XFree(type);
    }
    return requests;
  }
  // Windows inside it: a saver must draw there, not in a window of its own
  // lying on top (whose pixels XGetImage would return just the same).
  unsigned Children() {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, window_, &root, &parent, &children, &count)) return 0;
    if (children) XFree(children);
    return count;
  }
  // Share of the pixels in (0, 0, w, h) that are no longer the window's white.
  double ChangedShare(int w, int h) {
    XImage* image = XGetImage(display_, window_, 0, 0, w, h, AllPlanes, ZPixmap);
    if (!image) return -1;
    const unsigned long white = WhitePixel(display_, DefaultScreen(display_));
    int changed = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) changed += XGetPixel(image, x, y) != white;
    XDestroyImage(image);
    return double(changed) / (w * h);
  }

 private:
  Display* display_;
  Window window_ = 0;
};
