#pragma once

// The smaller wheel for a game's shipped wheel: a wheel of the table of best wheels
// (engine/wheel_best_table.h) over the same count of numbers, in bets of the same size, with
// fewer bets and a guarantee table at least as good: for every count m of the player's numbers
// drawn (1 up to the game's drawn count), some bet matches at least as many of them as the
// shipped wheel guarantees. Both tables are counted by the wheel-facts exhaustive check
// (GuaranteedMatch), never taken from the table.
//
// Bets are bit masks over the game's pick slots (bit i: slot i + 1), as in the designer.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/wheel_designer.h"

namespace quorvane {

struct SmallerWheel {
    // The shipped wheel's guarantee that the facts line names (the fewest of the player's
    // numbers drawn that it turns into the game's lowest winning match); the smaller wheel has
    // it too.
    WheelGuarantee guarantee;
    std::vector<std::uint64_t> bets;   // the table's wheel over the game's slots
    std::size_t shippedBets = 0;       // the shipped wheel's size, for comparison
    std::vector<int> guaranteedMatch;  // [m - 1]: the smaller wheel's guarantee for m drawn
};

// The table's wheel with the fewest bets that has fewer bets than the game's shipped wheel and
// a guarantee table at least as good (of wheels as small, one made for `guarantee`); none when
// the table holds no such wheel. Counts every
// candidate's table (a few milliseconds per game).
std::optional<SmallerWheel> SmallerThanShipped(GameKind kind);

// The offer for the bets shown in a game window: the picks' numbers (slot 1 first; bit i of a
// bet stands for numbers[i]) and the smaller wheel, when the pick texts are the game's count of
// distinct numbers in its range and the bet texts, read as sets of numbers, are exactly the
// shipped wheel's bets over them (any order; blank texts are not bets). None otherwise.
struct SmallerWheelOffer {
    std::vector<int> numbers;
    SmallerWheel wheel;
};
std::optional<SmallerWheelOffer> SmallerWheelOfferFor(GameKind kind,
                                                      std::span<const std::string> pickTexts,
                                                      std::span<const std::string> betTexts);

}  // namespace quorvane
