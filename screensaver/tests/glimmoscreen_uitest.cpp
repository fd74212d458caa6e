// The picture control: properties, pacing by the thread and by the
// main-thread loop, stops without deadlock, manual and reverse transitions,
// the screen snapshot, transparent mode, partial repaints.

#include <algorithm>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "common/program_random.h"
#include "screensaver/platform/blit.h"
#include "screensaver/slideshow/glimmoscreen.h"
#include "screensaver/slideshow/picture_layout.h"
#include "screensaver/tests/coded_pictures.h"

using namespace glimmo;

namespace {

// Ends the process when a step hangs: a deadlock must fail, not wait forever.
class Watchdog {
 public:
  explicit Watchdog(int seconds) : thread_([this, seconds] {
      std::unique_lock lock(mutex_);
      if (!done_cv_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
        std::fprintf(stderr, "deadlock: step did not return\n");
        std::abort();
      }
    }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    done_cv_.notify_all();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
  std::thread thread_;
};

Bitmap24 Solid(int w, int h, Rgb c) {
  Bitmap24 b = Bitmap24::Create(w, h);
  FillRect(b, b.Bounds(), c);
  return b;
}

// Records the paint rectangles of a widget.
class PaintSpy : public QObject {
 public:
  std::vector<QRect> rects;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
};

}  // namespace

class GlimmoscreenTest : public QObject {
  Q_OBJECT

 private:
  // A shown control of 40 x 30 with a coded 40 x 30 picture.
  struct Fixture {
    QWidget window;
    TGlimmoscreen* screen;
    int progressEvents = 0;
    int completes = 0;
    std::vector<int> progress;
    std::vector<qint64> times;
    QElapsedTimer clock;
    Fixture() : screen(new TGlimmoscreen(&window)) {
      window.resize(40, 30);
      screen->SetAutoSize(false);
      screen->setGeometry(0, 0, 40, 30);
      screen->SetPicture(testing::CodedPicture(40, 30, true));
      screen->SetStyle(1);
      screen->OnProgress = [this] {
        ++progressEvents;
        progress.push_back(screen->Progress());
      };
      // Delay counts from the start of one frame to the start of the next.
      screen->OnBeforeNewFrame = [this](const Bitmap24&, Bitmap24&) { times.push_back(clock.nsecsElapsed()); };
      screen->OnComplete = [this] { ++completes; };
      window.show();
      clock.start();
    }
    // A manual transition at its start; the paints are recorded from here.
    void StartManualWatchingPaints(PaintSpy& spy) {
      screen->installEventFilter(&spy);
      screen->SetManual(true);
      screen->Animate();
      QTest::qWait(50);
      spy.rects.clear();
    }
  };

 private slots:
  void defaults() {
    TGlimmoscreen s;
    QCOMPARE(s.Style(), 101);
    QCOMPARE(s.Step(), 4);
    QCOMPARE(s.Delay(), 30);
    QCOMPARE(s.BgMode(), bmTiled);
    QVERIFY(s.AutoSize());
    QVERIFY(s.Threaded());
    QVERIFY(!s.Center() && !s.Stretch() && !s.StretchFine() && !s.Reverse() && !s.Manual());
    QVERIFY(s.FrameBitmap().IsEmpty());
  }

  void stepClamps_data() {
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("read");
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("100") << 100 << 100;
    QTest::newRow("250") << 250 << 100;
  }
  void stepClamps() {
    QFETCH(int, written);
    TGlimmoscreen s;
    s.SetStep(written);
    QTEST(s.Step(), "read");
  }

  void pictureResizesUnlessAligned() {
    QWidget parent;
    parent.resize(100, 80);
    parent.show();
    TGlimmoscreen s(&parent);
    int changes = 0;
    s.OnChange = [&] { ++changes; };
    s.SetPicture(Solid(30, 20, {}));
    QCOMPARE(s.size(), QSize(30, 20));
    s.SetAlign(alClient);
    QCOMPARE(s.size(), QSize(100, 80));
    s.SetPicture(Solid(10, 10, {}));
    QCOMPARE(s.size(), QSize(100, 80));
    parent.resize(120, 90);
    QCOMPARE(s.size(), QSize(120, 90));
    QCOMPARE(changes, 2);
  }

