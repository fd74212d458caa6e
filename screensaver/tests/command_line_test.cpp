/*
 * Tests for command-line parsing, start-up and the saver's system calls. A table maps a switch
 * letter in either case, with a '/' or '-' prefix or none, plus an optional window number to a
 * mode, a parent window and a remembered foreground. StartUp runs against FakeSystemServices,
 * whose recorded calls show the order of the lock, the settings read and the password change.
 * Other tests cover the saver flag, the cursor, the password check and which URLs may open.
 */
#include "screensaver/host/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fake_system_services.h"
#include "screensaver/host/settings_file.h"
#include "screensaver/host/start_up.h"
#include "settings_fixtures.h"

namespace glimmo {
namespace {

TEST(CommandLine, SwitchTable) {
  constexpr WindowId kFront = 777;
  struct Case {
    std::vector<std::string> args;
    TSaverMode mode;
    WindowId parent;
    WindowId previousForeground;
  } cases[] = {
      {{}, smConfig, 0, 0},
      {{"/c"}, smConfigDialog, 0, kFront},
      {{"/C:123"}, smConfigDialog, 0, kFront},  // anything after the letter is ignored
      {{"-c", "55"}, smConfigDialog, 0, kFront},
      {{"/a"}, smConfig, 0, 0},
      {{"/p"}, smConfig, 0, 0},
      {{"/s"}, smFullScreen, 0, kFront},
      {{"/S"}, smFullScreen, 0, kFront},
      {{"-s"}, smFullScreen, 0, kFront},
      {{"/x"}, smFullScreen, 0, kFront},
      {{"/screensaver"}, smFullScreen, 0, kFront},
      {{"/p", "123"}, smPreview, 123, 0},
      {{"/P", "4294967295"}, smPreview, 4294967295u, 0},
      {{"/p", "abc"}, smPreview, 0, 0},  // not a number: a stand-alone preview
      {{"/p", "4294967296"}, smPreview, 0, 0},
      {{"/p", "-5"}, smPreview, 0, 0},
      {{"/a", "123"}, smChangePassword, 123, 0},
      {{"/a", "x1"}, smChangePassword, 0, 0},
      // One character: a letter alone is the switch; "/" alone has none.
      {{"s"}, smFullScreen, 0, kFront},
      {{"p", "9"}, smPreview, 9, 0},
      {{"c"}, smConfigDialog, 0, kFront},
      {{"/"}, smConfig, 0, 0},
      {{"-", "9"}, smConfig, 0, 0},
      {{""}, smConfig, 0, 0},
  };
  for (const Case& c : cases) {
    FakeSystemServices services;
    services.foreground = kFront;
    TCommandLine line = ParseCommandLine(c.args, services);
    std::string shown = c.args.empty() ? "(none)" : c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
    // According to the table, the foreground is recorded only for the settings dialog and full
    // screen. Preview and password change take the next argument as parent, or 0 when it is not an
    // unsigned 32-bit number, as with abc, -5 or 4294967296.
    EXPECT_EQ(line.Mode, c.mode) << shown;
    EXPECT_EQ(line.ParentWindow, c.parent) << shown;
    EXPECT_EQ(line.PreviousForeground, c.previousForeground) << shown;
  }
}

// The start-up sequence with a fake system and a settings file in a
// scratch folder.
class StartUpSequence : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings file sits next to programPath with the .002 suffix, and the tests expect
    // ImageInterval 8 to be read from it.
    dir.Put("prog/glimmosaver.002", "[Set]\r\nImageInterval=8\r\n");
    services.programPath = dir.Path() + "prog/glimmosaver";
    services.environment["HOME"] = dir.Path() + "home";
    services.fallbackFolders = {dir.Path() + "install/"};
    services.foreground = 42;
    // SaverSetting is a global that StartUp fills. Resetting it here stops values leaking between
    // tests and leaves the default ImageInterval of 3 that the second-instance test expects.
    SaverSetting = TSaverSetting();
  }
  testing::ScratchFolder dir;
  FakeSystemServices services;
};

TEST_F(StartUpSequence, WindowByMode) {
  struct Case {
    std::vector<std::string> args;
    TStartWindow window;
  } cases[] = {
      {{}, swSettingsDialog},   {{"/c"}, swSettingsDialog}, {{"/s"}, swFullScreen},
      {{"/p", "12"}, swPreview}, {{"/p", "x"}, swPreview},   {{"/a"}, swSettingsDialog},
      {{"/a", "x"}, swNone},  // mode 5 without a window: nothing opens, no password change
  };
  for (const Case& c : cases) {
    services.calls.clear();
    SaverSetting.ImageInterval = 0;
    EXPECT_EQ(StartUp(c.args, services), c.window);
    EXPECT_EQ(SaverSetting.ImageInterval, 8) << "settings are read in every mode";
    EXPECT_EQ(services.calls.front(), "AcquireSingleInstance(glimmo2softscreensaverimage)");
    // /a without a numeric window opens nothing and never calls ChangePassword.
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "ChangePassword(0)"), 0);
  }
}

