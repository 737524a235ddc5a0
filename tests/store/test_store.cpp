// The database: creating version 1, files it must leave alone (newer, not a database, damaged,
// another program's, read-only), a locked file, imports that are all-or-nothing (a child
// process killed with SIGKILL halfway through one) and idempotent, and reading draws back.

#include <unistd.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>

#include "engine/results_file.h"
#include "store/database.h"
#include "store/draw_store.h"
#include "store/schema.h"

using namespace quorvane;
using namespace quorvane::store;

namespace {

constexpr int kShortWait = 200;  // ms a test waits for a lock
// The "today" passed to ReadResultsFile, and the date of the one draw imported on a file that
// cannot be used.
constexpr Date kToday = std::chrono::year{2026} / 12 / 15;

QString FileIn(const QString& folder) {
    return QDir(folder).filePath(QLatin1String(Database::kFileName));
}

// An empty result when the file cannot be opened for reading. Tests compare digests before and
// after, so any change to the bytes shows.
QByteArray Digest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QVERIFY and QCOMPARE here return only from WriteFile, not from the calling test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A connection of the test's own, outside the code under test.
class RawConnection {
public:
    // Each connection gets its own name ("raw-1", "raw-2", ...), so one can stay open next to a
    // Database on the same file, as lockedFileGivesTheMessage needs.
    explicit RawConnection(const QString& path) : name_(QStringLiteral("raw-%1").arg(++count_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        // A busy timeout of kShortWait makes a locked statement fail after 200 ms instead of
        // waiting long.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kShortWait));
        opened_ = db.open();
    }
    ~RawConnection() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool Opened() const { return opened_; }
    bool Exec(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        return query.exec(statement);
    }
    // An invalid QVariant when the statement fails or gives no row; toInt then gives 0.
    QVariant Value(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(statement) || !query.next()) {
            return {};
        }
        return query.value(0);
    }

private:
    static inline int count_ = 0;
    QString name_;
    bool opened_ = false;
};

QByteArray Fixture(const char* name) {
    QFile file(qEnvironmentVariable("QUORVANE_SOURCE_DIR") + "/tests/engine/fixtures/results/" +
               name);
    if (!file.open(QIODevice::ReadOnly)) {
        // qFatal ends the whole test program, since without its fixture no test can check
        // anything.
        qFatal("fixture %s missing", name);
    }
    return file.readAll();
}

ResultsReading ReadFixture(GameKind game, const char* name) {
    const QByteArray bytes = Fixture(name);
    return ReadResultsFile(
        game, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), kToday);
}

// `count` Pick 3 draws, four a day from `first` on, the digits counting up.
std::vector<ResultsDraw> Pick3Draws(Date first, int count) {
    std::vector<ResultsDraw> draws;
    std::chrono::sys_days day{first};
    // For example, i = 13 falls on first + 3 days (the date moved on at i = 3, 7 and 11), at time
    // index 1, with numbers {3, 1, 0}.
    for (int i = 0; i < count; ++i) {
        ResultsDraw draw;
        draw.date = Date{day};
        draw.time = kDrawTimesOfDay[static_cast<std::size_t>(i % 4)];
        draw.numbers = {i % 10, (i / 10) % 10, (i / 100) % 10};
        // The era comes from EraOn for the date. Describe dereferences it, so every draw described
        // must have one.
        draw.era = EraOn(GameKind::Pick3, draw.date);
        draws.push_back(draw);
        if (i % 4 == 3) {
            day += std::chrono::days{1};
        }
    }
    return draws;
}

// One line per draw: "date time n-n-n- +ball xmult era", with "none" for a missing ball or
// multiplier, so two draw lists compare field by field.
QByteArray Describe(const ResultsDraw& draw) {
    QByteArray text = QByteArray::fromStdString(IsoDate(draw.date)) + " " +
                      QByteArray::fromStdString(std::string(DrawTimeName(draw.time))) + " ";
    for (int number : draw.numbers) {
        text += QByteArray::number(number) + "-";
    }
    text += " +" + (draw.extraBall ? QByteArray::number(*draw.extraBall) : "none");
    text += " x" + (draw.multiplier ? QByteArray::number(*draw.multiplier) : "none");
    return text + " " + QByteArray::fromStdString(draw.era->Id());
}

