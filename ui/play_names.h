#pragma once

// How a saved play is named and shown to the tools that act on bets.

#include <QDateTime>
#include <QString>

#include "engine/bets_export.h"
#include "store/play_store.h"

namespace quorvane::ui {

// "Pick-3 play saved 2026-12-15 14:03", with the note in brackets when there is one.
QString PlayName(GameKind game, const QDateTime& savedAt, const QString& note);
QString PlayName(const store::SavedPlay& play);
// "2026-12-15 14:03"
QString SavedAtText(const QDateTime& savedAt);
// The play as the export and check code take a play: its bets, extra ball, dates and note.
ShownPlay ToShownPlay(const store::SavedPlay& play);

}  // namespace quorvane::ui