  // Step 4 and Delay 30: 25 frames after the starting one, 30 ms apart.
  void pacing_data() {
    QTest::addColumn<bool>("threaded");
    QTest::newRow("thread") << true;
    QTest::newRow("main-thread loop") << false;
  }
  void pacing() {
    QFETCH(bool, threaded);
    Watchdog watchdog(20);
    Fixture f;
    f.screen->SetThreaded(threaded);
    f.clock.restart();
    f.screen->Animate();
    QTRY_COMPARE_WITH_TIMEOUT(f.completes, 1, 5000);
    QVERIFY(!f.screen->Busy());
    QCOMPARE(f.progressEvents, 26);
    QCOMPARE(f.progress.front(), 0);
    QCOMPARE(f.progress.back(), 100);
    QCOMPARE(f.times.size(), size_t(26));
    if (threaded) {
      // The worker asks for frames at least Delay apart, but the main thread
      // serves each request with its own latency: only the whole run is
      // bound, less the first request's latency (a frame's worth of slack).
      const qint64 total = f.times.back() - f.times[1];
      QVERIFY2(total >= 24 * 30'000'000LL - 30'000'000LL, qPrintable(QString::number(total / 1e6)));
    } else {
      // Each wait runs from the start of one frame to the start of the next,
      // but the time is taken after the frame's first copy, which a busy
      // machine can hold up by a few milliseconds: so one gap may look short
      // by that much and the next long. The whole run is bound (the loop
      // waits more than Delay: 31 ms a frame), and the typical gap with a
      // millisecond for the copy.
      std::vector<qint64> gaps;
      for (size_t i = 2; i < f.times.size(); ++i) gaps.push_back(f.times[i] - f.times[i - 1]);
      const qint64 total = f.times.back() - f.times[1];
      QVERIFY2(total >= 24 * 30'000'000LL, qPrintable(QString::number(total / 1e6)));
      std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
      const qint64 median = gaps[gaps.size() / 2];
      QVERIFY2(median >= 29'000'000LL, qPrintable(QString::number(median / 1e6)));
    }
    QVERIFY(f.screen->FrameBitmap().SamePixels(f.screen->Picture()));
    QTest::qWait(100);
    QCOMPARE(f.completes, 1);
  }

  // Effect 0 without a handler is no transition: the starting frame is
  // already the new picture and the transition ends there. With a handler
  // the frames run as for any effect and the handler draws each of them.
  void effectZeroEndsAtOnceUnlessCustomDrawn_data() { pacing_data(); }
  void effectZeroEndsAtOnceUnlessCustomDrawn() {
    QFETCH(bool, threaded);
    Watchdog watchdog(20);
    Fixture f;
    f.screen->SetThreaded(threaded);
    f.screen->SetStyle(0);
    f.screen->SetDelay(300);  // a run of 25 frames would take seconds
    f.screen->Animate();
    QCOMPARE(f.screen->Progress(), 100);
    QVERIFY(f.screen->FrameBitmap().SamePixels(f.screen->Picture()));
    QTRY_COMPARE_WITH_TIMEOUT(f.completes, 1, 2000);
    QCOMPARE(f.progress, std::vector<int>{100});
    QCOMPARE(f.times.size(), size_t(1));
    QTest::qWait(100);
    QCOMPARE(f.completes, 1);

    std::vector<int> drawnAt;
    f.screen->OnCustomDraw = [&](const Bitmap24&, Bitmap24&) { drawnAt.push_back(f.screen->Progress()); };
    f.screen->SetPicture(Solid(40, 30, {1, 2, 3}));
    f.screen->SetStep(25);
    f.screen->SetDelay(1);
    f.progress.clear();
    f.screen->Animate();
    QTRY_COMPARE_WITH_TIMEOUT(f.completes, 2, 5000);
    QCOMPARE(f.progress, (std::vector<int>{0, 25, 50, 75, 100}));
    QCOMPARE(drawnAt, (std::vector<int>{0, 25, 50, 75, 100}));
    QVERIFY(f.screen->FrameBitmap().SamePixels(f.screen->Picture()));
  }

  void animateWhileBusyOrWithoutPictureDoesNothing() {
    Fixture f;
    TGlimmoscreen empty;
    empty.Animate();
    QVERIFY(!empty.Busy());
    f.screen->SetManual(true);
    f.screen->Animate();
    f.screen->SetProgress(40);
    const int events = f.progressEvents;
    f.screen->Animate();  // busy: no restart at 0
    QCOMPARE(f.screen->Progress(), 40);
    QCOMPARE(f.progressEvents, events);
  }

