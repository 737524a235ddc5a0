// Importing results files on the store's worker: a file read in pieces gives what the whole
// file gives, a cancel leaves the database as it was, two imports at once never interleave,
// a pipe is refused at once, changed draws are found, replaced in a second transaction and
// recorded, and a version 1 database is brought to version 2 with its draws kept.

#include <sys/stat.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

#include "engine/results_file.h"
#include "store/database.h"
#include "store/draw_import.h"
#include "store/draw_store.h"
#include "store/schema.h"
#include "store/store_worker.h"

using namespace quorvane;
using namespace quorvane::store;

namespace {

// A fixed "today" is passed to every import, so results never depend on the clock.
constexpr Date kToday{std::chrono::year{2026}, std::chrono::month{12}, std::chrono::day{15}};
// 16 << 20 = 16,777,216 bytes (16 MiB), the byte limit of every import unless a test passes its
// own.
constexpr std::int64_t kCap = std::int64_t{16} << 20;

// Pick 3 rows, four a day from 2014-01-01 on, the digits counting up from `seed`; CR LF ends.
QByteArray Pick3Rows(int count, int seed = 0) {
    // Each row reads "Pick 3 <time>,month,day,year,d1,d2,d3". For example, i = 5 with seed 0 gives
    // the second time of 2014-01-02 and n = 5, so the digits 5,0,0 (ones digit first).
    QByteArray text;
    std::chrono::sys_days day{
        Date{std::chrono::year{2014}, std::chrono::month{1}, std::chrono::day{1}}};
    for (int i = 0; i < count; ++i) {
        const Date date{day};
        const int n = i + seed;
        // Digits come from n's ones, tens and hundreds, so rows with the same index but a seed
        // that is not a multiple of 10 always differ in their first digit.
        text += "Pick 3 " + QByteArray(DrawTimeName(kDrawTimesOfDay[std::size_t(i % 4)]).data()) +
                ',' + QByteArray::number(unsigned(date.month())) + ',' +
                QByteArray::number(unsigned(date.day())) + ',' +
                QByteArray::number(int(date.year())) + ',' + QByteArray::number(n % 10) + ',' +
                QByteArray::number((n / 10) % 10) + ',' + QByteArray::number((n / 100) % 10) +
                "\r\n";
        // After the fourth row of a date (i % 4 == 3) the date moves on, so rows 0 to 3 share
        // 2014-01-01.
        if (i % 4 == 3) {
            day += std::chrono::days{1};
        }
    }
    return text;
}

// Every stored Pick 3 draw as text, newest first.
QStringList Stored(Database& database) {
    QString problem;
    QStringList rows;
    const auto draws = DrawStore(database).Draws(GameKind::Pick3, problem);
    // On a read failure the list holds just the problem text, so a failing comparison prints it.
    if (!draws) {
        return {problem};
    }
    for (const ResultsDraw& draw : *draws) {
        QStringList numbers;
        for (int number : draw.numbers) {
            numbers << QString::number(number);
        }
        // Date, time name and digits are run together with no separator, e.g.
        // "2014-01-01Morning1-0-0", the form replacingIsRecorded looks for.
        rows << QString::fromStdString(IsoDate(draw.date)) +
                    QString::fromUtf8(DrawTimeName(draw.time).data()) + numbers.join('-');
    }
    return rows;
}

std::vector<ResultsSource> Bytes(const QByteArray& text) {
    // One source named pick3.csv, with an empty second field and the text as its bytes.
    // pipeIsRefusedAtOnce instead fills the second field with a path and leaves the bytes empty.
    return {{QStringLiteral("pick3.csv"), {}, text}};
}

}  // namespace

