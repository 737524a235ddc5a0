#pragma once

// Reading a bet box's text as the numbers of one bet, for the features that work on bets as
// numbers: wheel facts, checking after the draw, back-tests and saved plays. Bet ordering
// keeps its own, more lenient reading (bet_ordering.h).

#include <string>
#include <string_view>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/read_problem.h"

namespace quorvane {

// One bet as read: its numbers in the order written, or the reason it cannot be read.
struct ReadBet {
    std::vector<int> numbers;  // empty when the bet is unreadable
    ReadProblem problem;       // none when the bet is readable

    bool Readable() const { return !problem.Any(); }
};

// Splits `text` at every "-" and at every line break (CR, LF or CR LF). Each piece, with
// blanks (space, tab) around it ignored, must be a whole number in plain decimal, leading
// zeros allowed, within the game's range. A readable bet has exactly the game's numbers per
// bet, distinct unless the game allows repeats (Pick-3, Daily-4). The first problem found is
// reported, checked in this order: a piece that is not a number (NotANumber, EmptyNumber), a
// number out of range (OutOfRange), the count (Count; NoNumbers for blank text), a repeat
// (Repeat).
ReadBet ReadBetText(const GameSpec& game, std::string_view text);

}  // namespace quorvane