QByteArrayList DescribeAll(const std::vector<ResultsDraw>& draws) {
    QByteArrayList lines;
    for (const ResultsDraw& draw : draws) {
        lines << Describe(draw);
    }
    return lines;
}

// These arguments make main run one of the child roles below instead of the tests.
constexpr const char* kKilledImportArgument = "--killed-import";
constexpr const char* kOpenAsNobodyArgument = "--open-as-nobody";
constexpr int kFirstImport = 500;
constexpr int kSecondImport = 8000;
// 500 draws at four a day cover 125 days from 2000-01-03, so the second import's dates from 2010
// are all new.
constexpr Date kFirstImportStart = std::chrono::year{2000} / 1 / 3;
constexpr Date kSecondImportStart = std::chrono::year{2010} / 1 / 4;

// Child process: imports kFirstImport draws, then starts on kSecondImport more and, halfway
// through that transaction, says so and waits to be killed.
int KilledImportChild(const QString& folder) {
    Database database(folder);
    // A tiny page cache makes SQLite write the unfinished transaction's pages to the journal
    // before the kill, so the test covers what is on disk, not only what is in memory.
    QSqlQuery(database.Connection()).exec(QStringLiteral("PRAGMA cache_size = 8"));
    DrawStore store(database);
    // Exit code 2 if the first import fails; the parent then never reads "halfway" and its check
    // fails.
    if (!store.Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, kFirstImport)).done) {
        return 2;
    }
    store.Import(GameKind::Pick3, Pick3Draws(kSecondImportStart, kSecondImport),
                 [](int handled, int total) {
                     // Once half the draws are handled, the child prints "halfway" and flushes so
                     // the parent sees it through the pipe. It then waits forever inside the open
                     // transaction until it is killed.
                     if (handled * 2 >= total) {
                         std::puts("halfway");
                         std::fflush(stdout);
                         for (;;) {
                             pause();
                         }
                     }
                     return true;
                 });
    // 3 is reached only if the import ends without ever reaching halfway.
    return 3;
}

// Child process: opens the database as the unprivileged user "nobody" and prints the problem.
int OpenAsNobodyChild(const QString& folder) {
    // 65534 is the usual uid and gid of "nobody".
    constexpr uid_t kNobody = 65534;
    // The group is set first: once the uid is no longer root, setgid would be refused. On failure
    // the parent reports "child failed: 2".
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
        return 2;
    }
    Database database(folder, kShortWait);
    // The problem is written without a line end, and the parent takes all of stdout as the
    // message.
    std::fputs(qPrintable(database.Problem()), stdout);
    return 0;
}

// The problem opening `folder`'s database gives; as root, whom no permission stops, opened
// by a child process running as "nobody".
QString ProblemOpening(const QString& folder) {
    // A user other than root is stopped by the permissions itself, so the database is opened in
    // process.
    if (geteuid() != 0) {
        Database database(folder, kShortWait);
        return database.Problem();
    }
    QProcess child;
    // The child is this same test program, started with --open-as-nobody and the folder.
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kOpenAsNobodyArgument), folder});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        // On a timeout or a nonzero exit, a text that matches no expected message, so the
        // comparison fails and shows it.
        return QStringLiteral("child failed: %1").arg(child.exitCode());
    }
    return QString::fromUtf8(child.readAllStandardOutput());
}

}  // namespace

class TestStore : public QObject {
    Q_OBJECT

private slots:
    void createsVersionOne_data();
    void createsVersionOne();
    void reopensWithoutChanges();
    void leavesUnusableFilesAlone_data();
    void leavesUnusableFilesAlone();
    void readOnly_data();
    void readOnly();
    void lockedFileGivesTheMessage();
    void importIsIdempotent_data();
    void importIsIdempotent();
    void drawsReadBackNewestFirst();
    void cancelledImportAddsNothing();
    void importKilledHalfwayLeavesEarlierRows();
};

void TestStore::createsVersionOne_data() {
    QTest::addColumn<QString>("start");
    // Three starting points: no file, an empty file, and a folder path that does not exist yet,
    // which the database must create.
    QTest::newRow("no file") << "none";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("no folder") << "nofolder";
}

