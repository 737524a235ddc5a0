/*
 * Imports draw results from in-memory bytes or named files into the draws table, and manages the
 * draws an import finds changed. It works on SQLite's native handle taken from Qt's driver.
 * ImportResults drives one Importer, which holds a single IMMEDIATE transaction over all sources.
 * Each source is fed in chunks through ResultsLineSplitter to ResultsFileReader, and each parsed
 * draw goes to Store. Store inserts new draws, counts identical ones and collects those whose
 * stored values differ as ChangedDraw without overwriting them. Any failure rolls the whole import
 * back. Those changed draws can then be written over the stored ones, with the old values archived
 * in replaced_draws (ReplaceDraws), or parked in changed_draws (KeepWaiting); the remaining
 * functions list or clear those tables.
 */
#include "store/draw_import.h"

#include <sqlite3.h>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <charconv>
#include <memory>
#include <unordered_map>

#include "platform/data_file.h"
#include "store/schema.h"

namespace quorvane::store {
namespace {

// Pieces of this size are read, checked and stored before the next is read.
constexpr qint64 kChunkBytes = 256 * 1024;

// Lets unique_ptr finalize a prepared statement when it goes out of scope; sqlite3_finalize on a
// null pointer does nothing.
struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// Qt's SQLite driver exposes its connection as a QVariant holding a sqlite3 pointer. The type name
// is checked first, so another driver or a closed connection gives null, which callers report with
// NoDriverHandle.
sqlite3* NativeHandle(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        return nullptr;
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The extended code is stored as the native error code so Database::Explain can mask it to the
// primary code like errors from Qt's own queries.
QSqlError ErrorOf(sqlite3* handle) {
    return QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(handle)),
                     QSqlError::StatementError, QString::number(sqlite3_extended_errcode(handle)));
}

QString NoDriverHandle() {
    return QStringLiteral(
        "The draw history is not available: Qt's SQLite driver does not give its connection.");
}

// The stored text form of a draw's numbers, for example {3, 17, 42} becomes "3-17-42" and no
// numbers become an empty string; Store compares stored rows against this text.
std::string NumbersText(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            out += '-';
        }
        out += std::to_string(numbers[i]);
    }
    return out;
}

// Reads the text form back, stepping over one separator after each number: "3-17-42" gives 3, 17
// and 42, and an empty text gives no numbers.
std::vector<int> NumbersOf(std::string_view text) {
    std::vector<int> numbers;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        int number = 0;
        at = std::from_chars(at, end, number).ptr;
        numbers.push_back(number);
        if (at < end) {
            ++at;
        }
    }
    return numbers;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so temporaries such as the result of IsoDate
    // may be destroyed right after the call.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void BindOptional(sqlite3_stmt* statement, int index, const std::optional<int>& value) {
    if (value) {
        sqlite3_bind_int(statement, index, *value);
    } else {
        sqlite3_bind_null(statement, index);
    }
}

std::optional<int> OptionalInt(sqlite3_stmt* statement, int column) {
    // A NULL column becomes nullopt, so stored values compare directly with a draw's optional
    // extra ball and multiplier.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
        return std::nullopt;
    }
    return sqlite3_column_int(statement, column);
}

