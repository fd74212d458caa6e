// Holding the desktop's own saver off while the show runs, against a
// stand-in of the desktop's ScreenSaver service on a private session bus.

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTest>

#include "screensaver/host/linux_system_services.h"
#include "screensaver/host/other_savers_hold.h"

using namespace glimmo;

// What the desktop offers; it records what it was asked.
class FakeDesktopSaver : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
 public:
  QStringList calls;
  uint nextCookie = 41;

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    calls << QString("Inhibit(%1, %2)").arg(application, reason);
    return ++nextCookie;
  }
  void UnInhibit(uint cookie) { calls << QString("UnInhibit(%1)").arg(cookie); }
};

class OtherSaversHoldTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A bus of our own, named before anything in the process uses one.
    bus_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    QVERIFY2(bus_.waitForStarted(5000), "dbus-daemon is needed (scripts/setup installs it)");
    QVERIFY(bus_.waitForReadyRead(5000));
    const QByteArray address = bus_.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    desktop_ = QDBusConnection::connectToBus(QString::fromUtf8(address), "desktop");
    QVERIFY(desktop_.isConnected());
    QVERIFY(QDBusConnection::sessionBus().isConnected());
  }

  void cleanupTestCase() {
    QDBusConnection::disconnectFromBus("desktop");
    bus_.kill();
    bus_.waitForFinished(5000);
  }

  void init() {
    fake_.calls.clear();
    QVERIFY(desktop_.registerObject("/org/freedesktop/ScreenSaver", &fake_, QDBusConnection::ExportAllSlots));
    QVERIFY(desktop_.registerService("org.freedesktop.ScreenSaver"));
  }

  void cleanup() {
    desktop_.unregisterService("org.freedesktop.ScreenSaver");
    desktop_.unregisterObject("/org/freedesktop/ScreenSaver");
  }

  void theShowHoldsTheDesktopSaverUntilItStops() {
    OtherSaversHold hold;
    hold.Hold(true);
    QVERIFY(hold.Holding());
    QTRY_COMPARE(fake_.calls, QStringList{"Inhibit(GlimmoSaver, Slide show running)"});
    hold.Hold(true);  // already held: not asked twice
    QTest::qWait(100);
    QCOMPARE(fake_.calls.size(), 1);
    hold.Hold(false);
    QTRY_COMPARE(fake_.calls.size(), 2);
    QCOMPARE(fake_.calls[1], QString("UnInhibit(42)"));
  }

  // Stopped before the desktop answered: the hold it then gets is let go.
  void aStopBeforeTheAnswerStillLetsGo() {
    OtherSaversHold hold;
    hold.Hold(true);
    hold.Hold(false);
    QTRY_COMPARE(fake_.calls.size(), 2);
    QCOMPARE(fake_.calls[1], QString("UnInhibit(%1)").arg(fake_.nextCookie));
  }

  // Gone before the desktop was asked, or before its answer came back.
  void goingAwayLetsGo() {
    for (bool waitForTheAsk : {false, true}) {
      fake_.calls.clear();
      {
        OtherSaversHold hold;
        hold.Hold(true);
        if (waitForTheAsk) QTRY_COMPARE(fake_.calls.size(), 1);
      }
      QTRY_COMPARE(fake_.calls.size(), 2);
      QCOMPARE(fake_.calls[1], QString("UnInhibit(%1)").arg(fake_.nextCookie));
    }
  }

  void withoutTheServiceNothingIsHeld() {
    cleanup();
    OtherSaversHold hold;
    hold.Hold(true);
    QTest::qWait(200);
    hold.Hold(false);
    QTest::qWait(100);
    QVERIFY(fake_.calls.isEmpty());
  }

  // The full-screen window reports a running show through the services.
  void theServicesHoldWhileTheShowRuns() {
    LinuxSystemServices services;
    services.SetScreenSaverRunning(true);
    QTRY_COMPARE(fake_.calls.size(), 1);
    services.SetScreenSaverRunning(false);
    QTRY_COMPARE(fake_.calls.size(), 2);
    QVERIFY(fake_.calls[1].startsWith("UnInhibit("));
  }

 private:
  QProcess bus_;
  QDBusConnection desktop_{QString()};
  FakeDesktopSaver fake_;
};

QTEST_MAIN(OtherSaversHoldTest)
#include "other_savers_hold_uitest.moc"
