#include "screensaver/slideshow/animate_thread.h"

#include <QElapsedTimer>

#include <chrono>

namespace glimmo {

TAnimateThread::TAnimateThread(std::function<void()> post, std::function<TFrameAnswer()> frame)
    : post_(std::move(post)), frame_(std::move(frame)) {}

TAnimateThread::~TAnimateThread() { TerminateAndWait(); }

void TAnimateThread::run() {
  TFrameAnswer a;
  while (true) {
    QElapsedTimer clock;
    clock.start();
    if (!RequestFrame(a) || !a.goOn) break;
    const qint64 spent = clock.elapsed();
    if (spent < a.delay) SleepFor(static_cast<int>(a.delay - spent));
  }
}

bool TAnimateThread::RequestFrame(TFrameAnswer& answer) {
  {
    std::lock_guard lock(mutex_);
    if (terminated_) return false;
    pending_ = true;
    answered_ = false;
  }
  post_();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return answered_ || terminated_; });
  if (!answered_) {
    // Terminated before the frame was served: the request is withdrawn, so
    // the main thread waiting for this thread is never waited for in turn.
    pending_ = false;
    return false;
  }
  answer = answer_;
  return true;
}

void TAnimateThread::SleepFor(int ms) {
  std::unique_lock lock(mutex_);
  changed_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return terminated_; });
}

void TAnimateThread::ServeRequest() {
  {
    std::lock_guard lock(mutex_);
    if (!pending_) return;
    pending_ = false;
  }
  TFrameAnswer a;
  try {
    a = frame_();
  } catch (...) {
    // A failed frame is skipped; the pacing goes on.
    a.goOn = true;
  }
  std::lock_guard lock(mutex_);
  answer_ = a;
  answered_ = true;
  changed_.notify_all();
}

void TAnimateThread::Terminate() {
  std::lock_guard lock(mutex_);
  terminated_ = true;
  changed_.notify_all();
}

void TAnimateThread::TerminateAndWait() {
  Terminate();
  // The worker blocks only on this object's condition, never on the main
  // thread's event loop, so this wait always ends.
  wait();
}

}  // namespace glimmo
