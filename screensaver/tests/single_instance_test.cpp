/*
 * Tests the lock file that keeps a second screensaver from running: SingleInstanceLockPath picks
 * where the file lives, SingleInstanceLock takes and frees it, and StartUp gets it through the
 * system services. Acquire returns false only while another holder has the lock; a file it cannot
 * use yields true with Held() false, so the program still starts. The tests that cross processes
 * fork children, since the lock must be seen by other processes and must come free when its holder
 * dies.
 */
#include "screensaver/host/single_instance.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "fake_system_services.h"
#include "screensaver/host/start_up.h"
#include "settings_fixtures.h"

namespace glimmo {
namespace {

using testing::ScratchFolder;

// With a runtime folder the file goes there, with or without a trailing "/"; without one it goes
// to /tmp with the user id in the name.
TEST(SingleInstance, LockPath) {
  EXPECT_EQ(SingleInstanceLockPath("glimmo2softscreensaverimage", "/run/user/1000", 1000),
            "/run/user/1000/glimmo2softscreensaverimage.lock");
  EXPECT_EQ(SingleInstanceLockPath("n", "/run/user/7/", 7), "/run/user/7/n.lock");
  EXPECT_EQ(SingleInstanceLockPath("n", "", 1000), "/tmp/n-1000.lock");
}

// Two lock objects in one process exclude each other, so the lock belongs to the object, and
// Release frees it at once.
TEST(SingleInstance, SecondAttemptFailsWhileTheFirstHolds) {
  ScratchFolder dir;
  const std::string path = dir.Path() + "saver.lock";
  SingleInstanceLock first, second;
  ASSERT_TRUE(first.Acquire(path));
  EXPECT_TRUE(first.Held());
  EXPECT_FALSE(second.Acquire(path));
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_TRUE(second.Acquire(path));
}

// Both a missing folder and a symbolic link count as an unusable file: Acquire still succeeds and
// Held() stays false.
TEST(SingleInstance, UnusableLockFileDoesNotStopTheProgram) {
  ScratchFolder dir;
  SingleInstanceLock lock;
  EXPECT_TRUE(lock.Acquire(dir.Path() + "no/such/folder/saver.lock"));
  EXPECT_FALSE(lock.Held());
  // A planted link is not followed.
  std::filesystem::create_symlink(dir.Put("target", "keep"), dir.Path() + "link.lock");
  EXPECT_TRUE(lock.Acquire(dir.Path() + "link.lock"));
  EXPECT_FALSE(lock.Held());
  // The target's bytes are unchanged, so the link was neither followed nor written through.
  EXPECT_EQ(testing::ReadBytes(dir.Path() + "target"), "keep");
}

// The fake system, but with the real lock file.
class LockingServices : public FakeSystemServices {
 public:
  explicit LockingServices(std::string path) : path_(std::move(path)) {}
  // The fake's own handling runs first; the answer comes from the real lock.
  bool AcquireSingleInstance(const std::string& name) override {
    FakeSystemServices::AcquireSingleInstance(name);
    return lock_.Acquire(path_);
  }

 private:
  std::string path_;
  // The lock lives as long as the services object, so leaving its scope frees it.
  SingleInstanceLock lock_;
};

// Runs the start-up of a second screensaver in a child process; its exit
// status tells what it did: 1 ended as a second instance, 2 went on.
int SecondProcessStatus(const std::string& lockPath, const std::string& programPath) {
  pid_t pid = fork();
  if (pid == 0) {
    LockingServices services(lockPath);
    services.programPath = programPath;
    // _exit skips the exit handlers and destructors copied from the test process, so the child
    // ends with exactly this status.
    _exit(StartUp({"/s"}, services) == swAlreadyRunning ? 1 : 2);
  }
  // "At once": generous, but a child waiting on the lock would hang here.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int status = 0;
  // WNOHANG lets the loop notice the deadline; a child still running is killed, and -1 fails the
  // caller's check.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A child ended by a signal also gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Start-up with "/c" opens the settings dialog while holding the lock; leaving the block destroys
// first and frees it.
TEST(SingleInstance, SecondProcessEndsWhileTheFirstRuns) {
  ScratchFolder dir;
  const std::string lockPath = dir.Path() + "glimmo2softscreensaverimage.lock";
  const std::string program = dir.Path() + "glimmosaver";
  {
    LockingServices first(lockPath);
    first.programPath = program;
    ASSERT_EQ(StartUp({"/c"}, first), swSettingsDialog);
    EXPECT_EQ(SecondProcessStatus(lockPath, program), 1);
  }
  // The first one ended: the next start goes on.
  EXPECT_EQ(SecondProcessStatus(lockPath, program), 2);
}

TEST(SingleInstance, LockOfAKilledProcessIsFree) {
  ScratchFolder dir;
  const std::string lockPath = dir.Path() + "saver.lock";
  int ready[2];
  // The child writes to the pipe once it holds the lock, so the parent never tests before then.
  ASSERT_EQ(pipe(ready), 0);
  pid_t holder = fork();
  if (holder == 0) {
    SingleInstanceLock lock;
    char ok = lock.Acquire(lockPath) && lock.Held() ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    // The child waits here until SIGKILL, so nothing of its own frees the lock; the lock must come
    // free when the process dies.
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  SingleInstanceLock mine;
  EXPECT_FALSE(mine.Acquire(lockPath));
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(mine.Acquire(lockPath));
  EXPECT_TRUE(mine.Held());
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace glimmo
