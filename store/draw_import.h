#pragma once

// Importing results files into the draw history on the store's worker (see StoreWorker): the
// files are read in pieces, checked row by row and stored in one transaction, holding neither
// the file nor its rows. A draw that differs from the stored draw of the same game, date and
// draw time is not stored: it comes back as a changed draw for the player to decide on.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/draw_schedule.h"
#include "engine/results_file.h"
#include "store/database.h"

namespace quorvane::store {

// One results file: a file on disk (`path`) or bytes already in memory (`bytes`, when `path`
// is empty). `origin` names it in messages and in the record of replaced draws.
struct ResultsSource {
    QString origin;
    QString path;
    QByteArray bytes;
};

// A row whose draw differs from the stored one: both versions, the file's line in `file.line`.
struct ChangedDraw {
    ResultsDraw stored;
    ResultsDraw file;
    QString origin;
};

struct ImportedRowProblem {
    QString origin;
    int line = 0;
    RowProblem problem;  // its own `line` is `line`
};

// Why a file could not be read at all.
enum class SourceProblem {
    None,
    // Missing, not a regular file after following links (a pipe, a device, a folder), or not
    // opened: `detail` holds the reason ("it is not a regular file", the system's words).
    Unreadable,
    TooLarge,  // more bytes than the cap
    Refused,   // the reader refused it as a whole; `refusal` holds why
};

struct DrawImportResult {
    bool done = false;       // false: nothing was imported; see below why
    bool cancelled = false;  // the progress callback asked to stop
    QString problem;         // a database failure, in words
    SourceProblem sourceProblem = SourceProblem::None;
    QString sourceOrigin;  // the file of `sourceProblem`
    QString detail;
    FileRefusal refusal;  // why the reader refused it, for Refused

    int added = 0;                             // new draws stored
    int unchanged = 0;                         // rows the history already held exactly
    int repeatedRows = 0;                      // rows repeating an earlier row of their file
    int problemCount = 0;                      // rows that could not be read
    std::vector<ImportedRowProblem> problems;  // the first kKeptProblems of them
    std::vector<ChangedDraw> changed;          // draws the history holds otherwise
};

inline constexpr int kKeptProblems = 100;

// Told the bytes read so far and the total of all sources (-1 when unknown); false cancels.
using ImportBytesProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Reads every source as `game`'s results file and stores their new draws in one transaction:
// all or, after a failure, a refused file, a cancel, a crash or a kill, none. Rows dated after
// `today` are problems. A file is read at most `maxBytes` bytes, counted as read.
DrawImportResult ImportResults(Database& database, GameKind game,
                               std::span<const ResultsSource> sources, std::optional<Date> today,
                               std::int64_t maxBytes, const ImportBytesProgress& progress = {});

// Replaces each stored draw of `changes` by the file's version in one transaction, keeping the
// stored version in the record of replaced draws with `replacedAt` (UTC ISO 8601) and the
// file and line it came from; a waiting changed draw of the same draw is answered. Empty on
// success, the failure in words otherwise (nothing replaced).
QString ReplaceDraws(Database& database, GameKind game, std::span<const ChangedDraw> changes,
                     const QString& replacedAt);

// Keeps `changes` as waiting for the player's answer (the file's versions), replacing an older
// waiting version of the same draw. Empty on success, the failure in words otherwise.
QString KeepWaiting(Database& database, GameKind game, std::span<const ChangedDraw> changes,
                    const QString& foundAt);

// The changed draws of `game` waiting for the player's answer, oldest draw first, with the
// stored versions. nullopt when the database cannot be read (`problem` says why).
std::optional<std::vector<ChangedDraw>> WaitingChanges(Database& database, GameKind game,
                                                       QString& problem);

// Forgets the waiting changed draws of `game` (the player kept the stored ones).
QString DropWaiting(Database& database, GameKind game);

// The replaced draws of `game` as recorded, newest replacement first: the old version in
// `stored`, `origin` the file that replaced it, `file.line` its line; for tests and reports.
std::optional<std::vector<ChangedDraw>> ReplacedDraws(Database& database, GameKind game,
                                                      QString& problem);

// The date and draw time of `game`'s newest stored draw (the latest time of the newest date;
// `minute` is 0: stored draws keep no minute); nullopt when none is stored or the database
// cannot be read.
std::optional<ScheduledDraw> LastStoredDraw(Database& database, GameKind game);

}  // namespace quorvane::store
