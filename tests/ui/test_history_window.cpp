// The Draw History window offscreen: a database it cannot use, importing results files, the
// draws table (newest first, sorting, date filter), back-tests of hand-computed plays and of a
// game window's bets checked against the engine, the frequency chart and its text, names and
// keyboard reach of every control, and the main window's menu entry.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <random>

#include <sys/stat.h>

#include "engine/back_test.h"
#include "engine/draw_rules.h"
#include "engine/prize_rules.h"
#include "platform/app_paths.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "store/database.h"
#include "store/draw_import.h"
#include "store/draw_store.h"
#include "store/schema.h"
#include "test_game_window_support.h"
#include "tests/ui/event_loop_gaps.h"
#include "ui/application.h"
#include "ui/history_window.h"
#include "ui/main_window.h"

using namespace quorvane;
using namespace quorvane::store;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

namespace {

// Turns a sum in cents into the text FormatCents gives, so the expected table cells and summaries
// are built the same way as the amounts the window is checked against.
QString Money(Cents cents) {
    return QString::fromStdString(FormatCents(cents));
}

// "Lotto Texas,12,9,2026,4,15,52,8,31,44" for `numbers` drawn on `date` (and the Pick 3 time).
QByteArray Row(GameKind game, Date date, const std::vector<int>& numbers,
               std::optional<int> extra = {}, DrawTime time = DrawTime::Once) {
    // The row starts with the game's name as results files spell it; month, day and year follow
    // unpadded, month before day, so December 9 gives "12,9,2026".
    const std::string_view name = ResultsLayoutOf(game).fileGameName;
    QByteArray row(name.data(), qsizetype(name.size()));
    // A draw that happens once a day carries no time; any other time is added after the game's
    // name, separated by a space.
    if (time != DrawTime::Once) {
        const std::string_view timeName = DrawTimeName(time);
        row += ' ' + QByteArray(timeName.data(), qsizetype(timeName.size()));
    }
    row += ',' + QByteArray::number(unsigned(date.month())) + ',' +
           QByteArray::number(unsigned(date.day())) + ',' + QByteArray::number(int(date.year()));
    for (int number : numbers) {
        row += ',' + QByteArray::number(number);
    }
    // The extra ball, when given, is the last field; without it the row holds only the drawn
    // numbers.
    if (extra) {
        row += ',' + QByteArray::number(*extra);
    }
    // Each row ends in its own newline, so rows can be added together or joined into a whole file
    // without a separator.
    return row + '\n';
}

// Builds a calendar Date from plain numbers through std::chrono; the month and day are unsigned as
// chrono's month and day types take them.
Date Day(int year, unsigned month, unsigned day) {
    return Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
}

// `count` random draws of `game`'s current rules on consecutive days from `first`, in a
// shuffled order, as the rows of a results file.
QByteArray RandomRows(GameKind game, Date first, int count, unsigned seed) {
    // The current era gives how many numbers are drawn, their range, whether they must differ and
    // whether there is an extra ball.
    const RuleEra& era = CurrentEra(game);
    // A fixed seed makes each test read the same rows on every run; the tests pass different seeds
    // so their files differ.
    std::mt19937 random(seed);
    QList<QByteArray> rows;
    std::chrono::sys_days day{first};
    // The day moves on by one per row, so `count` rows cover `count` consecutive dates: from
    // 2024-01-01, 40 rows end on 2024-02-09.
    for (int i = 0; i < count; ++i, day += std::chrono::days{1}) {
        std::vector<int> numbers;
        // Numbers are drawn until there are enough; when the era wants distinct numbers a repeat
        // is thrown away and drawn again, otherwise it is kept.
        while (int(numbers.size()) < era.numbersDrawn) {
            const int number = std::uniform_int_distribution<int>(era.lowest, era.highest)(random);
            if (!era.distinct ||
                std::find(numbers.begin(), numbers.end(), number) == numbers.end()) {
                numbers.push_back(number);
            }
        }
        // The extra ball is drawn from its own range and is not checked against the main numbers,
        // so it may equal one of them.
        std::optional<int> extra;
        if (era.extraBall) {
            extra = std::uniform_int_distribution<int>(era.extraBall->lowest,
                                                       era.extraBall->highest)(random);
        }
        // Games drawn several times a day get the Evening time, so each date still holds exactly
        // one draw.
        rows << Row(
            game, Date{day}, numbers, extra,
            ResultsLayoutOf(game).drawnSeveralTimesADay ? DrawTime::Evening : DrawTime::Once);
    }
    // The shuffle uses the same seeded generator, so the order is scrambled but the same each run;
    // the table must then put the draws in order itself.
    std::shuffle(rows.begin(), rows.end(), random);
    return rows.join();
}

// A widget inside a composite control (a table's header, a spin box's line edit, a tab bar).
bool PartOfAnotherControl(const QWidget* widget, const QWidget* window) {
    // Tab bars and table headers count as parts of their owners, so the name and keyboard checks
    // look at the owning tab widget or table instead.
    if (widget->inherits("QTabBar") || widget->inherits("QHeaderView")) {
        return true;
    }
    // Walks up the parents only as far as the window: anything inside an item view, combo box,
    // spin box or chart view, such as a viewport or a spin box's line edit, belongs to that
    // control.
    for (const QWidget* up = widget->parentWidget(); up != nullptr && up != window;
         up = up->parentWidget()) {
        if (up->inherits("QAbstractItemView") || up->inherits("QComboBox") ||
            up->inherits("QAbstractSpinBox") || up->inherits("QChartView")) {
            return true;
        }
    }
    return false;
}

// Looks a descendant up by object name, typed as T (QWidget unless given); findChild gives nullptr
// when no such name exists.
template <typename T = QWidget>
T* Find(const QWidget& window, const char* name) {
    return window.findChild<T*>(QLatin1String(name));
}

// The horizontal header text of every column, left to right, for comparing a table's columns in
// one go.
QStringList Headers(const QAbstractItemModel& model) {
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column) {
        headers << model.headerData(column, Qt::Horizontal).toString();
    }
    return headers;
}

