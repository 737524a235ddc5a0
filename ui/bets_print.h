#pragma once

#include <QString>
#include <functional>

#include "engine/game_catalogue.h"
#include "engine/types.h"

namespace quorvane::ui {

enum class PrintOutcome { Printed, SavedAsPdf, NotPrinted };

// Prints the game's bets list on the system's default printer. Without a default printer the
// player is told so and may save the list as a PDF file instead. A printer that refuses the job
// or fails is reported in a message box; nothing else happens. betCount: as BuildBetsBlock.
PrintOutcome PrintBetsOnDefaultPrinter(GameKind kind, const BetList& bets, int betCount = 0);

// Asks where to save the PDF; an empty answer cancels. Tests install their own chooser; an
// empty chooser restores the file dialog.
using SaveFileChooser = std::function<QString(const QString& suggestedName)>;
void SetSaveFileChooser(SaveFileChooser chooser);

}  // namespace quorvane::ui
