/*
 * Runs the full-screen show window. Construction makes a black, frameless, topmost widget, a
 * one-second timer that gives back the mouse allowance, and an application-wide event filter. Each
 * show the program requests covers the virtual desktop, starts the music, creates or resumes the
 * slideshow driver, then grabs input on X11. The filter turns key, move and button events into
 * TExitRules decisions and calls TryExit. Closing stops music, animation and grabs and reports
 * through OnClosed on a later event-loop pass; closing_ silences the filter and keeps FormClose
 * from running twice.
 */
#include "screensaver/host/fullscreen_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "screensaver/host/saver_random.h"
#include "screensaver/host/start_up.h"
#include "screensaver/host/x11_window_tools.h"
#include "screensaver/music/music_set.h"
#include "screensaver/slideshow/run_glimmoscreen.h"

namespace glimmo {

TFullscreenForm::TFullscreenForm(SystemServices& services, TSaverSetting& setting, const ProfileFile& ini,
                                 const TSaverPaths& paths, TMyMusicSet* music)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Rules(setting),
      services_(services),
      setting_(setting),
      ini_(ini),
      paths_(paths),
      music_(music) {
  // FormCreate
  RandomizeSaverRandom();
  Rules.ResetAllowance();
  setObjectName("FullscreenForm");
  setAttribute(Qt::WA_NoSystemBackground);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  // Moves without a pressed button reach the widgets only with tracking on.
  setMouseTracking(true);
  MouseTimer = new QTimer(this);
  MouseTimer->setInterval(1000);
  // Each timeout restores the full allowance, so only a burst of moves between two ticks ends the
  // show.
  connect(MouseTimer, &QTimer::timeout, this, [this] { MouseTimerTimer(); });
  MouseTimer->start();
  // The filter watches the whole application, so input to child windows such as the slideshow
  // screen is judged too; the destructor removes it.
  qApp->installEventFilter(this);
}

TFullscreenForm::~TFullscreenForm() { qApp->removeEventFilter(this); }

void TFullscreenForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system; only shows the program requests rerun
  // FormShow.
  if (!event->spontaneous()) FormShow();
}

void TFullscreenForm::FormShow() {
  closing_ = false;
  SetSaverRunning(services_, false, !setting_.ShowCursor);
  // One window over the whole virtual desktop: every screen is covered.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->virtualGeometry());
  SetTopmost(true);
  if (QGuiApplication::platformName() == "xcb") X11SkipTaskbar(winId());
  if (music_) music_->StartMusic(setting_.PlayMusic, setting_.Music, setting_.RandomMusic, setting_.LoopMusic);
  // A later show reuses the driver and restarts its animation instead of building a new one.
  if (driver_) {
    if (driver_->Screen) driver_->Screen->Animate();
  } else {
    driver_ = new TRunGlimmoscreen(this, false, setting_, ini_, paths_, music_);
    // Made while this window shows: children made now start hidden.
    if (driver_->Screen) {
      driver_->Screen->setMouseTracking(true);
      driver_->Screen->show();
    }
  }
  if (driver_->Screen) driver_->Screen->update();
  GrabInput();
}

void TFullscreenForm::GrabInput() {
  if (QGuiApplication::platformName() != "xcb") return;
  // A grab fails until the server shows the window: try again a little later.
  for (int delay : {0, 250, 1000})
    QTimer::singleShot(delay, this, [this] {
      // A pending attempt is skipped once the window is hidden, so no grab is taken for an
      // invisible window.
      if (!isVisible()) return;
      grabKeyboard();
      grabMouse();
      activateWindow();
    });
}

bool TFullscreenForm::Topmost() const {
  const QWindow* w = windowHandle();
  // Before the native window exists, the widget's own flags are read instead.
  return w ? w->flags().testFlag(Qt::WindowStaysOnTopHint) : windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TFullscreenForm::SetTopmost(bool on) {
  // Through the native window: changing the widget's flags would re-create
  // and hide it.
  if (QWindow* w = windowHandle()) {
    w->setFlag(Qt::WindowStaysOnTopHint, on);
    // On X11 the window is also raised so that turning topmost on takes effect at once.
    if (on && QGuiApplication::platformName() == "xcb") w->raise();
  }
}

void TFullscreenForm::TryExit() {
  TExitWindow window{[this](bool on) { SetTopmost(on); }, [this] { close(); },
                     static_cast<WindowId>(windowHandle() ? winId() : 0)};
  glimmo::TryExit(window, services_, setting_, Rules);
}

bool TFullscreenForm::eventFilter(QObject* watched, QEvent* event) {
  // Input reaches the native window first and is then passed to a widget;
  // the window's delivery counts, the rest is the same input again.
  if (!watched->isWindowType() || !isVisible() || closing_) return false;
  TExitDecision d;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Only Esc is mapped to its Windows key code; every other key is passed as 0, which Judge
      // treats as not Esc.
      d = Rules.Judge(TInputKind::KeyDown, key->key() == Qt::Key_Escape ? kEscapeKey : 0);
      break;
    }
    case QEvent::MouseMove:
      d = Rules.Judge(TInputKind::MouseMove);
      break;
    case QEvent::MouseButtonPress: {
      auto button = static_cast<QMouseEvent*>(event)->button();
      // Middle and other buttons leave d at its default: no exit, not swallowed.
      if (button == Qt::LeftButton || button == Qt::RightButton) d = Rules.Judge(TInputKind::LeftOrRightButtonDown);
      break;
    }
    default:
      return false;
  }
  if (d.tryExit) TryExit();
  // Returning true stops Qt from delivering the event any further.
  return d.handled;
}

void TFullscreenForm::closeEvent(QCloseEvent* event) {
  if (!closing_) FormClose();
  event->accept();
  // OnClosed runs from the event loop after closeEvent returns, so the window finishes closing
  // before the loop ends.
  if (OnClosed) QTimer::singleShot(0, this, [this] { OnClosed(); });
}

void TFullscreenForm::FormClose() {
  closing_ = true;
  if (music_) music_->EndMusic();
  if (driver_) {
    if (driver_->Screen) driver_->Screen->StopAnimation();
    if (driver_->Timer) driver_->Timer->stop();
  }
  if (QGuiApplication::platformName() == "xcb") {
    releaseKeyboard();
    releaseMouse();
  }
  // Called with true, true, where FormShow passed false.
  SetSaverRunning(services_, true, true);
}

}  // namespace glimmo
