/*
 * Opens and prepares the program's SQLite file through Qt's SQL module, turning every failure into
 * a sentence that names the file. The constructor calls Open, which checks the folder and file on
 * disk without SQLite, then opens a connection and reads the version, application id and object
 * count without writing. Only then does it set foreign keys, synchronous mode and the write-ahead
 * journal, and finally runs Migrate. The first step that fails returns its message, which becomes
 * problem_, and an empty problem_ means the database is open. Explain maps SQLite result codes to
 * these messages and also serves errors from statements run later on the same connection.
 */
#include "store/database.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "store/schema.h"

namespace quorvane::store {
namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kIoError = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

// Each Database registers its connection in Qt's global registry under its own name, so two
// instances never share or replace one connection; the atomic counter keeps names distinct across
// threads.
QString NextConnectionName() {
    static QAtomicInteger<int> counter;
    return QStringLiteral("quorvane-store-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Runs one statement; its error when it fails.
std::optional<QSqlError> Run(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) {
        return query.lastError();
    }
    return std::nullopt;
}

// The first column of a one-row statement.
std::optional<QVariant> Value(QSqlDatabase& db, const QString& statement, QSqlError& error) {
    QSqlQuery query(db);
    // A statement that runs but returns no row counts as a failure too, so callers get nullopt
    // rather than an empty value.
    if (!query.exec(statement) || !query.next()) {
        error = query.lastError();
        return std::nullopt;
    }
    return query.value(0);
}

}  // namespace

Database::Database(const QString& folder, int busyTimeoutMs)
    : path_(QDir(folder).filePath(QLatin1String(kFileName))),
      connectionName_(NextConnectionName()) {
    // Open stops at the first problem, so a connection may be open with a problem set; it is
    // closed so a failed Database holds no lock on the file.
    problem_ = Open(busyTimeoutMs);
    if (!problem_.isEmpty() && connection_.isValid()) {
        connection_.close();
    }
}

Database::~Database() {
    connection_.close();
    // The member's handle is dropped before removeDatabase, because Qt keeps a named connection
    // while any QSqlDatabase refers to it; copies handed out by Connection() must be gone by then
    // as well.
    connection_ = QSqlDatabase();
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QString Database::Explain(const QSqlError& error) const {
    bool isNumber = false;
    // The native code is SQLite's extended code as text, and its low byte is the primary code: for
    // example, 517 masks to 5 and is reported as locked. Text that is not a number takes the
    // default branch.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    const QString file = QStringLiteral("The Quorvane database %1").arg(path_);
    switch (isNumber ? code : -1) {
        case kBusy:
        case kLocked:
            return file + QStringLiteral(" is locked by another program.");
        case kReadOnly:
            return file + QStringLiteral(" is read-only.");
        case kCorrupt:
            return file + QStringLiteral(" is damaged (%1).").arg(error.databaseText());
        case kNotADatabase:
            return file + QStringLiteral(" is not a database.");
        case kFull:
            return file + QStringLiteral(" cannot grow: the disk is full.");
        case kCantOpen:
        case kIoError:
            return file +
                   QStringLiteral(" cannot be read or written (%1).").arg(error.databaseText());
        default:
            return file + QStringLiteral(" cannot be used (%1).").arg(error.text());
    }
}

// Catches what can be told from the file system alone before SQLite touches the file. SQLite would
// otherwise create a missing file, or fail with less precise codes. An empty result means the file
// may be opened, including when it does not exist yet.
QString Database::CheckFileBeforeOpening() const {
    const QString file = QStringLiteral("The Quorvane database %1").arg(path_);
    const QFileInfo info(path_);
    const QString folder = info.absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        return QStringLiteral("The folder %1 for the Quorvane database cannot be created.")
            .arg(folder);
    }
    if (!QFileInfo(folder).isWritable()) {
        return QStringLiteral("The folder %1 of the Quorvane database is read-only.").arg(folder);
    }
    if (!info.exists()) {
        return {};
    }
    if (!info.isFile()) {
        return file + QStringLiteral(" is not a file.");
    }
    QFile reader(path_);
    if (!reader.open(QIODevice::ReadOnly)) {
        return file + QStringLiteral(" cannot be read (%1).").arg(reader.errorString());
    }
    // An empty file becomes a new database; anything else must start with SQLite's header.
    static constexpr char kHeader[] = "SQLite format 3";  // and its terminating zero
    // sizeof counts the terminating zero, so 16 bytes are compared, the whole magic string stored
    // at the start of every SQLite file.
    constexpr qsizetype kHeaderSize = sizeof kHeader;
    constexpr qint64 kHeaderBytes = 100;
    const QByteArray start = reader.read(kHeaderSize);
    // A zero-length file is let through because SQLite turns it into a new database. Any other
    // file must hold at least the 100-byte SQLite header and begin with the magic string. A
    // read-only file that is not a database is therefore reported as not a database.
    if (reader.size() > 0 &&
        (reader.size() < kHeaderBytes || start != QByteArray(kHeader, kHeaderSize))) {
        return file + QStringLiteral(" is not a database.");
    }
    if (!info.isWritable()) {
        return file + QStringLiteral(" is read-only.");
    }
    return {};
}

QString Database::Open(int busyTimeoutMs) {
    if (QString problem = CheckFileBeforeOpening(); !problem.isEmpty()) {
        return problem;
    }
    // addDatabase gives an invalid handle when the QSQLITE driver plugin cannot be loaded.
    connection_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    if (!connection_.isValid()) {
        return QStringLiteral(
            "The Quorvane database is not available: Qt's SQLite driver (Debian package "
            "libqt6sql6-sqlite) is missing.");
    }
    connection_.setDatabaseName(path_);
    // The busy timeout makes SQLite retry a locked file for that many milliseconds before a
    // statement fails with a busy code.
    connection_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!connection_.open()) {
        return Explain(connection_.lastError());
    }

