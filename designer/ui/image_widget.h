#pragma once
// A picture on the scroll box that reports the mouse in picture pixels:
// the drawing, the two rulers and the resize handle. The picture is kept in
// device pixels, so one drawing pixel is one screen pixel on any screen.

#include <QImage>
#include <QWidget>
#include <functional>

namespace corvane {

struct TMouseInfo {
  int X = 0;  // picture pixels
  int Y = 0;
  Qt::MouseButton Button = Qt::NoButton;
  bool Shift = false;
  QPoint Global;  // screen position, logical pixels
  bool Over = false;  // over the part of the picture the window shows
};

class TImage : public QWidget {
  Q_OBJECT
 public:
  using Handler = std::function<void(const TMouseInfo&)>;
  explicit TImage(QWidget* parent, const char* name);

  // The widget takes the picture's size.
  void SetPicture(QImage picture);
  QImage& Picture() { return picture_; }
  // After drawing into Picture() in place.
  void PictureChanged() { update(); }

  // Like a drag with a threshold: after this press, moving the pointer by
  // 2 pixels starts a drag that reports DragOver and, on release, EndDrag
  // instead of MouseMove and MouseUp.
  void BeginDrag(const TMouseInfo& press);
  bool Dragging() const { return dragging_; }

  Handler OnMouseDown, OnMouseMove, OnMouseUp, OnDragOver, OnEndDrag;

  // Device pixels per logical pixel of this widget's screen.
  double Ratio() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TMouseInfo Info(QMouseEvent* e) const;
  bool Shows(QPointF at) const;
  static void Call(const Handler& h, const TMouseInfo& m) {
    if (h) h(m);
  }

  QImage picture_;
  bool dragPending_ = false;
  bool dragging_ = false;
  QPoint dragFrom_;
};

// The rubber band of the work-area resize: an unfilled grey rectangle whose
// pen is normally invisible.
class TShape : public QWidget {
  Q_OBJECT
 public:
  explicit TShape(QWidget* parent);
  void SetPenVisible(bool visible);
  bool PenVisible() const { return penVisible_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool penVisible_ = false;
};

}  // namespace corvane
