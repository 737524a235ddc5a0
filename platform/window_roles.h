#pragma once

namespace quorvane::platform {

// Makes the program's own top-level windows that are plain widgets (not dialogs or main
// windows) report the window role to assistive technology, so a screen reader announces them
// by their caption when they get focus; the toolkit would report them as an unnamed "filler"
// pane. Call once, after the application object exists and before the first window is shown.
void InstallWindowRoles();

}  // namespace quorvane::platform