class DrawImportTest : public QObject {
    Q_OBJECT
private slots:
    // The file cut into pieces of every small size, CR LF cut in two among them, gives the
    // lines the whole file gives.
    void piecesGiveTheLinesOfTheWholeFile() {
        // The text starts with a UTF-8 byte order mark and mixes CR LF, a lone CR, a lone LF and
        // blank lines, and it has no final line end. The expected lines show the mark dropped, a
        // lone CR ending "x", blank lines numbered, and "last" given only at Finish.
        const QByteArray text = "\xEF\xBB\xBFPick 3 Day,1,2,2020,1,2,3\r\n\r\nx\rPick 3,1\n\nlast";
        const auto lines = [&](int piece) {
            ResultsLineSplitter splitter;
            QStringList out;
            const auto take = [&](std::string_view row, int line) {
                out << QString::number(line) + ':' +
                           QString::fromUtf8(row.data(), qsizetype(row.size()));
            };
            // For piece sizes 1 to 9, the CR LF pairs and the three mark bytes fall across piece
            // edges for some sizes, so the splitter must carry a part line from one Feed call to
            // the next.
            for (qsizetype at = 0; at < text.size(); at += piece) {
                const QByteArray part = text.mid(at, piece);
                splitter.Feed(std::string_view(part.constData(), std::size_t(part.size())), take);
            }
            // Finish hands over the line with no end; without it "6:last" would be missing.
            splitter.Finish(take);
            return out;
        };
        const QStringList expected{
            "1:Pick 3 Day,1,2,2020,1,2,3", "2:", "3:x", "4:Pick 3,1", "5:", "6:last"};
        for (int piece = 1; piece <= 9; ++piece) {
            QCOMPARE(lines(piece), expected);
        }
        // The whole text as a single piece is the reference case.
        QCOMPARE(lines(int(text.size())), expected);
    }

    // Well over one piece of rows: the import is cancelled at its second report.
    void cancelLeavesTheDatabaseAsItWas() {
        QTemporaryDir folder;
        Database database(folder.path());
        QVERIFY(database.IsOpen());
        // The first import stores 40 draws with seed 0; `before` records them for the comparison
        // after the cancel.
        QVERIFY(ImportResults(database, GameKind::Pick3, Bytes(Pick3Rows(40)), kToday, kCap).done);
        const QStringList before = Stored(database);
        QCOMPARE(before.size(), 40);

        // Seed 7 on the same dates. The size check keeps the text above 2 × 256 KiB = 524,288
        // bytes.
        const QByteArray big = Pick3Rows(18000, 7);
        QVERIFY(big.size() > 2 * 256 * 1024);
        int reports = 0;
        const DrawImportResult cancelled =
            ImportResults(database, GameKind::Pick3, Bytes(big), kToday, kCap,
                          [&](std::int64_t, std::int64_t) { return ++reports < 2; });
        QVERIFY(!cancelled.done);
        QVERIFY(cancelled.cancelled);
        // Nothing of the cancelled import is left, not even changes to the 40 draws already
        // stored.
        QCOMPARE(Stored(database), before);

        const DrawImportResult whole =
            ImportResults(database, GameKind::Pick3, Bytes(big), kToday, kCap);
        QVERIFY(whole.done);
        // Each of the 18000 rows is counted once, as added, unchanged or changed.
        QCOMPARE(whole.added + whole.unchanged + int(whole.changed.size()), 18000);
        // Rows 0 to 39 fall on the stored dates and times, but seed 7 shifts their ones digit: row
        // 0 was stored as 0-0-0 and reads 7-0-0 here.
        QCOMPARE(whole.changed.size(), std::size_t(40));  // the first 40 hold other digits
    }

    // Two imports started at once from two threads run one after the other on the worker.
    void twoImportsNeverInterleave() {
        QTemporaryDir folder;
        const auto worker = StoreWorker::For(folder.path());
        // For returns the same worker for the same folder, so both threads below queue on one
        // worker.
        QCOMPARE(StoreWorker::For(folder.path()).get(), worker.get());
        std::atomic<int> running{0};
        std::atomic<bool> overlapped{false};
        DrawImportResult results[2];
        const QByteArray texts[2] = {Pick3Rows(9000), Pick3Rows(9000, 3)};
        // `running` counts import bodies inside the worker at once; any value above 1 means two
        // ran together.
        const auto import = [&](int which) {
            worker->Run([&](Database& database) {
                if (++running > 1) {
                    overlapped = true;
                }
                results[which] = ImportResults(database, GameKind::Pick3, Bytes(texts[which]),
                                               kToday, kCap, [&](std::int64_t, std::int64_t) {
                                                   // The check is repeated at every report, so an
                                                   // overlap that begins during a long import is caught
                                                   // too.
                                                   if (running > 1) {
                                                       overlapped = true;
                                                   }
                                                   return true;
                                               });
                --running;
            });
        };
        std::thread first(import, 0);
        std::thread second(import, 1);
        first.join();
        second.join();
        QVERIFY(!overlapped);
        QVERIFY(results[0].done && results[1].done);
        // Whichever ran first added every draw; the other found each one changed.
        QCOMPARE(results[0].added + results[1].added, 9000);
        QCOMPARE(int(results[0].changed.size() + results[1].changed.size()), 9000);
    }

