#pragma once

// The one thread that owns a database's connection: every access to the database goes through
// it, so that waiting for a lock another program holds never blocks the caller's thread, and
// two writers of this program (two imports) never interleave.

#include <QString>
#include <functional>
#include <memory>

namespace quorvane::store {

class Database;

class StoreWorker {
public:
    using Job = std::function<void(Database&)>;

    // The worker of the database in `folder`: one per database file in this program, shared
    // by everyone who holds it and ended when the last holder lets go. The database is opened
    // on the worker by its first job (see Database for `busyTimeoutMs`).
    static std::shared_ptr<StoreWorker> For(const QString& folder, int busyTimeoutMs = 3000);

    ~StoreWorker();
    StoreWorker(const StoreWorker&) = delete;
    StoreWorker& operator=(const StoreWorker&) = delete;

    // Queues `job` behind the jobs queued before it and returns at once; the job runs on the
    // worker's thread with the open (or unusable, see Database::IsOpen) database. A database
    // that was unusable for the job before is opened afresh first.
    void Post(Job job);

    // Runs `job` as Post does and returns once it has run. Never call it from a job.
    void Run(const Job& job);

    const QString& Folder() const { return folder_; }

private:
    StoreWorker(const QString& folder, int busyTimeoutMs);
    struct Thread;
    QString folder_;
    std::unique_ptr<Thread> thread_;
};

}  // namespace quorvane::store