  void stopMidwayFiresNoComplete_data() { pacing_data(); }
  void stopMidwayFiresNoComplete() {
    QFETCH(bool, threaded);
    Watchdog watchdog(20);
    Fixture f;
    f.screen->SetThreaded(threaded);
    f.screen->SetStep(2);
    f.screen->SetDelay(5);
    // Stopped from an event, which the main-thread loop serves too.
    QTimer::singleShot(100, f.screen, [&] { f.screen->StopAnimation(); });
    f.screen->Animate();
    QTRY_VERIFY_WITH_TIMEOUT(!f.screen->Busy(), 5000);
    const int stoppedAt = f.screen->Progress();
    QVERIFY(stoppedAt > 0);
    QVERIFY(stoppedAt < 100);
    QTest::qWait(150);
    QCOMPARE(f.completes, 0);
    QCOMPARE(f.screen->Progress(), stoppedAt);

    // The next transition starts from what the screen shows: the stopped frame.
    const Bitmap24 shown = f.screen->FrameBitmap();
    f.screen->RepaintNow();
    f.screen->SetManual(true);
    f.screen->SetPicture(Solid(40, 30, {1, 2, 3}));
    f.screen->Animate();
    QVERIFY(f.screen->FrameBitmap().SamePixels(shown));
  }

  // The worker waits for the main thread while the main thread stops or
  // destroys the control: neither may deadlock, and no OnComplete follows.
  void stopWhileTheWorkerWaitsForTheMainThread() {
    Watchdog watchdog(20);
    for (int round = 0; round < 20; ++round) {
      Fixture f;
      f.screen->SetDelay(0);
      f.screen->SetStep(1);
      f.screen->Animate();
      QThread::msleep(20);  // the worker's request is now pending
      f.screen->StopAnimation();
      QVERIFY(!f.screen->Busy());
      QCoreApplication::processEvents();
      QCOMPARE(f.completes, 0);
    }
    for (int round = 0; round < 20; ++round) {
      auto* f = new Fixture;
      f->screen->SetDelay(0);
      f->screen->SetStep(1);
      f->screen->Animate();
      QThread::msleep(round % 3 * 5);
      delete f;  // destroys the control with its thread running
    }
    QCoreApplication::processEvents();
  }

  void stopFromInsideAFrame() {
    Watchdog watchdog(20);
    Fixture f;
    f.screen->SetDelay(1);
    f.screen->OnProgress = [&] {
      if (f.screen->Progress() >= 20) f.screen->StopAnimation();
    };
    f.screen->Animate();
    QTRY_VERIFY_WITH_TIMEOUT(!f.screen->Busy(), 5000);
    QTest::qWait(50);
    QCOMPARE(f.completes, 0);
    QCOMPARE(f.screen->Progress(), 20);
  }

  void manualDrawsTheRequestedFrameAndStaysBusy() {
    Fixture f;
    f.screen->SetManual(true);
    f.screen->SetStyle(2);
    f.screen->RepaintNow();
    const Bitmap24 before = f.screen->BackBuffer();
    f.screen->Animate();
    QVERIFY(f.screen->Busy());
    QTest::qWait(100);
    QCOMPARE(f.screen->Progress(), 0);  // no pacing runs

    f.screen->SetProgress(50);
    FrameState expected;
    expected.oldImage = before;
    expected.newImage = f.screen->Picture();
    expected.frame = Bitmap24::Create(40, 30);
    expected.style = 2;
    expected.progress = 50;
    common::ProgramRandom random(1);
    DrawFrame(expected, random);
    QVERIFY(f.screen->FrameBitmap().SamePixels(expected.frame));
    QVERIFY(!f.screen->FrameBitmap().SamePixels(before));
    QVERIFY(!f.screen->FrameBitmap().SamePixels(f.screen->Picture()));

    f.screen->SetProgress(100);
    QVERIFY(f.screen->Busy());
    QVERIFY(f.screen->FrameBitmap().SamePixels(f.screen->Picture()));
    QCOMPARE(f.completes, 0);
    f.screen->StopAnimation();
    QVERIFY(!f.screen->Busy());
    QCOMPARE(f.completes, 0);
  }

  void manualSwitchedOffStartsThePacing() {
    Watchdog watchdog(20);
    Fixture f;
    f.screen->SetManual(true);
    f.screen->SetDelay(1);
    f.screen->Animate();
    f.screen->SetProgress(30);
    f.screen->SetManual(false);
    QTRY_COMPARE_WITH_TIMEOUT(f.completes, 1, 5000);
    QCOMPARE(f.progress[2], 34);
  }

  void reverseRunsFrom100To0() {
    Watchdog watchdog(20);
    Fixture f;
    f.screen->SetReverse(true);
    f.screen->SetStep(30);
    f.screen->SetDelay(1);
    f.screen->Animate();
    QTRY_COMPARE_WITH_TIMEOUT(f.completes, 1, 5000);
    QCOMPARE(f.progress, (std::vector<int>{100, 70, 40, 10, 0}));
  }