    // Read-only statements first: nothing is written before the file is known to be ours and
    // of a version this program understands.
    QSqlError error;
    // Each Value overwrites `error` only when it fails, so after several failures the last one is
    // explained.
    const auto version = Value(connection_, QStringLiteral("PRAGMA user_version"), error);
    const auto applicationId = Value(connection_, QStringLiteral("PRAGMA application_id"), error);
    const auto objects =
        Value(connection_, QStringLiteral("SELECT count(*) FROM sqlite_schema"), error);
    if (!version || !applicationId || !objects) {
        return Explain(error);
    }
    const int fileVersion = version->toInt();
    const bool ours = applicationId->toInt() == kApplicationId;
    const QString file = QStringLiteral("The Quorvane database %1").arg(path_);
    // A file with another application id is accepted only when it is blank: version 0 and no
    // schema objects, as with a newly created or empty file. It is then migrated from version 0.
    if (!ours && (fileVersion != 0 || objects->toInt() != 0)) {
        return file + QStringLiteral(" belongs to another program; it was left unchanged.");
    }
    if (fileVersion > kSchemaVersion) {
        return file + QStringLiteral(
                          " was written by a newer Quorvane (format version %1; this Quorvane "
                          "reads up to version %2). It was left unchanged.")
                          .arg(fileVersion)
                          .arg(kSchemaVersion);
    }

    for (const QString& pragma : {QStringLiteral("PRAGMA foreign_keys = ON"),
                                  QStringLiteral("PRAGMA synchronous = NORMAL")}) {
        if (const auto failed = Run(connection_, pragma)) {
            return Explain(*failed);
        }
    }
    // Setting journal_mode returns the mode now in force; SQLite can keep another mode without an
    // error, so the answer is checked by name.
    const auto journal = Value(connection_, QStringLiteral("PRAGMA journal_mode = WAL"), error);
    if (!journal) {
        return Explain(error);
    }
    if (journal->toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0) {
        return file + QStringLiteral(" cannot keep a write-ahead journal (the journal is '%1').")
                          .arg(journal->toString());
    }
    return Migrate(fileVersion);
}

// Runs every migration whose target version is above `fromVersion`, each as its own transaction.
// For example, from version 2 with steps to 1, 2 and 3, only the step to 3 runs. An empty result
// means the schema is current.
QString Database::Migrate(int fromVersion) {
    for (const Migration& step : Migrations()) {
        if (step.toVersion <= fromVersion) {
            continue;
        }
        // IMMEDIATE takes the write lock before any statement, so another writer makes the step
        // fail at once, after the busy timeout, rather than partway through.
        std::optional<QSqlError> failed = Run(connection_, QStringLiteral("BEGIN IMMEDIATE"));
        if (failed) {
            return Explain(*failed);
        }
        for (const QString& statement : step.statements) {
            failed = Run(connection_, statement);
            if (failed) {
                break;
            }
        }
        // user_version is set inside the same transaction, so a rolled-back step leaves the file
        // at its previous version and a later start retries that step.
        if (!failed) {
            failed =
                Run(connection_, QStringLiteral("PRAGMA user_version = %1").arg(step.toVersion));
        }
        if (!failed) {
            failed = Run(connection_, QStringLiteral("COMMIT"));
        }
        if (failed) {
            // The rollback's own outcome is ignored: the error reported is the one that stopped
            // the step.
            Run(connection_, QStringLiteral("ROLLBACK"));
            return Explain(*failed);
        }
    }
    return {};
}

}  // namespace quorvane::store
