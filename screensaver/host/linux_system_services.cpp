/*
 * Implements the system services for Linux on top of environment variables, /proc, X11 and Qt. The
 * single-instance lock lives as long as the object, and the hold on other savers is created on
 * first use. Cursor hiding is tracked by a flag, so Qt's override-cursor stack gets at most one
 * blank cursor from this object at a time.
 */
#include "screensaver/host/linux_system_services.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) break Qt's headers.
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "screensaver/host/start_up.h"
#include "screensaver/host/x11_window_tools.h"

#ifndef GLIMMOSAVER_PREFIX
// This is the install prefix when the build defines none; the last fallback folder is built from
// it.
#define GLIMMOSAVER_PREFIX "/usr/local"
#endif

namespace glimmo {


bool LinuxSystemServices::AcquireSingleInstance(const std::string& name) {
  auto runtime = EnvironmentValue("XDG_RUNTIME_DIR");
  // An unset XDG_RUNTIME_DIR is passed as an empty string.
  return lock_.Acquire(SingleInstanceLockPath(name, runtime.value_or(""), ::getuid()));
}

std::string LinuxSystemServices::ProgramPath() {
  std::string path(4096, '\0');
  // readlink writes no terminator and returns -1 on failure; the string is cut to the returned
  // length, or emptied on failure.
  ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  path.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return path;
}

std::optional<std::string> LinuxSystemServices::EnvironmentValue(const std::string& name) {
  const char* v = std::getenv(name.c_str());
  return v ? std::optional<std::string>(v) : std::nullopt;
}

std::optional<std::string> LinuxSystemServices::InstallFolderValue(const std::string&) {
  return EnvironmentValue("GLIMMOSAVER_INSTALL_DIR");
}

std::vector<std::string> LinuxSystemServices::FallbackInstallFolders() {
  // Beside the program first, so a package or a moved install finds its data.
  std::string beside = ProgramPath();
  // Keeps everything up to the last slash. For example, /opt/g/bin/glimmosaver becomes
  // /opt/g/share/glimmosaver/ after normalising. An empty program path yields the relative
  // ../share/glimmosaver/.
  beside = beside.substr(0, beside.find_last_of('/') + 1) + "../share/glimmosaver/";
  beside = std::filesystem::path(beside).lexically_normal().string();
  return {beside, std::string(GLIMMOSAVER_PREFIX) + "/share/glimmosaver/"};
}

void LinuxSystemServices::SetScreenSaverRunning(bool running) {
  // The hold is created only on the first call, after the application exists.
  if (!hold_) hold_ = std::make_unique<OtherSaversHold>();
  hold_->Hold(running);
}

WindowId LinuxSystemServices::ForegroundWindow() {
  X11Connection x;
  // Returns 0 when no display opens, when the window manager does not publish the atom (the lookup
  // only finds existing atoms), or when the property is not one 32-bit window.
  if (!x.get()) return 0;
  Atom active = XInternAtom(x.get(), "_NET_ACTIVE_WINDOW", True);
  if (active == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  WindowId window = 0;
  if (XGetWindowProperty(x.get(), DefaultRootWindow(x.get()), active, 0, 1, False, XA_WINDOW, &type, &format,
                         &count, &after, &data) == Success &&
      data && type == XA_WINDOW && format == 32 && count == 1)
    window = *reinterpret_cast<unsigned long*>(data);
  // The property buffer is allocated by Xlib and freed here whether or not it was usable.
  if (data) XFree(data);
  return window;
}

void LinuxSystemServices::SetForegroundWindow(WindowId window) {
  X11Connection x;
  if (!x.get() || window == 0) return;
  // Ask the window manager, as a pager would (source 2), so it obeys.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(x.get(), "_NET_ACTIVE_WINDOW", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = 2;
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(x.get(), DefaultRootWindow(x.get()), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XRaiseWindow(x.get(), static_cast<Window>(window));
}

void LinuxSystemServices::ShowCursor(bool visible) {
  // Without a GUI application object, cursor calls are ignored.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  // The flag pairs hide and restore: repeated hides do not stack overrides, so one show call
  // always removes the blank cursor.
  if (!visible && !cursorHidden_) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    cursorHidden_ = true;
  } else if (visible && cursorHidden_) {
    QGuiApplication::restoreOverrideCursor();
    cursorHidden_ = false;
  }
}

bool LinuxSystemServices::OpenUrl(const std::string& url) {
  // Addresses that IsOpenableUrl rejects return false without reaching the desktop.
  if (!IsOpenableUrl(url)) return false;
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace glimmo
