#pragma once
// One screensaver per user: an exclusive flock on a per-user lock file, held
// while this object lives. The kernel drops it when the process ends, so a
// crashed instance never blocks the next one.

#include <string>

namespace glimmo {

// $XDG_RUNTIME_DIR/<name>.lock when that folder is set (it is private to the
// user), else /tmp/<name>-<uid>.lock.
std::string SingleInstanceLockPath(const std::string& name, const std::string& runtimeDir, unsigned uid);

class SingleInstanceLock {
 public:
  SingleInstanceLock() = default;
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another holder has the lock. When the file cannot be
  // used at all (unwritable folder, a file of another user, a link), the
  // program runs unguarded rather than not at all: true.
  bool Acquire(const std::string& lockPath);
  bool Held() const { return fd_ >= 0; }
  void Release();

 private:
  int fd_ = -1;
};

}  // namespace glimmo
