/*
 * Locks a Linux session: Lock sends the desktop screen saver's Lock call over the session bus
 * without waiting for it. It starts the configured fallback command as a detached process when
 * there is no session bus, or when the call ends in an error, which includes no reply within
 * serviceTimeoutMs.
 */
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QProcess>

#include "platform/screen_lock.h"

namespace quorvane::platform {
namespace {

// Asks the desktop's screen saver over the session bus; if it does not answer in time or has
// no such service, asks logind through loginctl.
class FreedesktopScreenLock final : public ScreenLock {
public:
    explicit FreedesktopScreenLock(Options options) : options_(std::move(options)) {}

    void Lock() override {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            LockThroughLogind();
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Lock"));
        // The watcher has no parent; the handler frees it with deleteLater once the call finishes.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, options_.serviceTimeoutMs));
        // The handler works on its own copy of the options, so a reply that arrives after this
        // ScreenLock is gone can still start the fallback.
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                         [fallback = options_](QDBusPendingCallWatcher* self) {
                             if (self->isError()) {
                                 RunFallback(fallback);
                             }
                             self->deleteLater();
                         });
    }

private:
    static void RunFallback(const Options& options) {
        QProcess::startDetached(options.fallbackProgram, options.fallbackArguments);
    }
    void LockThroughLogind() const { RunFallback(options_); }

    Options options_;
};

}  // namespace

std::unique_ptr<ScreenLock> ScreenLock::ForThisPlatform(Options options) {
    return std::make_unique<FreedesktopScreenLock>(std::move(options));
}

}  // namespace quorvane::platform
