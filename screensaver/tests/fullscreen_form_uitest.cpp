// The full-screen window: exit rules driven by input through the native
// window (as the platform delivers it), the password answer, what showing
// and closing start and stop.

#include <QtTest>

#include <memory>

#include "screensaver/host/fullscreen_form.h"
#include "screensaver/host/start_up.h"
#include "screensaver/music/music_set.h"
#include "screensaver/slideshow/run_glimmoscreen.h"
#include "screensaver/tests/fake_system_services.h"
#include "screensaver/tests/music_fixtures.h"

using namespace glimmo;

namespace {

// Media player that writes "file <name>", "play" and "stop" into a log owned by the test, which
// must outlive the player; `Open` always succeeds and `IsPlaying` reflects the last `Play` or
// `Stop`.
class FakeMediaPlayer : public MediaPlayer {
 public:
  explicit FakeMediaPlayer(std::vector<std::string>* log) : log_(log) {}
  void Close() override {}
  void SetFileName(const std::string& file) override { log_->push_back("file " + file); }
  bool Open() override { return true; }
  bool Play() override {
    log_->push_back("play");
    playing_ = true;
    return true;
  }
  void Stop() override {
    log_->push_back("stop");
    playing_ = false;
  }
  bool IsPlaying() const override { return playing_; }

 private:
  std::vector<std::string>* log_;
  bool playing_ = false;
};

// Everything a full-screen form is built from, in one object; `form` is declared last, so it is
// destroyed before the objects it was constructed with.
struct Show {
  FakeSystemServices services;
  TSaverSetting setting;
  ProfileFile ini;
  TSaverPaths paths;
  std::unique_ptr<TFullscreenForm> form;

  // Waits until the window is exposed so the input that follows reaches a live native window, then
  // clears `calls` so a test sees only what its own input causes, not the calls made while
  // showing.
  void Start(TMyMusicSet* music = nullptr) {
    form = std::make_unique<TFullscreenForm>(services, setting, ini, paths, music);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Stray moves of the first showing belong to the second before.
    form->MouseTimerTimer();
    services.calls.clear();
  }
  QWindow* Window() const { return form->windowHandle(); }
};

// One input step: "key", "esc", "left", "right", "middle", "move".
void Send(QWindow* w, const QString& step, int n) {
  // Each step lands on a new point, shifting by (3, 2): n = 0 gives (100, 100) and n = 2 gives
  // (106, 104), so successive moves really move. An unknown step name sends nothing.
  const QPoint at(100 + n * 3, 100 + n * 2);
  if (step == "key") QTest::keyClick(w, Qt::Key_A);
  if (step == "esc") QTest::keyClick(w, Qt::Key_Escape);
  if (step == "left") QTest::mouseClick(w, Qt::LeftButton, {}, at);
  if (step == "right") QTest::mouseClick(w, Qt::RightButton, {}, at);
  if (step == "middle") QTest::mouseClick(w, Qt::MiddleButton, {}, at);
  if (step == "move") QTest::mouseMove(w, at);
}

}  // namespace

