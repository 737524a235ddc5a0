#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/bet_checking.h"
#include "engine/bets_export.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QTableWidgetItem;

namespace quorvane::ui {

// Checking a play's bets against the numbers the lottery drew. The player types the draw, one
// box per number plus the extra ball's box where the game has one, or pastes it into one line
// (the line is read when it holds anything, the boxes otherwise). Check reads the draw and the
// bets as they are at that moment; a draw or play that cannot be read is reported in a message
// naming the problem and nothing typed is changed. The result lists every bet that won or could
// not be read and the totals; in Mega Millions the player types each winning bet's multiplier
// into the list to see its amount. Clear removes the result and keeps the draw typed.
class CheckBetsWindow : public QWidget {
    Q_OBJECT
public:
    // Where the bets come from: the game window's boxes, or a saved play.
    using PlaySource = std::function<ShownPlay()>;

    CheckBetsWindow(GameKind kind, PlaySource source, QWidget* parent = nullptr);

    // The bets or the play's extra ball changed: the result shown no longer fits them and goes.
    void BetsChanged();
    // The result shown, or nullptr.
    const CheckResult* Result() const { return result_ ? &*result_ : nullptr; }

protected:
    // On a language switch, the texts composed with values are worded again: the title, the
    // number boxes' captions and the result shown (not checked again).
    void changeEvent(QEvent* event) override;

signals:
    // A check's result is shown (also after a multiplier is typed).
    void resultShown(const quorvane::CheckResult& result);
    // The result shown went (Clear, or the bets changed).
    void resultCleared();

private:
    void BuildDrawEntry();
    void Check();
    void Clear();
    // Checks the bets against draw_ with the multipliers typed; false, with the problem told,
    // when the play cannot be checked.
    bool RunCheck();
    void ShowResult(const ShownPlay& play);
    void MultiplierEdited(QTableWidgetItem* item);
    std::vector<std::optional<int>> Multipliers() const;
    void Tell(const QString& text);
    void SetComposedTexts();

    const GameSpec& game_;
    PlaySource source_;
    std::vector<QLineEdit*> numberBoxes_;
    std::vector<QLabel*> numberLabels_;  // "Number 1", ..., beside numberBoxes_
    QLineEdit* extraBox_ = nullptr;
    QLineEdit* line_ = nullptr;
    QLabel* status_ = nullptr;
    QTableWidget* results_ = nullptr;
    QListWidget* totals_ = nullptr;
    std::optional<Draw> draw_;  // the draw of the result shown
    std::optional<CheckResult> result_;
    std::map<int, QString> multiplierTexts_;  // by bet number, as typed
    bool filling_ = false;                    // the result list is being filled
};

}  // namespace quorvane::ui
