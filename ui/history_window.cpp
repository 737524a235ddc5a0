/*
 * Builds and runs the Draw History window. It has a game chooser, a Draws tab listing stored draws
 * through DrawTableModel with an optional date filter, a Back-test tab that plays the bets typed
 * in the game's own window against stored draws, and a Frequency tab charting how often numbers
 * came up. All database work runs on the store's worker, either through WaitForDatabase or inside
 * RunWithProgress, and its results are copied back into members. Imports and downloads share one
 * path: ImportResults, then AnswerChanges for draws that differ from stored ones, then
 * DescribeImport and ShowImportReport, which reloads the draws. Choosing a game reloads the table
 * and re-applies the filter, which marks the frequency counts stale; free functions reach the
 * window through WindowRegistry by its name.
 */
#include "ui/history_window.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>

#include "engine/draw_frequency.h"
#include "platform/app_paths.h"
#include "platform/controls.h"
#include "platform/data_file.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "platform/window_registry.h"
#include "store/database.h"
#include "store/draw_import.h"
#include "store/draw_store.h"
#include "store/play_back_test.h"
#include "store/store_worker.h"
#include "ui/check_text.h"
#include "ui/draw_table_model.h"
#include "ui/game_presentation.h"
#include "ui/history_charts.h"
#include "ui/history_format.h"
#include "ui/history_settings.h"
#include "ui/history_texts.h"
#include "ui/names_text.h"
#include "ui/plays_drawn_notice.h"
#include "ui/refusal_text.h"
#include "ui/results_download.h"
#include "ui/results_import.h"
#include "ui/store_wait.h"
#include "ui/texas_clock.h"
#include "update/download_progress.h"
#include "update/update_texts.h"

namespace quorvane::ui {

using store::BackTestPlay;
using store::ChangedDraw;
using store::Database;
using store::DrawImportResult;
using store::DrawStore;
using store::DropWaiting;
using store::ImportResults;
using store::KeepWaiting;
using store::LastStoredDraw;
using store::ReplaceDraws;
using store::ResultsSource;
using store::StoreWorker;
using store::WaitingChanges;

using platform::DataFolder;
using platform::DownloadsFolder;
using platform::MakeButton;
using platform::MessageAnswer;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::RefusedSetting;
using platform::SettingsFilePath;
using platform::ShownDate;
using platform::ShownDateFormat;
using platform::ToQString;
using platform::Tr;
using platform::WindowRegistry;
using platform::WithoutAccessKey;

namespace {

namespace texts = history_texts;

// The starting value of the back-test's last-draws spin box; kMaxLastDraws is the top of its
// range, which starts at 1.
constexpr int kDefaultLastDraws = 100;
constexpr int kMaxLastDraws = 1'000'000;
// Height in pixels of every draws-table row; the vertical header is set to Fixed, so rows keep it.
constexpr int kTableRowHeight = 22;
constexpr int kChartMinimumHeight = 260;
// The progress window of an import appears when the import has run this long.
constexpr std::chrono::milliseconds kImportProgressAfter{1000};

// A line per setting of the settings file that was not valid and gave way to its default,
// each after a blank line; "" when none.
QString IgnoredSettings(const QList<RefusedSetting>& refused) {
    QString lines;
    for (const RefusedSetting& setting : refused) {
        // Each refused setting adds a blank line and then its sentence, so the result can be
        // appended straight to a report. Two refusals give "\n\nA\n\nB".
        lines += QStringLiteral("\n\n") +
                 Tr(texts::kSettingIgnored).arg(setting.key, setting.written, setting.kept);
    }
    return lines;
}

QString GameName(GameKind game) {
    return ToQString(Game(game).gameName);
}

// Why nothing was downloaded for `game`: no address in its setting, named.
QString NoAddressText(GameKind game) {
    // %2 is the settings key that should hold the game's address, so the player learns what to
    // set.
    return Tr(texts::kNoAddress).arg(GameName(game), QLatin1String(AddressKeyOf(game)));
}

// An ISO 8601 UTC timestamp, passed to ReplaceDraws and KeepWaiting with the changes they store.
QString NowUtc() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}

// Copies the year, month and day field by field; Qt's month and day start at 1, as in std::chrono.
Date FromQDate(const QDate& date) {
    return Date{std::chrono::year{date.year()}, std::chrono::month{unsigned(date.month())},
                std::chrono::day{unsigned(date.day())}};
}

// "2026-12-14 Evening", "2026-12-12".
QString DrawName(Date date, DrawTime time) {
    // Goes through the ISO text and a QDate so the date appears in the same display format as the
    // window's date boxes.
    QString name = ShownDate(QDate::fromString(QString::fromStdString(IsoDate(date)), Qt::ISODate));
    // Games that draw once a day get no time suffix, so one name per date stays unique.
    if (time != DrawTime::Once) {
        name += QLatin1Char(' ') + DrawTimeText(time);
    }
    return name;
}

// Games that allow repeated numbers count as digit games; only these show and enable the Any order
// checkbox.
bool IsDigitGame(GameKind game) {
    return Game(game).repeatsAllowed;
}

// A function-local static shared by every HistoryWindow. While it is empty, ImportFiles shows the
// standard file dialog; SetOpenFileChooser can set it to a function that returns the paths
// instead.
HistoryWindow::OpenFileChooser& CurrentChooser() {
    static HistoryWindow::OpenFileChooser chooser;
    return chooser;
}

// Sets the object name and an accessible name stripped of its access key, and returns the same
// pointer, so a control can be built and named in one expression.
template <typename Widget>
Widget* Named(Widget* widget, const char* name, const QString& accessibleName) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(WithoutAccessKey(accessibleName));
    return widget;
}

// A label read as what it shows: no fixed name, which a screen reader would read instead of
// the figures; `role` ("Back-test summary") becomes its description.
QLabel* TextLabel(QWidget* parent, const char* name, const QString& role) {
    // No accessible name on purpose, so the label's own text is what a screen reader reads.
    auto* label = Named(new QLabel(parent), name, QString());
    label->setAccessibleDescription(WithoutAccessKey(role));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reachable with Tab and readable line by line, as screen readers expect of a text.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    label->setFocusPolicy(Qt::StrongFocus);
    return label;
}

// The display format comes from ShownDateFormat, so the boxes match the dates that ShownDate
// writes into summaries.
QDateEdit* DateBox(QWidget* parent, const char* name, const QString& accessibleName,
                   const QDate& date) {
    auto* box = Named(new QDateEdit(date, parent), name, accessibleName);
    box->setDisplayFormat(ShownDateFormat());
    box->setCalendarPopup(true);
    return box;
}

