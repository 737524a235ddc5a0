// Saved plays in the database: every game's play read back exactly (two-line bets, typed and
// unreadable text, the extra ball box), saving twice makes two plays, the list, removing a play
// with its picks and bets, a failure halfway through a save leaving nothing, and a new store on
// the same file (a restart) finding the plays.

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "engine/bet_ordering.h"
#include "engine/wheel_tables.h"
#include "store/database.h"
#include "store/play_store.h"
#include "store/schema.h"

using namespace quorvane;
using namespace quorvane::store;

// Registering GameKind with Qt's meta type system lets it be a QTest data column.
Q_DECLARE_METATYPE(quorvane::GameKind)

namespace {

// A connection of the test's own, outside the code under test.
class RawConnection {
public:
    // Open's result is ignored, so on a failed open Exec returns false and Count returns -1.
    explicit RawConnection(const QString& folder) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(QDir(folder).filePath(QLatin1String(Database::kFileName)));
        db.open();
    }
    // database(kName, false) gets the connection without opening it again, and it is closed before
    // it is removed.
    ~RawConnection() {
        QSqlDatabase::database(kName, false).close();
        QSqlDatabase::removeDatabase(kName);
    }
    bool Exec(const QString& statement) {
        return QSqlQuery(QSqlDatabase::database(kName, false)).exec(statement);
    }
    int Count(const QString& statement) {
        QSqlQuery query(QSqlDatabase::database(kName, false));
        // -1 when the query fails or gives no row, unlike a real count of 0.
        return query.exec(statement) && query.next() ? query.value(0).toInt() : -1;
    }

private:
    // The name is fixed, so tests keep at most one RawConnection alive at a time
    // (failedSaveLeavesNothing closes its first one in an inner scope).
    static inline const QString kName = QStringLiteral("raw");
};

// The bets the wheel makes of slots holding the game's lowest numbers, in the window's order.
BetList WheelBets(GameKind kind, PickSlots& picks) {
    const GameSpec& game = Game(kind);
    picks.clear();
    // slot % range wraps around when a game has more slots than numbers. With lowest 1, highest 3
    // and four slots, the picks are 1, 2, 3, 1.
    for (int slot = 0; slot < game.slotCount; ++slot) {
        const int range = game.highest - game.lowest + 1;
        picks.push_back(std::to_string(game.lowest + slot % range));
    }
    BetList bets = BuildBets(kind, picks);
    NormaliseBets(kind, bets);
    return bets;
}

SavedPlay PlayAt(GameKind kind, const QDateTime& savedAt) {
    SavedPlay play;
    play.game = kind;
    play.savedAt = savedAt;
    play.bets = WheelBets(kind, play.picks);
    return play;
}

// The time has seconds (12:00:05), so the read-back also checks that seconds survive.
const QDateTime kNoon(QDate(2026, 12, 15), QTime(12, 0, 5));

}  // namespace

class TestPlayStore : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // init runs before every test function and data row, so each one gets a fresh folder and
        // so a fresh database file.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void savesAndReadsBackEveryGame_data();
    void savesAndReadsBackEveryGame();
    void savingTwiceMakesTwoPlays();
    void listsNewestFirst();
    void removesPlayWithPicksAndBets();
    void failedSaveLeavesNothing();
    void refusesInvalidDates();
    void unusableDatabaseNamesProblem();
    void keepsTicketDetails();
    void migratesVersionOnePlays();

private:
    std::unique_ptr<QTemporaryDir> folder_;  // a fresh one per test and data row
};

void TestPlayStore::savesAndReadsBackEveryGame_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QString>("typedBet");   // typed over bet 2
    QTest::addColumn<QString>("extraBall");  // the extra ball box
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("withDrawDate");
    // An em dash, double quotes, an apostrophe, a comma and CR LF: text that must round-trip byte
    // for byte.
    const QString awkward = QStringLiteral("Pool \u2014 \"Ana's\", Bo\r\nline two");
    for (GameKind kind : kGameKinds) {
        const GameSpec& game = Game(kind);
        const QString name =
            QString::fromUtf8(game.gameName.data(), static_cast<qsizetype>(game.gameName.size()));
        // "7" only for games with an extra ball; for others the box is empty.
        const QString ball = game.extraBall ? QStringLiteral("7") : QString();
        QTest::newRow(qPrintable(name + " as built"))
            << kind << QString() << ball << QString() << false;
        QTest::newRow(qPrintable(name + " typed, unreadable"))
            << kind << QStringLiteral(" 1 - 2-x9\r\n\u00bd ") << (game.extraBall ? " 12x" : "")
            << awkward << true;
        QTest::newRow(qPrintable(name + " blank bet, empty ball"))
            << kind << QStringLiteral(" \r\n ") << QString() << QStringLiteral("n") << true;
    }
}