void TestStore::createsVersionOne() {
    QFETCH(QString, start);
    QTemporaryDir temp;
    QString folder = temp.path();
    if (start == QLatin1String("empty")) {
        // Empty bytes make a zero-length file at the database's path.
        WriteFile(FileIn(folder), {});
    } else if (start == QLatin1String("nofolder")) {
        folder += QStringLiteral("/data/quorvane");
    }

    {
        Database database(folder);
        QCOMPARE(database.Problem(), QString());
        QCOMPARE(database.FilePath(), FileIn(folder));
        QSqlQuery query(database.Connection());
        QVERIFY(query.exec(QStringLiteral("PRAGMA foreign_keys")) && query.next());
        QCOMPARE(query.value(0).toInt(), 1);
        QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));

        // Foreign keys hold: a play of an unknown game is refused; deleting a play deletes its
        // picks and bets.
        QVERIFY(!query.exec(QStringLiteral(
            "INSERT INTO plays (game, saved_at) VALUES ('no such game', '2026-12-15T10:00:00')")));
        QVERIFY(query.exec(
            QStringLiteral("INSERT INTO plays (game, saved_at, note, extra_ball)"
                           " VALUES ('powerball', '2026-12-15T10:00:00', 'office pool', '7')")));
        const QVariant play = query.lastInsertId();
        for (const QString& statement :
             {QStringLiteral("INSERT INTO play_picks (play, slot, text) VALUES (%1, 1, '12')"),
              QStringLiteral(
                  "INSERT INTO play_bets (play, bet, text) VALUES (%1, 1, '1-2-3-4-5')")}) {
            QVERIFY2(query.exec(statement.arg(play.toLongLong())),
                     qPrintable(query.lastError().text()));
        }
        // Deleting the play must cascade to its pick and bet, leaving a sum of 0.
        QVERIFY(
            query.exec(QStringLiteral("DELETE FROM plays WHERE id = %1").arg(play.toLongLong())));
        QVERIFY(
            query.exec(QStringLiteral(
                "SELECT (SELECT count(*) FROM play_picks) + (SELECT count(*) FROM play_bets)")) &&
            query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    // The Database has closed, so a separate connection checks what was written to the file.
    RawConnection raw(FileIn(folder));
    QVERIFY(raw.Opened());
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA user_version")).toInt(), kSchemaVersion);
    QCOMPARE(raw.Value(QStringLiteral("PRAGMA application_id")).toInt(), kApplicationId);
    QCOMPARE(raw.Value(QStringLiteral("SELECT group_concat(name, ' ') FROM (SELECT name FROM "
                                      "sqlite_schema WHERE type = 'table' ORDER BY name)"))
                 .toString(),
             QStringLiteral("changed_draws draws games play_bets play_picks plays replaced_draws"));
    QCOMPARE(
        raw.Value(QStringLiteral("SELECT group_concat(name, ', ') FROM "
                                 "(SELECT name FROM pragma_table_info('plays') ORDER BY cid)"))
            .toString(),
        QStringLiteral("id, game, saved_at, note, draw_date, extra_ball, draw_time, multiplier, "
                       "draw_count"));
    // The expected codes are built in kGameKinds order and compared with the codes sorted by SQL,
    // so that order must match the sorted one.
    QStringList codes;
    for (GameKind game : kGameKinds) {
        codes << GameCode(game);
    }
    QCOMPARE(raw.Value(QStringLiteral("SELECT group_concat(code, ' ') FROM "
                                      "(SELECT code FROM games ORDER BY code)"))
                 .toString(),
             codes.join(QLatin1Char(' ')));
}

void TestStore::reopensWithoutChanges() {
    QTemporaryDir temp;
    {
        Database database(temp.path());
        DrawStore store(database);
        QVERIFY(store.Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, 10)).done);
    }
    Database again(temp.path());
    QCOMPARE(again.Problem(), QString());
    // Reopening gives no problem and finds the 10 draws.
    QCOMPARE(DrawStore(again).Count(GameKind::Pick3), 10);
}

