#include "store/store_worker.h"

#include <QDir>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <map>

#include "store/database.h"

namespace quorvane::store {

struct StoreWorker::Thread {
    QThread thread;
    // Lives on `thread`: queued calls to it run there.
    QObject context;
    // Made and destroyed on `thread`, the only thread that touches the connection.
    std::unique_ptr<Database> database;
    QString folder;
    int busyTimeoutMs = 0;

    // Runs on `thread`. A database that could not be used (locked, read-only, in a full
    // folder) is opened afresh for each job, so that it is used once that is over.
    void RunJob(const Job& job) {
        if (database == nullptr) {
            return;
        }
        if (!database->IsOpen()) {
            database.reset();  // one connection at a time: the old one goes before the retry
            database = std::make_unique<Database>(folder, busyTimeoutMs);
        }
        job(*database);
    }
};

namespace {

// Never destroyed: a window that holds a worker may be destroyed after the statics are.
QMutex& RegistryLock() {
    static auto* lock = new QMutex;
    return *lock;
}

std::map<QString, std::weak_ptr<StoreWorker>>& Registry() {
    static auto* workers = new std::map<QString, std::weak_ptr<StoreWorker>>;
    return *workers;
}

}  // namespace

std::shared_ptr<StoreWorker> StoreWorker::For(const QString& folder, int busyTimeoutMs) {
    const QString key = QDir::cleanPath(QDir(folder).absolutePath());
    const QMutexLocker locker(&RegistryLock());
    std::weak_ptr<StoreWorker>& slot = Registry()[key];
    if (auto worker = slot.lock()) {
        return worker;
    }
    std::shared_ptr<StoreWorker> worker(new StoreWorker(key, busyTimeoutMs));
    slot = worker;
    return worker;
}

StoreWorker::StoreWorker(const QString& folder, int busyTimeoutMs)
    : folder_(folder), thread_(std::make_unique<Thread>()) {
    thread_->folder = folder;
    thread_->busyTimeoutMs = busyTimeoutMs;
    thread_->thread.setObjectName(QStringLiteral("quorvane-store"));
    thread_->context.moveToThread(&thread_->thread);
    thread_->thread.start();
    Thread* thread = thread_.get();
    QMetaObject::invokeMethod(
        &thread_->context,
        [thread, folder, busyTimeoutMs] {
            thread->database = std::make_unique<Database>(folder, busyTimeoutMs);
        },
        Qt::QueuedConnection);
}

StoreWorker::~StoreWorker() {
    Thread* thread = thread_.get();
    // The queued jobs run first; then the connection is closed on its own thread.
    QMetaObject::invokeMethod(
        &thread_->context, [thread] { thread->database.reset(); }, Qt::BlockingQueuedConnection);
    thread_->thread.quit();
    thread_->thread.wait();
    const QMutexLocker locker(&RegistryLock());
    auto found = Registry().find(folder_);
    if (found != Registry().end() && found->second.expired()) {
        Registry().erase(found);
    }
}

void StoreWorker::Post(Job job) {
    Thread* thread = thread_.get();
    QMetaObject::invokeMethod(
        &thread_->context, [thread, job = std::move(job)] { thread->RunJob(job); },
        Qt::QueuedConnection);
}

void StoreWorker::Run(const Job& job) {
    Thread* thread = thread_.get();
    QMetaObject::invokeMethod(
        &thread_->context, [thread, &job] { thread->RunJob(job); }, Qt::BlockingQueuedConnection);
}

}  // namespace quorvane::store
