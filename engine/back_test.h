#pragma once

// Back-testing a play: how its bets would have done in past draws, with the prizes as the
// check of a draw counts them (bet_checking.h). Past draws do not predict future ones; a
// back-test only says what the same bets would have won then.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/bet_checking.h"
#include "engine/draw_rules.h"
#include "engine/prize_rules.h"
#include "engine/results_file.h"

namespace quorvane {

struct BackTestOptions {
    // Which draws: the newest `lastDraws` of those that pass the other choices, or all of them.
    std::optional<int> lastDraws;
    std::optional<Date> from;  // inclusive
    std::optional<Date> to;    // inclusive
    // Only draws made under the game's current rules (its newest era). Otherwise draws of older
    // eras are checked as if played today, with today's prizes; those the current rules could
    // not have drawn (a number or extra ball outside today's range, another count) are left out.
    bool currentRulesOnly = true;
    // Pick-3 and Daily-4: $1 plays in Any order instead of Exact order. Other games: ignored.
    bool anyOrder = false;
    // Mega Millions: the multiplier of each bet's ticket (index 0: bet 1), as CheckPlay takes
    // them; without one a base prize is counted apart, awaiting its multiplier.
    std::vector<std::optional<int>> multipliers;
};

// Winning bets in one tier over all draws tested, and what they won.
struct BackTestTier {
    const PrizeTier* tier = nullptr;
    int bets = 0;
    Cents cash = 0;          // fixed prizes: certain
    Cents apart = 0;         // estimated or capped prizes as published: not certain
    Cents awaitingBase = 0;  // Mega Millions base prizes whose multiplier is not known
};

// The play in one draw.
struct BackTestDraw {
    Date date;
    DrawTime time = DrawTime::Once;
    Cents spent = 0;
    Cents cash = 0;
    Cents apart = 0;
    Cents awaitingBase = 0;
    int winningBets = 0;
    int jackpots = 0;
    int freePlays = 0;
};

// Why a back-test did not run.
enum class BackTestProblem {
    None,
    PlayExtraBall,  // the play's extra ball cannot be read: `playProblem` says why
    NoAnyOrderBet,  // Any order: every readable bet has one order only (7-7-7)
    NoReadableBet,  // no bet can be read
    NoBets,         // no bets to play
    NoDraws,        // no draws in the chosen range
};

struct BackTestResult {
    // Why nothing was tested; None when the test ran.
    BackTestProblem problem = BackTestProblem::None;
    ReadProblem playProblem;  // PlayExtraBall: why the ball cannot be read
    GameKind kind = GameKind::AllOrNothing;
    PlayStyle style = PlayStyle::Numbers;
    int plays = 0;         // bets played in each draw (readable and playable in the style)
    int unreadable = 0;    // bet boxes that could not be read, not played
    int oneOrderOnly = 0;  // Any order: bets whose digits have one order (7-7-7), not played
    int olderRules = 0;    // draws tested that were made under older rules
    // Draws in the date range left out for their rules (currentRulesOnly, or not drawable
    // under today's rules).
    int leftOut = 0;
    std::vector<BackTestTier> tiers;  // every tier of the style in table order
    Cents spent = 0;
    Cents cash = 0;
    Cents apart = 0;
    Cents awaitingBase = 0;
    int jackpots = 0;                 // the amount is announced per draw: not counted in cash
    int freePlays = 0;                // free Quick Picks won
    std::vector<BackTestDraw> draws;  // every draw tested, oldest first
    // The draw where the play did best: the most jackpots, then the most cash, then the most
    // listed apart (estimates and awaiting multipliers together), then the most winning bets;
    // the newest of equals. nullopt when no bet won in any draw.
    std::optional<BackTestDraw> best;

    bool Ran() const { return problem == BackTestProblem::None; }
    int WinningBets() const;
    Cents Net() const { return cash - spent; }  // certain cash only
};

// Tests `play` against `draws` (any order; draws of other games must not be passed) with
// `options`.
BackTestResult BackTest(const PreparedPlay& play, std::span<const ResultsDraw> draws,
                        const BackTestOptions& options = {});

}  // namespace quorvane
