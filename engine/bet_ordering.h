#pragma once

#include <string_view>

#include "engine/game_catalogue.h"
#include "engine/types.h"

namespace quorvane {

// How bets are read. A bet is split at every "-" into its numbers (the empty bet has none).
// Each piece is read from its start like a classic Val(): leading blanks skipped, then the
// longest decimal number (digits, optional fraction and exponent); a piece that does not start
// with a number - a letter, an empty piece - reads 0, and a number beyond the double range
// reads as the largest finite double. Bets from pick filling hold whole numbers only.

// Runs the game's ordering steps in their order (nothing for Pick-3 and Daily-4).
void NormaliseBets(GameKind kind, BetList& bets);

// Puts the numbers inside every bet in ascending order (exchange sort) and writes them back in
// plain decimal: whole numbers without fraction, others in their shortest exact form, never
// "-0" or an exponent. A bet keeps its count of numbers; an empty piece comes back as "0".
void SortBetNumbers(BetList& bets);

// Orders the bets by their first `positions` numbers (exchange sort over the whole list: for
// i = 1 to M - 1, for j = i + 1 to M, bets i and j exchange when CompareBets says so).
void SortBetList(BetList& bets, int positions);

// True when `earlier` must go after `later`, comparing the first `positions` numbers. Each
// number is rounded to a whole number (halves to even) and compared at full size (no 16-bit
// limit); a position that a bet lacks reads 0.
bool CompareBets(std::string_view earlier, std::string_view later, int positions);

// Lays out every bet of more than six numbers on two lines: the separator after the sixth
// number becomes CR LF (a twelve-number bet: two lines of six). Bets of six numbers or fewer,
// and bets that already hold a line break, stay as they are.
void FormatTwoLineBets(BetList& bets);

}  // namespace quorvane
