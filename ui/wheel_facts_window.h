#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "engine/wheel_facts.h"

class QLabel;
class QTableView;
class QVBoxLayout;

namespace quorvane::ui {

// The whole wheel facts of the bets shown in a game window: the one-line summary, then one
// table per kind of figure (the guarantee per count of your numbers drawn; the chances per
// match level for your bets and for as many random bets; the extra ball). Each table has
// column headers, so a screen reader reads every cell with its header.
class WheelFactsWindow : public QWidget {
    Q_OBJECT
public:
    explicit WheelFactsWindow(GameKind kind, QWidget* parent = nullptr);

    // Shows these facts in place of the ones shown.
    void ShowFacts(const WheelFacts& facts);
    // Says the facts are being counted; the tables stay until the new facts come.
    void ShowCounting();

protected:
    // On a language switch, the title and the facts shown are worded again.
    void changeEvent(QEvent* event) override;

private:
    GameKind kind_;
    std::optional<WheelFacts> facts_;  // shown, unless counting
    QLabel* line_ = nullptr;
    QVBoxLayout* tables_ = nullptr;
    std::vector<QWidget*> shown_;  // the tables' titles and views
};

}  // namespace quorvane::ui
