#pragma once

// The prize rules of the eight games as data: the price of one play, the tiers (which matches
// win), each tier's prize for the base play and how certain that amount is. Each game's table
// names the page it was checked against and the date; the lottery's own results are final.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/game_catalogue.h"

namespace quorvane {

// Money in whole cents.
using Cents = std::int64_t;

// How sure an amount is, as the lottery's pages describe it.
enum class PrizeKind {
    Fixed,        // a set cash amount
    FixedCapped,  // a set amount, shared out of a capped sum when very many plays win it
    Estimated,    // pari-mutuel: the published figure is an estimate
    Jackpot,      // pari-mutuel jackpot: the amount is announced per draw, none in the table
    FreePlay,     // a free Quick Pick play of the same game
};

// How a bet is played. Pick-3 and Daily-4 bets are reported both ways for a $1 play, since
// the player chooses the play type when buying; the other games have one way.
enum class PlayStyle { Numbers, Exact, AnyOrder };

// What a tier asks of the play's extra ball (Two Step, Powerball, Mega Millions).
enum class ExtraBallNeed { None, Matched, Missed };

struct PrizeTier {
    std::string_view
        name;  // "Match 3 + Powerball", "Match 4", "Exact order", "Any order, 6 orders"
    PlayStyle style;
    int mainMatches;          // Numbers: how many of the bet's numbers are drawn; else 0
    ExtraBallNeed extraBall;  // Numbers in games with an extra ball: Matched or Missed
    int orders;               // AnyOrder: distinct orders of the bet's digits; else 0
    Cents prize;              // for the base play; 0 for a jackpot
    PrizeKind kind;
    bool multiplied;  // times the play's own multiplier (Mega Millions' non-jackpot tiers)
};

// The sum a FixedCapped prize is shared out of when more than `winners` plays win it.
struct PrizeCap {
    int winners = 0;  // 0: no cap
    Cents shared = 0;
};

struct PrizeRules {
    GameKind kind;
    Cents playPrice;                   // one bet played once ($1 play for Pick-3 and Daily-4)
    std::span<const PrizeTier> tiers;  // every winning combination; anything else wins nothing
    std::span<const int> multipliers;  // multipliers a play may carry; empty: none
    std::string_view freePlayGame;     // the game a FreePlay tier's free Quick Pick is of
    PrizeCap cap;                      // what a FixedCapped prize depends on
    std::string_view addOns;           // add-ons sold with the game that are not checked
    std::string_view source;           // the pages the table was checked against, "; " apart
    std::string_view checked;          // the date it was checked, "2026-12-15"
    bool allFiguresConfirmed;          // false: not every figure read on the lottery's own page
};

const PrizeRules& PrizeRulesOf(GameKind kind);

// "$1,000,000", "$3", "$0.50", "-$2"
std::string FormatCents(Cents amount);

// The distinct orders of a bet's numbers: n! divided by k! for each number found k times
// (7-7-7: 1, 1-1-2: 3, 1-2-3: 6, 1-1-2-2: 6, 1-1-2-3: 12, 1-2-3-4: 24).
int DistinctOrders(std::span<const int> numbers);

}  // namespace quorvane