QChartView* ChartView(QWidget* parent, const char* name, const QString& accessibleName) {
    // The view starts with an empty chart, so ReplaceChart always has a previous chart to delete.
    auto* view = Named(new QChartView(new QChart, parent), name, accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(kChartMinimumHeight);
    return view;
}

// Puts `chart` in `view`, deleting the chart it held.
void ReplaceChart(QChartView* view, QChart* chart) {
    // QChartView::setChart releases the previous chart without deleting it, so it is deleted here;
    // without this, every redraw would leave the old chart in memory.
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

void SetChartText(QChartView* view, QLabel* label, const QString& text) {
    // The same text goes on the visible label and on the chart's accessible description, so a
    // screen reader gets the chart's content in words.
    label->setText(text);
    view->setAccessibleDescription(text);
}

}  // namespace

// Reads the bet boxes of the game's own window, found by name in WindowRegistry; a closed window
// gives no bets. Boxes 1 to betCount are read in order, from either a line edit or a plain-text
// edit, and a missing box gives an empty text, so positions keep their numbers. Only trailing
// blank bets are dropped: boxes "1 2 3", "", "4 5 6", "", "" give three entries with the blank
// kept in the middle.
ShownBets BetsShownIn(GameKind game) {
    ShownBets shown;
    const GameSpec& spec = Game(game);
    const QWidget* window =
        WindowRegistry::Instance().Find(ToQString(PresentationOf(game).gameWindowName));
    if (window == nullptr) {
        return shown;
    }
    for (int bet = 1; bet <= spec.betCount; ++bet) {
        const QString name = ToQString(BetBoxName(bet));
        QString text;
        if (const auto* line = window->findChild<QLineEdit*>(name)) {
            text = line->text();
        } else if (const auto* edit = window->findChild<QPlainTextEdit*>(name)) {
            // Line breaks of a multi-line box are handed on as CR LF pairs.
            text = edit->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        }
        shown.bets.push_back(text.toStdString());
    }
    while (!shown.bets.empty() && QString::fromStdString(shown.bets.back()).trimmed().isEmpty()) {
        shown.bets.pop_back();
    }
    // The extra-ball box is read only when the game has an extra ball and its box is found;
    // otherwise extraBall stays empty.
    if (spec.extraBall) {
        if (const auto* box =
                window->findChild<QLineEdit*>(ToQString(PresentationOf(game).extraBall->boxName))) {
            shown.extraBall = box->text().toStdString();
        }
    }
    return shown;
}

void GetLatestResultsOfEveryGame() {
    // Show brings the window up through the registry before the run, so the player sees where the
    // results go.
    auto* window =
        qobject_cast<HistoryWindow*>(WindowRegistry::Instance().Show(kHistoryWindowName));
    if (window != nullptr) {
        window->GetLatestResults();
    }
}

void ScheduleUpdateAfterStart() {
    // Does nothing unless the player turned on the update-after-start setting, which the
    // chkUpdateAfterStart checkbox writes.
    if (!ReadHistorySettings().updateAfterStart) {
        return;
    }
    // Queued: the main window is on screen and the start sequence over when this runs.
    QTimer::singleShot(0, qApp, [] {
        auto* window =
            qobject_cast<HistoryWindow*>(WindowRegistry::Instance().Ensure(kHistoryWindowName));
        if (window != nullptr) {
            window->UpdateOverdueGames();
        }
    });
}

void RegisterHistoryWindow() {
    // The registry builds the window on demand with the program's data folder.
    WindowRegistry::Instance().Register(kHistoryWindowName,
                                        [] { return new HistoryWindow(DataFolder()); });
}

HistoryWindow::HistoryWindow(const QString& dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), dataFolder_(dataFolder), model_(new DrawTableModel(this)) {
    setObjectName(kHistoryWindowName);
    setWindowTitle(Tr(texts::kWindowTitle));
    setAccessibleName(Tr(texts::kWindowTitle));
    // The order matters. BuildControls creates status_ and the buttons that OpenDatabase writes to
    // or disables, and GameChosen then fills the tabs from the open database.
    BuildControls();
    OpenDatabase(dataFolder);
    GameChosen();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::SetOpenFileChooser(OpenFileChooser chooser) {
    // Affects every window, since the chooser is a shared static; an empty function brings back
    // the standard file dialog.
    CurrentChooser() = std::move(chooser);
}

void HistoryWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* gameLabel = new QLabel(Tr(texts::kGameLabel), this);
    gameLabel->setObjectName(QStringLiteral("lblGame"));
    game_ = Named(new QComboBox(this), "cboGame", Tr(texts::kGameLabel));
    for (const GameSpec& spec : GameCatalogue::All()) {
        // Each item's data is the GameKind as an int, which CurrentGame and ShowGame read back and
        // look up.
        game_->addItem(ToQString(spec.gameName), static_cast<int>(spec.kind));
    }
    // The buddy lets the label's access key move the focus to the combo box.
    gameLabel->setBuddy(game_);
    importFile_ = MakeButton(this, "cmdImportFile", Tr(texts::kImportFile));
    download_ = MakeButton(this, "cmdDownload", Tr(texts::kDownload));
    getLatest_ = MakeButton(this, "cmdGetLatest", Tr(texts::kGetLatest));
    autoUpdate_ = Named(new QCheckBox(Tr(texts::kAutoUpdate), this), "chkUpdateAfterStart",
                        Tr(texts::kAutoUpdate));
    // The checkbox shows the stored setting, and the toggled handler below writes every change to
    // the settings file at once.
    autoUpdate_->setChecked(ReadHistorySettings().updateAfterStart);
    top->addWidget(gameLabel);
    top->addWidget(game_);
    top->addWidget(importFile_);
    top->addWidget(download_);
    top->addWidget(getLatest_);
    top->addWidget(autoUpdate_);
    top->addStretch();
    layout->addLayout(top);

    status_ = TextLabel(this, "lblHistoryStatus", Tr(texts::kStatusLineRole));
    layout->addWidget(status_);
    auto* waiting = new QHBoxLayout;
    // Read as what it shows: the count of changed draws waiting.
    waitingChanges_ = TextLabel(this, "lblWaitingChanges", QString());
    waitingChanges_->setAccessibleName(QString());
    reviewChanges_ = MakeButton(this, "cmdReviewChanges", Tr(texts::kReviewChanges));
    reviewChanges_->setAccessibleName(Tr(texts::kReviewChangesName));
    waiting->addWidget(waitingChanges_, 1);
    waiting->addWidget(reviewChanges_);
    layout->addLayout(waiting);
    // The waiting-changes row stays hidden until UpdateWaitingChanges finds changed draws waiting
    // for the current game.
    waitingChanges_->hide();
    reviewChanges_->hide();

    tabs_ = Named(new QTabWidget(this), "tabHistory", Tr(texts::kWindowTitle));
    // TabChanged recognises tabs by the parent widget of a control each one holds, not by these
    // indexes.
    tabs_->addTab(BuildDrawsTab(), Tr(texts::kDrawsTab));
    tabs_->addTab(BuildBackTestTab(), Tr(texts::kBackTestTab));
    tabs_->addTab(BuildFrequencyTab(), Tr(texts::kFrequencyTab));
    layout->addWidget(tabs_, 1);

    auto* bottom = new QHBoxLayout;
    QPushButton* close = MakeButton(this, "cmdClose", Tr(texts::kClose));
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // ShowGame also fires this signal when it moves the selection, so GameChosen runs for
    // programmatic changes too.
    connect(game_, &QComboBox::currentIndexChanged, this, &HistoryWindow::GameChosen);
    connect(importFile_, &QPushButton::clicked, this, &HistoryWindow::ImportFiles);
    connect(download_, &QPushButton::clicked, this, &HistoryWindow::Download);
    connect(getLatest_, &QPushButton::clicked, this, [this] { GetLatestResults(); });
    connect(reviewChanges_, &QPushButton::clicked, this, &HistoryWindow::ReviewWaitingChanges);
    connect(autoUpdate_, &QCheckBox::toggled, this, [](bool on) {
        QSettings file(SettingsFilePath(), QSettings::IniFormat);
        file.setValue(QLatin1String(kUpdateAfterStartKey), on);
    });
    // Hiding keeps the window and its state, so the registry can show the same window again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(tabs_, &QTabWidget::currentChanged, this, &HistoryWindow::TabChanged);
    resize(1100, 780);
}

QWidget* HistoryWindow::BuildDrawsTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabDraws"));
    auto* layout = new QVBoxLayout(tab);

    auto* filter = new QHBoxLayout;
    const QDate today = QDate::currentDate();
    dateFilter_ =
        Named(new QCheckBox(Tr(texts::kDateFilter), tab), "chkDateFilter", Tr(texts::kDateFilter));
    from_ = DateBox(tab, "dtpFrom", Tr(texts::kFromDate), today.addYears(-1));
    auto* toLabel = new QLabel(Tr(texts::kDateTo), tab);
    toLabel->setObjectName(QStringLiteral("lblDateTo"));
    to_ = DateBox(tab, "dtpTo", Tr(texts::kToDate), today);
    toLabel->setBuddy(to_);
    filter->addWidget(dateFilter_);
    filter->addWidget(from_);
    filter->addWidget(toLabel);
    filter->addWidget(to_);
    filter->addStretch();
    layout->addLayout(filter);

    drawCount_ = TextLabel(tab, "lblDrawCount", Tr(texts::kDrawsTable));
    layout->addWidget(drawCount_);

    drawsTable_ = Named(new QTableView(tab), "tblDraws", Tr(texts::kDrawsTable));
    drawsTable_->setModel(model_);
    drawsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    drawsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    drawsTable_->setAlternatingRowColors(true);
    drawsTable_->setWordWrap(false);
    drawsTable_->verticalHeader()->hide();
    drawsTable_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    drawsTable_->verticalHeader()->setDefaultSectionSize(kTableRowHeight);
    drawsTable_->horizontalHeader()->setStretchLastSection(true);
    drawsTable_->horizontalHeader()->setDefaultSectionSize(160);
    // The sort indicator is set before sorting is enabled, so the table first sorts newest first
    // by date.
    drawsTable_->horizontalHeader()->setSortIndicator(DrawTableModel::kDateColumn,
                                                      Qt::DescendingOrder);
    drawsTable_->setSortingEnabled(true);
    layout->addWidget(drawsTable_, 1);

    // The date boxes start disabled and are enabled only with the filter. Their changes still call
    // DateFilterChanged, which applies them only while the checkbox is on.
    for (QDateEdit* box : {from_, to_}) {
        box->setEnabled(false);
        connect(box, &QDateEdit::dateChanged, this, &HistoryWindow::DateFilterChanged);
    }
    connect(dateFilter_, &QCheckBox::toggled, this, [this](bool on) {
        from_->setEnabled(on);
        to_->setEnabled(on);
        DateFilterChanged();
    });
    return tab;
}

