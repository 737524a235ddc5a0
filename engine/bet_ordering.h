#pragma once

#include <string_view>

#include "engine/game_catalogue.h"
#include "engine/types.h"

namespace quorvane {

// Runs the game's ordering steps in their order (nothing for Pick-3 and Daily-4).
void NormaliseBets(GameKind kind, BetList& bets);

// Puts the numbers inside every bet in ascending order (exchange sort).
void SortBetNumbers(BetList& bets);

// Orders the bets by their first `positions` numbers (exchange sort over the whole list).
void SortBetList(BetList& bets, int positions);

// True when `earlier` must go after `later`, comparing the first `positions` numbers.
bool CompareBets(std::string_view earlier, std::string_view later, int positions);

// Rewrites every twelve-number bet as two lines of six joined by CR LF.
void FormatTwoLineBets(BetList& bets);

}  // namespace quorvane