void TestPlayStore::savesAndReadsBackEveryGame() {
    QFETCH(GameKind, kind);
    QFETCH(QString, typedBet);
    QFETCH(QString, extraBall);
    QFETCH(QString, note);
    QFETCH(bool, withDrawDate);

    SavedPlay play = PlayAt(kind, kNoon);
    // The "as built" rows have a null typedBet and keep bet 2 as the wheel built it.
    if (!typedBet.isNull()) {
        play.bets[1] = typedBet.toStdString();
    }
    // The last pick is replaced by typed text, so picks are stored as text too.
    play.picks.back() = "typed 0";
    play.extraBall = extraBall.toStdString();
    play.note = note;
    if (withDrawDate) {
        play.drawDate = QDate(2026, 12, 16);
    }
    // The built bets must show the game's two-line form (CR LF), so those rows really cover
    // two-line bets.
    QVERIFY2(Game(kind).twoLineBets == (play.bets.front().find("\r\n") != std::string::npos),
             "two-line games' bets hold CR LF");
    std::int64_t id = 0;
    {
        Database database(folder_->path());
        QVERIFY2(database.IsOpen(), qPrintable(database.Problem()));
        PlayStore store(database);
        QString problem;
        const auto added = store.Add(play, problem);
        QVERIFY2(added, qPrintable(problem));
        id = *added;
    }
    // A new database and store on the same file, as after a restart.
    Database database(folder_->path());
    PlayStore store(database);
    QString problem;
    const auto found = store.Find(id, problem);
    QVERIFY2(found, qPrintable(problem));
    SavedPlay expected = play;
    expected.id = id;
    QCOMPARE(found->game, expected.game);
    QCOMPARE(found->savedAt, expected.savedAt);
    QCOMPARE(found->note, expected.note);
    QCOMPARE(found->drawDate, expected.drawDate);
    QCOMPARE(found->picks, expected.picks);
    QCOMPARE(found->bets, expected.bets);
    QCOMPARE(QString::fromStdString(found->extraBall), extraBall);
    // The whole-play comparison also covers the fields not compared one by one above.
    QVERIFY(*found == expected);

    const auto list = store.List(problem);
    QVERIFY2(list, qPrintable(problem));
    QCOMPARE(list->size(), std::size_t{1});
    const PlaySummary& line = list->front();
    QCOMPARE(line.id, id);
    QCOMPARE(line.game, kind);
    QCOMPARE(line.savedAt, kNoon);
    QCOMPARE(line.drawDate, expected.drawDate);
    QCOMPARE(line.note, note);
    // blank is 1 only for a given typedBet that trims to nothing; then the list counts one bet
    // fewer, e.g. 4 for a game of 5 bets.
    const int blank = typedBet.trimmed().isEmpty() && !typedBet.isNull() ? 1 : 0;
    QCOMPARE(line.betCount, Game(kind).betCount - blank);
}

void TestPlayStore::savingTwiceMakesTwoPlays() {
    Database database(folder_->path());
    PlayStore store(database);
    const SavedPlay play = PlayAt(GameKind::LottoTexas, kNoon);
    QString problem;
    const auto first = store.Add(play, problem);
    const auto second = store.Add(play, problem);
    QVERIFY2(first && second, qPrintable(problem));
    // Saving the same play twice gives two different ids, each with its own copy of the bets.
    QVERIFY(*first != *second);
    const auto list = store.List(problem);
    QVERIFY(list);
    QCOMPARE(list->size(), std::size_t{2});
    for (std::int64_t id : {*first, *second}) {
        const auto found = store.Find(id, problem);
        QVERIFY2(found, qPrintable(problem));
        QCOMPARE(found->bets, play.bets);
    }
}

void TestPlayStore::listsNewestFirst() {
    Database database(folder_->path());
    PlayStore store(database);
    QString problem;
    // Saved in this order; listed newest saved first, equal times by the later save first.
    const QDateTime times[] = {kNoon, kNoon.addDays(-3), kNoon.addSecs(60), kNoon};
    std::vector<std::int64_t> ids;
    for (const QDateTime& at : times) {
        ids.push_back(*store.Add(PlayAt(GameKind::Pick3, at), problem));
    }
    const auto list = store.List(problem);
    QVERIFY(list);
    std::vector<std::int64_t> listed;
    for (const PlaySummary& line : *list) {
        listed.push_back(line.id);
    }
    QCOMPARE(listed, (std::vector<std::int64_t>{ids[2], ids[3], ids[0], ids[1]}));
}