QWidget* HistoryWindow::BuildBackTestTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabBackTest"));
    auto* layout = new QVBoxLayout(tab);

    auto* notice = TextLabel(tab, "lblHonesty", Tr(texts::kHonesty));
    // The honesty text is used both as the label's description and as its shown text.
    notice->setText(Tr(texts::kHonesty));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    layout->addWidget(notice);

    betsLabel_ = TextLabel(tab, "lblBetsShown", Tr(texts::kRunBackTest));
    layout->addWidget(betsLabel_);

    const QDate today = QDate::currentDate();
    auto* choices = new QGridLayout;
    lastDraws_ =
        Named(new QRadioButton(Tr(texts::kLastDraws), tab), "optLastDraws", Tr(texts::kLastDraws));
    // Both radio buttons share the tab as their parent, so they are exclusive and one toggle
    // signal is enough to follow both.
    lastDraws_->setChecked(true);
    lastDrawsCount_ = Named(new QSpinBox(tab), "spnLastDraws", Tr(texts::kLastDrawsCount));
    lastDrawsCount_->setRange(1, kMaxLastDraws);
    lastDrawsCount_->setValue(kDefaultLastDraws);
    lastDrawsCount_->setSuffix(Tr(texts::kLastDrawsSuffix));
    dateRange_ =
        Named(new QRadioButton(Tr(texts::kDateRange), tab), "optDateRange", Tr(texts::kDateRange));
    rangeFrom_ = DateBox(tab, "dtpBackTestFrom", Tr(texts::kRangeFrom), today.addYears(-1));
    auto* rangeToLabel = new QLabel(Tr(texts::kDateTo), tab);
    rangeToLabel->setObjectName(QStringLiteral("lblBackTestTo"));
    rangeTo_ = DateBox(tab, "dtpBackTestTo", Tr(texts::kRangeTo), today);
    rangeToLabel->setBuddy(rangeTo_);
    choices->addWidget(lastDraws_, 0, 0);
    choices->addWidget(lastDrawsCount_, 0, 1);
    choices->addWidget(dateRange_, 1, 0);
    choices->addWidget(rangeFrom_, 1, 1);
    choices->addWidget(rangeToLabel, 1, 2);
    choices->addWidget(rangeTo_, 1, 3);
    choices->setColumnStretch(4, 1);
    layout->addLayout(choices);
    const auto chooseRange = [this] {
        lastDrawsCount_->setEnabled(lastDraws_->isChecked());
        rangeFrom_->setEnabled(dateRange_->isChecked());
        rangeTo_->setEnabled(dateRange_->isChecked());
    };
    connect(lastDraws_, &QRadioButton::toggled, this, chooseRange);
    // Called once to set the starting enablement, since setChecked ran before the connection
    // existed.
    chooseRange();

    // Named from the filled text when the game is chosen (GameChosen).
    currentRules_ = Named(new QCheckBox(tab), "chkCurrentRules", QString());
    currentRules_->setChecked(true);
    anyOrder_ =
        Named(new QCheckBox(Tr(texts::kAnyOrder), tab), "chkAnyOrder", Tr(texts::kAnyOrder));
    runBackTest_ = MakeButton(tab, "cmdBackTest", Tr(texts::kRunBackTest));
    layout->addWidget(currentRules_);
    layout->addWidget(anyOrder_);
    auto* run = new QHBoxLayout;
    run->addWidget(runBackTest_);
    run->addStretch();
    layout->addLayout(run);

    auto* results = new QHBoxLayout;
    // Four columns to begin with; ShowBackTest adds a fifth when a result has base prizes awaiting
    // a multiplier.
    tiers_ = Named(new QTableWidget(0, 4, tab), "tblBackTestTiers", Tr(texts::kTiersTable));
    tiers_->setHorizontalHeaderLabels({Tr(texts::kColumnTier), Tr(texts::kColumnWinningBets),
                                       Tr(texts::kColumnFixed), Tr(texts::kColumnApart)});
    tiers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tiers_->verticalHeader()->hide();
    tiers_->horizontalHeader()->setStretchLastSection(true);
    spentWonChart_ = ChartView(tab, "chtSpentWon", Tr(texts::kSpentWonChartName));
    results->addWidget(tiers_, 1);
    results->addWidget(spentWonChart_, 1);
    layout->addLayout(results, 1);

    backTestSummary_ = TextLabel(tab, "lblBackTestSummary", Tr(texts::kBackTestSummaryName));
    spentWonSummary_ = TextLabel(tab, "lblSpentWonSummary", Tr(texts::kSpentWonSummaryName));
    layout->addWidget(backTestSummary_);
    layout->addWidget(spentWonSummary_);

    connect(runBackTest_, &QPushButton::clicked, this, &HistoryWindow::BackTestShownBets);
    return tab;
}

