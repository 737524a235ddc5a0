#pragma once

#include <QWidget>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/bets_export.h"
#include "engine/game_catalogue.h"
#include "engine/types.h"
#include "engine/wheel_designer.h"

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace quorvane::ui {

class BetTools;

// The registered name of the wheel designer window.
inline const QString kWheelDesignerName = QStringLiteral("frmWheelDesigner");

// Registers the window with the WindowRegistry (once) and shows it.
void ShowWheelDesigner();

// Shows the window (as ShowWheelDesigner does) with a wheel already built: see
// WheelDesignerWindow::ShowKnownWheel.
void ShowWheelInDesigner(GameKind kind, std::span<const int> numbers, WheelGuarantee guarantee,
                         std::span<const std::uint64_t> bets);

// The wheel designer: the player picks a lotto-style game, the favourite numbers (toggled in a
// list or typed into a box) and a guarantee "t if m"; Build runs the designer on a worker
// thread with a progress bar and Cancel, then shows the proven wheel's bets, its size against
// the lower bound, the cost of one play and the shipped wheel's size where it matches. Every
// input problem is reported in a message box before any work starts.
//
// Once a wheel is built, its bets get the bet tools (BetTools): Print, Wheel Facts, Check
// Bets, Save Play (the favourites as the play's picks), Export, Copy and Back-test in the Draw
// History window. These act on the last wheel built, whatever is chosen or typed since; a
// build that is cancelled or refused leaves that wheel as it was. The Wheel Facts and Check
// Bets windows follow a new wheel of the same game (the facts recounted, a check's result
// cleared) and close for a wheel of another game.
class WheelDesignerWindow : public QWidget {
    Q_OBJECT
public:
    explicit WheelDesignerWindow(QWidget* parent = nullptr);
    ~WheelDesignerWindow() override;

    // The seed and budgets of the next builds (tests: a fixed seed and a move budget give the
    // same wheel on any machine).
    void SetSearchLimits(std::uint64_t seed, std::chrono::milliseconds timeBudget,
                         std::uint64_t moveBudget);

    // The budget of Prove Smallest's exhaustive search (60 s unless set).
    void SetProofBudget(std::chrono::milliseconds budget) { proofBudget_ = budget; }

    bool IsBuilding() const { return job_ != nullptr; }

    // Fills in the game, the numbers and the guarantee and shows `bets` (masks over `numbers`,
    // bit i for numbers[i]) as the wheel built for them, after checking every subset of
    // `guarantee.drawn` numbers as a build does. False, with nothing changed, while a build or
    // a proof runs, or when the bets do not have the guarantee.
    bool ShowKnownWheel(GameKind kind, std::span<const int> numbers, WheelGuarantee guarantee,
                        std::span<const std::uint64_t> bets);
    GameKind Kind() const;
    // The favourites of the last built wheel, in the order the bet masks index them.
    const std::vector<int>& WheelNumbers() const { return wheelNumbers_; }
    const BetList& Bets() const { return bets_; }
    // The last wheel built as a play: its game, its bets as the game's own bet boxes show them
    // (a bet of twelve on two lines) and the extra ball drawn for it.
    ShownPlay CurrentPlay() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Job;

    void BuildControls();
    // The captions, names and tips in the current language, and the guarantees' labels.
    void SetTexts();
    void GameChanged();
    void ListChanged();
    void TextChanged();
    void RefreshGuarantees(int count);
    void Build();
    void Cancel();
    void ProveSmallestWheel();
    void ProofFinished(const SmallestAnswer& answer);
    void ShowProgress(const WheelProgress& progress);
    void Finished(const BuiltWheel& built);
    // searchEnd: the line on where the search ended, or on where the wheel came from ("" for
    // none).
    void ShowResult(const BuiltWheel& built, WheelGuarantee guarantee, const QString& searchEnd);
    void SetBuilding(bool building);

    QLabel* gameCaption_ = nullptr;
    QLabel* listCaption_ = nullptr;
    QLabel* numbersCaption_ = nullptr;
    QLabel* guaranteeCaption_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    QLabel* betsCaption_ = nullptr;
    QPushButton* close_ = nullptr;
    QComboBox* game_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* numbers_ = nullptr;
    QLabel* count_ = nullptr;
    QComboBox* guarantee_ = nullptr;
    QPushButton* build_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* prove_ = nullptr;  // only with a wheel shown that no bound proves smallest
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QPlainTextEdit* result_ = nullptr;
    QPlainTextEdit* betsView_ = nullptr;
    QLabel* extraLabel_ = nullptr;
    QLineEdit* extraBox_ = nullptr;
    BetTools* tools_ = nullptr;
    std::vector<QPushButton*> wheelTools_;  // the bet tools' strip: only with a wheel built

    bool syncing_ = false;  // the list and the box are being brought in line with each other
    std::uint64_t seed_ = 1;
    std::chrono::milliseconds timeBudget_{10'000};
    std::uint64_t moveBudget_ = 0;
    std::chrono::milliseconds proofBudget_{60'000};
    std::optional<BuiltWheel> shown_;  // the wheel shown, as built or as the proof improved it
    WheelRequest shownRequest_;
    WheelRequest buildingRequest_;
    bool proving_ = false;

    std::unique_ptr<Job> job_;
    GameKind builtKind_ = GameKind::LottoTexas;  // the game of the wheel shown
    GameKind buildingKind_ = GameKind::LottoTexas;
    WheelGuarantee building_;
    std::vector<int> pending_;
    std::vector<int> wheelNumbers_;
    BetList bets_;
};

}  // namespace quorvane::ui
