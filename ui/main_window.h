#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "engine/game_catalogue.h"

namespace quorvane::platform {
class ScreenLock;
}  // namespace quorvane::platform

namespace quorvane::ui {

// The program's hub: eight game buttons, the menus, the logos.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(std::unique_ptr<platform::ScreenLock> screenLock,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Hides this window and shows the game's window.
    void OpenGame(GameKind kind);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenus();

    std::unique_ptr<platform::ScreenLock> screenLock_;
};

}  // namespace quorvane::ui
