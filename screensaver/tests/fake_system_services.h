/*
 * Stands in for the platform services in tests: a test sets the public fields to choose each
 * answer, runs the code, then checks `calls`. Lookups in the maps fall back when a key is absent:
 * `DisplayName` returns the path unchanged, while the environment and install-folder queries
 * return nullopt. Only some methods record themselves: the display-name, environment,
 * install-folder, fallback-folder and `PasswordRequired` queries leave `calls` untouched, so
 * expected call lists never contain them.
 */
#pragma once
// SystemServices for tests: answers come from fields, calls are recorded.

#include <map>
#include <string>
#include <vector>

#include "screensaver/platform/system_services.h"

namespace glimmo {

class FakeSystemServices : public SystemServices {
 public:
  bool instanceFree = true;
  std::string programPath = "/opt/glimmo/glimmosaver";
  std::map<std::string, std::string> displayNames;
  std::map<std::string, std::string> environment;
  std::map<std::string, std::string> installFolders;
  std::vector<std::string> fallbackFolders;
  WindowId foreground = 0;
  bool passwordRequired = false;
  bool passwordAnswer = true;

  std::vector<std::string> calls;  // in call order, e.g. "ShowCursor(0)"

  bool AcquireSingleInstance(const std::string& name) override {
    calls.push_back("AcquireSingleInstance(" + name + ")");
    return instanceFree;
  }
  std::string ProgramPath() override {
    calls.push_back("ProgramPath");
    return programPath;
  }
  std::string DisplayName(const std::string& path) override {
    auto it = displayNames.find(path);
    // An unknown path is its own display name, e.g. "/x.jpg" stays "/x.jpg" unless `displayNames`
    // maps it.
    return it == displayNames.end() ? path : it->second;
  }
  std::optional<std::string> EnvironmentValue(const std::string& name) override {
    auto it = environment.find(name);
    return it == environment.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::optional<std::string> InstallFolderValue(const std::string& keyName) override {
    auto it = installFolders.find(keyName);
    return it == installFolders.end() ? std::nullopt : std::optional<std::string>(it->second);
  }
  std::vector<std::string> FallbackInstallFolders() override { return fallbackFolders; }
  WindowId ForegroundWindow() override {
    calls.push_back("ForegroundWindow");
    return foreground;
  }
  void SetForegroundWindow(WindowId window) override {
    calls.push_back("SetForegroundWindow(" + std::to_string(window) + ")");
  }
  void SetScreenSaverRunning(bool running) override {
    calls.push_back("SetScreenSaverRunning(" + std::to_string(running) + ")");
  }
  // `std::to_string` on a bool gives "1" or "0", so hiding the cursor records "ShowCursor(0)".
  void ShowCursor(bool visible) override { calls.push_back("ShowCursor(" + std::to_string(visible) + ")"); }
  bool PasswordRequired() override { return passwordRequired; }
  // Records the window id and returns `passwordAnswer` whatever the window is; flipping the field
  // between calls changes the next answer.
  bool VerifyPassword(WindowId window) override {
    calls.push_back("VerifyPassword(" + std::to_string(window) + ")");
    return passwordAnswer;
  }
  void ChangePassword(WindowId parent) override {
    calls.push_back("ChangePassword(" + std::to_string(parent) + ")");
  }
  // Every URL counts as opened.
  bool OpenUrl(const std::string& url) override {
    calls.push_back("OpenUrl(" + url + ")");
    return true;
  }
};

}  // namespace glimmo
