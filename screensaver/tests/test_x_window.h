#pragma once
// A plain white X11 window of another connection: the host window a control
// panel or a screensaver framework would hand to the saver. Include after the
// Qt headers (Xlib's macros break them).

#include <X11/Xlib.h>
#include <X11/Xutil.h>

class TestXWindow {
 public:
  TestXWindow(int x, int y, int w, int h) : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    const int screen = DefaultScreen(display_);
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), x, y, w, h, 0, 0,
                                  WhitePixel(display_, screen));
    XMapWindow(display_, window_);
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
