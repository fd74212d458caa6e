/*
 * Shows a picture kept in device pixels and turns Qt mouse events into TMouseInfo records in
 * picture pixels, handed to whichever handler is set. SetPicture sizes the widget to the picture's
 * logical size, and Info scales each event position by the screen ratio. A press clears the drag
 * state; a press handler may then call BeginDrag, and the first move of 2 picture pixels turns
 * that into a drag that sends moves to OnDragOver and the release to OnEndDrag. TShape is a
 * mouse-transparent outline drawn only while its pen is visible.
 */
#include "designer/ui/image_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace corvane {

TImage::TImage(QWidget* parent, const char* name) : QWidget(parent) {
  setObjectName(name);
  setMouseTracking(true);
}

double TImage::Ratio() const { return devicePixelRatioF(); }

void TImage::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  const double r = Ratio();
  picture_.setDevicePixelRatio(r);
  // The logical size rounds up so no device pixel is cut off: a picture 101 pixels wide at ratio 2
  // gives a widget 51 wide.
  resize(static_cast<int>(std::ceil(picture_.width() / r)),
         static_cast<int>(std::ceil(picture_.height() / r)));
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

TMouseInfo TImage::Info(QMouseEvent* e) const {
  const double r = Ratio();
  TMouseInfo m;
  // Floor picks the device pixel under the logical position: x 10.6 at ratio 2 gives 21.
  m.X = static_cast<int>(std::floor(e->position().x() * r));
  m.Y = static_cast<int>(std::floor(e->position().y() * r));
  m.Button = e->button();
  m.Shift = e->modifiers() & Qt::ShiftModifier;
  m.Global = e->globalPosition().toPoint();
  m.Over = Shows(e->position());
  return m;
}

// A drag keeps reporting the mouse outside the widget, and the scroll box
// may hide part of the picture: `at` must lie within every parent too.
bool TImage::Shows(QPointF at) const {
  for (const QWidget* w = this; w; w = w->parentWidget()) {
    if (!w->rect().contains(QPoint(std::floor(at.x()), std::floor(at.y())))) return false;
    // The check stops at the top-level window, whose own rect has just been tested.
    if (w->isWindow()) break;
    at = w->mapToParent(at);
  }
  return true;
}

void TImage::BeginDrag(const TMouseInfo& press) {
  dragPending_ = true;
  dragging_ = false;
  dragFrom_ = {press.X, press.Y};
}

void TImage::mousePressEvent(QMouseEvent* e) {
  // Clearing before the handler runs means a drag is armed only when the press handler calls
  // BeginDrag.
  dragPending_ = dragging_ = false;
  Call(OnMouseDown, Info(e));
}

void TImage::mouseMoveEvent(QMouseEvent* e) {
  const TMouseInfo m = Info(e);
  // The threshold is in picture pixels and either axis reaching 2 is enough; smaller moves still
  // go to OnMouseMove.
  if (dragPending_ && (std::abs(m.X - dragFrom_.x()) >= 2 || std::abs(m.Y - dragFrom_.y()) >= 2)) {
    dragPending_ = false;
    dragging_ = true;
  }
  Call(dragging_ ? OnDragOver : OnMouseMove, m);
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
  const TMouseInfo m = Info(e);
  dragPending_ = false;
  if (dragging_) {
    dragging_ = false;
    Call(OnEndDrag, m);
  } else {
    Call(OnMouseUp, m);
  }
}

TShape::TShape(QWidget* parent) : QWidget(parent) {
  setObjectName("Shape1");
  // Mouse events pass through it to the widgets underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::SetPenVisible(bool visible) {
  penVisible_ = visible;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  if (!penVisible_) return;
  QPainter p(this);
  p.setPen(QPen(Qt::gray, 1));
  // Shrinking by one keeps the right and bottom lines of the 1-pixel pen inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace corvane