void TestPlayStore::removesPlayWithPicksAndBets() {
    Database database(folder_->path());
    PlayStore store(database);
    QString problem;
    const SavedPlay kept = PlayAt(GameKind::Cash5, kNoon);
    const auto gone = store.Add(PlayAt(GameKind::PowerBall, kNoon), problem);
    const auto stays = store.Add(kept, problem);
    QVERIFY(gone && stays);

    // After Remove, Find fails with a problem that says "no longer".
    QVERIFY2(store.Remove(*gone, problem), qPrintable(problem));
    QVERIFY(!store.Find(*gone, problem));
    QVERIFY2(problem.contains(QLatin1String("no longer")), qPrintable(problem));
    RawConnection raw(folder_->path());
    const QString id = QString::number(*gone);
    // The raw queries show the removed play's bets and picks are gone, and only the other play is
    // left.
    QCOMPARE(raw.Count("SELECT count(*) FROM play_bets WHERE play = " + id), 0);
    QCOMPARE(raw.Count("SELECT count(*) FROM play_picks WHERE play = " + id), 0);
    QCOMPARE(raw.Count(QStringLiteral("SELECT count(*) FROM plays")), 1);
    const auto found = store.Find(*stays, problem);
    QVERIFY(found);
    QCOMPARE(found->bets, kept.bets);

    problem.clear();
    // Removing an id that no longer exists fails and names a problem.
    QVERIFY(!store.Remove(*gone, problem));
    QVERIFY(!problem.isEmpty());
}

void TestPlayStore::failedSaveLeavesNothing() {
    Database database(folder_->path());
    PlayStore store(database);
    {
        // The third bet of any play fails, after the play and its first bets are written.
        RawConnection raw(folder_->path());
        // The trigger aborts the insert of any bet numbered 3. The raw connection is closed before
        // the store saves.
        QVERIFY(raw.Exec(
            QStringLiteral("CREATE TRIGGER refuse_third BEFORE INSERT ON play_bets WHEN NEW.bet = 3"
                           " BEGIN SELECT RAISE(ABORT, 'no third bet'); END")));
    }
    QString problem;
    QVERIFY(!store.Add(PlayAt(GameKind::Daily4, kNoon), problem));
    // The problem must carry both the trigger's message and "not saved", so the save failed at bet
    // 3 and said so.
    QVERIFY2(problem.contains(QLatin1String("no third bet")) &&
                 problem.contains(QLatin1String("not saved")),
             qPrintable(problem));
    RawConnection raw(folder_->path());
    // All three tables are empty: the play row and its first bets, already written, were rolled
    // back.
    QCOMPARE(raw.Count(QStringLiteral("SELECT count(*) FROM plays")), 0);
    QCOMPARE(raw.Count(QStringLiteral("SELECT count(*) FROM play_picks")), 0);
    QCOMPARE(raw.Count(QStringLiteral("SELECT count(*) FROM play_bets")), 0);
    // The connection is usable again afterwards: no transaction was left open.
    QVERIFY(raw.Exec(QStringLiteral("DROP TRIGGER refuse_third")));
    // With the trigger gone, the same store saves again.
    QVERIFY2(store.Add(PlayAt(GameKind::Daily4, kNoon), problem), qPrintable(problem));
}

void TestPlayStore::refusesInvalidDates() {
    Database database(folder_->path());
    PlayStore store(database);
    QString problem;
    // An invalid save time is refused. Then a draw date that is set but invalid is refused, and
    // the list stays empty.
    QVERIFY(!store.Add(PlayAt(GameKind::Pick3, QDateTime()), problem));
    QVERIFY(!problem.isEmpty());
    SavedPlay play = PlayAt(GameKind::Pick3, kNoon);
    play.drawDate = QDate();
    problem.clear();
    QVERIFY(!store.Add(play, problem));
    QVERIFY(!problem.isEmpty());
    const auto list = store.List(problem);
    QVERIFY(list && list->empty());
}

