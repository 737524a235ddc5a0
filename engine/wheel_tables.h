#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/types.h"

namespace quorvane {

// A constant wheel: `rowCount` rows of `rowLength` 1-based slot indices, stored row after row.
struct WheelTable {
    std::span<const std::uint8_t> cells;
    int rowCount;
    int rowLength;

    std::span<const std::uint8_t> Row(int bet) const {  // bet is 1-based
        return cells.subspan(static_cast<std::size_t>((bet - 1) * rowLength),
                             static_cast<std::size_t>(rowLength));
    }
};

const WheelTable& WheelTableOf(WheelId id);
inline const WheelTable& WheelTableOf(GameKind kind) {
    return WheelTableOf(Game(kind).wheel);
}

// The game's shipped wheel as bit masks over its slots (bit i: slot i + 1), as the wheel
// analysis and the designer take bets; empty for a game whose rows are not bets of its own size
// (Pick-3 and Daily-4 place digits, not numbers).
std::vector<std::uint64_t> ShippedWheelMasks(GameKind kind);

// Bet k is the texts of the slots of row k, in the row's order, joined by "-".
BetList BuildBets(GameKind kind, const PickSlots& picks);

}  // namespace quorvane
