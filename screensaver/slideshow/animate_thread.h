#pragma once
// TAnimateThread: paces a transition. It only sleeps and asks the main
// thread to draw each frame, so all drawing stays on the main thread.
//
// Frame requests go through a small channel instead of a blocking queued
// call: the worker waits for its answer on a condition that termination
// also wakes, so a main thread waiting for the worker (a stop, the
// destructor) is never itself waited for.

#include <QThread>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace glimmo {

// What the main thread answers to one frame request.
struct TFrameAnswer {
  bool goOn = false;  // false: the end was reached, or the pacing must stop
  int delay = 0;      // Delay in ms at the time of the frame
};

class TAnimateThread : public QThread {
 public:
  // `post` schedules ServeRequest on the main thread; `frame` runs there
  // (through ServeRequest) and draws the next frame.
  TAnimateThread(std::function<void()> post, std::function<TFrameAnswer()> frame);
  ~TAnimateThread() override;

  // Main thread: runs the pending frame request, if any.
  void ServeRequest();
  // Asks the loop to end: a sleep or an unanswered request ends at once.
  void Terminate();
  // Main thread: Terminate, then wait until the loop has ended.
  void TerminateAndWait();

 protected:
  void run() override;

 private:
  bool RequestFrame(TFrameAnswer& answer);
  // Sleeps up to ms, waking early when terminated.
  void SleepFor(int ms);

  std::function<void()> post_;
  std::function<TFrameAnswer()> frame_;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool pending_ = false;
  bool answered_ = false;
  bool terminated_ = false;
  TFrameAnswer answer_;
};

}  // namespace glimmo
