#pragma once

// Exporting a play's bets to a CSV or PDF file and copying them to the clipboard: the bet
// tools of every window go through these functions.

#include <QString>

#include "engine/bets_export.h"

namespace quorvane::ui {

enum class ExportFormat { Csv, Pdf };

// The play's bets as a CSV file (BetsCsv, UTF-8 without a byte-order mark) or as the PDF of
// the printed bets list (the same page that printing makes, one entry per bet of the play; the
// extra ball, dates and note are not on that page), written as SaveBytesAtomically writes.
// Returns "" when written, otherwise the reason.
QString WriteBetsFile(const ShownPlay& play, ExportFormat format, const QString& path);

// Asks where to export the bets, offering CSV and PDF (the name's ending ".csv" or ".pdf"
// decides; without one, the chosen filter does and its ending is added, and when a file of
// that name exists the player is asked whether to replace it), writes the file and
// tells the player, naming the file and the reason, when it could not be written. Returns the
// path written, or "" when cancelled or failed.
QString ExportBets(const ShownPlay& play);

// Puts the play's bets on the clipboard as plain text (BetsPlainText).
void CopyBetsToClipboard(const ShownPlay& play);

}  // namespace quorvane::ui