QWidget* HistoryWindow::BuildFrequencyTab() {
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tabFrequency"));
    auto* layout = new QVBoxLayout(tab);
    frequencyChart_ = ChartView(tab, "chtFrequency", Tr(texts::kFrequencyChartName));
    // The extra-ball chart is hidden by UpdateFrequency for rule eras without an extra ball, and
    // renamed for those that have one.
    extraBallChart_ = ChartView(tab, "chtExtraBallFrequency", Tr(texts::kFrequencyChartName));
    frequencySummary_ = TextLabel(tab, "lblFrequencySummary", Tr(texts::kFrequencySummaryName));
    layout->addWidget(frequencyChart_, 2);
    layout->addWidget(extraBallChart_, 1);
    layout->addWidget(frequencySummary_);
    return tab;
}

void HistoryWindow::OpenDatabase(const QString& dataFolder) {
    // Opening may wait for a lock another program holds: on the store's worker.
    worker_ = StoreWorker::For(dataFolder);
    WaitForDatabase([this](Database& database) {
        databaseOpen_ = database.IsOpen();
        databaseProblem_ = database.Problem();
    });
    // When the database cannot be opened, the problem is shown in the status line and in a message
    // box, and the four buttons that need the database are disabled. Later handlers also check
    // databaseOpen_ and return early.
    if (!databaseOpen_) {
        const QString message = Tr(texts::kNoHistory).arg(databaseProblem_);
        status_->setText(message);
        for (QWidget* control :
             std::initializer_list<QWidget*>{importFile_, download_, getLatest_, runBackTest_}) {
            control->setEnabled(false);
        }
        MessageBoxes::Show(message, MessageIcon::Exclamation, MessageButtons::Ok,
                           Tr(texts::kWindowTitle));
    }
}

void HistoryWindow::WaitForDatabase(const std::function<void(Database&)>& job) {
    // Every database call of the window outside a progress window goes through here, with the
    // status line used to show the waiting text.
    WaitForStore(*worker_, this, job, status_, Tr(texts::kWaitingForDatabase));
}

void HistoryWindow::showEvent(QShowEvent* event) {
    // Opened while a game window is up: that game.
    for (const GamePresentation& row : GamePresentations()) {
        const QWidget* window = WindowRegistry::Instance().Find(ToQString(row.gameWindowName));
        if (window != nullptr && window->isVisible()) {
            ShowGame(row.kind);
            break;
        }
    }
    // Refreshes the bets line, since the bets in the game window may have changed while this
    // window was hidden.
    UpdateBetsLabel();
    QWidget::showEvent(event);
}

void HistoryWindow::ShowGame(GameKind game) {
    // QComboBox emits currentIndexChanged only when the index actually changes, so re-choosing the
    // current game does not reload anything.
    game_->setCurrentIndex(game_->findData(static_cast<int>(game)));
}

GameKind HistoryWindow::CurrentGame() const {
    return static_cast<GameKind>(game_->currentData().toInt());
}

void HistoryWindow::GameChosen() {
    const GameKind game = CurrentGame();
    currentRules_->setText(Tr(texts::kCurrentRulesOnly).arg(ToQString(CurrentEra(game).summary)));
    currentRules_->setAccessibleName(WithoutAccessKey(currentRules_->text()));
    // Hiding alone would not be enough, since the box could still be checked from an earlier digit
    // game; ChosenOptions therefore also requires it to be enabled.
    anyOrder_->setVisible(IsDigitGame(game));
    anyOrder_->setEnabled(IsDigitGame(game));
    // A back-test shown for the previous game no longer applies, so it is cleared before the new
    // game's draws are loaded.
    ClearBackTest(QString());
    UpdateBetsLabel();
    ReloadDraws();
}

