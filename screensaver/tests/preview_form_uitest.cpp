// The preview window: alone, an ordinary window; given a host X11 window,
// a frameless child filling it, following its size, and ending cleanly
// when the host goes. The embedding runs only on X11 (ctest starts this
// program a second time under Xvfb for it).

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "screensaver/host/preview_form.h"
#include "screensaver/host/x11_window_tools.h"
#include "screensaver/slideshow/run_glimmoscreen.h"

// Xlib last: its macros break Qt's headers.
#include "screensaver/tests/test_x_window.h"

using namespace glimmo;

namespace {

struct Fixture {
  QTemporaryDir folder;
  TSaverSetting setting;
  ProfileFile ini;
  TSaverPaths paths;

  Fixture() {
    const QString picture = folder.filePath("red.jpg");
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(220, 20, 20));
    image.save(picture, "JPG");
    setting.Pictures = {picture.toStdString()};
    setting.ImageInterval = 1;
    setting.EffectSpeed2 = 1;
  }
};

}  // namespace

class PreviewFormTest : public QObject {
  Q_OBJECT
 private slots:
  void aloneIsAnOrdinaryWindow() {
    Fixture f;
    TPreviewForm form(0, f.setting, f.ini, f.paths);
    QVERIFY(!form.Embedded());
    QCOMPARE(form.windowTitle(), QString("PreviewForm"));
    QCOMPARE(form.size(), QSize(517, 392));
    QVERIFY(!form.windowFlags().testFlag(Qt::FramelessWindowHint));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TRunGlimmoscreen* driver = form.Driver();
    QVERIFY(driver && driver->Preview && driver->Screen);
    QVERIFY(driver->Screen->isVisible());
    QTRY_COMPARE(driver->Screen->size(), form.size());
  }

  // Alone, the preview is the application's only window and stays out of
  // the taskbar; embedded, it is a child window and has no such state.
  void aloneKeepsOutOfTheTaskbar() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server");
    Fixture f;
    TestXWindow x(0, 0, 10, 10);
    for (WindowId parent : {WindowId(0), WindowId(0x7FFFFFF0), WindowId(x.Id())}) {
      TPreviewForm form(parent, f.setting, f.ini, f.paths);
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      const std::vector<std::string> states = x.States(form.winId());
      const bool skips = std::find(states.begin(), states.end(), "_NET_WM_STATE_SKIP_TASKBAR") != states.end();
      QCOMPARE(skips, !form.Embedded());
    }
  }

  // The helper sets the state itself where no window manager would take a
  // request (keeping what is there), and asks the manager of a managed
  // window instead of writing over the state it owns.
  void skipTaskbarOnUnmappedMappedAndManagedWindows() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server");
    const std::vector<std::string> skip = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                                           "_NET_WM_STATE_SKIP_PAGER"};
    for (bool mapped : {false, true}) {
      TestXWindow w(0, 0, 10, 10, mapped);
      w.SetStates({"_NET_WM_STATE_ABOVE"});
      X11SkipTaskbar(w.Id());
      QCOMPARE(w.States(w.Id()), skip);
      X11SkipTaskbar(w.Id());  // twice: nothing doubled
      QCOMPARE(w.States(w.Id()), skip);
    }
    TestXWindow managed(0, 0, 10, 10);
    managed.SetStates({"_NET_WM_STATE_ABOVE"});
    if (!managed.ActAsWindowManager()) QSKIP("a window manager runs");
    X11SkipTaskbar(managed.Id());
    QCOMPARE(managed.States(managed.Id()), std::vector<std::string>{"_NET_WM_STATE_ABOVE"});
    QCOMPARE(managed.StateRequests(),
             (std::vector<std::string>{"add _NET_WM_STATE_SKIP_TASKBAR", "add _NET_WM_STATE_SKIP_PAGER"}));
  }

  void embeddedFillsAndFollowsTheHost() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("embedding needs an X server");
    Fixture f;
    TestXWindow host(600, 400, 320, 200);  // away from the corner, where an unembedded preview sits
    TPreviewForm form(host.Id(), f.setting, f.ini, f.paths);
    bool gone = false;
    form.OnHostGone = [&gone] { gone = true; };
    QVERIFY(form.Embedded());
    QCOMPARE(form.geometry(), QRect(0, 0, 320, 200));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(static_cast<WindowId>(host.ParentOf(form.winId())), host.Id());
    // The first picture's transition paints over the host's white.
    QTRY_VERIFY_WITH_TIMEOUT(host.ChangedShare(320, 200) > 0.5, 8000);

    host.Resize(400, 260);
    QTRY_COMPARE_WITH_TIMEOUT(form.geometry(), QRect(0, 0, 400, 260), 3000);

    host.Destroy();
    QTRY_VERIFY_WITH_TIMEOUT(gone, 3000);
    QVERIFY(!form.isVisible());
  }

  // The program itself: /p with the host's id shows inside it and ends with
  // status 0 when the host goes.
  void programEndsWithItsHost() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("embedding needs an X server");
    Fixture f;
    const QString settings = f.folder.filePath("show.002");
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[Set]\r\nImageInterval=1\r\n[Pictures]\r\n" + QByteArray::fromStdString(f.setting.Pictures[0]) +
               "=1\r\n");
    file.close();
    TestXWindow host(600, 400, 300, 180);
    QProcess saver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GLIMMOSAVER_SETTINGS", settings);
    env.insert("XDG_RUNTIME_DIR", f.folder.path());
    saver.setProcessEnvironment(env);
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
    saver.start(GLIMMOSAVER_PATH, {"/p", QString::number(host.Id())});
    QVERIFY(saver.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(host.ChangedShare(300, 180) > 0.5, 10000);
    QCOMPARE(saver.state(), QProcess::Running);
    host.Destroy();
    QVERIFY(saver.waitForFinished(5000));
    QCOMPARE(saver.exitStatus(), QProcess::NormalExit);
    QCOMPARE(saver.exitCode(), 0);
  }

  void anIdThatIsNoWindowLeavesTheOrdinaryWindow() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server");
    Fixture f;
    TPreviewForm form(0x7FFFFFF0, f.setting, f.ini, f.paths);
    QVERIFY(!form.Embedded());
    QCOMPARE(form.size(), QSize(517, 392));
  }
};

QTEST_MAIN(PreviewFormTest)
#include "preview_form_uitest.moc"
