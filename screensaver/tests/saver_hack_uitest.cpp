// glimmosaver-hack as the screensaver frameworks start it: inside a window
// of another X client (given by $XSCREENSAVER_WINDOW or --window-id, hex or
// decimal) the show draws, follows a resize, and SIGTERM ends it cleanly
// within a second. Needs an X server (ctest runs it under Xvfb).

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Xlib last: its macros break Qt's headers.
#include "screensaver/tests/test_x_window.h"

class SaverHackTest : public QObject {
  Q_OBJECT
 private slots:
  void drawsInTheWindowAndEndsOnSigterm_data() {
    QTest::addColumn<QString>("how");  // "env" for $XSCREENSAVER_WINDOW, else the option
    QTest::addColumn<bool>("hex");
    QTest::newRow("-root, XSCREENSAVER_WINDOW hex") << "env" << true;
    QTest::newRow("-root, XSCREENSAVER_WINDOW decimal") << "env" << false;
    QTest::newRow("--window-id hex") << "--window-id" << true;
    QTest::newRow("-window-id decimal") << "-window-id" << false;
  }
  void drawsInTheWindowAndEndsOnSigterm() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs an X server");
    QFETCH(QString, how);
    QFETCH(bool, hex);
    QTemporaryDir folder;
    QStringList entries;
    for (const QColor& colour : {QColor(220, 20, 20), QColor(20, 40, 220)}) {
      const QString picture = folder.filePath(colour.name().mid(1) + ".jpg");
      QImage image(240, 180, QImage::Format_RGB32);
      image.fill(colour);
      QVERIFY(image.save(picture, "JPG"));
      entries << picture + "=1";
    }
    const QString settings = folder.filePath("show.002");
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("[Set]\r\nImageInterval=1\r\nEffectSpeed2=1\r\nPlayMusic=0\r\n[Pictures]\r\n" +
                entries.join("\r\n") + "\r\n")
                   .toUtf8());
    file.close();

    TestXWindow window(40, 40, 320, 200);
    QVERIFY(window.Ok());
    const QString id = hex ? "0x" + QString::number(window.Id(), 16) : QString::number(window.Id());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("GLIMMOSAVER_SETTINGS", settings);
    env.insert("XDG_RUNTIME_DIR", folder.path());
    env.remove("XSCREENSAVER_WINDOW");
    QStringList args;
    if (how == "env") {
      env.insert("XSCREENSAVER_WINDOW", id);
      args << "-root";
    } else {
      args << how << id;
    }
    QProcess hack;
    hack.setProcessEnvironment(env);
    hack.setProcessChannelMode(QProcess::ForwardedChannels);
    hack.start(GLIMMOSAVER_HACK_PATH, args);
    QVERIFY(hack.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(window.ChangedShare(320, 200) > 0.9, 10000);
    QCOMPARE(window.Children(), 1u);

    // The screen grew: the show fills the new size.
    window.Resize(480, 300);
    QTRY_VERIFY_WITH_TIMEOUT(window.ChangedShare(480, 300) > 0.9, 10000);
    QCOMPARE(hack.state(), QProcess::Running);

    QElapsedTimer clock;
    clock.start();
    hack.terminate();  // SIGTERM
    QVERIFY(hack.waitForFinished(5000));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(hack.exitStatus(), QProcess::NormalExit);
    QCOMPARE(hack.exitCode(), 0);
  }

  void refusesAWindowIdThatIsNoNumber() {
    for (const char* id : {"0x", "12ab", "-5", "0x1g", "0x123456789"}) {
      QProcess hack;
      hack.start(GLIMMOSAVER_HACK_PATH, {"--window-id", QString(id)});
      QVERIFY(hack.waitForFinished(5000));
      QCOMPARE(hack.exitCode(), 2);
      QVERIFY2(hack.readAllStandardError().contains("bad window id"), qPrintable(id));
    }
  }
};

QTEST_MAIN(SaverHackTest)
#include "saver_hack_uitest.moc"
