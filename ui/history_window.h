#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/back_test.h"
#include "engine/draw_schedule.h"
#include "engine/game_catalogue.h"
#include "engine/types.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace quorvane::store {
struct ChangedDraw;
class Database;
struct DrawImportResult;
struct ResultsSource;
class StoreWorker;
}  // namespace quorvane::store

namespace quorvane::ui {

class DrawTableModel;

// The window's registered name.
inline const QString kHistoryWindowName = QStringLiteral("frmDrawHistory");

// Registers the Draw History window with the window registry; it opens the database in the
// data folder (DataFolder) when first shown.
void RegisterHistoryWindow();

// The Actions menu's Get Latest Results: shows the Draw History window and brings every game
// up to date there (HistoryWindow::GetLatestResults).
void GetLatestResultsOfEveryGame();

// When the setting asks for it, updates the overdue games after the event loop has shown the
// main window, asking nothing; does nothing otherwise.
void ScheduleUpdateAfterStart();

// The bets a game window shows: its bet boxes' texts (bet 1 first, trailing empty boxes left
// out) and its extra ball box; no bets when the window was never opened or shows none.
struct ShownBets {
    BetList bets;
    std::string extraBall;
};
ShownBets BetsShownIn(GameKind game);

// "Draw History": per game the stored draws (a sortable table, newest first, with a date
// filter), importing results files the player has and downloading the lottery's, back-testing
// bets against the stored draws, and how often each number was drawn. Charts come with a text
// that says what they show. Without a usable database the window says why and shows nothing.
class HistoryWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the database in `dataFolder`; when it cannot be used, a message box says why.
    explicit HistoryWindow(const QString& dataFolder, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Shows `game`'s draws.
    void ShowGame(GameKind game);
    GameKind CurrentGame() const;

    // Back-tests the bets `betTexts` of `game` (the bet boxes' texts, bet 1 first) with the
    // play's extra ball box `extraBallText`, against the draws the Back-test tab's choices
    // select, and shows the figures and the chart there. `origin` says whose bets they are
    // ("the 43 bets shown in the Pick-3 window"). The Back-test button passes a game
    // window's bets; a saved play can be passed the same way.
    void BackTestBets(GameKind game, const BetList& betTexts, const std::string& extraBallText,
                      const QString& origin);

    // Tests replace the file dialog of Import File...: the chooser returns the chosen paths
    // (none: cancelled). An empty chooser restores the dialog.
    using OpenFileChooser = std::function<QStringList()>;
    static void SetOpenFileChooser(OpenFileChooser chooser);

    // Get Latest Results: downloads every game's results files in turn and imports them, then
    // shows one summary line per game (new draws, changed draws, or why the game failed); one
    // failing game does not stop the others. With `ask` false (the update after start-up) no
    // question is asked and nothing is shown: changed draws wait, marked in this window, and
    // only `games` are updated. Returns the summary.
    QString GetLatestResults(bool ask = true, const std::vector<GameKind>& games = {});
    // GetLatestResults without questions for the games whose history is overdue (see
    // HistoryUpToDate: their schedule had a draw after the newest stored one); the summary,
    // empty when none was overdue.
    QString UpdateOverdueGames();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    QWidget* BuildDrawsTab();
    QWidget* BuildBackTestTab();
    QWidget* BuildFrequencyTab();
    void OpenDatabase(const QString& dataFolder);

    void GameChosen();
    void ReloadDraws();
    void DateFilterChanged();
    void UpdateDrawCount();
    void UpdateBetsLabel();
    void UpdateFrequency();
    void TabChanged();
    void ImportFiles();
    void Download();
    // Imports `sources` into `game`'s history on the store's worker with the progress window,
    // asks about changed draws and shows the report.
    void ImportSources(GameKind game, const std::vector<store::ResultsSource>& sources);
    // Asks whether `changes` replace the stored draws and replaces them when told; how many
    // were replaced.
    int AnswerChanges(GameKind game, const std::vector<store::ChangedDraw>& changes);
    void ReviewWaitingChanges();
    void UpdateWaitingChanges();
    // Runs `job` on the store's worker while the window shows that it waits.
    void WaitForDatabase(const std::function<void(store::Database&)>& job);
    void BackTestShownBets();
    void ShowImportReport(const QString& message, bool imported);
    BackTestOptions ChosenOptions() const;
    void ShowBackTest(const BackTestResult& result);
    void ClearBackTest(const QString& why);

    QString dataFolder_;
    std::shared_ptr<store::StoreWorker> worker_;
    bool databaseOpen_ = false;
    QString databaseProblem_;
    int storedCount_ = 0;
    bool frequencyStale_ = true;

    QComboBox* game_ = nullptr;
    QPushButton* importFile_ = nullptr;
    QPushButton* download_ = nullptr;
    QPushButton* getLatest_ = nullptr;
    QCheckBox* autoUpdate_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* waitingChanges_ = nullptr;
    QPushButton* reviewChanges_ = nullptr;
    QTabWidget* tabs_ = nullptr;

    QCheckBox* dateFilter_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLabel* drawCount_ = nullptr;
    QTableView* drawsTable_ = nullptr;
    DrawTableModel* model_ = nullptr;

    QLabel* betsLabel_ = nullptr;
    QRadioButton* lastDraws_ = nullptr;
    QSpinBox* lastDrawsCount_ = nullptr;
    QRadioButton* dateRange_ = nullptr;
    QDateEdit* rangeFrom_ = nullptr;
    QDateEdit* rangeTo_ = nullptr;
    QCheckBox* currentRules_ = nullptr;
    QCheckBox* anyOrder_ = nullptr;
    QPushButton* runBackTest_ = nullptr;
    QTableWidget* tiers_ = nullptr;
    QLabel* backTestSummary_ = nullptr;
    QChartView* spentWonChart_ = nullptr;
    QLabel* spentWonSummary_ = nullptr;

    QChartView* frequencyChart_ = nullptr;
    QChartView* extraBallChart_ = nullptr;
    QLabel* frequencySummary_ = nullptr;
};

}  // namespace quorvane::ui