void HistoryWindow::ReloadDraws() {
    const GameKind game = CurrentGame();
    std::vector<ResultsDraw> draws;
    // While the database is closed, the model gets an empty list, so storedCount_ is 0 and the
    // count line shows kNoDraws.
    if (databaseOpen_) {
        QString problem;
        std::optional<std::vector<ResultsDraw>> stored;
        WaitForDatabase(
            [&](Database& database) { stored = DrawStore(database).Draws(game, problem); });
        if (stored) {
            draws = std::move(*stored);
            status_->clear();
        } else {
            status_->setText(problem);
        }
        status_->setVisible(!status_->text().isEmpty());
        UpdateWaitingChanges();
    }
    storedCount_ = static_cast<int>(draws.size());
    model_->SetDraws(game, std::move(draws));
    // Each reload resets the table to newest first, whatever column the player sorted by before.
    drawsTable_->horizontalHeader()->setSortIndicator(DrawTableModel::kDateColumn,
                                                      Qt::DescendingOrder);
    // Re-applies the date filter to the new draws and marks the frequency counts stale.
    DateFilterChanged();
}

void HistoryWindow::DateFilterChanged() {
    if (dateFilter_->isChecked()) {
        model_->SetDateFilter(std::pair{FromQDate(from_->date()), FromQDate(to_->date())});
    } else {
        model_->SetDateFilter(std::nullopt);
    }
    UpdateDrawCount();
    // The counts are only marked stale here; TabChanged recomputes them now only if the Frequency
    // tab is showing, and otherwise when it is next chosen.
    frequencyStale_ = true;
    TabChanged();
}

void HistoryWindow::UpdateDrawCount() {
    const QString game = GameName(CurrentGame());
    // A zero stored count takes the no-draws text, whatever the filter. Otherwise the line reads
    // shown of stored, for example 40 of 1,200 when the filter keeps forty draws.
    drawCount_->setText(storedCount_ == 0 ? Tr(texts::kNoDraws).arg(game)
                                          : Tr(texts::kDrawCount)
                                                .arg(CountText(model_->ShownCount()),
                                                     CountText(storedCount_), game));
}

void HistoryWindow::UpdateBetsLabel() {
    const GameKind game = CurrentGame();
    const ShownBets shown = BetsShownIn(game);
    betsLabel_->setText(
        shown.bets.empty()
            ? Tr(texts::kNoBetsShown).arg(GameName(game))
            : Tr(texts::kBetsShown).arg(GameName(game), CountText(qlonglong(shown.bets.size()))));
}

void HistoryWindow::TabChanged() {
    // Each tab is recognised by the parent widget of a control it holds: the frequency chart's
    // parent is the Frequency tab and the run button's parent is the Back-test tab.
    if (tabs_->currentWidget() == frequencyChart_->parentWidget() && frequencyStale_) {
        UpdateFrequency();
    }
    if (tabs_->currentWidget() == runBackTest_->parentWidget()) {
        UpdateBetsLabel();
    }
}

void HistoryWindow::UpdateFrequency() {
    // Cleared first, so the counts are not rebuilt again until the filter or the draws change.
    frequencyStale_ = false;
    const GameKind game = CurrentGame();
    const RuleEra& era = CurrentEra(game);
    const std::vector<ResultsDraw> shown = model_->ShownDraws();
    // Counts only the draws left by the date filter, against the game's current rule era.
    const DrawFrequency frequency = CountDrawnNumbers(era, shown);
    ReplaceChart(frequencyChart_,
                 MakeFrequencyChart(frequency.numbers, Tr(texts::kFrequencyTitle)));
    const QString extraName = era.extraBall ? ToQString(era.extraBall->name) : QString();
    if (era.extraBall) {
        ReplaceChart(
            extraBallChart_,
            MakeFrequencyChart(frequency.extraBall, Tr(texts::kExtraChartName).arg(extraName)));
        extraBallChart_->setAccessibleName(Tr(texts::kExtraChartName).arg(extraName));
    }
    // Without an extra ball, the second chart is hidden and keeps whatever it last held.
    extraBallChart_->setVisible(era.extraBall.has_value());

    QStringList lines;
    if (frequency.draws == 0) {
        lines << Tr(texts::kFrequencyNoDraws).arg(GameName(game), ToQString(era.summary));
    } else {
        Date first = shown.front().date;
        Date last = first;
        for (const ResultsDraw& draw : shown) {
            // Only draws whose era is the current one, compared by address, set the first and last
            // dates of the intro line.
            if (draw.era == &era) {
                first = std::min(first, draw.date);
                last = std::max(last, draw.date);
            }
        }
        lines << Tr(texts::kFrequencyIntro)
                     .arg(CountText(frequency.draws), ToQString(era.summary),
                          ShownDate(QDate::fromString(QString::fromStdString(IsoDate(first)),
                                                      Qt::ISODate)),
                          ShownDate(QDate::fromString(QString::fromStdString(IsoDate(last)),
                                                      Qt::ISODate)));
        lines << FrequencySummary(frequency.numbers, QString());
        if (era.extraBall) {
            lines << FrequencySummary(frequency.extraBall, extraName);
        }
        lines << Tr(texts::kFrequencyHonesty);
    }
    // The joined lines also become the description of both charts, so a screen reader hears the
    // counts with either chart.
    const QString text = lines.join(QLatin1Char('\n'));
    frequencySummary_->setText(text);
    frequencyChart_->setAccessibleDescription(text);
    extraBallChart_->setAccessibleDescription(text);
}

void HistoryWindow::ImportFiles() {
    if (!databaseOpen_) {
        return;
    }
    QStringList paths;
    // A chooser set through SetOpenFileChooser takes the place of the dialog; an empty path list,
    // from a cancelled dialog, ends the import.
    if (const OpenFileChooser& chooser = CurrentChooser()) {
        paths = chooser();
    } else {
        paths = QFileDialog::getOpenFileNames(this, Tr(texts::kImportTitle), DownloadsFolder(),
                                              Tr(texts::kImportFilter));
    }
    if (paths.isEmpty()) {
        return;
    }
    // The files are read on the store's worker, piece by piece, as they are checked.
    std::vector<ResultsSource> sources;
    for (const QString& path : paths) {
        // Each source holds the name shown in messages, with native separators, the path to read
        // and no bytes, so the worker reads the file itself. Downloads pass bytes and no path
        // instead.
        sources.push_back({QDir::toNativeSeparators(path), path, {}});
    }
    ImportSources(CurrentGame(), sources);
}