class FullscreenFormTest : public QObject {
  Q_OBJECT
 private slots:
  // "options" holds space-separated tokens such as "+MouseMove" or "-KeyboardPress". The six-move
  // and seven-move rows pin the boundary: with MouseMove on, six moves keep the form open and the
  // seventh closes it.
  void exitRules_data() {
    QTest::addColumn<QString>("options");  // settings switched from their defaults
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("closes");
    QTest::newRow("defaults: moves never") << "" << "move" << 20 << false;
    QTest::newRow("defaults: left click") << "" << "left" << 1 << true;
    QTest::newRow("defaults: right click") << "" << "right" << 1 << true;
    QTest::newRow("defaults: middle click") << "" << "middle" << 1 << false;
    QTest::newRow("defaults: key") << "" << "key" << 1 << true;
    QTest::newRow("no KeyboardPress: key") << "-KeyboardPress" << "key" << 1 << false;
    QTest::newRow("no MousePress: click") << "-MousePress" << "left" << 1 << false;
    QTest::newRow("OnlyEsc: key") << "+OnlyEscKeyExit" << "key" << 1 << false;
    QTest::newRow("OnlyEsc: click") << "+OnlyEscKeyExit" << "left" << 1 << false;
    QTest::newRow("OnlyEsc: moves") << "+OnlyEscKeyExit +MouseMove" << "move" << 10 << false;
    QTest::newRow("OnlyEsc: Esc") << "+OnlyEscKeyExit -KeyboardPress" << "esc" << 1 << true;
    QTest::newRow("ShowCursor: key without KeyboardPress") << "+ShowCursor -KeyboardPress" << "key" << 1 << true;
    QTest::newRow("ShowCursor: click") << "+ShowCursor" << "left" << 1 << false;
    QTest::newRow("ShowCursor: moves") << "+ShowCursor +MouseMove" << "move" << 10 << false;
    QTest::newRow("MouseMove: six moves") << "+MouseMove" << "move" << 6 << false;
    QTest::newRow("MouseMove: seventh move") << "+MouseMove" << "move" << 7 << true;
  }

  void exitRules() {
    QFETCH(QString, options);
    QFETCH(QString, step);
    QFETCH(int, times);
    QFETCH(bool, closes);
    Show show;
    // The first character turns a setting on ('+') or off (anything else); the rest is its name,
    // and unknown names are ignored.
    for (const QString& o : options.split(' ', Qt::SkipEmptyParts)) {
      const bool on = o.startsWith('+');
      const QString name = o.mid(1);
      if (name == "KeyboardPress") show.setting.KeyboardPress = on;
      if (name == "MousePress") show.setting.MousePress = on;
      if (name == "MouseMove") show.setting.MouseMove = on;
      if (name == "ShowCursor") show.setting.ShowCursor = on;
      if (name == "OnlyEscKeyExit") show.setting.OnlyEscKeyExit = on;
    }
    show.Start();
    for (int i = 0; i < times; ++i) Send(show.Window(), step, i);
    // Lets a close triggered by the input take effect before visibility is checked.
    QCoreApplication::processEvents();
    QCOMPARE(!show.form->isVisible(), closes);
    // A close must end with the cursor shown again as the last recorded call.
    if (closes) {
      QVERIFY(show.services.calls.size() >= 2);
      QCOMPARE(show.services.calls.back(), std::string("ShowCursor(1)"));
    }
  }

  // With MouseMove on, the mouse timer runs at one second from the start. Shortening it to 40 ms
  // and waiting 70 ms between moves puts each move in its own tick, so the moves never add up to a
  // close, and the allowance is back at its full value afterwards.
  void oneMovePerSecondNeverCloses() {
    Show show;
    show.setting.MouseMove = true;
    show.Start();
    QCOMPARE(show.form->MouseTimer->interval(), 1000);
    QVERIFY(show.form->MouseTimer->isActive());
    // The same rule on a faster clock: one move per tick, many ticks.
    show.form->MouseTimer->setInterval(40);
    for (int i = 0; i < 12; ++i) {
      Send(show.Window(), "move", i);
      QTest::qWait(70);
    }
    QVERIFY(show.form->isVisible());
    QCOMPARE(show.form->Rules.MouseMoveAllowance(), TExitRules::kMouseMoveAllowance);
  }

