#pragma once
// A repeating timer whose handler runs on the thread that owns it (the
// main thread). The windows use a QTimer; tests tick one by hand.

#include <functional>
#include <memory>

namespace glimmo {

class PollTimer {
 public:
  virtual ~PollTimer() = default;
  // Interval 0 keeps the timer silent even when enabled.
  virtual void SetInterval(int ms) = 0;
  virtual int Interval() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetHandler(std::function<void()> handler) = 0;
};

using PollTimerFactory = std::function<std::unique_ptr<PollTimer>()>;

}  // namespace glimmo