// The display text of one column in the model's current row order, so it follows the sorting and
// filtering the view applies.
QStringList Column(const QAbstractItemModel& model, int column) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells << model.index(row, column).data().toString();
    }
    return cells;
}

}  // namespace

// Each test gets a fresh data folder from init, while results files are written into one folder
// kept for the whole run; messages the window would show are collected instead of shown.
class HistoryWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Installed once for every test: each message request is recorded, a Yes/No question gets
    // answer_, and any other message is answered Ok, so no dialog ever waits for a person.
    void initTestCase() {
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return request.buttons == MessageButtons::YesNo ? answer_ : MessageAnswer::Ok;
        });
    }
    // Both hooks are reset so nothing is left pointing at this test object once the run ends.
    void cleanupTestCase() {
        MessageBoxes::SetResponder({});
        HistoryWindow::SetOpenFileChooser({});
    }
    // Before each test: no messages recorded, questions answered No unless a test says otherwise,
    // and a new empty data folder.
    void init() {
        messages_.clear();
        answer_ = MessageAnswer::No;
        // emplace destroys the previous test's QTemporaryDir, which removes its folder and
        // database, before making the new one.
        QVERIFY(data_.emplace().isValid());
        RegisterTestWindows();
    }
    // Windows registered by init are dropped after each test, so the next test starts from an
    // empty registry.
    void cleanup() { WindowRegistry::Instance().Clear(); }

    // `kind` chooses how the database file is spoiled; `reason` is the wording expected both in
    // the message and in the status label.
    void unusableDatabaseIsReportedAndLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a database") << "text"
                                        << "is not a database";
        QTest::newRow("newer version") << "newer"
                                       << "newer Quorvane";
    }
    void unusableDatabaseIsReportedAndLeftAlone() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // The database file the window will open in the data folder, written here before the
        // window exists.
        const QString path = data_->filePath(QLatin1String(Database::kFileName));
        // 4096 bytes of 'x' fill the file, so it is not empty but does not start like an SQLite
        // database.
        if (kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery query(db);
                QVERIFY(
                    query.exec(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)));
                QVERIFY(
                    query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)));
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE later (x)")));
                db.close();
            }
            QSqlDatabase::removeDatabase("newer");
        }
        // The file's bytes are kept so that, after the window has opened it, the test can prove it
        // was neither rewritten, upgraded nor truncated.
        QFile before(path);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();

        // Constructing the window is enough: it opens the database at once and reports the
        // problem.
        HistoryWindow window(data_->path());
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.first().text.contains(reason), qPrintable(messages_.first().text));
        QVERIFY(
            messages_.first().text.contains(QStringLiteral("goes on without the draw history")));
        QCOMPARE(messages_.first().icon, MessageIcon::Exclamation);
        // Every action that needs the database must be disabled while it cannot be used.
        for (const char* name : {"cmdImportFile", "cmdDownload", "cmdBackTest"}) {
            QVERIFY2(!Find(window, name)->isEnabled(), name);
        }
        QVERIFY(Find<QLabel>(window, "lblHistoryStatus")->text().contains(reason));
        QCOMPARE(Find<QTableView>(window, "tblDraws")->model()->rowCount(), 0);
        // Byte-for-byte comparison with the copy taken before the window was made.
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
    }

    void importShowsDrawsNewestFirstAndReportsBadRows() {
        const GameKind game = GameKind::LottoTexas;
        // 40 valid rows in shuffled order, then one bad row; the file therefore has 41 lines.
        QByteArray text = RandomRows(game, Day(2024, 1, 1), 40, 1);
        text += Row(game, Day(2024, 3, 1), {1, 2, 3, 4, 5, 99});  // line 41: out of range
        const QString path = WriteFile("lottotexas.csv", text);
        HistoryWindow window(data_->path());
        window.ShowGame(game);
        // The chooser is replaced, so pressing Import takes this path without opening a file
        // dialog.
        HistoryWindow::SetOpenFileChooser([path] { return QStringList{path}; });

        Press(&window, "cmdImportFile");
        // One message reports both the draws imported and the row refused, with the file name and
        // line number of that row.
        QCOMPARE(messages_.size(), 1);
        const QString& message = messages_.first().text;
        QVERIFY2(message.startsWith(QStringLiteral("Lotto Texas: 40 new draws imported, 0 "
                                                   "already in the history.")),
                 qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Rows not imported: 1.\nlottotexas.csv, "
                                                 "line 41: ")),
                 qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("99")));

        const QAbstractItemModel& model = *Find<QTableView>(window, "tblDraws")->model();
        QCOMPARE(Headers(model), (QStringList{"Date", "Numbers", "Bonus Ball", "Rules"}));
        QCOMPARE(model.rowCount(), 40);
        // Dates are shown as ISO text; the newest is day 40, that is 2024-01-01 plus 39 days,
        // which is 2024-02-09.
        QStringList dates = Column(model, 0);
        QCOMPARE(dates.first(), QStringLiteral("2024-02-09"));  // day 40
        // ISO dates sort as text in calendar order, so a descending string sort must give back the
        // table's order unchanged.
        QStringList newestFirst = dates;
        std::sort(newestFirst.begin(), newestFirst.end(), std::greater<>());
        QCOMPARE(dates, newestFirst);
        QCOMPARE(Find<QLabel>(window, "lblDrawCount")->text(),
                 QStringLiteral("Showing 40 of the 40 stored draws of Lotto Texas."));

        // Importing the same file again adds nothing: all 40 draws are found already stored and
        // the table still has 40 rows.
        messages_.clear();
        Press(&window, "cmdImportFile");
        QVERIFY(messages_.first().text.startsWith(
            QStringLiteral("Lotto Texas: 0 new draws imported, 40 already in the history.")));
        QCOMPARE(model.rowCount(), 40);
    }

    void anotherGamesFileImportsNothing() {
        // A Powerball file is offered while the window shows Lotto Texas; the whole file is
        // refused, not just its rows.
        const QString path =
            WriteFile("powerball.csv", RandomRows(GameKind::PowerBall, Day(2024, 1, 1), 5, 2));
        HistoryWindow window(data_->path());
        window.ShowGame(GameKind::LottoTexas);
        HistoryWindow::SetOpenFileChooser([path] { return QStringList{path}; });
        Press(&window, "cmdImportFile");
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_.first().text,
                 QStringLiteral("powerball.csv cannot be imported: this is a Powerball results "
                                "file, not a Lotto Texas one. Nothing was imported."));
        QCOMPARE(messages_.first().icon, MessageIcon::Exclamation);
        QCOMPARE(Find<QTableView>(window, "tblDraws")->model()->rowCount(), 0);
    }

    // What is not a regular file after following links is refused at once, naming the file:
    // a pipe would block the read for good, /dev/zero would fill the memory. A file whose size
    // the system gives as 0 is capped by the bytes read.
    void importRefusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "(it is not a regular file)";
        QTest::newRow("link to a pipe") << "link to pipe"
                                        << "(it is not a regular file)";
        QTest::newRow("link to /dev/zero") << "/dev/zero"
                                           << "(it is not a regular file)";
        QTest::newRow("link to /dev/urandom") << "/dev/urandom"
                                              << "(it is not a regular file)";
        QTest::newRow("folder") << "folder"
                                << "(it is a folder)";
        QTest::newRow("size claimed 0, more read") << "/proc/self/maps"
                                                   << "is larger than 10 bytes";
    }
    void importRefusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        // Every row of this test uses the same name in the shared files folder, so whatever was
        // made there must be removed before the next row.
        const QString path = files_.filePath(QStringLiteral("refused.csv"));
        // The guard removes the file or link, the separate fifo and the folder, whichever this row
        // created, even if a check fails early.
        const auto removeAll = qScopeGuard([path] {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral(".fifo"));
            QDir(path).removeRecursively();
        });
        // Kinds starting with '/' are system files; the path becomes a symbolic link to them, so
        // the window has to follow the link to see what it is.
        if (kind.startsWith(u'/')) {
            QVERIFY(QFile::link(kind, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            // For "pipe" the fifo is the path itself; for "link to pipe" the fifo sits beside it
            // and the path is a link to it.
            const QString pipe =
                kind == QLatin1String("pipe") ? path : path + QStringLiteral(".fifo");
            QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
            if (pipe != path) {
                QVERIFY(QFile::link(pipe, path));
            }
        }
        // A 10-byte limit makes /proc/self/maps, whose size is given as 0 but which reads as more
        // than 10 bytes, go past the cap; it is written before the window is made.
        WriteSettings({{"HistoryMaxFileBytes", "10"}});
        HistoryWindow window(data_->path());
        window.ShowGame(GameKind::LottoTexas);
        HistoryWindow::SetOpenFileChooser([path] { return QStringList{path}; });
        Press(&window, "cmdImportFile");
        // An empty settings file is written back at once, so later tests run with the defaults.
        WriteSettings({});
        QCOMPARE(messages_.size(), 1);
        const QString& message = messages_.first().text;
        // The message must name the path in native form, give the reason and end by saying nothing
        // was imported.
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(reason) &&
                     message.endsWith(QStringLiteral("Nothing was imported.")),
                 qPrintable(message));
        QCOMPARE(messages_.first().icon, MessageIcon::Exclamation);
        QCOMPARE(Find<QTableView>(window, "tblDraws")->model()->rowCount(), 0);
    }

    // A history setting that may not take the value written keeps its default, and the message
    // of the import says so.
    void importReportsRefusedSettings_data() {
        // Each row writes one bad value for a history setting and names the default expected in
        // its place; 16777216 is 16 × 1024 × 1024.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("kept");
        QTest::newRow("size -1") << "HistoryMaxFileBytes"
                                 << "-1"
                                 << "16777216";
        QTest::newRow("size 0") << "HistoryMaxFileBytes"
                                << "0"
                                << "16777216";
        QTest::newRow("size not a number") << "HistoryMaxFileBytes"
                                           << "lots"
                                           << "16777216";
        QTest::newRow("connect time-out 0") << "HistoryConnectTimeoutSeconds"
                                            << "0"
                                            << "15";
        QTest::newRow("low speed -3") << "HistoryLowSpeedBytesPerSecond"
                                      << "-3"
                                      << "1";
        QTest::newRow("stall time 0") << "HistoryLowSpeedSeconds"
                                      << "0"
                                      << "30";
    }
    // Five valid rows, so the import itself succeeds and the message can begin with its result and
    // end with the note on the setting.
    void importReportsRefusedSettings() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, kept);
        const GameKind game = GameKind::LottoTexas;
        const QString path = WriteFile("lottotexas.csv", RandomRows(game, Day(2024, 1, 1), 5, 3));
        WriteSettings({{key, value}});
        HistoryWindow window(data_->path());
        window.ShowGame(game);
        HistoryWindow::SetOpenFileChooser([path] { return QStringList{path}; });
        Press(&window, "cmdImportFile");
        WriteSettings({});
        QCOMPARE(messages_.size(), 1);
        const QString& message = messages_.first().text;
        QVERIFY2(message.startsWith(QStringLiteral("Lotto Texas: 5 new draws imported")),
                 qPrintable(message));
        QVERIFY2(message.endsWith(
                     QStringLiteral("\n\nThe setting %1=%2 is not valid and was ignored; the "
                                    "default %3 was used.")
                         .arg(key, value, kept)),
                 qPrintable(message));
        // The refused -1 must never show up as a byte limit in the message, since the default
        // applied instead.
        QVERIFY(!message.contains(QStringLiteral("-1 bytes")));
    }

    void tableSortsByColumnAndFiltersByDate() {
        const GameKind game = GameKind::PowerBall;
        // 30 Powerball draws on 2025-01-01 to 2025-01-30, stored before the window opens.
        Import(game, RandomRows(game, Day(2025, 1, 1), 30, 3));
        HistoryWindow window(data_->path());
        window.ShowGame(game);
        auto* table = Find<QTableView>(window, "tblDraws");
        const QAbstractItemModel& model = *table->model();
        QCOMPARE(Headers(model),
                 (QStringList{"Date", "Numbers", "Powerball", "Power Play", "Rules"}));

        // The window is shown and exposed so the header has real geometry for the mouse clicks
        // below.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The player clicks the Powerball header: ascending, then descending.
        QHeaderView* header = table->horizontalHeader();
        // A point 5 pixels into the Powerball section, column 2, at half the header's height.
        const QPoint powerball(header->sectionViewportPosition(2) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, powerball);
        // The balls are compared as numbers, since as text "10" would sort before "9".
        QStringList balls = Column(model, 2);
        QList<int> values;
        for (const QString& ball : balls) {
            values << ball.toInt();
        }
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, powerball);
        values.clear();
        for (const QString& ball : Column(model, 2)) {
            values << ball.toInt();
        }
        QVERIFY(std::is_sorted(values.rbegin(), values.rend()));
        // Sorting by date, newest first, puts the last of the 30 days, 2025-01-30, at the top.
        table->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("2025-01-30"));

        // Days 10 to 19 inclusive are 10 draws; the filter keeps the date sort, so row 0 is the
        // 19th and row 9 the 10th.
        Find<QDateEdit>(window, "dtpFrom")->setDate(QDate(2025, 1, 10));
        Find<QDateEdit>(window, "dtpTo")->setDate(QDate(2025, 1, 19));
        Find<QCheckBox>(window, "chkDateFilter")->setChecked(true);
        QCOMPARE(model.rowCount(), 10);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("2025-01-19"));
        QCOMPARE(model.index(9, 0).data().toString(), QStringLiteral("2025-01-10"));
        QCOMPARE(Find<QLabel>(window, "lblDrawCount")->text(),
                 QStringLiteral("Showing 10 of the 30 stored draws of Powerball."));
        // Turning the filter off brings back all 30 rows.
        Find<QCheckBox>(window, "chkDateFilter")->setChecked(false);
        QCOMPARE(model.rowCount(), 30);
    }

    // Pick 3 bets 1-2-3 and 3-2-1 in three draws (12-07: 1-2-3, 12-08: 3-2-1, 12-09: 4-5-6):
    // played Exact, each wins $500 once; played Any order, each wins the 6-order prize of $80
    // twice. 2 bets x $1 a draw. The best draw is the newest of the equally good ones, 12-08.
    void backTestOfAHandComputedPlay_data() {
        QTest::addColumn<bool>("anyOrder");
        // 100 last draws covers all three draws; 2 keeps 12-08 and 12-09; 0 switches to the date
        // range 12-08 to 12-09 instead.
        QTest::addColumn<int>("lastDraws");  // 0: the dates 12-08 to 12-09
        QTest::addColumn<QString>("tier");
        QTest::addColumn<int>("winningBets");
        QTest::addColumn<Cents>("won");
        QTest::addColumn<int>("draws");
        QTest::addColumn<QString>("firstDate");
        // Sums are in cents: Exact wins 2 × 50000 = 100000, Any order 4 × 8000 = 32000; with only
        // 12-08 and 12-09, only 3-2-1 on 12-08 wins.
        QTest::newRow("Exact") << false << 100 << "Exact order" << 2 << Cents{100000} << 3
                               << "2026-12-07";
        QTest::newRow("Any order")
            << true << 100 << "Any order, 6 orders" << 4 << Cents{32000} << 3 << "2026-12-07";
        QTest::newRow("last 2 draws")
            << false << 2 << "Exact order" << 1 << Cents{50000} << 2 << "2026-12-08";
        QTest::newRow("date range")
            << false << 0 << "Exact order" << 1 << Cents{50000} << 2 << "2026-12-08";
    }
    void backTestOfAHandComputedPlay() {
        QFETCH(bool, anyOrder);
        QFETCH(int, lastDraws);
        QFETCH(QString, tier);
        QFETCH(int, winningBets);
        QFETCH(Cents, won);
        QFETCH(int, draws);
        QFETCH(QString, firstDate);
        const GameKind game = GameKind::Pick3;
        // Three Evening draws, matching the times the best-draw text names.
        Import(game, Row(game, Day(2026, 12, 7), {1, 2, 3}, {}, DrawTime::Evening) +
                         Row(game, Day(2026, 12, 8), {3, 2, 1}, {}, DrawTime::Evening) +
                         Row(game, Day(2026, 12, 9), {4, 5, 6}, {}, DrawTime::Evening));
        HistoryWindow window(data_->path());
        // The options are set on the controls before the run, because BackTestBets takes its order
        // rule and range from them.
        Find<QCheckBox>(window, "chkAnyOrder")->setChecked(anyOrder);
        if (lastDraws > 0) {
            Find<QSpinBox>(window, "spnLastDraws")->setValue(lastDraws);
        } else {
            Find<QRadioButton>(window, "optDateRange")->setChecked(true);
            Find<QDateEdit>(window, "dtpBackTestFrom")->setDate(QDate(2026, 12, 8));
            Find<QDateEdit>(window, "dtpBackTestTo")->setDate(QDate(2026, 12, 9));
        }
        window.BackTestBets(game, {"1-2-3", "3-2-1"}, {}, QStringLiteral("two bets"));

        // Running a back test brings its tab to the front.
        QCOMPARE(Find<QTabWidget>(window, "tabHistory")->currentWidget()->objectName(),
                 QStringLiteral("tabBackTest"));
        const auto* tiers = Find<QTableWidget>(window, "tblBackTestTiers");
        QList<int> winners;
        // The named tier must show the expected count and sum, and the counts of all rows together
        // must equal that count, so no other tier won anything.
        for (int row = 0; row < tiers->rowCount(); ++row) {
            if (tiers->item(row, 0)->text() == tier) {
                QCOMPARE(tiers->item(row, 1)->text(), QString::number(winningBets));
                QCOMPARE(tiers->item(row, 2)->text(), Money(won));
            }
            winners << tiers->item(row, 1)->text().toInt();
        }
        QCOMPARE(std::accumulate(winners.begin(), winners.end(), 0), winningBets);
        // 2 bets at 100 cents each make 200 cents a draw: over 3 draws 600 spent, so Exact nets
        // 100000 − 600 = 99400 cents.
        const Cents spent = Cents{200} * draws;
        const QString summary = Find<QLabel>(window, "lblBackTestSummary")->text();
        QVERIFY2(summary.contains(QStringLiteral("2 bets played in each of %1 draws, %2 to "
                                                 "2026-12-09.")
                                      .arg(draws)
                                      .arg(firstDate)),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Spent: %1. Won in fixed prizes: %2. Net: %3.")
                                      .arg(Money(spent), Money(won), Money(won - spent))),
                 qPrintable(summary));
        // In every case 12-07 and 12-08 win the same, either $500 or 2 × $80, and 12-09 wins
        // nothing; 12-08 is the newer of the two.
        QVERIFY(summary.contains(QStringLiteral("Best draw: 2026-12-08 Evening")));
        QVERIFY(Find<QLabel>(window, "lblHonesty")
                    ->text()
                    .startsWith(QStringLiteral("Past draws do not predict future draws.")));

        // Two series, the first being money spent with one point per draw; its last point is the
        // whole spend in dollars, for example 600 cents as 6.0.
        auto* chart = Find<QChartView>(window, "chtSpentWon");
        QCOMPARE(chart->chart()->series().size(), 2);
        const auto* spentLine = qobject_cast<QLineSeries*>(chart->chart()->series().at(0));
        QCOMPARE(spentLine->count(), draws);
        QCOMPARE(spentLine->at(draws - 1).y(), double(spent) / 100);
        const QString chartText = Find<QLabel>(window, "lblSpentWonSummary")->text();
        QVERIFY2(chartText.contains(QStringLiteral("rises to %1 and the fixed prizes won to %2")
                                        .arg(Money(spent), Money(won))),
                 qPrintable(chartText));
        // The chart's accessible description must be exactly the summary label's text, so a screen
        // reader gets the same words.
        QCOMPARE(chart->accessibleDescription(), chartText);
    }

    void backTestOfTheBetsShownAgreesWithTheEngine() {
        const GameKind game = GameKind::Cash5;
        // 300 random Cash-5 draws from 2025-06-01.
        Import(game, RandomRows(game, Day(2025, 6, 1), 300, 4));
        HistoryWindow window(data_->path());
        window.ShowGame(game);
        // With no Cash-5 game window open, the back test has no bets to use and says so.
        Press(&window, "cmdBackTest");
        QVERIFY(Find<QLabel>(window, "lblBackTestSummary")
                    ->text()
                    .contains(QStringLiteral("The Cash-5 window shows no bets")));

        // A game window is opened and filled by Quick Pick; its bets, read as text, are what the
        // history window must test.
        QWidget* gameWindow = OpenGame(game);
        QVERIFY(Click(gameWindow, "QuickPick"));
        const QStringList bets = BetTexts(gameWindow, game);
        // Only the last 250 of the 300 draws are used.
        Find<QSpinBox>(window, "spnLastDraws")->setValue(250);
        Press(&window, "cmdBackTest");

        // The same bets and draws through the engine.
        Database database(data_->path());
        QString problem;
        const auto draws = DrawStore(database).Draws(game, problem);
        QVERIFY(draws);
        BetList texts = ToBetList(bets);
        BackTestOptions options;
        options.lastDraws = 250;
        // The engine runs on the same bets, draws and last-draws limit; its result is the
        // reference for every cell below.
        const BackTestResult expected = BackTest(PreparedPlay(game, texts), *draws, options);
        QVERIFY(expected.Ran());
        const auto* tiers = Find<QTableWidget>(window, "tblBackTestTiers");
        // The window must list the engine's tiers in the same order, row for row.
        QCOMPARE(tiers->rowCount(), int(expected.tiers.size()));
        for (int row = 0; row < tiers->rowCount(); ++row) {
            const BackTestTier& tier = expected.tiers[std::size_t(row)];
            QCOMPARE(tiers->item(row, 0)->text(), ToQString(tier.tier->name));
            // Counts are read with the English locale, so a group separator such as "1,234" still
            // parses.
            QCOMPARE(QLocale(QLocale::English).toInt(tiers->item(row, 1)->text()), tier.bets);
            QCOMPARE(tiers->item(row, 2)->text(), Money(tier.cash));
        }
        const QString summary = Find<QLabel>(window, "lblBackTestSummary")->text();
        QVERIFY2(summary.contains(
                     QStringLiteral("%1 bets played in each of 250 draws").arg(expected.plays)),
                 qPrintable(summary));
        QVERIFY(summary.contains(
            QStringLiteral("Spent: %1. Won in fixed prizes: %2. Net: %3.")
                .arg(Money(expected.spent), Money(expected.cash), Money(expected.Net()))));
        // The window must say that the bets it tested came from the Cash-5 window.
        QVERIFY(Find<QLabel>(window, "lblBetsShown")
                    ->text()
                    .contains(QStringLiteral("bets shown in the Cash-5 window")));
    }

    void frequencyChartCountsPerPositionWithTheExpectedLine() {
        const GameKind game = GameKind::Pick3;
        // 200 random Pick 3 draws from 2025-01-01.
        Import(game, RandomRows(game, Day(2025, 1, 1), 200, 5));
        HistoryWindow window(data_->path());
        window.ShowGame(game);
        auto* tabs = Find<QTabWidget>(window, "tabHistory");
        // The frequency tab is made current before its chart is read.
        tabs->setCurrentWidget(Find(window, "tabFrequency"));

        QChart* chart = Find<QChartView>(window, "chtFrequency")->chart();
        const auto* bars = qobject_cast<QBarSeries*>(chart->series().at(0));
        QVERIFY(bars != nullptr);
        // Each draw gives one digit to each of the three positions, so every set has 10 bars and
        // sums to 200.
        QCOMPARE(bars->count(), 3);  // a set per digit position
        for (QBarSet* set : bars->barSets()) {
            QCOMPARE(set->count(), 10);
            QCOMPARE(set->sum(), 200.0);
        }
        const auto* expected = qobject_cast<QLineSeries*>(chart->series().at(1));
        // The expected line's height is 200 draws / 10 digits = 20 per digit.
        QCOMPARE(expected->at(0).y(), 20.0);  // 200 draws, 1 in 10
        QVERIFY(!Find(window, "chtExtraBallFrequency")->isVisible());
        const QString text = Find<QLabel>(window, "lblFrequencySummary")->text();
        QVERIFY2(text.contains(QStringLiteral("Counted over the 200 draws under the current "
                                              "rules (3 digits 0-9)")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Digit 3: By chance each is expected 20.0 times.")));
        QCOMPARE(Find<QChartView>(window, "chtFrequency")->accessibleDescription(), text);

        // Another game: the chart follows at once on the shown tab; Powerball has its own
        // chart of the extra ball.
        Import(GameKind::PowerBall, RandomRows(GameKind::PowerBall, Day(2025, 1, 1), 52, 6));
        window.show();
        window.ShowGame(GameKind::PowerBall);
        chart = Find<QChartView>(window, "chtFrequency")->chart();
        const auto* pooled = qobject_cast<QBarSeries*>(chart->series().at(0));
        // Powerball's numbers are pooled into one set of 69 bars; 52 draws of 5 numbers each give
        // 260.
        QCOMPARE(pooled->count(), 1);
        QCOMPARE(pooled->barSets().first()->count(), 69);
        QCOMPARE(pooled->barSets().first()->sum(), 52.0 * 5);
        QVERIFY(Find(window, "chtExtraBallFrequency")->isVisible());
    }

    // A second file holds another version of a stored draw: the rest is imported, the question
    // lists both versions with the file's line, and the answer decides which version stays.
    void changedDrawIsAskedAbout_data() {
        // The game is carried as an int and cast back to GameKind in the test.
        QTest::addColumn<int>("game");
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("line");  // of the changed row in the second file; 0: none
        QTest::addColumn<int>("added");
        QTest::addColumn<int>("unchanged");
        const int lotto = int(GameKind::LottoTexas);
        const int powerball = int(GameKind::PowerBall);
        // The first file's row, stored before the second file is read.
        const QByteArray lottoRow = "Lotto Texas,12,9,2026,1,2,3,4,5,6\n";
        const QByteArray powerballRow = "Powerball,12,10,2026,1,2,3,4,5,6,2\n";
        // Each case runs twice, answered Yes (replaced) and No (kept); the test reads the answer
        // from the end of the row's tag.
        for (const bool yes : {true, false}) {
            const char* answer = yes ? ", replaced" : ", kept";
            // The second file adds 12-12 and repeats 12-09 unchanged: 1 added, 1 already stored,
            // and no question.
            QTest::newRow(QByteArray("same draw") + answer)
                << lotto << lottoRow << "Lotto Texas,12,12,2026,7,8,9,10,11,12\n" + lottoRow << 0
                << 1 << 1;
            QTest::newRow(QByteArray("changed numbers") + answer)
                << lotto << lottoRow
                << QByteArray(
                       "Lotto Texas,12,12,2026,7,8,9,10,11,12\n"
                       "Lotto Texas,12,9,2026,1,2,3,4,5,7\n")
                << 2 << 1 << 0;
            // Five main numbers, then the Powerball, then the multiplier: 6 to 7 changes the extra
            // ball, while 2 to 3 in the next case changes only the multiplier.
            QTest::newRow(QByteArray("changed extra ball") + answer)
                << powerball << powerballRow << QByteArray("Powerball,12,10,2026,1,2,3,4,5,7,2\n")
                << 1 << 0 << 0;
            QTest::newRow(QByteArray("changed multiplier") + answer)
                << powerball << powerballRow << QByteArray("Powerball,12,10,2026,1,2,3,4,5,6,3\n")
                << 1 << 0 << 0;
            // A broken copy: the last line cut inside its last number ("45" became "4").
            QTest::newRow(QByteArray("cut last line, then the full file") + answer)
                << lotto
                << QByteArray(
                       "Lotto Texas,12,9,2026,1,2,3,4,5,6\nLotto Texas,12,12,2026,7,8,9,10,11,4")
                << QByteArray(
                       "Lotto Texas,12,9,2026,1,2,3,4,5,6\n"
                       "Lotto Texas,12,12,2026,7,8,9,10,11,45\n")
                << 2 << 0 << 1;
        }
    }
    void changedDrawIsAskedAbout() {
        QFETCH(int, game);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, line);
        QFETCH(int, added);
        QFETCH(int, unchanged);
        // Yes is chosen for the rows whose tag ends in "replaced".
        const bool yes = QByteArray(QTest::currentDataTag()).endsWith("replaced");
        const GameKind kind = GameKind(game);
        const QString firstPath = WriteFile("first.csv", first);
        const QString secondPath = WriteFile("second.csv", second);
        HistoryWindow window(data_->path());
        window.ShowGame(kind);
        // The first file is imported as it is; its message is cleared before the second import.
        HistoryWindow::SetOpenFileChooser([firstPath] { return QStringList{firstPath}; });
        Press(&window, "cmdImportFile");
        HistoryWindow::SetOpenFileChooser([secondPath] { return QStringList{secondPath}; });
        messages_.clear();
        // The answer matters only for the second import, the one that may ask a question.
        answer_ = yes ? MessageAnswer::Yes : MessageAnswer::No;
        Press(&window, "cmdImportFile");

        const QString gameName = ToQString(Game(kind).gameName);
        // A case with a changed draw shows a question before the summary, so two messages instead
        // of one.
        const int changed = line > 0 ? 1 : 0;
        QCOMPARE(messages_.size(), 1 + changed);
        if (changed > 0) {
            const MessageRequest& question = messages_.first();
            QCOMPARE(question.buttons, MessageButtons::YesNo);
            QVERIFY2(question.text.contains(QStringLiteral("second.csv, line %1: ").arg(line)),
                     qPrintable(question.text));
            QVERIFY2(question.text.contains(QStringLiteral(": stored ")),
                     qPrintable(question.text));
        }
        // The summary is compared in full; the line about changed draws appears only when there
        // was a question.
        QString expected = QStringLiteral("%1: %2 new draws imported, %3 already in the history.")
                               .arg(gameName)
                               .arg(added)
                               .arg(unchanged);
        if (changed > 0) {
            expected += QStringLiteral("\nChanged draws: %1 replaced, %2 kept as they were.")
                            .arg(yes ? 1 : 0)
                            .arg(yes ? 0 : 1);
        }
        QCOMPARE(messages_.last().text, expected);

        // The stored draws are the second file's where it was replaced, the first's otherwise.
        const QByteArray winner = yes ? second : first;
        // The expected draws come from the same reader, parsed from the winning file's text.
        const ResultsReading expectedDraws =
            ReadResultsFile(kind, std::string_view(winner.constData(), std::size_t(winner.size())));
        Database database(data_->path());
        QString problem;
        const auto stored = DrawStore(database).Draws(kind, problem);
        QVERIFY(stored);
        for (const ResultsDraw& draw : expectedDraws.draws) {
            // Draws are matched by date and draw time, the pair that identifies a draw.
            const auto found = std::find_if(stored->begin(), stored->end(), [&](const auto& s) {
                return s.date == draw.date && s.time == draw.time;
            });
            QVERIFY(found != stored->end());
            QCOMPARE(found->numbers, draw.numbers);
            QCOMPARE(found->extraBall, draw.extraBall);
            QCOMPARE(found->multiplier, draw.multiplier);
        }
        // Replaced draws are recorded separately; there is one exactly when the answer was Yes to
        // a change.
        const auto replaced = ReplacedDraws(database, kind, problem);
        QVERIFY(replaced);
        QCOMPARE(int(replaced->size()), yes ? changed : 0);
    }

    // Another program holds the database: the wait runs on the store's worker, the window keeps
    // handling events, and the player is told why.
    void lockedDatabaseKeepsTheWindowResponsive_data() {
        QTest::addColumn<bool>("exclusive");  // also reading is locked out: opening waits
        QTest::newRow("import under a write lock") << false;
        QTest::newRow("opening under an exclusive lock") << true;
    }
    void lockedDatabaseKeepsTheWindowResponsive() {
        QFETCH(bool, exclusive);
        { HistoryWindow made(data_->path()); }
        const QString path =
            WriteFile("lotto.csv", RandomRows(GameKind::LottoTexas, Day(2024, 1, 1), 5, 9));
        {
            // A second connection under its own name plays the other program.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            other.setDatabaseName(data_->filePath(QLatin1String(Database::kFileName)));
            QVERIFY(other.open());
            QSqlQuery query(other);
            if (exclusive) {
                // The DELETE inside the exclusive transaction takes the write lock; with exclusive
                // locking mode, readers are kept out as well, so even opening the database waits.
                QVERIFY(query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
                QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
                QVERIFY(query.exec(QStringLiteral("DELETE FROM draws")));
            } else {
                // BEGIN IMMEDIATE takes the write lock at once; reading still works, so the window
                // opens and only the import waits.
                QVERIFY(query.exec(QStringLiteral("BEGIN IMMEDIATE")));
            }
            testing::EventLoopGaps gaps;
            if (exclusive) {
                HistoryWindow window(data_->path());
                QVERIFY(!Find(window, "cmdImportFile")->isEnabled());
            } else {
                HistoryWindow window(data_->path());
                window.ShowGame(GameKind::LottoTexas);
                HistoryWindow::SetOpenFileChooser([path] { return QStringList{path}; });
                Press(&window, "cmdImportFile");
                QVERIFY(window.isEnabled());
            }
            gaps.Stop();
            const qint64 waited = gaps.Elapsed();
            // The whole stretch must last at least 2000 ms, the lock's wait, while the longest gap
            // stays under 500 ms, so the wait did not block the window's thread.
            QVERIFY2(waited >= 2000, qPrintable(QString::number(waited)));  // the lock's wait
            QVERIFY2(gaps.Longest() < 500, qPrintable(QString::number(gaps.Longest())));
            QVERIFY(!messages_.isEmpty());
            QVERIFY2(messages_.last().text.contains(QStringLiteral("is locked by another program")),
                     qPrintable(messages_.last().text));
            // Rolling back undoes the DELETE and releases the lock; the result of the call is not
            // checked.
            query.exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        // The connection name is removed only after its handles have left scope.
        QSqlDatabase::removeDatabase("other");
    }

    // A 16 MB file of one-character rows: read on the worker in pieces, the window keeps
    // handling events and memory stays near the file's size (generous bounds: the benchmark
    // holds the goals).
    void largeFileIsImportedOffTheWindowsThread() {
        // "x\n" repeated 8 << 20 = 8388608 times makes 16777216 bytes, 16 MiB, with no valid row.
        const QString path = WriteFile("large.csv", QByteArray("x\n").repeated(8 << 20));
        HistoryWindow window(data_->path());
        window.ShowGame(GameKind::LottoTexas);
        HistoryWindow::SetOpenFileChooser([path] { return QStringList{path}; });
        // Reads the resident size in kB from the VmRSS line of /proc/self/status, or 0 when that
        // file cannot be read.
        const auto residentKb = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly)) {
                return qint64(0);
            }
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("VmRSS:")) {
                    return line.mid(6).trimmed().split(' ').first().toLongLong();
                }
            }
            return qint64(0);
        };
        const qint64 before = residentKb();
        qint64 peak = before;
        // The callback given to EventLoopGaps raises the peak to the resident size each time it
        // runs while the import goes on.
        testing::EventLoopGaps gaps([&] { peak = std::max(peak, residentKb()); });
        Press(&window, "cmdImportFile");
        gaps.Stop();
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.first().text.contains(QStringLiteral("cannot be imported")),
                 qPrintable(messages_.first().text));
        // No gap between event-loop turns may reach a second while the file is read.
        QVERIFY2(gaps.Longest() < 1000, qPrintable(QString::number(gaps.Longest())));
