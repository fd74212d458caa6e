#pragma once
// Shared by the music tests: a temporary folder, generated WAV and MP3
// files and a poll timer ticked by hand.

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "screensaver/music/poll_timer.h"

extern char** environ;

namespace music_test {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "glimmo-music-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (fs::path(path_) / name).string(); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline void Put32(std::ofstream& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
inline void Put16(std::ofstream& out, uint16_t v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>(v >> 8));
}

// A 16-bit sine tone of exactly `samples` frames.
inline bool WriteToneWav(const std::string& file, uint32_t samples, uint32_t rate, uint16_t channels) {
  std::ofstream out(file, std::ios::binary);
  uint32_t bytes = samples * channels * 2;
  out.write("RIFF", 4);
  Put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, bytes);
  for (uint32_t i = 0; i < samples; ++i) {
    auto v = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440.0 * i / rate));
    for (uint16_t c = 0; c < channels; ++c) Put16(out, static_cast<uint16_t>(v));
  }
  return static_cast<bool>(out);
}

// Runs a program with arguments (no shell); true when it exits with 0.
inline bool Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An MP3 of a tone, encoded with lame (scripts/setup installs it) at the
// tone's own sample rate: lame would otherwise resample at low bit rates.
inline bool MakeToneMp3(const std::string& mp3, uint32_t samples, uint32_t rate, uint16_t channels,
                        int kbps) {
  std::string wav = mp3 + ".wav";
  return WriteToneWav(wav, samples, rate, channels) &&
         Run({"lame", "--quiet", "-b", std::to_string(kbps), "--resample", std::to_string(rate / 1000.0), wav, mp3});
}

// A poll timer the test drives: Tick fires the handler when enabled.
class ManualTimer : public glimmo::PollTimer {
 public:
  void SetInterval(int ms) override { interval_ = ms; }
  int Interval() const override { return interval_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool Enabled() const override { return enabled_; }
  void SetHandler(std::function<void()> handler) override { handler_ = std::move(handler); }

  bool Tick() {
    if (!enabled_ || interval_ <= 0 || !handler_) return false;
    handler_();
    return true;
  }

 private:
  int interval_ = 0;
  bool enabled_ = false;
  std::function<void()> handler_;
};

// Ticks the timer at its own interval in real time until `done` holds or
// the deadline passes; true when `done` held.
inline bool TickUntil(ManualTimer& timer, const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(timer.Interval() > 0 ? timer.Interval() : 10));
    timer.Tick();
  }
  return true;
}

inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

inline uintmax_t FileSize(const std::string& file) {
  std::error_code ec;
  uintmax_t size = fs::file_size(file, ec);
  return ec ? 0 : size;
}

}  // namespace music_test
