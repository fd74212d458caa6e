// The Linux system services against the real system: lock file, environment,
// cursor, address opening (caught by Qt's URL handlers, so nothing starts).

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "screensaver/host/linux_system_services.h"
#include "screensaver/host/start_up.h"

using glimmo::LinuxSystemServices;

// Stands in for the desktop's address opener: once registered as a scheme's handler, it records
// each address QDesktopServices would have opened, so no program starts.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  void open(const QUrl& url) { opened << url; }
};

class LinuxSystemServicesTest : public QObject {
  Q_OBJECT
 private slots:
  // The lock is placed under XDG_RUNTIME_DIR, which points at a temporary folder here, so a
  // running instance cannot interfere and no file is left behind. The lock lasts only as long as
  // its owner: once first and second leave the inner scope, third can take it again.
  void singleInstancePerUser() {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    {
      LinuxSystemServices first;
      QVERIFY(first.AcquireSingleInstance(glimmo::kSingleInstanceName));
      QVERIFY(QFile::exists(runtime.filePath("glimmo2softscreensaverimage.lock")));
      LinuxSystemServices second;
      QVERIFY(!second.AcquireSingleInstance(glimmo::kSingleInstanceName));
    }
    LinuxSystemServices third;
    QVERIFY(third.AcquireSingleInstance(glimmo::kSingleInstanceName));
  }

  // InstallFolderValue returns the GLIMMOSAVER_INSTALL_DIR variable whatever key is asked, and
  // nothing once the variable is unset. DisplayName hands the path back unchanged.
  void programAndInstallFolders() {
    LinuxSystemServices s;
    QCOMPARE(QString::fromStdString(s.ProgramPath()), QCoreApplication::applicationFilePath());
    qputenv("GLIMMOSAVER_INSTALL_DIR", "/srv/glimmo");
    QCOMPARE(s.InstallFolderValue("anything").value_or(""), std::string("/srv/glimmo"));
    qunsetenv("GLIMMOSAVER_INSTALL_DIR");
    QVERIFY(!s.InstallFolderValue("anything").has_value());
    QVERIFY(QString::fromStdString(s.FallbackInstallFolders().at(0)).endsWith("/share/glimmosaver/"));
    QCOMPARE(s.DisplayName("/a/GLIMMO~1.SCR"), std::string("/a/GLIMMO~1.SCR"));
  }

  void noPasswordOnLinux() {
    LinuxSystemServices s;
    QVERIFY(!s.PasswordRequired());
    QVERIFY(s.VerifyPassword(0));
  }

  // Hiding twice must leave exactly one override cursor, because a single ShowCursor(true) removes
  // it. A second true must not pop a cursor this object never set.
  void cursorHiddenAndShownOnce() {
    LinuxSystemServices s;
    QVERIFY(!QGuiApplication::overrideCursor());
    s.ShowCursor(false);
    s.ShowCursor(false);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    s.ShowCursor(true);
    QVERIFY(!QGuiApplication::overrideCursor());
    s.ShowCursor(true);  // no extra restore of somebody else's cursor
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // Handlers are set for all five schemes, including the refused ones, so a refused address that
  // reached QDesktopServices would show up in catcher.opened. They are removed at the end so later
  // tests get the desktop defaults.
  void onlyWebAndMailAddressesAreOpened() {
    UrlCatcher catcher;
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript"})
      QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    LinuxSystemServices s;
    QVERIFY(s.OpenUrl("http://www.example.com/"));
    QVERIFY(s.OpenUrl("mailto:someone@example.com"));
    QVERIFY(!s.OpenUrl("file:///etc/passwd"));
    QVERIFY(!s.OpenUrl("javascript:alert(1)"));
    QCOMPARE(catcher.opened, (QList<QUrl>{QUrl("http://www.example.com/"), QUrl("mailto:someone@example.com")}));
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript"}) QDesktopServices::unsetUrlHandler(scheme);
  }

  // With DISPLAY unset there is no X server to ask, so the foreground window is 0. DISPLAY is put
  // back only if it held a value before.
  void noDisplayNoForegroundWindow() {
    QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    LinuxSystemServices s;
    QCOMPARE(s.ForegroundWindow(), glimmo::WindowId(0));
    s.SetForegroundWindow(12345);  // nothing to talk to: no crash
    if (!display.isEmpty()) qputenv("DISPLAY", display);
  }
};

QTEST_MAIN(LinuxSystemServicesTest)
#include "linux_system_services_uitest.moc"
