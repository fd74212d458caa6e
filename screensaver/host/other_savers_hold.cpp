#include "screensaver/host/other_savers_hold.h"

// Qt before Xlib: Xlib's macros (Bool, Status, None) break Qt's headers.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>

#include <X11/Xlib.h>

#include "screensaver/host/x11_window_tools.h"

namespace glimmo {

namespace {

const char* const kService = "org.freedesktop.ScreenSaver";
const char* const kPath = "/org/freedesktop/ScreenSaver";
const char* const kInterface = "org.freedesktop.ScreenSaver";

}  // namespace

OtherSaversHold::OtherSaversHold() {
  resetTimer_.setInterval(kResetIntervalMs);
  connect(&resetTimer_, &QTimer::timeout, this, &OtherSaversHold::ResetXIdleTimer);
}

OtherSaversHold::~OtherSaversHold() { Hold(false); }

void OtherSaversHold::Hold(bool on) {
  if (on == holding_) return;
  holding_ = on;
  if (on) {
    ResetXIdleTimer();
    resetTimer_.start();
    AskDesktop();
  } else {
    resetTimer_.stop();
    ReleaseDesktop();
  }
}

// Asynchronous: the show must not wait for a desktop that answers slowly.
void OtherSaversHold::AskDesktop() {
  if (asking_ || cookie_ != 0) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "Inhibit");
  call << QString("GlimmoSaver") << QString("Slide show running");
  asking_ = true;
  // The answer outlives the hold if need be: a hold granted after the show
  // stopped, or after this object went, is let go at once.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
  QPointer<OtherSaversHold> self(this);
  connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self](QDBusPendingCallWatcher* w) {
    w->deleteLater();
    if (self) self->asking_ = false;
    QDBusPendingReply<uint32_t> reply = *w;
    if (reply.isError()) return;  // no such service: nothing to hold off
    if (self && self->holding_) {
      self->cookie_ = reply.value();
    } else {
      LetGo(reply.value());
    }
  });
}

void OtherSaversHold::ReleaseDesktop() {
  if (cookie_ == 0) return;
  LetGo(cookie_);
  cookie_ = 0;
}

void OtherSaversHold::LetGo(uint32_t cookie) {
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, "UnInhibit");
  call << cookie;
  QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

void OtherSaversHold::ResetXIdleTimer() {
  if (QGuiApplication::platformName() != "xcb") return;
  X11Connection x;
  if (!x.get()) return;
  XResetScreenSaver(x.get());
  XFlush(x.get());
}

}  // namespace glimmo