TEST_F(StartUpSequence, SecondInstanceEndsBeforeAnythingElse) {
  // A failed lock makes StartUp return before reading settings, so ImageInterval stays at the
  // default 3.
  services.instanceFree = false;
  EXPECT_EQ(StartUp({"/s"}, services), swAlreadyRunning);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"AcquireSingleInstance(glimmo2softscreensaverimage)"}));
  EXPECT_EQ(SaverSetting.ImageInterval, 3) << "no settings read";
}

TEST_F(StartUpSequence, PasswordChangeAfterTheSettings) {
  EXPECT_EQ(StartUp({"/a", "99"}, services), swNone);
  // The password change receives the parsed parent 99 and comes after the settings read. SaverMode
  // and ParentWindow are globals that StartUp sets.
  EXPECT_EQ(services.calls.back(), "ChangePassword(99)");
  EXPECT_EQ(SaverSetting.ImageInterval, 8);
  EXPECT_EQ(SaverMode, smChangePassword);
  EXPECT_EQ(ParentWindow, 99u);
}

TEST_F(StartUpSequence, ForegroundComesBackOnlyAfterTheShow) {
  ASSERT_EQ(StartUp({"/s"}, services), swFullScreen);
  services.calls.clear();
  // Only after a full-screen run does FinishRun hand the foreground back to the recorded window,
  // 42.
  FinishRun(services);
  EXPECT_EQ(services.calls, (std::vector<std::string>{"SetForegroundWindow(42)"}));

  ASSERT_EQ(StartUp({"/c"}, services), swSettingsDialog);  // recorded, but not given back
  services.calls.clear();
  FinishRun(services);
  EXPECT_TRUE(services.calls.empty());

  services.foreground = 0;
  ASSERT_EQ(StartUp({"/s"}, services), swFullScreen);
  services.calls.clear();
  FinishRun(services);
  // A foreground of 0 is never restored.
  EXPECT_TRUE(services.calls.empty());
}

TEST(SaverSystemCalls, ParentWindowStopsTheSaverAndThePasswordCheck) {
  struct Case {
    WindowId parent;
    bool stopped;
    bool touchCursor;
    std::vector<std::string> calls;
  } cases[] = {
      {0, false, true, {"SetScreenSaverRunning(1)", "ShowCursor(0)"}},
      {0, false, false, {"SetScreenSaverRunning(1)"}},
      {0, true, true, {"SetScreenSaverRunning(0)", "ShowCursor(1)"}},
      {5, false, true, {"SetScreenSaverRunning(0)", "ShowCursor(1)"}},
  };
  for (const Case& c : cases) {
    FakeSystemServices services;
    ParentWindow = c.parent;
    // With a parent window the call acts as a stop, sending flag 0 and showing the cursor even
    // when stopped is false. ShowCursor appears only when touchCursor is set.
    SetSaverRunning(services, c.stopped, c.touchCursor);
    EXPECT_EQ(services.calls, c.calls) << c.parent << c.stopped << c.touchCursor;
  }

  FakeSystemServices services;
  ParentWindow = 5;
  services.passwordRequired = true;
  // With a parent window the check fails at once and asks the system nothing.
  EXPECT_FALSE(VerifyScreenSaverPassword(services, 1, true));
  EXPECT_TRUE(services.calls.empty());

  ParentWindow = 0;
  services.passwordRequired = false;
  EXPECT_TRUE(VerifyScreenSaverPassword(services, 1, true));
  EXPECT_TRUE(services.calls.empty()) << "no password kept: nothing asked";

  services.passwordRequired = true;
  services.passwordAnswer = false;
  EXPECT_FALSE(VerifyScreenSaverPassword(services, 1, true));
  // The cursor is shown for the prompt and hidden again, and a wrong answer returns false.
  EXPECT_EQ(services.calls, (std::vector<std::string>{"ShowCursor(1)", "VerifyPassword(1)", "ShowCursor(0)"}));
}

TEST(SaverSystemCalls, OnlyWebAndMailAddressesOpen) {
  struct Case {
    const char* url;
    bool opens;
  } cases[] = {
      {"http://www.example.com/", true},
      {"HTTPS://example.com/a?b=c", true},
      {"mailto:someone@example.com", true},
      {"http:", false},
      {"http://", false},
      {"http:/x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"www.example.com", false},
      {"mailto:", false},
      {"http://example.com/a b", false},
      {"http://example.com/\n--x", false},
      {"", false},
  };
  // Only http and https in any letter case, followed by // and more text, and mailto with an
  // address may open. Other schemes, bare paths and hosts, blanks and line breaks are refused.
  for (const Case& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.opens) << c.url;
}

}  // namespace
}  // namespace glimmo
