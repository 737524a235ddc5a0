#include "ui/play_library.h"

#include <QApplication>

#include "platform/app_paths.h"
#include "store/database.h"
#include "store/draw_import.h"
#include "store/draw_store.h"
#include "ui/store_wait.h"

namespace quorvane::ui {

using store::ChangedDraw;
using store::Database;
using store::DrawStore;
using store::PlayStore;
using store::PlaySummary;
using store::ReplacedDraws;
using store::SavedPlay;
using store::StoreWorker;

using platform::DataFolder;

PlayLibrary::PlayLibrary(const QString& folder) : folder_(folder) {}

PlayLibrary::~PlayLibrary() = default;

PlayLibrary& PlayLibrary::Program() {
    static PlayLibrary library;
    return library;
}

void PlayLibrary::CloseProgramLibrary() {
    Program().Close();
}

void PlayLibrary::Close() {
    worker_.reset();
}

bool PlayLibrary::Use(const std::function<void(Database&)>& use, QString& problem) {
    if (!worker_) {
        worker_ = StoreWorker::For(folder_.isEmpty() ? DataFolder() : folder_);
    }
    bool usable = false;
    QString why;
    WaitForStore(*worker_, QApplication::activeWindow(), [&](Database& database) {
        usable = database.IsOpen();
        if (usable) {
            use(database);
        } else {
            why = database.Problem();
        }
    });
    if (!usable) {
        problem = why;
    }
    return usable;
}

std::optional<std::int64_t> PlayLibrary::Add(const SavedPlay& play, QString& problem) {
    std::optional<std::int64_t> id;
    if (!Use([&](Database& database) { id = PlayStore(database).Add(play, problem); }, problem)) {
        return std::nullopt;
    }
    if (id) {
        emit changed();
    }
    return id;
}

std::optional<std::vector<PlaySummary>> PlayLibrary::List(QString& problem) {
    std::optional<std::vector<PlaySummary>> plays;
    Use([&](Database& database) { plays = PlayStore(database).List(problem); }, problem);
    return plays;
}

std::optional<SavedPlay> PlayLibrary::Find(std::int64_t id, QString& problem) {
    std::optional<SavedPlay> play;
    Use([&](Database& database) { play = PlayStore(database).Find(id, problem); }, problem);
    return play;
}

bool PlayLibrary::Remove(std::int64_t id, QString& problem) {
    bool removed = false;
    Use([&](Database& database) { removed = PlayStore(database).Remove(id, problem); }, problem);
    if (removed) {
        emit changed();
    }
    return removed;
}

std::optional<PlayLibrary::StoredDraws> PlayLibrary::Draws(GameKind game, Date from, Date to,
                                                           QString& problem) {
    std::optional<StoredDraws> stored;
    Use(
        [&](Database& database) {
            auto draws = DrawStore(database).Draws(game, problem, from, to);
            if (!draws) {
                return;
            }
            auto replacements = ReplacedDraws(database, game, problem);
            if (!replacements) {
                return;
            }
            stored.emplace();
            stored->draws = std::move(*draws);
            for (ChangedDraw& replacement : *replacements) {
                const Date date = replacement.stored.date;
                if (date >= from && date <= to) {
                    stored->replaced.push_back(std::move(replacement.stored));
                }
            }
        },
        problem);
    return stored;
}

}  // namespace quorvane::ui
