#include "ui/application.h"

#include <QApplication>

namespace quorvane::ui {

int RunProgram(QApplication& app) { return app.exec(); }

}  // namespace quorvane::ui
