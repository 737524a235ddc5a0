#pragma once

#include <QWidget>
#include <span>
#include <vector>

#include "engine/bets_export.h"
#include "engine/game_catalogue.h"
#include "engine/types.h"

class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;

namespace quorvane {
struct CheckResult;
}  // namespace quorvane

namespace quorvane::ui {

class BetTools;
struct GamePlacement;

// Registers the eight game windows with the WindowRegistry under their window names
// ("frmPick3", ...). Each window is created on its first showing.
void RegisterGameWindows();

// The window of one game, built from its GameSpec and its layout families. The picking frame
// fills the pick slots (Let Me Pick, Quick Pick); the bets frame shows the bets that the wheel
// makes of them and prints them. Only one of the two frames is shown at a time.
//
// Below the bets frame, and shown with it, the strip of bet tools (BetTools): the wheel facts
// line, Wheel Facts, Check Bets (winning boxes are marked until the check is cleared or the
// bets change), Save Play, Export, Copy and, where a smaller wheel is known, Smaller Wheel.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(GameKind kind, QWidget* parent = nullptr);
    ~GameWindow() override;

    GameKind Kind() const { return spec_.kind; }

    // The bets shown as a play: every bet box's text as shown and the extra ball box's.
    ShownPlay CurrentPlay() const;
    // The pick slots' texts as shown, slot 1 first.
    PickSlots CurrentPicks() const { return ReadSlots(); }

protected:
    // The close box does what Back to Main in the picking frame does: hide this window (keeping
    // everything in it) and show the main window.
    void closeEvent(QCloseEvent* event) override;
    // On a language switch, the texts composed with values: the bets' captions, the bets
    // frame's name and the facts line.
    void changeEvent(QEvent* event) override;

private:
    struct ButtonSpec {
        const char* name;
        const char* caption;
        void (GameWindow::*action)();
    };

    void BuildHeading(const GamePlacement& placement);
    void BuildPickingFrame(const GamePlacement& placement);
    void BuildBetsFrame(const GamePlacement& placement);
    void BuildExtraBall(const GamePlacement& placement);
    void BuildBetTools(const GamePlacement& placement);
    void AddButtons(QFrame* frame, std::span<const ButtonSpec> buttons, int y,
                    std::span<const int> x);
    void RunLoadSteps();
    void SetComposedTexts();

    // Button actions.
    void LetMePick();
    void QuickPick();
    void BackToMainFromPicking();
    void BackToMainFromBets();
    void ExitProgram();
    void PrintBets();

    void BetsTyped();
    void MarkBets(const CheckResult& result);
    void ClearBetMarks();
    void ShowBetsFrame(bool shown);

    void BuildAndShowBets();
    void ShowFavourites();
    void ClearListSelection();
    PickSlots ReadSlots() const;
    void WriteSlots(const PickSlots& picks);
    BetList ReadBets() const;
    void WriteBets(const BetList& bets);

    const GameSpec& spec_;
    QFrame* pickingFrame_ = nullptr;
    QFrame* betsFrame_ = nullptr;
    QLabel* prompt_ = nullptr;
    QListWidget* list_ = nullptr;
    std::vector<QLineEdit*> slotBoxes_;
    std::vector<QWidget*> betBoxes_;  // QLineEdit, or QPlainTextEdit for two-line bets
    std::vector<QLabel*> betLabels_;  // "Bet #1", ..., beside betBoxes_
    QLineEdit* extraBox_ = nullptr;

    QFrame* betTools_ = nullptr;
    BetTools* tools_ = nullptr;
    bool writingBets_ = false;  // the program is writing the bet boxes
    bool marked_ = false;       // a check's marks are on the bet boxes
};

}  // namespace quorvane::ui