  void transparentColourIsNotDrawn() {
    QWidget parent;
    parent.resize(20, 20);
    parent.setAutoFillBackground(true);
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::red);
    parent.setPalette(pal);
    TGlimmoscreen s(&parent);
    s.SetAutoSize(false);
    s.setGeometry(0, 0, 20, 20);
    s.SetColor(0x00FF0000);  // blue
    s.SetCenter(true);
    s.SetManual(true);
    s.SetPicture(Solid(10, 10, {0, 255, 0}));
    s.Animate();
    s.SetProgress(100);

    QImage plain = parent.grab().toImage();
    QCOMPARE(plain.pixelColor(1, 1), QColor(Qt::blue));
    s.FTransparentMode = true;
    s.FTransparentColor = 0x00FF0000;
    QImage keyed = parent.grab().toImage();
    QCOMPARE(keyed.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(keyed.pixelColor(10, 10), QColor(Qt::green));
  }

  void framesRepaintOnlyTheirChangedPart() {
    Fixture f;
    PaintSpy spy;
    f.StartManualWatchingPaints(spy);
    f.screen->SetProgress(50);  // effect 1: the right half
    QTRY_VERIFY(!spy.rects.empty());
    for (const QRect& r : spy.rects) {
      QVERIFY2(r.width() < 40, qPrintable(QString("%1 wide").arg(r.width())));
      QCOMPARE(r.right(), 39);
    }
  }

  // Frames drawn back to back, with no event served between them, each
  // reach the screen: none is merged into the next.
  void everyFrameIsPaintedBeforeTheNext() {
    Fixture f;
    PaintSpy spy;
    f.StartManualWatchingPaints(spy);
    std::vector<std::vector<QRect>> seen;
    f.screen->OnAfterNewFrame = [&](const Bitmap24&, Bitmap24&) { seen.push_back(spy.rects); };
    for (int p : {25, 50, 75}) f.screen->SetProgress(p);  // effect 1: a growing right strip
    QCOMPARE(spy.rects, (std::vector<QRect>{QRect(30, 0, 10, 30), QRect(20, 0, 20, 30), QRect(10, 0, 30, 30)}));
    // Painted after the frame was drawn, not during it.
    QCOMPARE(seen.size(), size_t(3));
    QCOMPARE(seen[1].size(), size_t(1));
  }

  void stretchFineFitsThePicture() {
    TGlimmoscreen s;
    s.SetAutoSize(false);
    s.resize(40, 40);
    s.SetStretch(true);
    s.SetStretchFine(true);
    s.SetColor(0);
    s.SetManual(true);
    s.SetPicture(Solid(20, 10, {0, 0, 255}));
    s.Animate();
    s.SetProgress(100);
    s.RepaintNow();
    const Bitmap24& b = s.BackBuffer();
    QCOMPARE(b.Pixel(0, 10), (Rgb{0, 0, 255}));
    QCOMPARE(b.Pixel(39, 29), (Rgb{0, 0, 255}));
    QCOMPARE(b.Pixel(20, 9), (Rgb{}));
    QCOMPARE(b.Pixel(20, 30), (Rgb{}));
  }

  void mouseEventsAreReportedAndReachTheParent() {
    struct Parent : QWidget {
      int presses = 0;
      void mousePressEvent(QMouseEvent*) override { ++presses; }
    } parent;
    parent.resize(50, 50);
    TGlimmoscreen s(&parent);
    s.SetAutoSize(false);
    s.setGeometry(10, 10, 30, 30);
    parent.show();
    QPoint down;
    int clicks = 0;
    s.OnMouseDown = [&](int x, int y) { down = {x, y}; };
    s.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&s, Qt::LeftButton, {}, QPoint(5, 6));
    QCOMPARE(down, QPoint(5, 6));
    QCOMPARE(clicks, 1);
    QCOMPARE(parent.presses, 1);
  }

  void backgroundModes() {
    TGlimmoscreen s;
    s.SetAutoSize(false);
    s.resize(10, 10);
    s.SetColor(0);
    s.SetBgPicture(Solid(4, 4, {9, 9, 9}));
    s.SetBgMode(bmCentered);
    s.RepaintNow();
    QCOMPARE(s.BackBuffer().Pixel(3, 3), (Rgb{9, 9, 9}));
    QCOMPARE(s.BackBuffer().Pixel(2, 2), (Rgb{}));
    s.SetBgMode(bmTiled);
    s.RepaintNow();
    QCOMPARE(s.BackBuffer().Pixel(9, 9), (Rgb{9, 9, 9}));
    s.SetBgMode(bmNone);
    s.RepaintNow();
    QCOMPARE(s.BackBuffer().Pixel(0, 0), (Rgb{}));
  }
};

QTEST_MAIN(GlimmoscreenTest)
#include "glimmoscreen_uitest.moc"
