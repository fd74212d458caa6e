/*
 * Picks a per-user lock path and holds an exclusive, non-blocking flock on it for as long as the
 * object lives. Any problem other than a lock held elsewhere lets the program run.
 */
#include "screensaver/host/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace glimmo {

std::string SingleInstanceLockPath(const std::string& name, const std::string& runtimeDir, unsigned uid) {
  if (!runtimeDir.empty()) {
    std::string dir = runtimeDir;
    // The separator is added only when missing: "/run/user/1000" and "/run/user/1000/" give the
    // same path.
    if (dir.back() != '/') dir += '/';
    return dir + name + ".lock";
  }
  return "/tmp/" + name + "-" + std::to_string(uid) + ".lock";
}

SingleInstanceLock::~SingleInstanceLock() { Release(); }

void SingleInstanceLock::Release() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the flock
  fd_ = -1;
}

bool SingleInstanceLock::Acquire(const std::string& lockPath) {
  Release();
  // O_NOFOLLOW: in a shared folder such as /tmp another user may have planted a link.
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return true;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return true;
  }
  int rc;
  // Retried while a signal interrupts the call, so EINTR is not taken for a lock held elsewhere.
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    bool taken = errno == EWOULDBLOCK;
    ::close(fd);
    return !taken;
  }
  fd_ = fd;
  return true;
}

}  // namespace glimmo
