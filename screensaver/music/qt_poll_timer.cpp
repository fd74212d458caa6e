#include "screensaver/music/qt_poll_timer.h"

namespace glimmo {

QtPollTimer::QtPollTimer() {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (handler_) handler_();
  });
}

void QtPollTimer::SetInterval(int ms) {
  interval_ = ms;
  Apply();
}

void QtPollTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

// A QTimer of interval 0 fires whenever idle; ours stays silent instead.
void QtPollTimer::Apply() {
  if (enabled_ && interval_ > 0) {
    timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

PollTimerFactory QtPollTimer::Factory() {
  return [] { return std::make_unique<QtPollTimer>(); };
}

}  // namespace glimmo
