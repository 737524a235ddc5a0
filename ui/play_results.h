#pragma once

// What a saved play won, worked out from the draw history each time it is asked (never
// stored), and the words My Plays and the drawn-plays notice show for it.

#include <QString>
#include <vector>

#include "engine/play_draws.h"
#include "store/play_store.h"

namespace quorvane::ui {

class PlayLibrary;

struct PlayOutcome {
    bool hasDrawDate = false;       // false: saved without a draw date, never checked
    QString problem;                // the history could not be read; draws is then empty
    std::vector<TicketDraw> draws;  // every draw the ticket covers, in order
    TicketTotals totals;
};

// The ticket of `play` (its first draw, draw time, draws and multiplier).
Ticket TicketOf(const store::SavedPlay& play);

// `play` checked against the draws stored in `library` as of `now` (Texas time).
PlayOutcome WorkOutPlay(PlayLibrary& library, const store::SavedPlay& play, TexasTime now);

// "2026-12-16 Morning", "2026-12-16".
QString DrawText(Date date, DrawTime time);

// The Result column of My Plays: waiting, the result, or why there is none.
QString OutcomeText(const PlayOutcome& outcome);

// One checked draw for the notice: "3 winning bets, $9".
QString DrawResultText(const TicketDraw& draw);

}  // namespace quorvane::ui
