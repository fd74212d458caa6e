#pragma once
// A label that reports clicks: the dialog's web and mail links.

#include <QLabel>
#include <QMouseEvent>

#include <functional>

namespace glimmo {

class TLinkLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick) OnClick();
  }
};

}  // namespace glimmo
