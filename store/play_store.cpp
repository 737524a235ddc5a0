/*
 * Keeps saved plays in the plays table, with their pick slots and bets in play_picks and play_bets
 * rows numbered from 1, all through Qt's SQL layer. Add checks the play, then writes the play row,
 * its picks and its bets in one immediate transaction and returns the new id. Find reads them back
 * in one read transaction through ReadPlay. List summarizes every play with a count of its
 * non-blank bets. Remove deletes only the play row and leaves the rest to the schema's cascade.
 * Dates and save times are stored as fixed-format text and absent values as NULL, and the helpers
 * here convert them both ways.
 */
#include "store/play_store.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "store/schema.h"

namespace quorvane::store {
namespace {

// Fixed-width formats make stored dates and save times sort correctly as text; List orders by
// saved_at this way.
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kSavedAtFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

// An unknown code gives nullopt: List skips such plays and ReadPlay reports them.
std::optional<GameKind> GameWithCode(const QString& code) {
    for (GameKind kind : kGameKinds) {
        if (GameCode(kind) == code) {
            return kind;
        }
    }
    return std::nullopt;
}

// An empty text is stored as NULL, through a null QVariant of string type.
QVariant TextOrNull(const QString& text) {
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// Text that does not parse as yyyy-MM-dd counts as no date, the same as NULL.
std::optional<QDate> DateOrNone(const QVariant& value) {
    if (value.isNull()) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(value.toString(), kDateFormat);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

std::optional<int> IntOrNone(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional<int>(value.toInt());
}

QVariant IntOrNull(std::optional<int> value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Int));
}

// The empty name stands for no draw time; any other text must match one of the four names exactly,
// case included.
bool KnownDrawTime(const QString& time) {
    for (const char* name : {"", "Morning", "Day", "Evening", "Night"}) {
        if (time == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

// A saved_at that does not parse gives an invalid QDateTime instead of a failure.
QDateTime SavedAt(const QVariant& value) {
    return QDateTime::fromString(value.toString(), kSavedAtFormat);
}

// Runs the texts of one play's slots or bets into `table`, numbered from 1.
bool InsertTexts(QSqlQuery& query, const QString& table, const QString& column, std::int64_t play,
                 const std::vector<std::string>& texts) {
    // `table` and `column` are spliced into the SQL text and receive only the fixed names passed
    // in this file; the values go through placeholders.
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (play, %2, text) VALUES (?, ?, ?)")
                           .arg(table, column))) {
        return false;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // All three values are rebound for each row; the i-th text gets number i + 1, so the third
        // text is slot or bet 3.
        query.bindValue(0, QVariant::fromValue<qint64>(play));
        query.bindValue(1, static_cast<int>(i + 1));
        query.bindValue(2, QString::fromStdString(texts[i]));
        if (!query.exec()) {
            return false;
        }
    }
    return true;
}

// The texts of one play's slots or bets in order.
std::optional<std::vector<std::string>> ReadTexts(QSqlQuery& query, const QString& table,
                                                  const QString& column, std::int64_t play) {
    // Ordering by the slot or bet number gives back the order Add wrote.
    if (!query.prepare(
            QStringLiteral("SELECT text FROM %1 WHERE play = ? ORDER BY %2").arg(table, column))) {
        return std::nullopt;
    }
    query.addBindValue(QVariant::fromValue<qint64>(play));
    if (!query.exec()) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    while (query.next()) {
        texts.push_back(query.value(0).toString().toStdString());
    }
    return texts;
}

// The play `id` with its picks and bets, read inside the caller's transaction.
std::optional<SavedPlay> ReadPlay(const Database& database, QSqlQuery& query, std::int64_t id,
                                  QString& problem) {
    // Takes the last error of `query`, which the ReadTexts calls reuse, so a failure there is
    // reported through this too.
    const auto fail = [&] {
        problem = database.Explain(query.lastError());
        return std::nullopt;
    };
    if (!query.prepare(QStringLiteral(
            "SELECT game, saved_at, note, draw_date, extra_ball, draw_time, multiplier, draw_count"
            " FROM plays WHERE id = ?"))) {
        return fail();
    }
    query.addBindValue(QVariant::fromValue<qint64>(id));
    if (!query.exec()) {
        return fail();
    }
    // No row and no error means the id is absent, which is reported in words rather than as a
    // database failure.
    if (!query.next()) {
        if (query.lastError().isValid()) {
            return fail();
        }
        problem = QStringLiteral("The play is no longer in the Quorvane database %1.")
                      .arg(database.FilePath());
        return std::nullopt;
    }
    const auto game = GameWithCode(query.value(0).toString());
    if (!game) {
        problem = QStringLiteral("The play is of a game this Quorvane does not know.");
        return std::nullopt;
    }
    SavedPlay play;
    play.id = id;
    play.game = *game;
    play.savedAt = SavedAt(query.value(1));
    play.note = query.value(2).toString();
    play.drawDate = DateOrNone(query.value(3));
    play.extraBall = query.value(4).toString().toStdString();
    play.drawTime = query.value(5).toString();
    play.multiplier = IntOrNone(query.value(6));
    play.drawCount = query.value(7).toInt();
    // Reusing `query` replaces the play row's result, so every plays column must be read before
    // this.
    auto picks = ReadTexts(query, QStringLiteral("play_picks"), QStringLiteral("slot"), id);
    auto bets = ReadTexts(query, QStringLiteral("play_bets"), QStringLiteral("bet"), id);
    if (!picks || !bets) {
        return fail();
    }
    play.picks = std::move(*picks);
    play.bets = std::move(*bets);
    return play;
}

}  // namespace

std::optional<std::int64_t> PlayStore::Add(const SavedPlay& play, QString& problem) {
    if (!database_.IsOpen()) {
        problem = database_.Problem();
        return std::nullopt;
    }
    // savedAt must be valid; drawDate may be absent, but when present it must be valid.
    if (!play.savedAt.isValid() || (play.drawDate && !play.drawDate->isValid())) {
        problem = QStringLiteral("The play was not saved: its date is not a valid date.");
        return std::nullopt;
    }
    if (!KnownDrawTime(play.drawTime) || play.drawCount < 1) {
        problem = QStringLiteral(
            "The play was not saved: its draw time or count of draws is not "
            "valid.");
        return std::nullopt;
    }
    QSqlDatabase db = database_.Connection();
    QSqlQuery query(db);
    // The problem is taken from `query` before ROLLBACK, which runs on a separate query so it
    // cannot replace that error.
    const auto fail = [&](bool rollBack) -> std::optional<std::int64_t> {
        problem = database_.Explain(query.lastError()) + QStringLiteral(" The play was not saved.");
        if (rollBack) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        }
        return std::nullopt;
    };
    // IMMEDIATE: wait for another writer now rather than fail halfway through.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return fail(false);
    }
    const std::string& extraBall = play.extraBall;
    // A game without an extra ball stores NULL, whatever the text holds.
    const bool hasExtraBall = Game(play.game).extraBall.has_value();
    if (!query.prepare(QStringLiteral("INSERT INTO plays (game, saved_at, note, draw_date, "
                                      "extra_ball, draw_time, multiplier, draw_count)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))) {
        return fail(true);
    }
    query.addBindValue(GameCode(play.game));
    query.addBindValue(play.savedAt.toString(kSavedAtFormat));
    query.addBindValue(TextOrNull(play.note));
    query.addBindValue(
        TextOrNull(play.drawDate ? play.drawDate->toString(kDateFormat) : QString()));
    query.addBindValue(hasExtraBall ? QVariant(QString::fromStdString(extraBall))
                                    : QVariant(QMetaType(QMetaType::QString)));
    // A null text binds as NULL: '' stands for no draw time.
    query.addBindValue(play.drawTime.isNull() ? QStringLiteral("") : play.drawTime);
    query.addBindValue(IntOrNull(play.multiplier));
    query.addBindValue(play.drawCount);
    if (!query.exec()) {
        return fail(true);
    }
    // The new play's row id, which its picks and bets rows refer to.
    const std::int64_t id = query.lastInsertId().toLongLong();
    // Each step runs only if the one before it succeeded; the first failure rolls back, so no play
    // row stays without its picks and bets.
    if (!InsertTexts(query, QStringLiteral("play_picks"), QStringLiteral("slot"), id, play.picks) ||
        !InsertTexts(query, QStringLiteral("play_bets"), QStringLiteral("bet"), id, play.bets) ||
        !query.exec(QStringLiteral("COMMIT"))) {
        return fail(true);
    }
    return id;
}

std::optional<std::vector<PlaySummary>> PlayStore::List(QString& problem) const {
    if (!database_.IsOpen()) {
        problem = database_.Problem();
        return std::nullopt;
    }
    QSqlQuery query(database_.Connection());
    // A bet box counts when it holds more than blanks and line breaks.
    if (!query.exec(
            QStringLiteral("SELECT p.id, p.game, p.saved_at, p.draw_date, p.note, p.draw_time,"
                           " p.multiplier, p.draw_count,"
                           " (SELECT count(*) FROM play_bets b WHERE b.play = p.id"
                           "  AND trim(b.text, ' ' || char(9) || char(13) || char(10)) <> '')"
                           " FROM plays p ORDER BY p.saved_at DESC, p.id DESC"))) {
        problem = database_.Explain(query.lastError());
        return std::nullopt;
    }
    std::vector<PlaySummary> plays;
    while (query.next()) {
        const auto game = GameWithCode(query.value(1).toString());
        if (!game) {
            continue;  // a game this program does not know
        }
        PlaySummary play;
        play.id = query.value(0).toLongLong();
        play.game = *game;
        play.savedAt = SavedAt(query.value(2));
        play.drawDate = DateOrNone(query.value(3));
        play.note = query.value(4).toString();
        play.drawTime = query.value(5).toString();
        play.multiplier = IntOrNone(query.value(6));
        play.drawCount = query.value(7).toInt();
        play.betCount = query.value(8).toInt();
        plays.push_back(std::move(play));
    }
    // next() returns false both at the end and on an error, so lastError tells the two apart.
    if (query.lastError().isValid()) {
        problem = database_.Explain(query.lastError());
        return std::nullopt;
    }
    return plays;
}

std::optional<SavedPlay> PlayStore::Find(std::int64_t id, QString& problem) const {
    if (!database_.IsOpen()) {
        problem = database_.Problem();
        return std::nullopt;
    }
    QSqlDatabase db = database_.Connection();
    QSqlQuery query(db);
    // One read transaction: the play, its picks and its bets as of one moment.
    if (!query.exec(QStringLiteral("BEGIN"))) {
        problem = database_.Explain(query.lastError());
        return std::nullopt;
    }
    std::optional<SavedPlay> play = ReadPlay(database_, query, id, problem);
    // Runs whether ReadPlay succeeded or not, so the read transaction is never left open;
    // committing it writes nothing.
    QSqlQuery(db).exec(QStringLiteral("COMMIT"));
    return play;
}

bool PlayStore::Remove(std::int64_t id, QString& problem) {
    if (!database_.IsOpen()) {
        problem = database_.Problem();
        return false;
    }
    QSqlQuery query(database_.Connection());
    // The picks and bets go with the play (ON DELETE CASCADE), in the statement's transaction.
    if (!query.prepare(QStringLiteral("DELETE FROM plays WHERE id = ?"))) {
        problem = database_.Explain(query.lastError());
        return false;
    }
    query.addBindValue(QVariant::fromValue<qint64>(id));
    if (!query.exec()) {
        problem =
            database_.Explain(query.lastError()) + QStringLiteral(" The play was not deleted.");
        return false;
    }
    // A statement that succeeded but affected no row means the id was already gone.
    if (query.numRowsAffected() < 1) {
        problem = QStringLiteral("The play is no longer in the Quorvane database %1.")
                      .arg(database_.FilePath());
        return false;
    }
    return true;
}

}  // namespace quorvane::store
