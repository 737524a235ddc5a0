#pragma once

#include <QWidget>

namespace quorvane::ui {

// The borderless title screen shown for the first seconds of the program.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    explicit TitleScreen(const QString& authorLine);

signals:
    // The screen has been painted for the first time.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool painted_ = false;
};

}  // namespace quorvane::ui
