#pragma once

// Quorvane's one SQLite database, quorvane.sqlite: the draw history and the saved plays.

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace quorvane::store {

class Database {
public:
    static constexpr const char* kFileName = "quorvane.sqlite";

    // Opens `folder`/quorvane.sqlite, creating the folder and the file when missing, and brings
    // an older schema up to kSchemaVersion one step at a time, each step one transaction.
    // Foreign keys are on and the journal is write-ahead.
    //
    // The file is never deleted, replaced or changed when it cannot be used: a file that is no
    // SQLite database or another program's database, a damaged one, one of a newer schema
    // version than this program knows, a read-only file or folder, or a file locked by another
    // program (waiting `busyTimeoutMs` for the lock). Then IsOpen() is false and Problem()
    // names the file and the reason; the program goes on without the database.
    explicit Database(const QString& folder, int busyTimeoutMs = 3000);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool IsOpen() const { return problem_.isEmpty(); }
    const QString& Problem() const { return problem_; }
    const QString& FilePath() const { return path_; }
    // The open connection; only valid while IsOpen().
    QSqlDatabase Connection() const { return connection_; }

    // Why a statement on this database failed, in words: "is locked by another program",
    // "is damaged (database disk image is malformed)", ... with the file named first.
    QString Explain(const QSqlError& error) const;

private:
    QString Open(int busyTimeoutMs);
    QString CheckFileBeforeOpening() const;
    QString Migrate(int fromVersion);

    QString path_;
    QString connectionName_;
    QSqlDatabase connection_;
    QString problem_;
};

}  // namespace quorvane::store
