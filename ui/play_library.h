#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/results_file.h"
#include "store/play_store.h"
#include "store/store_worker.h"

namespace quorvane::ui {

// The saved plays of the program, in the Quorvane database of one folder, with word of every
// change. Every access runs on the database's worker (store::StoreWorker) while the caller waits as
// WaitForStore does, so a lock another program holds never freezes the windows: the active
// window shows that it is waiting. The database is opened on first use; after a failure the
// next use tries again, so a database that was locked or in a full folder can be used once that
// is over.
class PlayLibrary : public QObject {
    Q_OBJECT
public:
    // On the database in `folder`; an empty folder stands for the data folder (DataFolder()) at
    // the time of opening.
    explicit PlayLibrary(const QString& folder = {});
    ~PlayLibrary() override;

    // The program's library, on the database in the data folder.
    static PlayLibrary& Program();
    // Lets go of the program library's database; its next use opens the file afresh when no
    // window holds it (tests: a restart of the program).
    static void CloseProgramLibrary();

    void Close();

    // As PlayStore's; Add and Remove announce a change.
    std::optional<std::int64_t> Add(const store::SavedPlay& play, QString& problem);
    std::optional<std::vector<store::PlaySummary>> List(QString& problem);
    std::optional<store::SavedPlay> Find(std::int64_t id, QString& problem);
    bool Remove(std::int64_t id, QString& problem);
    // The stored draws of `game` from `from` to `to`, as DrawStore::Draws reads them (the
    // draws saved plays are checked against), and which of them replaced an earlier version
    // (`replaced`, date and time only).
    struct StoredDraws {
        std::vector<ResultsDraw> draws;
        std::vector<ResultsDraw> replaced;
    };
    std::optional<StoredDraws> Draws(GameKind game, Date from, Date to, QString& problem);

signals:
    // A play was added or removed.
    void changed();

private:
    // Runs `use` on the worker with the open database; false, with `problem` set, when the
    // database cannot be used.
    bool Use(const std::function<void(store::Database&)>& use, QString& problem);

    QString folder_;
    std::shared_ptr<store::StoreWorker> worker_;
};

}  // namespace quorvane::ui
