/*
 * Locks the workstation through LockWorkStation; the options, fallback command included, are not
 * used.
 */
#include <windows.h>

#include "platform/screen_lock.h"

namespace quorvane::platform {
namespace {

class WindowsScreenLock final : public ScreenLock {
public:
    void Lock() override { ::LockWorkStation(); }
};

}  // namespace

std::unique_ptr<ScreenLock> ScreenLock::ForThisPlatform(Options) {
    return std::make_unique<WindowsScreenLock>();
}

}  // namespace quorvane::platform