  // Three moves and a key, with a password required and refused: the form stays visible and
  // topmost. The exact call list shows the cursor shown twice, the password checked against the
  // form's own window id, then the cursor hidden twice.
  void refusedPasswordKeepsTheShowOnTop() {
    Show show;
    show.services.passwordRequired = true;
    show.services.passwordAnswer = false;
    show.setting.MouseMove = true;
    show.Start();
    for (int i = 0; i < 3; ++i) Send(show.Window(), "move", i);
    Send(show.Window(), "key", 0);
    QVERIFY(show.form->isVisible());
    QVERIFY(show.form->Topmost());
    QCOMPARE(show.form->Rules.MouseMoveAllowance(), TExitRules::kMouseMoveAllowance);
    const WindowId id = show.form->winId();
    QCOMPARE(show.services.calls,
             (std::vector<std::string>{"ShowCursor(1)", "ShowCursor(1)", "VerifyPassword(" + std::to_string(id) + ")",
                                       "ShowCursor(0)", "ShowCursor(0)"}));
    // Once the password is accepted, the same key closes the form.
    show.services.passwordAnswer = true;
    Send(show.Window(), "key", 0);
    QVERIFY(!show.form->isVisible());
  }

  // Music timers are manual, so nothing advances unless the test drives it. Both files are written
  // to disk so they exist. The form is built without `Start`, so the calls made by showing are
  // kept and checked.
  void showAndCloseStartAndStopEverything() {
    std::vector<std::string> log;
    MusicBackends backends;
    backends.timerFactory = [] { return std::make_unique<music_test::ManualTimer>(); };
    backends.mediaPlayerFactory = [&log] { return std::make_unique<FakeMediaPlayer>(&log); };
    TMyMusicSet music(std::move(backends));
    music_test::TempFolder folder;
    const std::string a = folder.File("a.wav"), b = folder.File("b.wav");
    std::ofstream(a) << "RIFF";
    std::ofstream(b) << "RIFF";
    Show show;
    show.setting.Music = {a, b};
    show.setting.RandomMusic = false;
    show.setting.LoopMusic = true;
    show.services.calls.clear();
    show.form = std::make_unique<TFullscreenForm>(show.services, show.setting, show.ini, show.paths, &music);
    show.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(show.form.get()));
    // Showing marks the saver as running before hiding the cursor. The form is frameless and
    // topmost, and covers the primary screen's virtual geometry. With RandomMusic off, the play
    // list equals the settings and the first file starts playing.
    QCOMPARE(show.services.calls, (std::vector<std::string>{"SetScreenSaverRunning(1)", "ShowCursor(0)"}));
    QVERIFY(show.form->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(show.form->Topmost());
    QCOMPARE(show.form->geometry(), QGuiApplication::primaryScreen()->virtualGeometry());
    QCOMPARE(music.List(), show.setting.Music);
    QCOMPARE(log, (std::vector<std::string>{"file " + a, "play"}));
    TRunGlimmoscreen* driver = show.form->Driver();
    QVERIFY(driver && driver->Screen);
    QVERIFY(driver->Timer->isActive());

    // Closing empties the play list, stops the player, stops the driver's timer and leaves the
    // screen idle, then marks the saver as stopped before showing the cursor.
    show.services.calls.clear();
    show.form->close();
    QVERIFY(music.List().empty());
    QCOMPARE(log.back(), std::string("stop"));
    QVERIFY(!driver->Timer->isActive());
    QVERIFY(!driver->Screen->Busy());
    QCOMPARE(show.services.calls, (std::vector<std::string>{"SetScreenSaverRunning(0)", "ShowCursor(1)"}));

    // Shown again: the same driver goes on.
    show.form->show();
    QCOMPARE(show.form->Driver(), driver);
  }

  // With ShowCursor on, showing records only the running flag and never hides the cursor; no music
  // set is given.
  void showCursorKeepsTheCursor() {
    Show show;
    show.setting.ShowCursor = true;
    show.form = std::make_unique<TFullscreenForm>(show.services, show.setting, show.ini, show.paths, nullptr);
    show.form->show();
    QCOMPARE(show.services.calls, (std::vector<std::string>{"SetScreenSaverRunning(1)"}));
  }
};

// Creates the application the widgets need and runs every private slot as a test.
QTEST_MAIN(FullscreenFormTest)
#include "fullscreen_form_uitest.moc"
