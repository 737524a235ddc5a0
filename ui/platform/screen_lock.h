#pragma once

#include <memory>

namespace quorvane::ui {

// Locks the workstation. The result is ignored and nothing is shown; a slow or missing
// locking service never blocks the caller.
class ScreenLock {
public:
    virtual ~ScreenLock() = default;
    virtual void Lock() = 0;

    // The implementation for the platform the program was built for.
    static std::unique_ptr<ScreenLock> ForThisPlatform();
};

}  // namespace quorvane::ui
