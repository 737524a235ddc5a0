#pragma once

// Helpers shared by the benchmark programs.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/bet_ordering.h"
#include "engine/game_catalogue.h"
#include "engine/pick_filling.h"
#include "engine/wheel_tables.h"

namespace quorvane::bench {

// The middle of the measured values (the upper middle of an even count); 0 for none.
inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// A Quick Pick play of the game, as its window would show it.
inline BetList QuickPickBets(GameKind kind) {
    PickSlots picks(static_cast<std::size_t>(Game(kind).slotCount));
    FillQuickPick(kind, picks);
    BetList bets = BuildBets(kind, picks);
    NormaliseBets(kind, bets);
    return bets;
}

}  // namespace quorvane::bench
