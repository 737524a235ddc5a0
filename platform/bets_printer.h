#pragma once

#include <QString>

#include "engine/game_catalogue.h"
#include "engine/types.h"

namespace quorvane::platform {

// The printer side of printing a game's bets list (engine/bets_printing.h lays out the page);
// what the player is told about it is ui/bets_print.h's. betCount: as BuildBetsBlock.

// The name of the system's default printer; "" when none is set up.
QString DefaultPrinterName();

// Prints the bets list on the printer `name`. False when the printer could not take the job or
// its queue is stopped or rejecting jobs, before or after it (such a queue swallows a job
// without an error).
bool PrintBetsOnPrinter(const QString& name, GameKind kind, const BetList& bets, int betCount = 0);

// Writes the bets list as a PDF file at `path`; false when the file could not be written.
bool PrintBetsToPdf(GameKind kind, const BetList& bets, const QString& path, int betCount = 0);

}  // namespace quorvane::platform
