#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace quorvane::platform {

// Where the desktop's locking service cannot be reached, this command is run instead
// (Linux: logind's "loginctl lock-session").
struct ScreenLockOptions {
    QString fallbackProgram = QStringLiteral("loginctl");
    QStringList fallbackArguments = {QStringLiteral("lock-session")};
    int serviceTimeoutMs = 3000;
};

// Locks the workstation. The result is ignored and nothing is shown; a slow or missing
// locking service never blocks the caller.
class ScreenLock {
public:
    virtual ~ScreenLock() = default;
    virtual void Lock() = 0;

    using Options = ScreenLockOptions;

    // The implementation for the platform the program was built for.
    static std::unique_ptr<ScreenLock> ForThisPlatform(Options options = {});
};

}  // namespace quorvane::platform
