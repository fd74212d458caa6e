/*
 * Implements PollTimer on a QTimer member, keeping the interval and enabled flag itself so Apply
 * runs the timer only when both allow it.
 */
#pragma once
// PollTimer on a QTimer of the main thread.

#include <QTimer>

#include "screensaver/music/poll_timer.h"

namespace glimmo {

class QtPollTimer : public PollTimer {
 public:
  QtPollTimer();
  void SetInterval(int ms) override;
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

  static PollTimerFactory Factory();

 private:
  void Apply();

  QTimer timer_;
  // A new timer stays stopped until it gets a positive interval.
  int interval_ = 0;
  bool enabled_ = false;
  std::function<void()> handler_;
};

}  // namespace glimmo