std::string_view Column(sqlite3_stmt* statement, int column) {
    // SQLite gives a null pointer for a NULL column, which becomes an empty view. The view points
    // into the statement and is valid only until its next step or reset.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return {bytes != nullptr ? bytes : "",
            static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// A stored row (date, time, numbers, extra ball, multiplier, era from column `first` on) as a
// draw; nullopt when its era or date is unknown to this program.
std::optional<ResultsDraw> DrawOfRow(sqlite3_stmt* statement, int first) {
    // `first` lets one function read either half of a joined row: WaitingChanges reads the waiting
    // draw from column 0 and the stored one from column 6.
    ResultsDraw draw;
    const auto date = ParseIsoDate(Column(statement, first));
    const auto time = DrawTimeNamed(Column(statement, first + 1));
    draw.era = EraWithId(Column(statement, first + 5));
    if (!date || !time || draw.era == nullptr) {
        return std::nullopt;
    }
    draw.date = *date;
    draw.time = *time;
    draw.numbers = NumbersOf(Column(statement, first + 2));
    draw.extraBall = OptionalInt(statement, first + 3);
    draw.multiplier = OptionalInt(statement, first + 4);
    return draw;
}

Statement Prepare(sqlite3* handle, const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    // On failure the error stays on the connection, where Fail or ErrorOf reads it; callers test
    // for a null Statement.
    if (sqlite3_prepare_v2(handle, sql, -1, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    return Statement(prepared);
}

// Binds game, date, time, numbers, extra ball, multiplier and era as ?1 to ?7.
void BindDraw(sqlite3_stmt* statement, const std::string& game, const ResultsDraw& draw) {
    BindText(statement, 1, game);
    BindText(statement, 2, IsoDate(draw.date));
    BindText(statement, 3, DrawTimeName(draw.time));
    BindText(statement, 4, NumbersText(draw.numbers));
    BindOptional(statement, 5, draw.extraBall);
    BindOptional(statement, 6, draw.multiplier);
    BindText(statement, 7, draw.era->Id());
}

// The import of one call: the transaction, its statements and what was found so far.
class Importer {
public:
    Importer(Database& database, sqlite3* handle, GameKind game, std::optional<Date> today,
             DrawImportResult& result)
        : database_(database),
          handle_(handle),
          game_(game),
          today_(today),
          code_(GameCode(game).toStdString()),
          result_(result) {}

    ~Importer() {
        insert_.reset();
        stored_.reset();
        // The statements are finalized before the rollback so none is still active on the
        // connection.
        if (open_) {
            sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    // The statements are prepared after BEGIN. When preparing fails, open_ is already set, so the
    // destructor rolls back the transaction.
    bool Begin() {
        // IMMEDIATE: wait for another writer now rather than fail halfway through.
        if (sqlite3_exec(handle_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return Fail();
        }
        open_ = true;
        insert_ = Prepare(handle_,
                          "INSERT INTO draws (game, draw_date, draw_time, numbers, extra_ball,"
                          " multiplier, era) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
                          " ON CONFLICT (game, draw_date, draw_time) DO NOTHING");
        stored_ = Prepare(handle_,
                          "SELECT draw_date, draw_time, numbers, extra_ball, multiplier, era"
                          " FROM draws WHERE game = ?1 AND draw_date = ?2 AND draw_time = ?3");
        return insert_ != nullptr && stored_ != nullptr ? true : Fail();
    }

    bool Commit() {
        insert_.reset();
        stored_.reset();
        // Finalizing first means no statement is still active during COMMIT. A failed COMMIT
        // leaves open_ set, so the destructor rolls back.
        if (sqlite3_exec(handle_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
            return Fail();
        }
        open_ = false;
        return true;
    }

    // Reads one source; false when the import must stop (`result_` says why).
    bool Read(const ResultsSource& source, std::int64_t maxBytes, std::int64_t total,
              const ImportBytesProgress& progress) {
        ResultsFileReader reader(game_, today_);
        ResultsLineSplitter splitter;
        bool failed = false;
        // The splitter cannot be stopped mid-chunk, so once a row has failed the remaining rows it
        // hands over are ignored.
        const auto handleRow = [&](std::string_view row, int line) {
            if (!failed && !Row(reader, source.origin, row, line)) {
                failed = true;
            }
        };
        std::int64_t read = 0;
        const auto tooLarge = [&] {
            result_.sourceProblem = SourceProblem::TooLarge;
            result_.sourceOrigin = source.origin;
            result_.detail = QString::number(maxBytes);
            return false;
        };
        const auto feed = [&](const char* data, qint64 size) {
            // `read` counts this source only, so the cap applies to each source separately. It is
            // checked before the chunk is parsed: with a 300 KiB cap, the second 256 KiB chunk
            // brings `read` to 512 KiB and is refused unparsed.
            read += size;
            if (read > maxBytes) {
                return tooLarge();
            }
            splitter.Feed(std::string_view(data, static_cast<std::size_t>(size)), handleRow);
            if (failed) {
                return false;
            }
            // Progress counts the bytes of earlier sources in done_ plus this one's so far; a
            // progress callback returning false cancels the import and rolls it back.
            if (progress && !progress(done_ + read, total)) {
                result_.cancelled = true;
                return false;
            }
            return true;
        };
        if (source.path.isEmpty()) {
            // An in-memory source is cut into the same pieces as a file: 600 KiB gives pieces of
            // 256, 256 and 88 KiB.
            for (qint64 at = 0; at < source.bytes.size(); at += kChunkBytes) {
                if (!feed(source.bytes.constData() + at,
                          std::min<qint64>(kChunkBytes, source.bytes.size() - at))) {
                    return false;
                }
            }
        } else {
            // The one reader of named files: a pipe, a device or a folder is refused at once.
            QFile file;
            const platform::DataFileContent opened = platform::OpenDataFile(source.path, file);
            if (opened.status != platform::DataFileContent::Status::Read) {
                result_.sourceProblem = SourceProblem::Unreadable;
                result_.sourceOrigin = source.origin;
                result_.detail = opened.reason;
                return false;
            }
            QByteArray chunk(kChunkBytes, Qt::Uninitialized);
            for (;;) {
                // One byte past the cap tells a file that is too large.
                const qint64 got = file.read(chunk.data(), kChunkBytes);
                if (got < 0) {
                    result_.sourceProblem = SourceProblem::Unreadable;
                    result_.sourceOrigin = source.origin;
                    result_.detail = file.errorString();
                    return false;
                }
                // A read of zero bytes marks the end of the file.
                if (got == 0) {
                    break;
                }
                if (!feed(chunk.constData(), got)) {
                    return false;
                }
            }
        }
        // done_ is advanced before the last rows are handled, so the next source's progress starts
        // after this one.
        done_ += read;
        splitter.Finish(handleRow);
        if (failed) {
            return false;
        }
        // The reader's refusal is asked only after every row was seen, since it judges the file as
        // a whole; a refused file stops the import even when its rows were stored.
        if (FileRefusal refusal = reader.Refusal(); refusal.Any()) {
            result_.sourceProblem = SourceProblem::Refused;
            result_.sourceOrigin = source.origin;
            result_.refusal = refusal;
            return false;
        }
        return true;
    }

    bool Fail() {
        result_.problem = database_.Explain(ErrorOf(handle_));
        return false;
    }

private:
    // Blank, repeated and faulty rows never stop the import; only a failure while storing a draw
    // does. Every faulty row is counted, but only the first kKeptProblems are kept, as the count
    // is compared before it grows.
    bool Row(ResultsFileReader& reader, const QString& origin, std::string_view row, int line) {
        switch (reader.Read(row, line, draw_, problem_)) {
            case ResultsFileReader::RowKind::Blank:
                return true;
            case ResultsFileReader::RowKind::Repeated:
                ++result_.repeatedRows;
                return true;
            case ResultsFileReader::RowKind::Problem:
                if (result_.problemCount++ < kKeptProblems) {
                    result_.problems.push_back({origin, line, problem_});
                }
                return true;
            case ResultsFileReader::RowKind::Draw:
                return Store(origin);
        }
        // A row kind not listed above is passed over.
        return true;
    }

    // The row's values bound without copies: this runs for every row of a file.
    void BindRow() {
        date_ = IsoDate(draw_.date);
        numbers_ = NumbersText(draw_.numbers);
        // Each era's id text is built once per import and then reused for every row of that era.
        auto era = eraIds_.find(draw_.era);
        if (era == eraIds_.end()) {
            era = eraIds_.emplace(draw_.era, draw_.era->Id()).first;
        }
        const std::string_view time = DrawTimeName(draw_.time);
        const auto bind = [](sqlite3_stmt* statement, int index, std::string_view text) {
            sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_STATIC);
        };
        bind(insert_.get(), 1, code_);
        bind(insert_.get(), 2, date_);
        bind(insert_.get(), 3, time);
        bind(insert_.get(), 4, numbers_);
        BindOptional(insert_.get(), 5, draw_.extraBall);
        BindOptional(insert_.get(), 6, draw_.multiplier);
        bind(insert_.get(), 7, era->second);
        bind(stored_.get(), 1, code_);
        bind(stored_.get(), 2, date_);
        bind(stored_.get(), 3, time);
    }

    // The insert does nothing on a duplicate game, date and time, so sqlite3_changes tells a new
    // draw from one already stored. For a duplicate, the stored row is read back and compared on
    // numbers, extra ball and multiplier; the era is not compared.
    bool Store(const QString& origin) {
        BindRow();
        const int code = sqlite3_step(insert_.get());
        // The insert is reset at once so it holds nothing open while the select on the same table
        // runs.
        sqlite3_reset(insert_.get());
        if (code != SQLITE_DONE) {
            return Fail();
        }
        if (sqlite3_changes(handle_) > 0) {
            ++result_.added;
            return true;
        }
        const int found = sqlite3_step(stored_.get());
        // The insert just met this key, so a missing row means the step itself failed.
        if (found != SQLITE_ROW) {
            sqlite3_reset(stored_.get());
            return Fail();
        }
        // The stored numbers are compared as text with numbers_, before the reset that would
        // invalidate the column view.
        const bool same = Column(stored_.get(), 2) == numbers_ &&
                          OptionalInt(stored_.get(), 3) == draw_.extraBall &&
                          OptionalInt(stored_.get(), 4) == draw_.multiplier;
        if (same) {
            ++result_.unchanged;
        } else {
            ChangedDraw changed;
            // DrawOfRow fails when the stored era, date or time is unknown to this program.
            if (auto stored = DrawOfRow(stored_.get(), 0)) {
                changed.stored = std::move(*stored);
            } else {
                // A stored draw this program cannot read is shown as the file's date alone.
                changed.stored.date = draw_.date;
                changed.stored.time = draw_.time;
                changed.stored.era = draw_.era;
            }
            changed.file = draw_;
            changed.origin = origin;
            result_.changed.push_back(std::move(changed));
        }
        // The reset clears the select for the next row; its bindings stay and are overwritten by
        // the next BindRow.
        sqlite3_reset(stored_.get());
        return true;
    }

    Database& database_;
    sqlite3* handle_;
    GameKind game_;
    std::optional<Date> today_;
    std::string code_;
    DrawImportResult& result_;
    Statement insert_;
    Statement stored_;
    bool open_ = false;
    std::int64_t done_ = 0;
    ResultsDraw draw_;
    RowProblem problem_;
    std::string date_;
    std::string numbers_;
    std::unordered_map<const RuleEra*, std::string> eraIds_;
};

// Runs `work` in one IMMEDIATE transaction; empty on success, the failure in words otherwise.
QString InTransaction(Database& database, const std::function<bool(sqlite3*)>& work) {
    if (!database.IsOpen()) {
        return database.Problem();
    }
    sqlite3* handle = NativeHandle(database.Connection());
    if (handle == nullptr) {
        return NoDriverHandle();
    }
    if (sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return database.Explain(ErrorOf(handle));
    }
    if (!work(handle) || sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString problem = database.Explain(ErrorOf(handle));
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem;
    }
    return {};
}

// The reset makes the statement ready for the next loop pass; its bindings are kept and
// overwritten there.
bool StepDone(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE;
}

}  // namespace

// Returns counts only when the whole import was committed. Without sources, the transaction is
// begun and committed with zero counts.
DrawImportResult ImportResults(Database& database, GameKind game,
                               std::span<const ResultsSource> sources, std::optional<Date> today,
                               std::int64_t maxBytes, const ImportBytesProgress& progress) {
    DrawImportResult result;
    if (!database.IsOpen()) {
        result.problem = database.Problem();
        return result;
    }
    sqlite3* handle = NativeHandle(database.Connection());
    if (handle == nullptr) {
        result.problem = NoDriverHandle();
        return result;
    }
    std::int64_t total = 0;
    for (const ResultsSource& source : sources) {
        // File sizes come from the file system before reading; a missing file counts as zero
        // bytes.
        total += source.path.isEmpty() ? source.bytes.size() : QFileInfo(source.path).size();
    }
    bool done = false;
    {
        // The importer lives in its own scope so its destructor finalizes the statements, and
        // rolls back after a failure, before the result is judged.
        Importer importer(database, handle, game, today, result);
        done = importer.Begin();
        for (const ResultsSource& source : sources) {
            if (!done) {
                break;
            }
            done = importer.Read(source, maxBytes, total, progress);
        }
        // Commit runs only when every source was read without a stop.
        done = done && importer.Commit();
    }
    if (!done) {
        // Nothing was stored: the counts would mislead.
        DrawImportResult failed;
        // Only the fields that explain the stop are copied over.
        failed.problem = result.problem;
        failed.cancelled = result.cancelled;
        failed.sourceProblem = result.sourceProblem;
        failed.sourceOrigin = result.sourceOrigin;
        failed.detail = result.detail;
        failed.refusal = result.refusal;
        return failed;
    }
    result.done = true;
    return result;
}

// For each change, the row now stored is copied to replaced_draws with `replacedAt`, the file's
// origin and line. The file's values are then written over it, and any waiting entry for that draw
// is deleted, all in one transaction. The copy runs before the overwrite so it archives the old
// values; a draw not stored adds no archive row but is still inserted.
QString ReplaceDraws(Database& database, GameKind game, std::span<const ChangedDraw> changes,
                     const QString& replacedAt) {
    const std::string code = GameCode(game).toStdString();
    const std::string when = replacedAt.toStdString();
    return InTransaction(database, [&](sqlite3* handle) {
        Statement keep = Prepare(
            handle,
            "INSERT INTO replaced_draws (game, draw_date, draw_time, numbers, extra_ball,"
            " multiplier, era, replaced_at, source, source_line)"
            " SELECT game, draw_date, draw_time, numbers, extra_ball, multiplier, era, ?4, ?5, ?6"
            " FROM draws WHERE game = ?1 AND draw_date = ?2 AND draw_time = ?3");
        Statement replace = Prepare(
            handle,
            "INSERT INTO draws (game, draw_date, draw_time, numbers, extra_ball, multiplier, era)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"
            " ON CONFLICT (game, draw_date, draw_time) DO UPDATE SET numbers = excluded.numbers,"
            " extra_ball = excluded.extra_ball, multiplier = excluded.multiplier,"
            " era = excluded.era");
        Statement answered = Prepare(
            handle,
            "DELETE FROM changed_draws WHERE game = ?1 AND draw_date = ?2 AND draw_time = ?3");
        if (keep == nullptr || replace == nullptr || answered == nullptr) {
            return false;
        }
        for (const ChangedDraw& change : changes) {
            BindText(keep.get(), 1, code);
            BindText(keep.get(), 2, IsoDate(change.file.date));
            BindText(keep.get(), 3, DrawTimeName(change.file.time));
            BindText(keep.get(), 4, when);
            BindText(keep.get(), 5, change.origin.toStdString());
            sqlite3_bind_int(keep.get(), 6, change.file.line);
            BindDraw(replace.get(), code, change.file);
            BindText(answered.get(), 1, code);
            BindText(answered.get(), 2, IsoDate(change.file.date));
            BindText(answered.get(), 3, DrawTimeName(change.file.time));
            if (!StepDone(keep.get()) || !StepDone(replace.get()) || !StepDone(answered.get())) {
                return false;
            }
        }
        return true;
    });
}

// Parks the file's values of each changed draw in changed_draws with `foundAt`, origin and line,
// leaving the stored draws as they are. INSERT OR REPLACE writes over an existing row that
// conflicts on a unique constraint.
QString KeepWaiting(Database& database, GameKind game, std::span<const ChangedDraw> changes,
                    const QString& foundAt) {
    const std::string code = GameCode(game).toStdString();
    const std::string when = foundAt.toStdString();
    return InTransaction(database, [&](sqlite3* handle) {
        Statement wait =
            Prepare(handle,
                    "INSERT OR REPLACE INTO changed_draws (game, draw_date, draw_time, numbers,"
                    " extra_ball, multiplier, era, found_at, source, source_line)"
                    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
        if (wait == nullptr) {
            return false;
        }
        for (const ChangedDraw& change : changes) {
            BindDraw(wait.get(), code, change.file);
            BindText(wait.get(), 8, when);
            BindText(wait.get(), 9, change.origin.toStdString());
            sqlite3_bind_int(wait.get(), 10, change.file.line);
            if (!StepDone(wait.get())) {
                return false;
            }
        }
        return true;
    });
}

std::optional<std::vector<ChangedDraw>> WaitingChanges(Database& database, GameKind game,
                                                       QString& problem) {
    if (!database.IsOpen()) {
        problem = database.Problem();
        return std::nullopt;
    }
    sqlite3* handle = NativeHandle(database.Connection());
    if (handle == nullptr) {
        problem = NoDriverHandle();
        return std::nullopt;
    }
    // The join drops waiting entries whose draw is no longer stored. Columns 0 to 5 are the
    // waiting file values, 6 to 11 the stored values, then origin and line.
    Statement select =
        Prepare(handle,
                "SELECT w.draw_date, w.draw_time, w.numbers, w.extra_ball, w.multiplier, w.era,"
                " d.draw_date, d.draw_time, d.numbers, d.extra_ball, d.multiplier, d.era,"
                " w.source, w.source_line"
                " FROM changed_draws w JOIN draws d USING (game, draw_date, draw_time)"
                " WHERE w.game = ?1 ORDER BY w.draw_date, w.draw_time");
    if (select == nullptr) {
        problem = database.Explain(ErrorOf(handle));
        return std::nullopt;
    }
    BindText(select.get(), 1, GameCode(game).toStdString());
    std::vector<ChangedDraw> changes;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto file = DrawOfRow(select.get(), 0);
        auto stored = DrawOfRow(select.get(), 6);
        // Rows with an era, date or time this program cannot read are skipped rather than failing
        // the list.
        if (!file || !stored) {
            continue;
        }
        ChangedDraw change{std::move(*stored), std::move(*file),
                           QString::fromUtf8(Column(select.get(), 12))};
        change.file.line = sqlite3_column_int(select.get(), 13);
        changes.push_back(std::move(change));
    }
    // The loop ends on anything but a row; only SQLITE_DONE means every row was read.
    if (code != SQLITE_DONE) {
        problem = database.Explain(ErrorOf(handle));
        return std::nullopt;
    }
    return changes;
}

QString DropWaiting(Database& database, GameKind game) {
    const std::string code = GameCode(game).toStdString();
    return InTransaction(database, [&](sqlite3* handle) {
        Statement drop = Prepare(handle, "DELETE FROM changed_draws WHERE game = ?1");
        if (drop == nullptr) {
            return false;
        }
        BindText(drop.get(), 1, code);
        return StepDone(drop.get());
    });
}

// Lists archived draws newest first by id. Only the stored half of each ChangedDraw is filled,
// with the origin and its line kept in file.line.
std::optional<std::vector<ChangedDraw>> ReplacedDraws(Database& database, GameKind game,
                                                      QString& problem) {
    if (!database.IsOpen()) {
        problem = database.Problem();
        return std::nullopt;
    }
    sqlite3* handle = NativeHandle(database.Connection());
    if (handle == nullptr) {
        problem = NoDriverHandle();
        return std::nullopt;
    }
    Statement select = Prepare(handle,
                               "SELECT draw_date, draw_time, numbers, extra_ball, multiplier,"
                               " era, source, source_line FROM replaced_draws WHERE game = ?1"
                               " ORDER BY id DESC");
    if (select == nullptr) {
        problem = database.Explain(ErrorOf(handle));
        return std::nullopt;
    }
    BindText(select.get(), 1, GameCode(game).toStdString());
    std::vector<ChangedDraw> replaced;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (auto stored = DrawOfRow(select.get(), 0)) {
            ChangedDraw change;
            change.stored = std::move(*stored);
            change.origin = QString::fromUtf8(Column(select.get(), 6));
            change.file.line = sqlite3_column_int(select.get(), 7);
            replaced.push_back(std::move(change));
        }
    }
    if (code != SQLITE_DONE) {
        problem = database.Explain(ErrorOf(handle));
        return std::nullopt;
    }
    return replaced;
}

// Gives nullopt both when nothing is stored and when anything fails. The subquery picks the latest
// date, and ISO dates order correctly as text; that day may hold several draw times, so the loop
// keeps the one latest in the day.
std::optional<ScheduledDraw> LastStoredDraw(Database& database, GameKind game) {
    if (!database.IsOpen()) {
        return std::nullopt;
    }
    sqlite3* handle = NativeHandle(database.Connection());
    if (handle == nullptr) {
        return std::nullopt;
    }
    Statement select = Prepare(handle,
                               "SELECT draw_date, draw_time FROM draws WHERE game = ?1 AND"
                               " draw_date = (SELECT max(draw_date) FROM draws WHERE game = ?1)");
    if (select == nullptr) {
        return std::nullopt;
    }
    BindText(select.get(), 1, GameCode(game).toStdString());
    std::optional<ScheduledDraw> newest;
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        const std::optional<Date> date = ParseIsoDate(Column(select.get(), 0));
        const std::optional<DrawTime> time = DrawTimeNamed(Column(select.get(), 1));
        if (!date || !time) {
            continue;
        }
        // The draw times of a day, in the order they are drawn.
        if (!newest || static_cast<int>(newest->time) < static_cast<int>(*time)) {
            newest = ScheduledDraw{*date, *time, 0};
        }
    }
    return newest;
}

}  // namespace quorvane::store
