/*
 * Stores the draws of results files in the draws table and reads them back, going straight to the
 * SQLite connection beneath Qt's driver for the two bulk paths and through QSqlQuery only for the
 * count. Import opens one immediate transaction and prepares a single insert. It then rebinds that
 * insert for each draw, writing dates and numbers into reused strings, and counts the draw as
 * added or already there by whether a row changed. Any failure or cancel finalizes the statement,
 * rolls back and clears the counts. Draws selects by game and date range, newest date first,
 * rebuilds each row, then orders the draws within each date by draw time.
 */
#include "store/draw_store.h"

#include <sqlite3.h>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <unordered_map>

#include "store/schema.h"

namespace quorvane::store {
namespace {

// Import asks the progress callback after every 1000th draw and once more at the end, so a cancel
// takes effect at most this many rows late; 2,500 draws report 1000, 2000, then 2500.
constexpr int kProgressEvery = 1000;

// "3-17-40" as its numbers.
std::vector<int> NumbersOf(std::string_view text) {
    std::vector<int> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        int number = 0;
        at = std::from_chars(at, end, number).ptr;
        numbers.push_back(number);
        if (at < end) {
            ++at;  // the '-'
        }
    }
    return numbers;
}

// Deleter for unique_ptr, so each prepared statement is finalized when the pointer is reset or
// goes out of scope, on every early return included.
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

// The SQLite connection under Qt's QSQLITE connection; nullptr from any other driver.
sqlite3* NativeHandle(const QSqlDatabase& db) {
    // Qt hands the native handle as a QVariant; checking its type name first ensures the stored
    // value really is a sqlite3 pointer before it is read out of constData.
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The connection's last error in Qt's terms, for Database::Explain.
QSqlError ErrorOf(sqlite3* handle) {
    // Puts SQLite's message and extended result code into a QSqlError, so native failures are
    // worded by the same Explain as Qt query failures.
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(handle)),
                     QSqlError::StatementError, QString::number(sqlite3_extended_errcode(handle)));
}

// An absent value is bound as SQL NULL rather than 0, so Draws' NULL check gives it back as
// nullopt.
void BindOptional(sqlite3_stmt* statement, int index, const std::optional<int>& value) {
    if (value) {
        sqlite3_bind_int(statement, index, *value);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

// Appends `value` in decimal, padded with leading zeros to at least `width` digits and never cut.
// Examples: 7 with width 2 gives "07", 2015 with width 4 gives "2015", 123 with width 2 gives
// "123".
void AppendNumber(std::string& out, int value, int width) {
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    for (auto length = end - digits; length < width; ++length) {
        out += '0';
    }
    out.append(digits, end);
}

// "2015-10-07", replacing `out`.
void WriteIsoDate(Date date, std::string& out) {
    out.clear();
    // Fixed widths make the dates compare correctly as text, which the date range and ORDER BY in
    // Draws depend on.
    AppendNumber(out, static_cast<int>(date.year()), 4);
    out += '-';
    AppendNumber(out, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    out += '-';
    AppendNumber(out, static_cast<int>(static_cast<unsigned>(date.day())), 2);
}

// The numbers joined by '-', replacing `out`.
void WriteNumbers(const std::vector<int>& numbers, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            out += '-';
        }
        // Width 1 means no padding: {3, 17, 40} becomes "3-17-40", the form NumbersOf reads back.
        AppendNumber(out, numbers[i], 1);
    }
}

// RuleEra::Id() of each era met, worked out once.
class EraIds {
public:
    // Keyed by the era's address, so many draws sharing one RuleEra compute Id() once. The
    // returned reference stays valid while this EraIds lives, because unordered_map does not move
    // its elements when it grows.
    const std::string& Of(const RuleEra& era) {
        auto found = ids_.find(&era);
        if (found == ids_.end()) {
            found = ids_.emplace(&era, era.Id()).first;
        }
        return found->second;
    }

private:
    std::unordered_map<const RuleEra*, std::string> ids_;
};

}  // namespace

