#pragma once

// The draws of the results files in the database: importing them and reading them back.

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/results_file.h"
#include "store/database.h"

namespace quorvane::store {

struct DrawImport {
    bool done = false;     // false: nothing was imported, `problem` says why
    int added = 0;         // draws new to the database
    int alreadyThere = 0;  // draws the database held already (kept as they were)
    QString problem;
};

// Called now and then during an import with the draws handled so far and the total; returning
// false cancels the import (nothing is imported).
using ImportProgress = std::function<bool(int handled, int total)>;

class DrawStore {
public:
    // `database` must outlive the DrawStore.
    explicit DrawStore(Database& database) : database_(database) {}

    // Adds `draws` of `game` in one transaction: all of them or, after a failure, a cancel, a
    // crash or a kill, none. A draw whose game, date and draw time the database already holds
    // is left as it is, so importing the same file twice adds nothing.
    DrawImport Import(GameKind game, std::span<const ResultsDraw> draws,
                      const ImportProgress& progress = {});

    // The draws of `game`, newest first (by date, then Night, Evening, Day, Morning), from
    // `from` to `to` inclusive when given. `line` is 0; a draw whose era this program does not
    // know is left out. nullopt when the database cannot be read (`problem` says why).
    std::optional<std::vector<ResultsDraw>> Draws(GameKind game, QString& problem,
                                                  std::optional<Date> from = std::nullopt,
                                                  std::optional<Date> to = std::nullopt) const;

    // How many draws of `game` are stored; -1 when the database cannot be read.
    int Count(GameKind game) const;

private:
    Database& database_;
};

}  // namespace quorvane::store
