#include "screensaver/host/preview_form.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QWindow>

#include "screensaver/slideshow/run_glimmoscreen.h"

namespace glimmo {

TPreviewForm::TPreviewForm(WindowId parentWindow, TSaverSetting& setting, const ProfileFile& ini,
                           const TSaverPaths& paths)
    : setting_(setting), ini_(ini), paths_(paths), parentWindow_(parentWindow) {
  setObjectName("PreviewForm");
  setWindowTitle("PreviewForm");
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  resize(kWidth, kHeight);
  // Only an X11 window can be a host; a window id that is not one leaves
  // the ordinary window.
  if (parentWindow_ == 0 || QGuiApplication::platformName() != "xcb") return;
  auto size = X11WindowSize(parentWindow_);
  if (!size) return;
  host_ = QWindow::fromWinId(static_cast<WId>(parentWindow_));
  if (!host_) return;
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_NativeWindow);
  winId();
  windowHandle()->setParent(host_);
  // A child window has no frame: its client area starts at the host's corner.
  hostSize_ = *size;
  setGeometry(0, 0, hostSize_.width, hostSize_.height);
  hostCheck_.setInterval(kHostCheckMs);
  connect(&hostCheck_, &QTimer::timeout, this, [this] { FollowHost(); });
  hostCheck_.start();
}

TPreviewForm::~TPreviewForm() {
  hostCheck_.stop();
  if (host_) {
    // Let go of the host before the foreign window object goes.
    if (QWindow* w = windowHandle()) w->setParent(nullptr);
    delete host_;
  }
}

void TPreviewForm::FollowHost() {
  auto size = X11WindowSize(parentWindow_);
  if (!size) {
    hostCheck_.stop();
    hide();
    if (OnHostGone) OnHostGone();
    return;
  }
  if (*size != hostSize_) {
    hostSize_ = *size;
    setGeometry(0, 0, hostSize_.width, hostSize_.height);
  }
}

void TPreviewForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // Alone it is the application's only window: no taskbar entry for it.
  if (!host_ && QGuiApplication::platformName() == "xcb") X11SkipTaskbar(winId());
  if (driver_) return;
  driver_ = new TRunGlimmoscreen(this, !full_, setting_, ini_, paths_, music_);
  // Made while this window shows: children made now start hidden.
  if (driver_->Screen) driver_->Screen->show();
}

}  // namespace glimmo
