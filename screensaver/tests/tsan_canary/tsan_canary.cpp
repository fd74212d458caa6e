// A deliberate data race between a QThread and the main thread. Built only
// with ThreadSanitizer, whose run must report it: the check that the
// sanitizer's settings still see races in threads Qt starts (a suppression
// matching Qt's library once hid every one of them).

#include <QThread>

#include <chrono>
#include <thread>

namespace {

int shared = 0;  // written by the worker, read by the main thread, unguarded

class Racer : public QThread {
 protected:
  void run() override { shared = 1; }
};

}  // namespace

int main() {
  Racer racer;
  racer.start();
  // Long enough for the write to come first; there is still no ordering.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const int seen = shared;
  racer.wait();
  return seen == 1 ? 0 : 1;
}