#if !defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer keeps freed memory in quarantine, so the resident size says nothing
        // of the import there; the benchmark holds the real goal.
        QVERIFY2(peak - before < 3 * 16 * 1024 + 32 * 1024,
                 qPrintable(QString::number(peak - before)));
#endif
    }

    void everyControlIsNamedAndReachableByKeyboard() {
        HistoryWindow window(data_->path());
        window.ShowGame(GameKind::Pick3);
        // Every descendant widget, including those inside tabs that are not showing.
        const QList<QWidget*> controls = window.findChildren<QWidget*>();
        int checked = 0;
        for (QWidget* control : controls) {
            // The kinds of widget a player can operate: buttons, combo boxes, spin boxes, item
            // views, chart views and the tab widget.
            const bool interactive =
                qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                qobject_cast<QAbstractSpinBox*>(control) ||
                qobject_cast<QAbstractItemView*>(control) || qobject_cast<QChartView*>(control) ||
                qobject_cast<QTabWidget*>(control);
            // Parts of composite controls are skipped, since they are reached through their owner.
            if (!interactive || PartOfAnotherControl(control, &window)) {
                continue;
            }
            ++checked;
            QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            // Chart views and the tab widget need a name but not Tab focus; the charts' text
            // labels are checked for Tab focus below.
            if (!qobject_cast<QChartView*>(control) && !qobject_cast<QTabWidget*>(control)) {
                QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
            }
        }
        // At least 20 controls must have been checked, so the loop cannot pass just by finding
        // nothing to check.
        QVERIFY(checked >= 20);
        // Each chart's text can be reached with Tab.
        for (const char* name : {"lblSpentWonSummary", "lblFrequencySummary"}) {
            QVERIFY2(Find(window, name)->focusPolicy() & Qt::TabFocus, name);
        }
        // Both tables keep their column headers visible.
        for (const char* name : {"tblDraws", "tblBackTestTiers"}) {
            QVERIFY(!Find<QTableView>(window, name)->horizontalHeader()->isHidden());
        }
    }

    void actionsMenuEntryOpensTheWindow() {
        // The test windows from init are dropped so the program's own windows can be registered.
        WindowRegistry::Instance().Clear();
        // The program's windows are pointed at the test's data folder, not the real one.
        OverrideDataFolder(data_->path());
        RegisterProgramWindows(ProgramSettings::Load());
        auto* main = static_cast<MainWindow*>(WindowRegistry::Instance().Show(kMainWindowName));
        auto* entry = main->menuBar()->findChild<QAction*>(QStringLiteral("mnuDrawHistory"));
        QVERIFY(entry != nullptr);
        // Triggering the action does what choosing the menu entry does.
        entry->trigger();
        QWidget* history = WindowRegistry::Instance().Find(kHistoryWindowName);
        QVERIFY(history != nullptr && history->isVisible());
        // No message means the database opened normally, and the file must now exist in the data
        // folder.
        QVERIFY(messages_.isEmpty());
        QVERIFY(QFile::exists(data_->filePath(QLatin1String(Database::kFileName))));
        // The override is cleared so later tests are not affected by it.
        OverrideDataFolder({});
    }

