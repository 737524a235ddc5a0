#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <span>

#include "engine/draw_rules.h"
#include "engine/game_catalogue.h"
#include "store/draw_import.h"
#include "store/draw_store.h"

namespace quorvane::ui {

// One results file's contents and where it came from (a path or an address), for messages.
struct ResultsFileText {
    QString origin;
    QByteArray bytes;
};

struct ResultsImportReport {
    bool imported = false;  // false: nothing was imported
    int added = 0;
    int alreadyThere = 0;
    int badRows = 0;
    QString message;  // what to tell the player: the counts, the bad rows, or why nothing
};

// The message of an import done on the store's worker: the counts (new, unchanged, changed
// replaced and kept, refused rows with the first few listed) or why nothing was imported.
// `replaced` of the changed draws were replaced, the rest kept.
ResultsImportReport DescribeImport(GameKind game, const store::DrawImportResult& import,
                                   int replaced);

// The question about `changes` of `game`: each draw with both versions and the file's line.
QString ChangedDrawsQuestion(GameKind game, std::span<const store::ChangedDraw> changes);

// "1-2-3-4-5-6 Bonus Ball 7 (multiplier 2)".
QString DrawVersionText(const ResultsDraw& draw);

// Today's date on this computer.
Date Today();

}  // namespace quorvane::ui