void TestPlayStore::unusableDatabaseNamesProblem() {
    const QString path = QDir(folder_->path()).filePath(QLatin1String(Database::kFileName));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 200 'x' bytes are not a database, so Database does not open. The store then gives exactly
    // the database's problem for both Add and List.
    file.write(QByteArray(200, 'x'));
    file.close();
    Database database(folder_->path());
    QVERIFY(!database.IsOpen());
    PlayStore store(database);
    QString problem;
    QVERIFY(!store.Add(PlayAt(GameKind::Pick3, kNoon), problem));
    QCOMPARE(problem, database.Problem());
    problem.clear();
    QVERIFY(!store.List(problem));
    QCOMPARE(problem, database.Problem());
}

// The draw time, the ticket's multiplier and the draws covered are kept; a draw time the
// program does not know and a count below 1 are refused.
void TestPlayStore::keepsTicketDetails() {
    Database database(folder_->path());
    PlayStore store(database);
    SavedPlay play = PlayAt(GameKind::MegaMillions, kNoon);
    play.drawDate = QDate(2026, 12, 18);
    play.multiplier = 3;
    play.drawCount = 5;
    QString problem;
    const auto mega = store.Add(play, problem);
    QVERIFY2(mega, qPrintable(problem));
    SavedPlay daily = PlayAt(GameKind::Daily4, kNoon);
    daily.drawDate = QDate(2026, 12, 16);
    daily.drawTime = QStringLiteral("Night");
    const auto night = store.Add(daily, problem);
    QVERIFY2(night, qPrintable(problem));
    // The multiplier, the count of draws and the draw time read back as saved.
    QCOMPARE(store.Find(*mega, problem)->multiplier, std::optional<int>(3));
    QCOMPARE(store.Find(*mega, problem)->drawCount, 5);
    QCOMPARE(store.Find(*night, problem)->drawTime, QStringLiteral("Night"));
    const auto list = store.List(problem);
    QVERIFY(list && list->size() == 2);
    // Both plays were saved at kNoon, so the later save (the Daily 4 play) lists first.
    QCOMPARE(list->at(0).drawTime, QStringLiteral("Night"));
    QCOMPARE(list->at(1).drawCount, 5);

    // "Noon" is refused as a Daily 4 draw time, and so is a count of 0. The list still holds only
    // the two plays.
    daily.drawTime = QStringLiteral("Noon");
    QVERIFY(!store.Add(daily, problem));
    daily.drawTime = QStringLiteral("Night");
    daily.drawCount = 0;
    QVERIFY(!store.Add(daily, problem));
    QCOMPARE(store.List(problem)->size(), std::size_t{2});
}

// A version 1 database's plays read on as plays for one draw, without draw time or multiplier.
void TestPlayStore::migratesVersionOnePlays() {
    {
        RawConnection raw(folder_->path());
        // The file is built as version 1 by the first migration's statements before any Database
        // opens it.
        for (const QString& statement : Migrations().front().statements) {
            QVERIFY2(raw.Exec(statement), qPrintable(statement));
        }
        QVERIFY(raw.Exec(QStringLiteral("PRAGMA user_version = 1")));
        // Only version 1's columns are filled. id 7 is given so Find can ask for it below.
        QVERIFY(raw.Exec(
            QStringLiteral("INSERT INTO plays (id, game, saved_at, note, draw_date) VALUES"
                           " (7, 'lotto_texas', '2026-12-01T10:00:00', 'old', '2026-12-02')")));
        QVERIFY(raw.Exec(QStringLiteral(
            "INSERT INTO play_bets (play, bet, text) VALUES (7, 1, '1-2-3-4-5-6')")));
    }
    // Opening the file migrates it; an empty problem means the migration succeeded.
    Database database(folder_->path());
    QCOMPARE(database.Problem(), QString());
    QString problem;
    const auto play = PlayStore(database).Find(7, problem);
    QVERIFY2(play, qPrintable(problem));
    QCOMPARE(play->drawDate, std::optional<QDate>(QDate(2026, 12, 2)));
    // The columns version 1 lacks read as no draw time, no multiplier and one draw.
    QCOMPARE(play->drawTime, QString());
    QCOMPARE(play->multiplier, std::nullopt);
    QCOMPARE(play->drawCount, 1);
    QCOMPARE(play->bets, BetList{"1-2-3-4-5-6"});
    RawConnection raw(folder_->path());
    // After the migration, user_version equals kSchemaVersion.
    QCOMPARE(raw.Count(QStringLiteral("PRAGMA user_version")), kSchemaVersion);
}

QTEST_GUILESS_MAIN(TestPlayStore)
#include "test_play_store.moc"