DrawImport DrawStore::Import(GameKind game, std::span<const ResultsDraw> draws,
                             const ImportProgress& progress) {
    DrawImport result;
    if (!database_.IsOpen()) {
        result.problem = database_.Problem();
        return result;
    }
    // Through the driver's own SQLite connection: Qt's per-statement path binds every text as
    // UTF-16 that SQLite converts back, several times slower for a file of 100,000 draws.
    sqlite3* handle = NativeHandle(database_.Connection());
    if (handle == nullptr) {
        result.problem = QStringLiteral(
            "The draw history is not available: Qt's SQLite driver "
            "does not give its connection.");
        return result;
    }
    // The connection's error is read before the statement is finalized and ROLLBACK runs, so the
    // report names the failing step. The result is then cleared, so no counts of a failed import
    // are returned.
    const auto fail = [&](std::unique_ptr<sqlite3_stmt, Finalizer>& statement, bool rollBack) {
        const QSqlError error = ErrorOf(handle);
        statement.reset();
        if (rollBack) {
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        result = DrawImport{};
        result.problem = database_.Explain(error) + QStringLiteral(" No draws were imported.");
        return result;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> insert;
    // IMMEDIATE: wait for another writer now rather than fail halfway through.
    if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // The transaction never began, so there is nothing to roll back.
        return fail(insert, false);
    }
    sqlite3_stmt* prepared = nullptr;
    const int preparedCode = sqlite3_prepare_v2(
        handle,
        "INSERT INTO draws (game, draw_date, draw_time, numbers, extra_ball, multiplier, era)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
        " ON CONFLICT (game, draw_date, draw_time) DO NOTHING",
        -1, &prepared, nullptr);
    // Owned at once, even when preparation failed, so fail finalizes whatever was made.
    insert.reset(prepared);
    if (preparedCode != SQLITE_OK) {
        return fail(insert, true);
    }
    // Bound once for all rows, because sqlite3_reset keeps bindings. SQLITE_STATIC works because
    // `code` outlives every step: SQLite reads the bytes in place.
    const QByteArray code = GameCode(game).toUtf8();
    sqlite3_bind_text(insert.get(), 1, code.constData(), static_cast<int>(code.size()),
                      SQLITE_STATIC);
    EraIds eraIds;
    std::string date;
    std::string numbers;
    const int total = static_cast<int>(draws.size());
    for (int i = 0; i < total; ++i) {
        const ResultsDraw& draw = draws[static_cast<std::size_t>(i)];
        WriteIsoDate(draw.date, date);
        WriteNumbers(draw.numbers, numbers);
        const std::string_view time = DrawTimeName(draw.time);
        // Every draw must carry an era; it is dereferenced here.
        const std::string& era = eraIds.Of(*draw.era);
        // SQLITE_STATIC holds for `date` and `numbers` because they are rewritten only on the next
        // pass, after sqlite3_reset has ended this step.
        sqlite3_bind_text(insert.get(), 2, date.data(), static_cast<int>(date.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 3, time.data(), static_cast<int>(time.size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 4, numbers.data(), static_cast<int>(numbers.size()),
                          SQLITE_STATIC);
        BindOptional(insert.get(), 5, draw.extraBall);
        BindOptional(insert.get(), 6, draw.multiplier);
        sqlite3_bind_text(insert.get(), 7, era.data(), static_cast<int>(era.size()), SQLITE_STATIC);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) {
            return fail(insert, true);
        }
        // The conflict clause turns a repeated game, date and draw time into a successful step
        // that changes nothing. So one change means a new row, and zero means one the table
        // already held.
        if (sqlite3_changes(handle) > 0) {
            ++result.added;
        } else {
            ++result.alreadyThere;
        }
        // Readies the statement for the next row and keeps its bindings, the game code included.
        sqlite3_reset(insert.get());
        // With 2,500 draws this asks at i + 1 = 1000 and 2000. A false answer finalizes the insert
        // and rolls back every row added so far.
        if (progress && (i + 1) % kProgressEvery == 0 && !progress(i + 1, total)) {
            insert.reset();
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            result = DrawImport{};
            result.problem = QStringLiteral("The import was cancelled; no draws were imported.");
            return result;
        }
    }
    insert.reset();
    if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(insert, true);
    }
    if (progress) {
        // The last report always gives the full total, even when it is not a multiple of 1000. Its
        // answer is ignored, since the draws are already committed.
        progress(total, total);
    }
    result.done = true;
    return result;
}

std::optional<std::vector<ResultsDraw>> DrawStore::Draws(GameKind game, QString& problem,
                                                         std::optional<Date> from,
                                                         std::optional<Date> to) const {
    if (!database_.IsOpen()) {
        problem = database_.Problem();
        return std::nullopt;
    }
    // Through the driver's own SQLite connection, as Import: Qt's per-value path makes a
    // QVariant and a UTF-16 string of every column, several times slower for 100,000 draws.
    sqlite3* handle = NativeHandle(database_.Connection());
    if (handle == nullptr) {
        problem = QStringLiteral(
            "The draw history is not available: Qt's SQLite driver "
            "does not give its connection.");
        return std::nullopt;
    }
    std::unique_ptr<sqlite3_stmt, Finalizer> select;
    sqlite3_stmt* prepared = nullptr;
    // In the key's order, newest date first, which needs no sorting by SQLite; the draws of a
    // day are put in the order of their times below.
    const int preparedCode = sqlite3_prepare_v2(
        handle,
        "SELECT draw_date, draw_time, numbers, extra_ball, multiplier, era FROM draws"
        " WHERE game = ?1 AND draw_date >= ?2 AND draw_date <= ?3"
        " ORDER BY draw_date DESC, draw_time DESC",
        -1, &prepared, nullptr);
    select.reset(prepared);
    if (preparedCode != SQLITE_OK) {
        problem = database_.Explain(ErrorOf(handle));
        return std::nullopt;
    }
    const QByteArray code = GameCode(game).toUtf8();
    // Without `from` or `to`, these bounds take in every stored date, since any "YYYY-MM-DD" text
    // sorts between them.
    const std::string first = from ? IsoDate(*from) : std::string("0000-00-00");
    const std::string last = to ? IsoDate(*to) : std::string("9999-99-99");
    sqlite3_bind_text(select.get(), 1, code.constData(), static_cast<int>(code.size()),
                      SQLITE_STATIC);
    sqlite3_bind_text(select.get(), 2, first.data(), static_cast<int>(first.size()), SQLITE_STATIC);
    sqlite3_bind_text(select.get(), 3, last.data(), static_cast<int>(last.size()), SQLITE_STATIC);

    // The view points into SQLite's row buffer and is valid only until the next step, so each
    // value is parsed or copied before the loop steps again. A NULL column gives an empty view.
    const auto text = [&](int column) {
        const auto* bytes =
            reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column));
        return std::string_view(
            bytes != nullptr ? bytes : "",
            static_cast<std::size_t>(sqlite3_column_bytes(select.get(), column)));
    };
    // A NULL column gives nullopt, matching BindOptional on the way in.
    const auto optionalInt = [&](int column) -> std::optional<int> {
        if (sqlite3_column_type(select.get(), column) == SQLITE_NULL) {
            return std::nullopt;
        }
        return sqlite3_column_int(select.get(), column);
    };
    // A game's draws name a handful of eras: each id is looked up once.
    std::unordered_map<std::string, const RuleEra*> eras;
    std::vector<ResultsDraw> draws;
    int stepCode = SQLITE_ROW;
    while ((stepCode = sqlite3_step(select.get())) == SQLITE_ROW) {
        ResultsDraw draw;
        const auto date = ParseIsoDate(text(0));
        const auto time = DrawTimeNamed(text(1));
        const std::string_view eraId = text(5);
        auto era = eras.find(std::string(eraId));
        if (era == eras.end()) {
            // The lookup result is kept even when EraWithId finds nothing, so an unknown id is
            // also looked up only once.
            era = eras.emplace(std::string(eraId), EraWithId(eraId)).first;
        }
        draw.era = era->second;
        // A row with an unreadable date or time, or an era not known here, is skipped without
        // being reported.
        if (!date || !time || draw.era == nullptr) {
            continue;
        }
        draw.date = *date;
        draw.time = *time;
        draw.numbers = NumbersOf(text(2));
        draw.extraBall = optionalInt(3);
        draw.multiplier = optionalInt(4);
        draws.push_back(std::move(draw));
    }
    // Stepping ended on something other than SQLITE_DONE, so the read failed; the draws read so
    // far are dropped.
    if (stepCode != SQLITE_DONE) {
        problem = database_.Explain(ErrorOf(handle));
        return std::nullopt;
    }
    // The later draw of a day first: Night, Evening, Day, Morning.
    for (auto day = draws.begin(); day != draws.end();) {
        const auto next = std::find_if(
            day, draws.end(), [&](const ResultsDraw& draw) { return draw.date != day->date; });
        std::sort(day, next,
                  [](const ResultsDraw& a, const ResultsDraw& b) { return a.time > b.time; });
        day = next;
    }
    return draws;
}

// Goes through QSqlQuery, as one row needs no native path. -1 marks both a closed database and a
// failed query, so 0 means the game has no stored draws.
int DrawStore::Count(GameKind game) const {
    if (!database_.IsOpen()) {
        return -1;
    }
    QSqlQuery query(database_.Connection());
    query.prepare(QStringLiteral("SELECT count(*) FROM draws WHERE game = ?"));
    query.addBindValue(GameCode(game));
    if (!query.exec() || !query.next()) {
        return -1;
    }
    return query.value(0).toInt();
}

}  // namespace quorvane::store