// Each file is prepared by the test, its bytes noted, opened, and must give the message and
// still hold the same bytes.
void TestStore::leavesUnusableFilesAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");  // %1: the file
    QTest::newRow("newer version")
        << "newer"
        << "The Quorvane database %1 was written by a newer Quorvane (format version 3; this "
           "Quorvane reads up to version 2). It was left unchanged.";
    QTest::newRow("text file") << "text"
                               << "The Quorvane database %1 is not a database.";
    QTest::newRow("header only") << "header"
                                 << "The Quorvane database %1 is not a database.";
    QTest::newRow("damaged") << "damaged"
                             << "The Quorvane database %1 is damaged (database disk image is "
                                "malformed).";
    QTest::newRow("another program's")
        << "foreign"
        << "The Quorvane database %1 belongs to another program; it was left unchanged.";
    QTest::newRow("a folder") << "folder"
                              << "The Quorvane database %1 is not a file.";
}

void TestStore::leavesUnusableFilesAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir temp;
    const QString path = FileIn(temp.path());

    // The newer and damaged cases start from a real database holding 400 draws.
    if (kind == QLatin1String("newer") || kind == QLatin1String("damaged")) {
        {
            Database database(temp.path());
            DrawStore store(database);
            QVERIFY(store.Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, 400)).done);
        }
        if (kind == QLatin1String("newer")) {
            RawConnection raw(path);
            // One version above kSchemaVersion. The expected message ("version 3", "up to version
            // 2") matches only while kSchemaVersion is 2.
            QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1)));
        } else {
            // Overwrite the schema's page (page 1 after the 100-byte file header).
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(100));
            // 3000 filler bytes from offset 100 overwrite the start of page 1's content.
            file.write(QByteArray(3000, '\xA5'));
        }
    } else if (kind == QLatin1String("text")) {
        WriteFile(path, QByteArray("Lotto Texas,1,1,2020,1,2,3,4,5,6\n").repeated(10));
    } else if (kind == QLatin1String("header")) {
        // 16 bytes: the SQLite header text with its ending zero byte, and nothing after it.
        WriteFile(path, QByteArray("SQLite format 3", 16));
    } else if (kind == QLatin1String("foreign")) {
        RawConnection raw(path);
        // A valid SQLite file with a table of its own and none of this program's marks, to be
        // taken as another program's.
        QVERIFY(raw.Exec(QStringLiteral("CREATE TABLE accounts (name TEXT)")));
    } else {
        // A folder at the database file's path.
        QVERIFY(QDir(temp.path()).mkdir(QLatin1String(Database::kFileName)));
    }
    const QByteArray before = Digest(path);

    {
        // kShortWait keeps the lock wait short.
        Database database(temp.path(), kShortWait);
        QVERIFY(!database.IsOpen());
        QCOMPARE(database.Problem(), message.arg(path));
        // An import on the database that did not open fails with the same problem.
        const DrawImport import =
            DrawStore(database).Import(GameKind::Pick3, Pick3Draws(kToday, 1));
        QVERIFY(!import.done);
        QCOMPARE(import.problem, database.Problem());
    }
    QCOMPARE(Digest(path), before);
    // The file, or the folder in the last row, must still be there.
    QVERIFY(QFileInfo::exists(path));
}

void TestStore::readOnly_data() {
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<QString>("message");  // %1: the file, %2: the folder
    QTest::newRow("file") << true << "The Quorvane database %1 is read-only.";
    QTest::newRow("folder") << false << "The folder %2 of the Quorvane database is read-only.";
}

void TestStore::readOnly() {
    QFETCH(bool, folderWritable);
    QFETCH(QString, message);
    QTemporaryDir temp;
    const QString path = FileIn(temp.path());
    {
        Database database(temp.path());
        QVERIFY(
            DrawStore(database).Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, 20)).done);
    }
    const QByteArray before = Digest(path);
    // The file is read-only for all. The folder is then either writable or read-only, and each
    // gives its own message.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QFile::Permissions folderRead = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions folderWrite =
        QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    QVERIFY(
        QFile::setPermissions(temp.path(), folderWritable ? folderRead | folderWrite : folderRead));

    // ProblemOpening goes through a child running as "nobody" when the test runs as root, so the
    // permissions take effect.
    QCOMPARE(ProblemOpening(temp.path()), QString(message)
                                              .replace(QLatin1String("%1"), path)
                                              .replace(QLatin1String("%2"), temp.path()));

    // The owner gets write permission on the folder back, so QTemporaryDir can remove it at the
    // end.
    QVERIFY(QFile::setPermissions(temp.path(), folderRead | QFile::WriteOwner));
    QCOMPARE(Digest(path), before);
}