void HistoryWindow::ImportSources(GameKind game, const std::vector<ResultsSource>& sources) {
    QList<RefusedSetting> refused;
    const HistorySettings settings = ReadHistorySettings(&refused);
    const QString ignored = IgnoredSettings(refused);
    // The snapshot is taken before the import so AfterImport can compare against it; AfterImport
    // is called only when something was imported.
    const DrawnPlaysSnapshot before = PlaysDrawnNotifier::Program().BeforeImport({&game, 1});
    DrawImportResult import;
    const QString name = sources.size() == 1 ? QFileInfo(sources.front().origin).fileName()
                                             : Tr(texts::kImportingName).arg(GameName(game));
    // The progress window appears only if the import runs longer than kImportProgressAfter, and
    // the import itself runs on the store's worker.
    update::RunWithProgress(
        {.fileName = name, .showAfter = kImportProgressAfter},
        [&](const net::HttpsSession::Progress& progress) {
            worker_->Run([&](Database& database) {
                import = ImportResults(database, game, sources, Today(), settings.limits.maxBytes,
                                       progress);
            });
        },
        [name](std::int64_t done, std::int64_t total) {
            // Using the larger of total and done keeps "of" from falling below the bytes read:
            // done 5,000 with total 0 reads "5,000 of 5,000".
            return Tr(texts::kImportingProgress)
                .arg(name, CountText(done), CountText(std::max<std::int64_t>(total, done)));
        });
    // Changed draws are asked about only after a completed import, and the number replaced goes
    // into the report.
    const int replaced = import.done ? AnswerChanges(game, import.changed) : 0;
    const ResultsImportReport report = DescribeImport(game, import, replaced);
    // The settings lines are appended to the report, so the player also learns which settings were
    // ignored.
    ShowImportReport(report.message + ignored, report.imported);
    if (report.imported) {
        PlaysDrawnNotifier::Program().AfterImport(before, this);
    }
}

// Returns how many stored draws were replaced: 0 when there are no changes, when the player
// answers No, or when the replacement fails, in which case the problem is shown; otherwise the
// full count of changes.
int HistoryWindow::AnswerChanges(GameKind game, const std::vector<ChangedDraw>& changes) {
    if (changes.empty()) {
        return 0;
    }
    const MessageAnswer answer =
        MessageBoxes::Show(ChangedDrawsQuestion(game, changes), MessageIcon::Question,
                           MessageButtons::YesNo, Tr(texts::kWindowTitle));
    if (answer != MessageAnswer::Yes) {
        return 0;
    }
    // A second transaction: the import's own was committed before the question.
    QString problem;
    WaitForDatabase(
        [&](Database& database) { problem = ReplaceDraws(database, game, changes, NowUtc()); });
    if (!problem.isEmpty()) {
        MessageBoxes::Show(problem, MessageIcon::Exclamation, MessageButtons::Ok,
                           Tr(texts::kWindowTitle));
        return 0;
    }
    return static_cast<int>(changes.size());
}

void HistoryWindow::UpdateWaitingChanges() {
    const GameKind game = CurrentGame();
    std::optional<std::vector<ChangedDraw>> waiting;
    QString problem;
    // A failed read counts as no waiting changes; its problem text is not shown.
    WaitForDatabase([&](Database& database) { waiting = WaitingChanges(database, game, problem); });
    const int count = waiting ? static_cast<int>(waiting->size()) : 0;
    const QString text = count == 0 ? QString()
                         : count == 1
                             ? Tr(texts::kWaitingChangeOne).arg(GameName(game))
                             : Tr(texts::kWaitingChanges).arg(CountText(count), GameName(game));
    waitingChanges_->setText(text);
    // The text and the review button are shown together and only when at least one changed draw
    // waits.
    waitingChanges_->setVisible(count > 0);
    reviewChanges_->setVisible(count > 0);
}

void HistoryWindow::ReviewWaitingChanges() {
    const GameKind game = CurrentGame();
    std::optional<std::vector<ChangedDraw>> waiting;
    QString problem;
    // Reads the waiting list again, so the question covers what is stored now; if nothing waits
    // anymore, only the waiting row is refreshed.
    WaitForDatabase([&](Database& database) { waiting = WaitingChanges(database, game, problem); });
    if (!waiting || waiting->empty()) {
        UpdateWaitingChanges();
        return;
    }
    // When nothing was replaced, because the answer was No or the replacement failed, the waiting
    // changes are dropped, so they are not asked about again.
    if (AnswerChanges(game, *waiting) == 0) {
        WaitForDatabase([&](Database& database) { problem = DropWaiting(database, game); });
    }
    // The reload also refreshes the waiting row through UpdateWaitingChanges.
    ReloadDraws();
}

void HistoryWindow::Download() {
    if (!databaseOpen_) {
        return;
    }
    const GameKind game = CurrentGame();
    QList<RefusedSetting> refused;
    const HistorySettings settings = ReadHistorySettings(&refused);
    const QString ignored = IgnoredSettings(refused);
    QStringList addresses;
    // Addresses are trimmed and blank ones dropped; with none left, only the no-address text is
    // shown, without the ignored-settings lines.
    for (const QString& address : settings.AddressesOf(game)) {
        if (!address.trimmed().isEmpty()) {
            addresses << address.trimmed();
        }
    }
    if (addresses.isEmpty()) {
        ShowImportReport(NoAddressText(game), false);
        return;
    }
    const DrawnPlaysSnapshot before = PlaysDrawnNotifier::Program().BeforeImport({&game, 1});
    // One flow, one progress window: the download, then the import on the store's worker.
    ResultsDownload download;
    DrawImportResult import;
    // Written by the work and read by the progress-text lambda; it is atomic so a read from
    // another thread is well defined.
    std::atomic<bool> importing{false};
    const QString name = Tr(texts::kProgressName).arg(GameName(game));
    const auto describe = [&importing, name](std::int64_t done, std::int64_t total) {
        if (importing) {
            return Tr(texts::kImportingProgress)
                .arg(name, CountText(done), CountText(std::max<std::int64_t>(total, done)));
        }
        // Until the import starts, the text counts downloaded bytes, with a total only when the
        // size is known.
        return total > 0 ? Tr(update::texts::kProgressBytesOfTotal)
                               .arg(name, QString::number(done), QString::number(total))
                         : Tr(update::texts::kProgressBytes).arg(name, QString::number(done));
    };
    update::RunWithProgress(
        {.fileName = name, .showAfter = {}},
        [&](const net::HttpsSession::Progress& progress) {
            download = DownloadResultsFiles(addresses, settings.limits, dataFolder_, progress);
            if (!download.Succeeded()) {
                return;
            }
            importing = true;
            std::vector<ResultsSource> sources;
            for (ResultsFileText& file : download.files) {
                // The downloaded bytes are moved into the sources, so download.files keeps its
                // entries with empty bytes.
                sources.push_back({file.origin, {}, std::move(file.bytes)});
            }
            worker_->Run([&](Database& database) {
                import = ImportResults(database, game, sources, Today(), settings.limits.maxBytes,
                                       progress);
            });
        },
        describe);
    // A cancelled download is reported with an information icon and a failed one with a warning;
    // nothing was imported in either case.
    if (!download.Succeeded()) {
        MessageBoxes::Show(download.problem + ignored,
                           download.cancelled ? MessageIcon::Information : MessageIcon::Exclamation,
                           MessageButtons::Ok, Tr(texts::kWindowTitle));
        return;
    }
    const int replaced = import.done ? AnswerChanges(game, import.changed) : 0;
    const ResultsImportReport report = DescribeImport(game, import, replaced);
    ShowImportReport(report.message + ignored, report.imported);
    if (report.imported) {
        PlaysDrawnNotifier::Program().AfterImport(before, this);
    }
}

