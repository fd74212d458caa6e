/*
 * Implements the slide-show picture control, which holds a picture, a background and a FrameState.
 * Animate puts what is currently shown into the old image, then steps the progress from 0 to 100
 * (or from 100 to 0 when reversed), drawing each frame with glimmo::DrawFrame. Frames are paced
 * either by a TAnimateThread, which posts ServeFrameRequest to the main thread and is given
 * NextFrame as its frame callback, or by RunLoop, which waits delay_ ms between frames in nested
 * event loops. Each rectangle a frame changes is mapped into widget coordinates, queued with
 * update() and gathered in frameDirty_ so that RepaintFrame can paint it at once. A transition
 * ends in AnimationDone, reached from the end of pacing or from StopAnimation, which retires the
 * thread and drops the old and new images.
 */
#include "screensaver/slideshow/glimmoscreen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "common/muldiv.h"
#include "screensaver/host/saver_random.h"
#include "screensaver/platform/blit.h"
#include "screensaver/platform/stretch_copy.h"
#include "screensaver/slideshow/picture_layout.h"

namespace glimmo {

// Binds the frame's events to the control. onCustomDraw is not bound here; DrawFrame copies it in
// for each frame.
TCustomGlimmoscreen::TCustomGlimmoscreen(QWidget* parent) : QWidget(parent) {
  setMouseTracking(false);
  frame_.events.invalidatePictureRect = [this](const Rect& r) { InvalidatePictureRect(r); };
  // Each frame reaches the screen before the next is drawn: queued updates
  // alone may be merged, and at speed 1 no frame would be seen.
  frame_.events.repaint = [this] { RepaintFrame(); };
  // The wrappers read the public handlers at call time, so handlers assigned after construction
  // are still used.
  frame_.events.onBeforeNewFrame = [this](const Bitmap24& p, Bitmap24& s) {
    if (OnBeforeNewFrame) OnBeforeNewFrame(p, s);
  };
  frame_.events.onAfterNewFrame = [this](const Bitmap24& p, Bitmap24& s) {
    if (OnAfterNewFrame) OnAfterNewFrame(p, s);
  };
}

TCustomGlimmoscreen::~TCustomGlimmoscreen() {
  // Set before the thread stops, so that the invalidation and notification paths reached meanwhile
  // see it and do nothing.
  destroying_ = true;
  if (thread_) thread_->TerminateAndWait();
  thread_.reset();
}

void TCustomGlimmoscreen::Changed() {
  // Skipped while painting or destroying, and when there is neither a frame nor a background
  // picture.
  if (ShouldRepaint() && (!frame_.frame.IsEmpty() || !bgPicture_.IsEmpty())) update();
}

void TCustomGlimmoscreen::SetPicture(const Bitmap24& picture) {
  picture_ = picture;
  // The control fits itself to the picture only when it is not aligned to its parent.
  if (autoSize_ && align_ == alNone && !picture_.IsEmpty()) resize(picture_.Width(), picture_.Height());
  if (!destroying_ && OnChange) OnChange();
}

void TCustomGlimmoscreen::SetBgPicture(const Bitmap24& picture) {
  bgPicture_ = picture;
  if (bgMode_ != bmNone) Changed();
}

void TCustomGlimmoscreen::SetBgMode(TBackgroundMode mode) {
  bgMode_ = mode;
  if (!bgPicture_.IsEmpty()) Changed();
}

void TCustomGlimmoscreen::SetCenter(bool v) {
  center_ = v;
  UpdatePictureRect();
  Changed();
}

void TCustomGlimmoscreen::SetStretch(bool v) {
  stretch_ = v;
  Changed();
}

void TCustomGlimmoscreen::SetStretchFine(bool v) {
  stretchFine_ = v;
  Changed();
}

void TCustomGlimmoscreen::SetColor(uint32_t c) {
  color_ = c;
  update();
}

void TCustomGlimmoscreen::SetAlign(TAlign align) {
  align_ = align;
  if (!parentWidget()) return;
  // Removed first so that repeated calls never install the filter twice; only alClient installs it
  // again. Without a parent the value is only stored.
  parentWidget()->removeEventFilter(this);
  if (align_ == alClient) {
    parentWidget()->installEventFilter(this);
    setGeometry(parentWidget()->rect());
  }
}

bool TCustomGlimmoscreen::eventFilter(QObject* watched, QEvent* event) {
  if (align_ == alClient && watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  // Returns false so the parent still handles its own resize.
  return false;
}

// When idle, this resets the progress to the starting end. Switching from manual back to automatic
// during a transition restarts the pacing.
void TCustomGlimmoscreen::SetManual(bool v) {
  const bool was = manual_;
  manual_ = v;
  if (!busy_) {
    progress_ = reverse_ ? 100 : 0;
  } else if (was && !v) {
    RunPacing();
  }
}

QRect TCustomGlimmoscreen::PictureRect() const {
  return QRect(pictureRect_.left, pictureRect_.top, pictureRect_.Width(), pictureRect_.Height());
}

void TCustomGlimmoscreen::UpdatePictureRect() {
  const Size s = frame_.frame.GetSize();
  pictureRect_ = Rect::FromSize(s);
  // The offset is negative when the picture is larger than the control.
  if (center_) pictureRect_ = pictureRect_.Translated((width() - s.width) / 2, (height() - s.height) / 2);
}

// Where the frame bitmap is stretched to.
Rect TCustomGlimmoscreen::TargetRect() const {
  const Rect client{0, 0, width(), height()};
  return stretchFine_ ? FitRect(frame_.frame.GetSize(), client) : client;
}

// Ignored while busy or with no picture. Bumping transition_ tells an older RunLoop to stop.
void TCustomGlimmoscreen::Animate() {
  if (busy_ || picture_.IsEmpty()) return;
  busy_ = true;
  ++transition_;
  try {
    Prepare();
  } catch (...) {
    frame_.oldImage = Bitmap24();
    frame_.newImage = Bitmap24();
    busy_ = false;
    throw;
  }
  // In manual mode the progress moves only through SetProgress calls.
  if (!manual_) RunPacing();
}

void TCustomGlimmoscreen::Prepare() {
  const Size size = picture_.GetSize();
  const Rgb colour = ColourToRgb(color_);
  // What the user sees now where the picture goes; composed afresh, as a
  // repaint may still be pending.
  Compose();
  frame_.frame = Bitmap24::Create(size);
  FillRect(frame_.frame, frame_.frame.Bounds(), colour);
  UpdatePictureRect();

  frame_.oldImage = Bitmap24::Create(size);
  FillRect(frame_.oldImage, frame_.oldImage.Bounds(), colour);
  Rect source = pictureRect_;
  // The old image is the part of the screen under the picture rectangle, or under the stretch
  // target. It is scaled to the picture's size and keeps the fill colour when there is no back
  // buffer.
  if (stretch_) source = TargetRect();
  if (!backBuffer_.IsEmpty()) StretchCopy(frame_.oldImage, frame_.oldImage.Bounds(), backBuffer_, source);

  frame_.newImage = picture_;
  // The starting frame is drawn even when the progress already has its value.
  progress_ = reverse_ ? 100 : 0;
  DrawFrame();
  update();
  if (!destroying_ && OnProgress) OnProgress();
}

// Copies the control's settings into frame_ on every frame, so a style or step changed
// mid-transition applies from the next frame. The progress is read back because effect 0 sets it
// to 100.
void TCustomGlimmoscreen::DrawFrame() {
  frame_.style = style_;
  frame_.step = step_;
  frame_.progress = progress_;
  frame_.painting = painting_;
  // Effect 0 without a handler ends at once, so the hook stays empty unless
  // the handler is assigned.
  frame_.events.onCustomDraw = OnCustomDraw;
  glimmo::DrawFrame(frame_, SaverRandom());
  progress_ = frame_.progress;
}

void TCustomGlimmoscreen::SetProgress(int value) {
  value = std::clamp(value, 0, 100);
  // Ignored when not busy or unchanged. Going back repaints the whole picture, not only what the
  // effect reports; this is skipped while painting.
  if (!busy_ || value == progress_) return;
  if (value < progress_ && !painting_) InvalidatePictureRect(frame_.frame.Bounds());
  progress_ = value;
  DrawFrame();
  if (!destroying_ && OnProgress) OnProgress();
}

// Forward steps may pass 100, and SetProgress clamps them. Example: step 4 from 98 gives 102,
// stored as 100. A reverse step from 3 gives 0.
int TCustomGlimmoscreen::NextProgress() const {
  if (reverse_) return progress_ < step_ ? 0 : progress_ - step_;
  return progress_ + step_;
}

void TCustomGlimmoscreen::RunPacing() {
  // Without a thread, this blocks in RunLoop until the transition ends or stops.
  if (!threaded_) {
    RunLoop();
    return;
  }
  // Only one worker at a time. Its finished notice carries the generation it started with.
  if (thread_) return;
  const quint64 generation = ++threadGeneration_;
  thread_ = std::make_unique<TAnimateThread>(
      [this] { QMetaObject::invokeMethod(this, "ServeFrameRequest", Qt::QueuedConnection); },
      [this] { return NextFrame(); });
  connect(thread_.get(), &QThread::finished, this, [this, generation] { ThreadEnded(generation); },
          Qt::QueuedConnection);
  thread_->start(threadPriority_);
}

TFrameAnswer TCustomGlimmoscreen::NextFrame() {
  TFrameAnswer a;
  a.delay = delay_;
  // When there is nothing to do, only the delay is set in the answer.
  if (!busy_ || manual_ || stopping_) return a;
  SetProgress(NextProgress());
  // The worker is told to stop at the end, on a switch to manual, or when stopping. ThreadEnded
  // then finishes the transition.
  a.goOn = !AtEnd() && !manual_ && !stopping_;
  return a;
}

void TCustomGlimmoscreen::ServeFrameRequest() {
  if (thread_) thread_->ServeRequest();
}

void TCustomGlimmoscreen::ThreadEnded(quint64 generation) {
  // A stop already waited for this thread and finished the transition.
  if (generation != threadGeneration_ || !thread_) return;
  RetireThread();
  AnimationDone();
}

void TCustomGlimmoscreen::RunLoop() {
  const quint64 transition = transition_;
  // A stop followed by a new Animate, while this loop waits in a nested event loop, changes
  // transition_ and ends this loop.
  auto running = [&] { return busy_ && !manual_ && !stopping_ && transition_ == transition; };
  while (running()) {
    QElapsedTimer clock;
    clock.start();
    try {
      // Exceptions from drawing are swallowed, and the loop goes on to the next step.
      SetProgress(NextProgress());
    } catch (...) {
      // A failed frame is skipped.
    }
    if (AtEnd()) {
      AnimationDone();
      return;
    }
    // Waits until more than delay_ ms have passed since the frame began, running events meanwhile.
    // Example: delay 30 with 12 ms elapsed arms a 19 ms timer, and the timer is never shorter than
    // 1 ms.
    while (clock.elapsed() <= delay_ && running()) {
      QEventLoop wait;
      QTimer::singleShot(std::max<qint64>(1, delay_ + 1 - clock.elapsed()), &wait, &QEventLoop::quit);
      wait.exec();
    }
  }
}

void TCustomGlimmoscreen::RetireThread() {
  if (!thread_) return;
  thread_->TerminateAndWait();
  // After a stop, the bumped generation makes the worker's queued finished notice stale.
  ++threadGeneration_;  // its queued end notice is now stale
  // Deleted later: a stop may come from inside a frame the thread asked for.
  thread_.release()->deleteLater();
}

void TCustomGlimmoscreen::AnimationDone() {
  // In manual mode without a stop, the transition stays busy, so SetProgress can still move it.
  RetireThread();
  if (!stopping_ && manual_) return;
  busy_ = false;
  frame_.oldImage = Bitmap24();
  frame_.newImage = Bitmap24();
  // OnComplete is not raised when the end comes from StopAnimation.
  if (!destroying_ && !stopping_ && OnComplete) OnComplete();
}

void TCustomGlimmoscreen::StopAnimation() {
  // stopping_ prevents re-entry. It also makes AnimationDone finish even in manual mode and keeps
  // OnComplete silent.
  if (!busy_ || stopping_) return;
  stopping_ = true;
  RetireThread();
  AnimationDone();
  stopping_ = false;
}

void TCustomGlimmoscreen::ClearImage() {
  // Refused during a transition.
  if (busy_) return;
  frame_.frame = Bitmap24();
  UpdatePictureRect();
  update();
}

void TCustomGlimmoscreen::InvalidatePictureRect(const Rect& r) {
  if (destroying_) return;
  const Size f = frame_.frame.GetSize();
  Rect c;
  // With stretch, the rectangle is scaled by target size over frame size. Example: a 400x300 frame
  // in an 800x600 target at the origin maps (10,10,20,20) to (20,20,40,40). A frame with no area
  // returns early, before any division by zero.
  if (stretch_) {
    if (f.width <= 0 || f.height <= 0) return;
    const Rect t = TargetRect();
    c = {common::MulDiv(r.left, t.Width(), f.width) + t.left, common::MulDiv(r.top, t.Height(), f.height) + t.top,
         common::MulDiv(r.right, t.Width(), f.width) + t.left,
         common::MulDiv(r.bottom, t.Height(), f.height) + t.top};
  } else {
    c = r.Translated(pictureRect_.left, pictureRect_.top).Intersected(pictureRect_);
  }
  if (c.IsEmpty()) return;
  const QRect area(c.left, c.top, c.Width(), c.Height());
  update(area);
  // Also gathered for RepaintFrame, besides the queued update.
  frameDirty_ += area;
}

void TCustomGlimmoscreen::RepaintFrame() {
  // The dirty region is cleared even when nothing is painted here; the queued update() still
  // covers it.
  const QRegion dirty = frameDirty_;
  frameDirty_ = QRegion();
  // Never from inside the control's own paint: that would re-enter it.
  if (painting_ || destroying_ || dirty.isEmpty() || !isVisible()) return;
  repaint(dirty);
}

void TCustomGlimmoscreen::RepaintNow() {
  Compose();
  repaint();
}

void TCustomGlimmoscreen::Compose() {
  // The back buffer is rebuilt only when the client size changes.
  const Size client{std::max(width(), 0), std::max(height(), 0)};
  if (backBuffer_.GetSize() != client) backBuffer_ = Bitmap24::Create(client);
  FillRect(backBuffer_, backBuffer_.Bounds(), ColourToRgb(color_));
  const Bitmap24& bg = bgPicture_;
  if (!bg.IsEmpty()) {
    switch (bgMode_) {
      case bmTiled:
        // The bounds include client size divided by tile size, so partial tiles fill the right and
        // bottom. Example: client 1000, tile 300 puts tiles at 0, 300, 600 and 900.
        for (int row = 0; row <= client.height / bg.Height(); ++row) {
          for (int col = 0; col <= client.width / bg.Width(); ++col) {
            CopyBitmap(backBuffer_, {col * bg.Width(), row * bg.Height()}, bg, bg.Bounds());
          }
        }
        break;
      case bmStretched: StretchCopy(backBuffer_, backBuffer_.Bounds(), bg, bg.Bounds()); break;
      case bmCentered:
        CopyBitmap(backBuffer_, {(client.width - bg.Width()) / 2, (client.height - bg.Height()) / 2}, bg,
                   bg.Bounds());
        break;
      case bmNone: break;
    }
  }
  // The frame goes on top, at the picture rectangle or stretched to TargetRect.
  const Bitmap24& frame = frame_.frame;
  if (!frame.IsEmpty()) {
    if (!stretch_) {
      CopyBitmap(backBuffer_, {pictureRect_.left, pictureRect_.top}, frame, frame.Bounds());
    } else {
      StretchCopy(backBuffer_, TargetRect(), frame, frame.Bounds());
    }
  }
}

void TCustomGlimmoscreen::paintEvent(QPaintEvent* event) {
  // painting_ prevents re-entry; Changed and RepaintFrame check it as well.
  if (painting_) return;
  painting_ = true;
  Compose();
  // The QImage wraps the back buffer's memory, using its stride.
  QImage image(backBuffer_.Scanline(0), backBuffer_.Width(), backBuffer_.Height(),
               static_cast<qsizetype>(backBuffer_.Stride()), QImage::Format_RGB888);
  if (FTransparentMode) {
    // Pixels of the transparent colour leave what lies below visible.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const Rgb key = ColourToRgb(FTransparentColor);
    const QRgb keyRgb = qRgb(key.r, key.g, key.b);
    for (int y = 0; y < image.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        if ((line[x] & 0xFFFFFF) == (keyRgb & 0xFFFFFF)) line[x] = 0;
      }
    }
  }
  QPainter painter(this);
  // Only the rectangle the paint event asks for is drawn, and nothing when the back buffer is
  // empty.
  if (!backBuffer_.IsEmpty()) painter.drawImage(event->rect(), image, event->rect());
  painting_ = false;
}

void TCustomGlimmoscreen::resizeEvent(QResizeEvent*) {
  UpdatePictureRect();
  Changed();
}

void TCustomGlimmoscreen::enterEvent(QEnterEvent*) {
  if (OnMouseEnter) OnMouseEnter();
}

void TCustomGlimmoscreen::leaveEvent(QEvent*) {
  if (OnMouseLeave) OnMouseLeave();
}

// Mouse events are reported and then left to the parent window, which
// decides whether input ends the show.
void TCustomGlimmoscreen::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseDown) OnMouseDown(p.x(), p.y());
  event->ignore();
}

void TCustomGlimmoscreen::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) OnMouseMove(p.x(), p.y());
  event->ignore();
}

void TCustomGlimmoscreen::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseUp) OnMouseUp(p.x(), p.y());
  // A click counts only for a left-button release inside the control.
  if (event->button() == Qt::LeftButton && rect().contains(p) && OnClick) OnClick();
  event->ignore();
}

void TCustomGlimmoscreen::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDblClick) OnDblClick();
  event->ignore();
}

}  // namespace glimmo