    void pipeIsRefusedAtOnce() {
        QTemporaryDir folder;
        const QString pipe = folder.filePath(QStringLiteral("pipe.csv"));
        // mkfifo makes a named pipe and returns 0 on success.
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString link = folder.filePath(QStringLiteral("zero.csv"));
        // A link to /dev/zero, a device that never ends. Both the pipe and the link must be
        // refused before any read, or the import could block on the pipe or read without end.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), link));
        Database database(folder.path());
        for (const QString& path : {pipe, link}) {
            const std::vector<ResultsSource> sources{{path, path, {}}};
            const DrawImportResult result =
                ImportResults(database, GameKind::Pick3, sources, kToday, kCap);
            QVERIFY(!result.done);
            QCOMPARE(result.sourceProblem, SourceProblem::Unreadable);
            QCOMPARE(result.sourceOrigin, path);
            QCOMPARE(result.detail, QStringLiteral("it is not a regular file"));
        }
    }

    void capCountsTheBytesRead() {
        QTemporaryDir folder;
        Database database(folder.path());
        const QByteArray text = Pick3Rows(100);
        const DrawImportResult result =
            ImportResults(database, GameKind::Pick3, Bytes(text), kToday, text.size() - 1);
        QVERIFY(!result.done);
        QCOMPARE(result.sourceProblem, SourceProblem::TooLarge);
        QVERIFY(ImportResults(database, GameKind::Pick3, Bytes(text), kToday, text.size()).done);
    }

    // Only the first problems are kept with their lines; the rest are counted.
    void problemsBeyondTheFirstAreCounted() {
        QTemporaryDir folder;
        Database database(folder.path());
        QByteArray text = Pick3Rows(4);
        for (int i = 0; i < 5000; ++i) {
            text += "Pick 3 Day,13,40,2020,1,2,3\n";
        }
        const DrawImportResult result =
            ImportResults(database, GameKind::Pick3, Bytes(text), kToday, kCap);
        QVERIFY(result.done);
        QCOMPARE(result.added, 4);
        QCOMPARE(result.problemCount, 5000);
        QCOMPARE(int(result.problems.size()), kKeptProblems);
        QCOMPARE(result.problems.front().line, 5);
        QCOMPARE(result.problems.back().line, 4 + kKeptProblems);
    }

    void replacingIsRecorded() {
        QTemporaryDir folder;
        Database database(folder.path());
        // Seed 1 shifts each ones digit by one, so all 8 rows of the second import are changed
        // draws. The import only reports them; ReplaceDraws makes the change.
        QVERIFY(ImportResults(database, GameKind::Pick3, Bytes(Pick3Rows(8)), kToday, kCap).done);
        const DrawImportResult second =
            ImportResults(database, GameKind::Pick3, Bytes(Pick3Rows(8, 1)), kToday, kCap);
        QVERIFY(second.done);
        QCOMPARE(second.changed.size(), std::size_t(8));
        const std::vector<ChangedDraw> firstTwo(second.changed.begin(), second.changed.begin() + 2);
        // Only the first two changed draws are replaced, with the given time stamp. An empty
        // string means success.
        QCOMPARE(ReplaceDraws(database, GameKind::Pick3, firstTwo,
                              QStringLiteral("2026-12-15T20:00:00Z")),
                 QString());
        const QStringList stored = Stored(database);
        // Rows 0 and 1 now hold their seed 1 digits (1-0-0, 2-0-0). Row 2 was not replaced and
        // keeps its seed 0 digits, 2-0-0.
        QVERIFY(stored.contains(QStringLiteral("2014-01-01Morning1-0-0")));
        QVERIFY(stored.contains(QStringLiteral("2014-01-01Day2-0-0")));
        QVERIFY(stored.contains(QStringLiteral("2014-01-01Evening2-0-0")));  // kept
        QString problem;
        const auto replaced = ReplacedDraws(database, GameKind::Pick3, problem);
        QVERIFY(replaced);
        QCOMPARE(replaced->size(), std::size_t(2));
        QCOMPARE(replaced->back().stored.numbers, (std::vector<int>{0, 0, 0}));
        QCOMPARE(replaced->back().origin, QStringLiteral("pick3.csv"));
        QCOMPARE(replaced->back().file.line, 1);
    }

