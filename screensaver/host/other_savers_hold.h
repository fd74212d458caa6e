#pragma once
// While the full-screen show runs, no other screensaver may start over it.
// The desktop's own saver is asked to wait through the freedesktop
// ScreenSaver service on the session bus (GNOME, KDE, Xfce and others
// offer it), and the X server's built-in blanking is put off by resetting
// its idle timer now and then. Both are let go when the show stops.

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace glimmo {

class OtherSaversHold : public QObject {
  Q_OBJECT
 public:
  OtherSaversHold();
  ~OtherSaversHold() override;

  void Hold(bool on);
  bool Holding() const { return holding_; }

  // How often the X idle timer is reset; the usual shortest blanking
  // time is a minute.
  static constexpr int kResetIntervalMs = 20'000;

 private:
  void AskDesktop();
  void ReleaseDesktop();
  static void LetGo(uint32_t cookie);
  static void ResetXIdleTimer();

  bool holding_ = false;
  bool asking_ = false;     // an Inhibit call is on its way
  uint32_t cookie_ = 0;     // the desktop's answer, 0 when none holds
  QTimer resetTimer_;
};

}  // namespace glimmo
