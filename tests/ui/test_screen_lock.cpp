// Lock Screen asks the desktop's screen saver over the session bus. Runs on a private bus
// (ctest starts it with dbus-run-session) with a fake screen saver on its own connection.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/screen_lock.h"
#include "ui/main_window.h"

using namespace quorvane::ui;
using namespace quorvane::platform;

// Exported at /ScreenSaver on its own bus connection, it counts each Lock call and, while hang is
// set, holds back the reply so the caller never hears an answer.
class FakeScreenSaver : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    int locks = 0;
    bool hang = false;
    // The last call taken while hang is set, kept for the life of the test object.
    QDBusMessage held;

public slots:
    void Lock() {
        ++locks;
        if (hang) {  // never answer
            // With a delayed reply Qt sends no empty answer when the slot returns, so the caller's
            // call stays pending.
            setDelayedReply(true);
            held = message();
        }
    }
};

class ScreenLockTest : public QObject {
    Q_OBJECT

    QDBusConnection serviceBus_{
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fake-screensaver")};
    FakeScreenSaver saver_;
    QTemporaryDir dir_;

    // The fallback command leaves a marker file, so a test sees whether it ran.
    ScreenLock::Options FallbackToMarker() const {
        return {"touch", {dir_.filePath("fallback-ran")}, 300};
    }
    bool FallbackRan() const { return QFile::exists(dir_.filePath("fallback-ran")); }

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "needs a session bus");
        QVERIFY(serviceBus_.isConnected());
        QVERIFY(
            serviceBus_.registerObject("/ScreenSaver", &saver_, QDBusConnection::ExportAllSlots));
    }

    // Resets the fake and deletes the marker before each test, so a count or file left by one test
    // cannot make the next one pass.
    void init() {
        saver_.locks = 0;
        saver_.hang = false;
        QFile::remove(dir_.filePath("fallback-ran"));
    }

    void lockScreenMenuCallsLock() {
        // The service name is owned only for this test and released at its end, so
        // missingServiceFallsBack finds no owner.
        QVERIFY(serviceBus_.registerService("org.freedesktop.ScreenSaver"));
        MainWindow main(ScreenLock::ForThisPlatform(FallbackToMarker()));
        main.show();
        main.menuBar()->findChild<QAction*>("mnuLockScreen")->trigger();
        QTRY_COMPARE(saver_.locks, 1);
        QVERIFY(main.isVisible());
        // A short wait after the lock is seen gives a wrongly started fallback time to leave its
        // marker.
        QTest::qWait(100);
        QVERIFY(!FallbackRan());
        serviceBus_.unregisterService("org.freedesktop.ScreenSaver");
    }

    void hungServiceDoesNotBlockAndFallsBack() {
        QVERIFY(serviceBus_.registerService("org.freedesktop.ScreenSaver"));
        saver_.hang = true;
        auto lock = ScreenLock::ForThisPlatform(FallbackToMarker());
        QElapsedTimer elapsed;
        elapsed.start();
        lock->Lock();
        // The fake never answers, so a Lock that waited for the reply would pass this bound; the
        // fallback is still expected to run afterwards.
        QVERIFY(elapsed.elapsed() < 250);  // returned before the service could answer
        QTRY_COMPARE(saver_.locks, 1);
        QTRY_VERIFY(FallbackRan());
        serviceBus_.unregisterService("org.freedesktop.ScreenSaver");
    }

    void missingServiceFallsBack() {
        // No service name is owned here, so the call reaches no fake, only the fallback can act,
        // and the count stays 0.
        ScreenLock::ForThisPlatform(FallbackToMarker())->Lock();
        QTRY_VERIFY(FallbackRan());
        QCOMPARE(saver_.locks, 0);
    }
};

QTEST_MAIN(ScreenLockTest)
#include "test_screen_lock.moc"