void TestStore::lockedFileGivesTheMessage() {
    QTemporaryDir temp;
    Database database(temp.path(), kShortWait);
    QVERIFY(database.IsOpen());
    DrawStore store(database);
    QVERIFY(store.Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, 8)).done);

    RawConnection other(database.FilePath());
    // BEGIN IMMEDIATE takes the write lock. The import then waits kShortWait and gives the locked
    // message.
    QVERIFY(other.Exec(QStringLiteral("BEGIN IMMEDIATE")));
    const DrawImport locked = store.Import(GameKind::Pick3, Pick3Draws(kSecondImportStart, 8));
    QVERIFY(!locked.done);
    QCOMPARE(locked.problem, QStringLiteral("The Quorvane database %1 is locked by another "
                                            "program. No draws were imported.")
                                 .arg(database.FilePath()));
    // Rolling back frees the lock. The 8 stored draws are unchanged, and the same 8 new draws
    // (2010 dates) are then added.
    QVERIFY(other.Exec(QStringLiteral("ROLLBACK")));

    QCOMPARE(store.Count(GameKind::Pick3), 8);
    const DrawImport afterwards = store.Import(GameKind::Pick3, Pick3Draws(kSecondImportStart, 8));
    QVERIFY(afterwards.done);
    QCOMPARE(afterwards.added, 8);
}

void TestStore::importIsIdempotent_data() {
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<QByteArray>("fixture");
    QTest::newRow("lotto texas") << GameKind::LottoTexas << QByteArray("lottotexas.csv");
    QTest::newRow("powerball") << GameKind::PowerBall << QByteArray("powerball.csv");
    QTest::newRow("mega millions") << GameKind::MegaMillions << QByteArray("megamillions.csv");
    QTest::newRow("pick 3") << GameKind::Pick3 << QByteArray("pick3evening.csv");
    QTest::newRow("all or nothing") << GameKind::AllOrNothing << QByteArray("allornothingday.csv");
}

void TestStore::importIsIdempotent() {
    QFETCH(GameKind, game);
    QFETCH(QByteArray, fixture);
    const ResultsReading reading = ReadFixture(game, fixture.constData());
    // The fixture must read with no refusal and no problems, so every draw in it is imported.
    QVERIFY(!reading.refusal.Any() && reading.problems.empty());
    const int rows = static_cast<int>(reading.draws.size());

    QTemporaryDir temp;
    Database database(temp.path());
    DrawStore store(database);
    const DrawImport first = store.Import(game, reading.draws);
    QVERIFY(first.done);
    QCOMPARE(first.added, rows);
    QCOMPARE(first.alreadyThere, 0);
    // Importing the same draws again adds none and counts all as already there.
    const DrawImport second = store.Import(game, reading.draws);
    QVERIFY(second.done);
    QCOMPARE(second.added, 0);
    QCOMPARE(second.alreadyThere, rows);
    QCOMPARE(store.Count(game), rows);

    // The stored draws are the file's draws, newest first.
    QString problem;
    const auto stored = store.Draws(game, problem);
    QVERIFY2(stored.has_value(), qPrintable(problem));
    QByteArrayList expected = DescribeAll(reading.draws);
    // Stored draws come back newest first, so this matches only if the fixture lists its draws
    // oldest first.
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(DescribeAll(*stored), expected);
}