QString HistoryWindow::UpdateOverdueGames() {
    if (!databaseOpen_) {
        return {};
    }
    // The clock is read once, so every game is judged against the same moment.
    const TexasTime now = TexasNow();
    std::vector<GameKind> overdue;
    WaitForDatabase([&](Database& database) {
        for (const GameKind game : kGameKinds) {
            // A game is overdue when HistoryUpToDate rejects its last stored draw at that moment.
            if (!HistoryUpToDate(game, LastStoredDraw(database, game), now)) {
                overdue.push_back(game);
            }
        }
    });
    if (overdue.empty()) {
        return {};
    }
    // Runs unattended: no question and no summary box, with changed draws stored to wait. The
    // summary text is returned, or an empty text when nothing was overdue or the database is
    // closed.
    return GetLatestResults(false, overdue);
}

QString HistoryWindow::GetLatestResults(bool ask, const std::vector<GameKind>& games) {
    if (!databaseOpen_) {
        return {};
    }
    const HistorySettings settings = ReadHistorySettings();
    std::vector<GameKind> chosen = games;
    if (chosen.empty()) {
        // An empty list means every game.
        chosen.assign(kGameKinds.begin(), kGameKinds.end());
    }
    const DrawnPlaysSnapshot before = PlaysDrawnNotifier::Program().BeforeImport(chosen);
    QStringList lines{Tr(texts::kLatestIntro)};
    int gameNumber = 0;
    for (const GameKind game : chosen) {
        ++gameNumber;
        QStringList addresses;
        for (const QString& address : settings.AddressesOf(game)) {
            if (!address.trimmed().isEmpty()) {
                addresses << address.trimmed();
            }
        }
        if (addresses.isEmpty()) {
            // A game without an address gets a failed line, and the run goes on with the next
            // game.
            lines << Tr(texts::kLatestFailed).arg(GameName(game), NoAddressText(game));
            continue;
        }
        ResultsDownload download;
        DrawImportResult import;
        // The name reads, for example, "... results (2 of 5)", from the game's place in the run
        // and the number of games.
        const QString name = Tr(texts::kLatestProgress)
                                 .arg(Tr(texts::kProgressName).arg(GameName(game)))
                                 .arg(gameNumber)
                                 .arg(chosen.size());
        update::RunWithProgress(
            {.fileName = name,
             .showAfter = ask ? std::chrono::milliseconds{0} : kImportProgressAfter},
            [&](const net::HttpsSession::Progress& progress) {
                download = DownloadResultsFiles(addresses, settings.limits, dataFolder_, progress);
                if (!download.Succeeded()) {
                    return;
                }
                std::vector<ResultsSource> sources;
                for (ResultsFileText& file : download.files) {
                    sources.push_back({file.origin, {}, std::move(file.bytes)});
                }
                worker_->Run([&](Database& database) {
                    import = ImportResults(database, game, sources, Today(),
                                           settings.limits.maxBytes, progress);
                    // In an unattended run, changed draws are stored to wait for an answer in the
                    // same worker job, right after the import.
                    if (import.done && !ask && !import.changed.empty()) {
                        KeepWaiting(database, game, import.changed, NowUtc());
                    }
                });
            });
        // A cancel of either step ends the whole run: the games after it are not tried and get no
        // line.
        if (download.cancelled || import.cancelled) {
            lines << Tr(texts::kLatestFailed).arg(GameName(game), Tr(texts::kImportCancelled));
            break;
        }
        if (!download.Succeeded()) {
            lines << Tr(texts::kLatestFailed).arg(GameName(game), download.problem);
            continue;
        }
        // A download that worked but an import that did not complete reports the import's own
        // message, with nothing counted as replaced.
        if (!import.done) {
            lines << Tr(texts::kLatestFailed)
                         .arg(GameName(game), DescribeImport(game, import, 0).message);
            continue;
        }
        const int changed = static_cast<int>(import.changed.size());
        // Only an asked run puts the question for each game; the number replaced does not change
        // the line, which gives the changed count.
        if (ask) {
            const int replaced = AnswerChanges(game, import.changed);
            Q_UNUSED(replaced);
            lines << Tr(texts::kLatestGame)
                         .arg(GameName(game), CountText(import.added), CountText(changed));
        } else {
            lines << Tr(changed > 0 ? texts::kLatestGameWaiting : texts::kLatestGame)
                         .arg(GameName(game), CountText(import.added), CountText(changed));
        }
    }
    const QString summary = lines.join(QLatin1Char('\n'));
    if (ask) {
        MessageBoxes::Show(summary, MessageIcon::Information, MessageButtons::Ok,
                           Tr(texts::kLatestTitle));
    }
    // Reloads and compares the plays drawn after every run, even when every game failed.
    ReloadDraws();
    PlaysDrawnNotifier::Program().AfterImport(before, this);
    return summary;
}

void HistoryWindow::ShowImportReport(const QString& message, bool imported) {
    MessageBoxes::Show(message, imported ? MessageIcon::Information : MessageIcon::Exclamation,
                       MessageButtons::Ok, Tr(texts::kWindowTitle));
    // Reloads only after a successful import, so a refused file leaves the table as it was.
    if (imported) {
        ReloadDraws();
    }
}