private:
    // A failed write stops the run with qFatal, since QVERIFY can only be used in a function that
    // returns nothing.
    QString WriteFile(const char* name, const QByteArray& text) {
        const QString path = files_.filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    // Imports a results file's text into the database of the data folder.
    void Import(GameKind game, const QByteArray& text) {
        // The database is filled directly, without the window; the text must read with no refusal
        // and no bad row, and the store must report the import done.
        Database database(data_->path());
        QVERIFY(database.IsOpen());
        const ResultsReading reading =
            ReadResultsFile(game, std::string_view(text.constData(), std::size_t(text.size())));
        QVERIFY(!reading.refusal.Any() && reading.problems.empty());
        QVERIFY(DrawStore(database).Import(game, reading.draws).done);
    }

    // Replaces the settings file with these keys and values (none: an empty file).
    static void WriteSettings(const QList<QPair<QString, QString>>& values) {
        // The settings file is rewritten as INI: all keys are cleared, the given ones are set, and
        // sync puts them on disk before a window reads them.
        QSettings settings(SettingsFilePath(), QSettings::IniFormat);
        settings.clear();
        for (const auto& [key, value] : values) {
            settings.setValue(key, value);
        }
        settings.sync();
    }

    static void Press(QWidget* window, const char* name) {
        auto* button = window->findChild<QPushButton*>(QLatin1String(name));
        // A missing or disabled button fails the check; click() then emits the button's signal
        // straight away.
        QVERIFY2(button != nullptr && button->isEnabled(), name);
        button->click();
    }

    // Optional, so init can destroy the old data folder and make a new one for each test.
    std::optional<QTemporaryDir> data_;
    // One folder for the whole run; WriteFile overwrites any file already there under the same
    // name.
    QTemporaryDir files_;
    // Every message request the window made since init, oldest first.
    QList<MessageRequest> messages_;
    // The reply given to Yes/No questions; init sets it back to No.
    MessageAnswer answer_ = MessageAnswer::No;
};

// QTEST_MAIN supplies main and the application object; the .moc include builds the meta-object
// code for the Q_OBJECT class declared in this source file.
QTEST_MAIN(HistoryWindowTest)
#include "test_history_window.moc"