void TestStore::drawsReadBackNewestFirst() {
    QTemporaryDir temp;
    Database database(temp.path());
    DrawStore store(database);
    QVERIFY(store.Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, 12)).done);
    // Importing an empty list succeeds and stores nothing.
    QVERIFY(store.Import(GameKind::Daily4, {}).done);

    QString problem;
    // The 12 draws cover 2000-01-03 to 01-05. The expected rows show both bounds inclusive and,
    // within a date, later draw times first.
    const auto range = store.Draws(GameKind::Pick3, problem, std::chrono::year{2000} / 1 / 4,
                                   std::chrono::year{2000} / 1 / 5);
    QVERIFY(range.has_value());
    QByteArrayList dates;
    for (const ResultsDraw& draw : *range) {
        dates << QByteArray::fromStdString(IsoDate(draw.date) + " " +
                                           std::string(DrawTimeName(draw.time)));
    }
    QCOMPARE(dates, (QByteArrayList{"2000-01-05 Night", "2000-01-05 Evening", "2000-01-05 Day",
                                    "2000-01-05 Morning", "2000-01-04 Night", "2000-01-04 Evening",
                                    "2000-01-04 Day", "2000-01-04 Morning"}));
    QCOMPARE(store.Count(GameKind::Daily4), 0);
    QCOMPARE(store.Count(GameKind::Pick3), 12);
}

void TestStore::cancelledImportAddsNothing() {
    QTemporaryDir temp;
    Database database(temp.path());
    DrawStore store(database);
    int calls = 0;
    const DrawImport cancelled = store.Import(GameKind::Pick3, Pick3Draws(kFirstImportStart, 3000),
                                              [&calls](int handled, int total) {
                                                  ++calls;
                                                  // The first report sees fewer than 1500 handled and
                                                  // goes on. The second returns false and cancels, so
                                                  // exactly two calls are made.
                                                  return handled < total / 2;
                                              });
    QVERIFY(!cancelled.done);
    QCOMPARE(cancelled.problem,
             QStringLiteral("The import was cancelled; no draws were imported."));
    QCOMPARE(calls, 2);
    QCOMPARE(store.Count(GameKind::Pick3), 0);
}

void TestStore::importKilledHalfwayLeavesEarlierRows() {
    QTemporaryDir temp;
    QProcess child;
    // The child's stderr goes straight to this process's, while its stdout is read for "halfway".
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(kKilledImportArgument), temp.path()});
    QVERIFY(child.waitForStarted());
    QByteArray said;
    // Reads until "halfway" arrives or the child ends, waiting up to 30 s each time.
    while (!said.contains("halfway") && child.state() == QProcess::Running) {
        child.waitForReadyRead(30000);
        said += child.readAllStandardOutput();
    }
    QVERIFY2(said.contains("halfway"), said.constData());
    // SIGKILL cannot be caught, so neither Qt nor SQLite in the child can finish or roll back the
    // open transaction.
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(30000));
    // CrashExit shows the child ended by the signal, not by returning.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    Database database(temp.path());
    QCOMPARE(database.Problem(), QString());
    DrawStore store(database);
    // Only the first import's 500 draws remain; the half-written second import left nothing.
    QCOMPARE(store.Count(GameKind::Pick3), kFirstImport);
    QSqlQuery query(database.Connection());
    QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
    QString problem;
    const auto stored = store.Draws(GameKind::Pick3, problem);
    QVERIFY(stored.has_value());
    // The oldest stored draw is the first import's first draw, so the earlier rows are whole.
    QCOMPARE(DescribeAll(*stored).last(), Describe(Pick3Draws(kFirstImportStart, 1).front()));

    // The same 8000 draws import in full now and all count as added, so none survived from the
    // killed attempt.
    const DrawImport again =
        store.Import(GameKind::Pick3, Pick3Draws(kSecondImportStart, kSecondImport));
    QVERIFY(again.done);
    QCOMPARE(again.added, kSecondImport);
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Started with a role argument and a folder, the program acts as that child and runs no tests.
    if (argc == 3 && qstrcmp(argv[1], kKilledImportArgument) == 0) {
        return KilledImportChild(QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && qstrcmp(argv[1], kOpenAsNobodyArgument) == 0) {
        return OpenAsNobodyChild(QString::fromLocal8Bit(argv[2]));
    }
    TestStore test;
    // argc and argv go to qExec, so QTest's command-line options still work.
    return QTest::qExec(&test, argc, argv);
}

#include "test_store.moc"
