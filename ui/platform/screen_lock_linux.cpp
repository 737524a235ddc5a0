#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>

#include "ui/platform/screen_lock.h"

namespace quorvane::ui {
namespace {

constexpr int kDBusTimeoutMs = 3000;

// Asks the desktop's screen saver over the session bus; if it does not answer in time or has
// no such service, asks logind through loginctl.
class FreedesktopScreenLock final : public ScreenLock {
public:
    void Lock() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            LockThroughLogind();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Lock"));
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kDBusTimeoutMs));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [](QDBusPendingCallWatcher* self) {
                             if (self->isError()) {
                                 LockThroughLogind();
                             }
                             self->deleteLater();
                         });
    }

private:
    static void LockThroughLogind() {
        QProcess::startDetached(QStringLiteral("loginctl"), {QStringLiteral("lock-session")});
    }
};

}  // namespace

std::unique_ptr<ScreenLock> ScreenLock::ForThisPlatform() {
    return std::make_unique<FreedesktopScreenLock>();
}

}  // namespace quorvane::ui
