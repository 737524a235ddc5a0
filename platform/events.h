#pragma once

#include <chrono>

namespace quorvane::platform {

// Handles every window event that is waiting now, then returns.
void ProcessPendingEvents();

// Blocks the caller for the given time while window events keep being processed. The time is
// measured on a monotonic clock, so a change of the wall clock (or midnight) cannot matter.
void PauseWithEvents(std::chrono::milliseconds duration);

}  // namespace quorvane::platform
