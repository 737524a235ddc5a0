#pragma once

// The layout of Quorvane's database, version by version.

#include <QString>
#include <QStringList>
#include <span>

#include "engine/game_catalogue.h"

namespace quorvane::store {

// The newest schema version this program knows; PRAGMA user_version holds a file's version.
inline constexpr int kSchemaVersion = 2;

// PRAGMA application_id of Quorvane's database ("QVNE"): a SQLite file without it that already
// holds tables belongs to something else and is left alone.
inline constexpr int kApplicationId = 0x51564E45;

// One step from version `toVersion - 1` to `toVersion`: statements run in one transaction.
struct Migration {
    int toVersion;
    QStringList statements;
};

// Every step, oldest first; the last step's toVersion is kSchemaVersion.
std::span<const Migration> Migrations();

// The key of a game in the database ("powerball"); never changes once released.
QString GameCode(GameKind game);

}  // namespace quorvane::store
