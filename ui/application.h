#pragma once

#include <chrono>

class QApplication;

namespace quorvane::platform {
struct ProgramSettings;
}  // namespace quorvane::platform

namespace quorvane::ui {

class MainWindow;

// How long the title screen stays up at start.
inline constexpr std::chrono::seconds kTitlePause{8};

// Registers every window of the program with the window registry; the windows show what
// `settings` hold (the settings are read once, at start; only the update check reads its own
// keys afresh).
void RegisterProgramWindows(const platform::ProgramSettings& settings);

// The start sequence: fixes the data folder, shows the title screen (with the author line of
// `settings`) for `titlePause` while events keep being processed, removes it and shows the main
// window. Once the title screen is painted it sets the program's window icon and builds the main
// window behind it.
MainWindow* RunStartSequence(const platform::ProgramSettings& settings,
                             std::chrono::milliseconds titlePause);

// The whole program: reading the settings, registration, start sequence, event loop.
int RunProgram(QApplication& app);

}  // namespace quorvane::ui
