#pragma once

#include <QWidget>

namespace quorvane::ui {

// The borderless title screen shown for the first seconds of the program.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(const QString& authorLine);
};

}  // namespace quorvane::ui
