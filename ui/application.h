#pragma once

#include <chrono>

class QApplication;

namespace quorvane::ui {

class MainWindow;

// How long the title screen stays up at start.
inline constexpr std::chrono::seconds kTitlePause{8};

// Registers every window of the program with the window registry.
void RegisterProgramWindows();

// The start sequence: fixes the data folder, loads the settings, shows the title
// screen for `titlePause` while events keep being processed, removes it and shows the main window.
MainWindow* RunStartSequence(std::chrono::milliseconds titlePause);

// The whole program: registration, start sequence, event loop.
int RunProgram(QApplication& app);

}  // namespace quorvane::ui