void HistoryWindow::BackTestShownBets() {
    const GameKind game = CurrentGame();
    const ShownBets shown = BetsShownIn(game);
    // The bets line is refreshed from the same reading that is tested, so it shows the bets
    // actually used.
    UpdateBetsLabel();
    if (shown.bets.empty()) {
        ClearBackTest(Tr(texts::kNoBetsShown).arg(GameName(game)));
        return;
    }
    BackTestBets(
        game, shown.bets, shown.extraBall,
        Tr(texts::kBetsShown).arg(GameName(game), CountText(qlonglong(shown.bets.size()))));
}

BackTestOptions HistoryWindow::ChosenOptions() const {
    BackTestOptions options;
    // The two choices exclude each other: either a count of the last draws or a date range is set,
    // never both.
    if (lastDraws_->isChecked()) {
        options.lastDraws = lastDrawsCount_->value();
    } else {
        options.from = FromQDate(rangeFrom_->date());
        options.to = FromQDate(rangeTo_->date());
    }
    options.currentRulesOnly = currentRules_->isChecked();
    // Any order applies only while the box is enabled, which GameChosen allows only for digit
    // games.
    options.anyOrder = anyOrder_->isEnabled() && anyOrder_->isChecked();
    return options;
}

void HistoryWindow::BackTestBets(GameKind game, const BetList& betTexts,
                                 const std::string& extraBallText, const QString& origin) {
    // The game is chosen first: a game change runs GameChosen, which clears the previous
    // back-test.
    ShowGame(game);
    tabs_->setCurrentWidget(runBackTest_->parentWidget());
    // Set after ShowGame and the tab switch, since both can run UpdateBetsLabel, which would
    // overwrite this line.
    betsLabel_->setText(origin);
    if (!databaseOpen_) {
        ClearBackTest(databaseProblem_);
        return;
    }
    QString problem;
    std::optional<BackTestResult> result;
    const BackTestOptions options = ChosenOptions();
    WaitForDatabase([&](Database& database) {
        result = BackTestPlay(DrawStore(database), game, betTexts, extraBallText, options, problem);
    });
    // Three outcomes: no result means the database read failed, a result that did not run carries
    // its refusal, and only a run result fills the tables.
    if (!result) {
        ClearBackTest(problem);
    } else if (!result->Ran()) {
        ClearBackTest(Tr(texts::kNotTested).arg(BackTestRefusalText(*result)));
    } else {
        ShowBackTest(*result);
    }
}

void HistoryWindow::ClearBackTest(const QString& why) {
    // Empties the table, the chart and the chart's text, so no earlier result stays visible next
    // to the reason given.
    tiers_->setRowCount(0);
    backTestSummary_->setText(why);
    ReplaceChart(spentWonChart_, new QChart);
    SetChartText(spentWonChart_, spentWonSummary_, QString());
}

void HistoryWindow::ShowBackTest(const BackTestResult& result) {
    const bool awaiting = result.awaitingBase > 0;
    // A fifth column appears only when some base prize awaits a multiplier. Setting the count back
    // to four removes that column and its header.
    tiers_->setColumnCount(awaiting ? 5 : 4);
    if (awaiting) {
        tiers_->setHorizontalHeaderItem(4, new QTableWidgetItem(Tr(texts::kColumnAwaiting)));
    }
    tiers_->setRowCount(static_cast<int>(result.tiers.size()));
    for (int row = 0; row < tiers_->rowCount(); ++row) {
        const BackTestTier& tier = result.tiers[static_cast<std::size_t>(row)];
        // Every row builds five cells, but only as many as the table has columns are placed, so
        // the awaiting cell is skipped in a four-column table.
        const QStringList cells{ToQString(tier.tier->name), CountText(tier.bets),
                                MoneyText(tier.cash), MoneyText(tier.apart),
                                MoneyText(tier.awaitingBase)};
        for (int column = 0; column < tiers_->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The counts and amounts are right-aligned; the tier name stays left-aligned.
            if (column > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            tiers_->setItem(row, column, item);
        }
    }
    tiers_->resizeColumnsToContents();

    const int draws = static_cast<int>(result.draws.size());
    QStringList lines{
        Tr(texts::kSummaryPlayed)
            .arg(CountText(result.plays), CountText(draws),
                 ShownDate(QDate::fromString(
                     QString::fromStdString(IsoDate(result.draws.front().date)), Qt::ISODate)),
                 ShownDate(QDate::fromString(
                     QString::fromStdString(IsoDate(result.draws.back().date)), Qt::ISODate)))};
    if (result.style != PlayStyle::Numbers) {
        // The style is added to the end of the first line instead of starting a new line.
        lines.last() += Tr(texts::kSummaryStyle).arg(PlayStyleText(result.style));
    }
    if (result.olderRules > 0) {
        lines << Tr(texts::kSummaryOlderRules).arg(CountText(result.olderRules));
    }
    if (result.leftOut > 0) {
        lines << Tr(texts::kSummaryLeftOut).arg(CountText(result.leftOut));
    }
    lines << Tr(texts::kSummarySpent)
                 .arg(MoneyText(result.spent), MoneyText(result.cash), MoneyText(result.Net()));
    if (result.apart > 0) {
        lines << Tr(texts::kSummaryApart).arg(MoneyText(result.apart));
    }
    if (awaiting) {
        lines << Tr(texts::kSummaryAwaiting).arg(MoneyText(result.awaitingBase));
    }
    if (result.jackpots > 0) {
        lines << Tr(texts::kSummaryJackpots).arg(CountText(result.jackpots));
    }
    if (result.freePlays > 0) {
        lines << Tr(texts::kSummaryFreePlays).arg(CountText(result.freePlays));
    }
    // The best draw is named only when some bet won; otherwise the no-win line stands in its
    // place.
    if (result.best) {
        lines << Tr(texts::kSummaryBest)
                     .arg(DrawName(result.best->date, result.best->time),
                          CountText(result.best->winningBets), MoneyText(result.best->cash));
    } else {
        lines << Tr(texts::kSummaryNoWin);
    }
    if (result.unreadable > 0) {
        lines << Tr(texts::kSummaryUnreadable).arg(CountText(result.unreadable));
    }
    if (result.oneOrderOnly > 0) {
        lines << Tr(texts::kSummaryOneOrder).arg(CountText(result.oneOrderOnly));
    }
    backTestSummary_->setText(lines.join(QLatin1Char('\n')));
    ReplaceChart(spentWonChart_, MakeSpentWonChart(result));
    SetChartText(spentWonChart_, spentWonSummary_, SpentWonSummary(result));
}

}  // namespace quorvane::ui
