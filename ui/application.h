#pragma once

class QApplication;

namespace quorvane::ui {

// Registers the program's windows, runs the start sequence and the event loop.
int RunProgram(QApplication& app);

}  // namespace quorvane::ui