    // The newest stored draw is the latest draw time of the newest date, and with it a history
    // of a game drawn four times a day is overdue once the next draw of the same day is past.
    void newestStoredDrawDecidesOverdue_data() {
        // With four rows a day, row count r has its newest draw on day (r-1)/4 at time index
        // (r-1)%4: 1 gives Morning, 2 gives Day, 4 gives Night (index 3), and 5 gives the second
        // day's Morning.
        QTest::addColumn<int>("rows");  // Pick3Rows: four a day from 2014-01-01, Morning first
        QTest::newRow("none") << 0;
        QTest::newRow("the first day's Morning") << 1;
        QTest::newRow("the first day's Day") << 2;
        QTest::newRow("the first day's Night") << 4;
        QTest::newRow("the second day's Morning") << 5;
    }
    void newestStoredDrawDecidesOverdue() {
        QFETCH(int, rows);
        QTemporaryDir folder;
        Database database(folder.path());
        if (rows > 0) {
            QVERIFY(ImportResults(database, GameKind::Pick3, Bytes(Pick3Rows(rows)), kToday, kCap)
                        .done);
        }
        const std::optional<ScheduledDraw> newest = LastStoredDraw(database, GameKind::Pick3);
        if (rows == 0) {
            QVERIFY(!newest);
            // With no stored draw, the history is never up to date.
            QVERIFY(!HistoryUpToDate(GameKind::Pick3, newest, {kToday, 0}));
            return;
        }
        QVERIFY(newest);
        const Date firstDay{std::chrono::year{2014}, std::chrono::month{1}, std::chrono::day{1}};
        QCOMPARE(newest->date,
                 Date{std::chrono::sys_days{firstDay} + std::chrono::days{(rows - 1) / 4}});
        QCOMPARE(newest->time, kDrawTimesOfDay[std::size_t((rows - 1) % 4)]);
        // ScheduledOn gives the minute of the newest draw. Asking NextDraw from one minute after
        // it gives the following draw, which may be on the next date after a Night draw.
        const auto drawn = ScheduledOn(GameKind::Pick3, newest->date, newest->time);
        QVERIFY(drawn);
        const auto next = NextDraw(GameKind::Pick3, {drawn->date, drawn->minute + 1});
        QVERIFY(next);
        // The history is still up to date at the next draw's exact minute and overdue one minute
        // later.
        QVERIFY(HistoryUpToDate(GameKind::Pick3, newest, next->When()));
        QVERIFY(!HistoryUpToDate(GameKind::Pick3, newest, {next->date, next->minute + 1}));
    }

    // A version 1 file (made by version 1's own statements) gains version 2's tables and keeps
    // its draws.
    void versionOneIsMigrated() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QLatin1String(Database::kFileName));
        {
            // A connection of the test's own, named "v1", builds the file with the first
            // migration's statements before any Database touches it.
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "v1");
            raw.setDatabaseName(path);
            QVERIFY(raw.open());
            QSqlQuery query(raw);
            for (const QString& statement : Migrations().front().statements) {
                QVERIFY2(query.exec(statement), qPrintable(statement));
            }
            // The last column holds the era id that EraOn gives for 2020-01-02.
            QVERIFY(query.exec(
                QStringLiteral(
                    "INSERT INTO draws VALUES ('pick_3', '2020-01-02', 'Day', '1-2-3', NULL, NULL, "
                    "'%1')")
                    .arg(QString::fromStdString(
                        EraOn(GameKind::Pick3, Date{std::chrono::year{2020}, std::chrono::month{1},
                                                    std::chrono::day{2}})
                            ->Id()))));
            // user_version 1 marks the file as version 1, so opening it runs the migration to
            // version 2.
            QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = 1")));
            raw.close();
        }
        // The inner scope ends first, so no QSqlDatabase copy of "v1" is still alive when the
        // connection is removed.
        QSqlDatabase::removeDatabase("v1");
        Database database(folder.path());
        QCOMPARE(database.Problem(), QString());
        QCOMPARE(Stored(database), QStringList{QStringLiteral("2020-01-02Day1-2-3")});
        QSqlQuery query(database.Connection());
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        // The migration adds replaced_draws, and it starts empty.
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM replaced_draws")) && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(DrawImportTest)
#include "test_draw_import.moc"
