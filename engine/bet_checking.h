#pragma once

// Checking a play's bets against a draw: each bet's matched numbers, tier and prize, and the
// totals of the play. A play is prepared once (its bet boxes read, its numbers turned into
// bit sets and digit keys) and can then be checked against any number of draws cheaply, as
// back-tests over past draws do.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw_reading.h"
#include "engine/game_catalogue.h"
#include "engine/prize_rules.h"

namespace quorvane {

// One bet box, read with ReadBetText and prepared for checking.
struct PreparedBet {
    int bet = 0;                                // the box's bet number, 1-based
    std::vector<int> numbers;                   // as written; empty when unreadable
    ReadProblem problem;                        // why the box cannot be read; none when readable
    std::array<std::uint64_t, 2> numberBits{};  // bit n set for each number n of the bet
    int digitsInOrder = 0;  // Pick-3 / Daily-4: the digits read as one decimal number
    int digitsSorted = 0;   // the same digits in ascending order: equal for any-order matches
    int orders = 0;         // Pick-3 / Daily-4: distinct orders of the digits

    bool Readable() const { return !problem.Any(); }
};

// A play: the bet boxes' texts (two-line bets included; a line break separates numbers like
// "-") and, in Two Step, Powerball and Mega Millions, the play's extra ball box, which holds
// the one extra ball of every bet in the play.
class PreparedPlay {
public:
    PreparedPlay(GameKind kind, std::span<const std::string> betTexts,
                 std::string_view playExtraBallText = {});

    GameKind Kind() const { return kind_; }
    std::span<const PreparedBet> Bets() const { return bets_; }
    std::optional<int> ExtraBall() const { return extraBall_; }
    // Why the play's extra ball cannot be read (the play's Powerball is empty); none when it
    // can or the game has none. A play with a problem is not checked.
    const ReadProblem& Problem() const { return problem_; }

    // The tier won by a bet with `matches` of its numbers drawn and the extra ball matched or
    // not (ignored in games without one); by an exact-order match; by an any-order match of a
    // bet whose digits have `orders` distinct orders. nullptr: no prize that way.
    const PrizeTier* NumbersTier(int matches, bool extraBallMatched) const;
    const PrizeTier* ExactTier() const;
    const PrizeTier* AnyOrderTier(int orders) const;

private:
    GameKind kind_;
    std::vector<PreparedBet> bets_;
    std::optional<int> extraBall_;
    ReadProblem problem_;
    // Tier index (into the game's tiers) by main-number matches and extra ball matched; -1 none.
    std::array<std::array<int, 2>, 32> numbersTier_{};
    int exactTier_ = -1;
    std::array<int, 32> anyOrderTier_{};  // by distinct orders
};

// What a bet wins played one way.
struct BetOutcome {
    PlayStyle style = PlayStyle::Numbers;
    bool playable = true;  // false: Any order for a bet whose digits have one order only (7-7-7)
    const PrizeTier* tier = nullptr;  // nullptr: no prize
    Cents cash = 0;                   // a fixed prize (times the typed multiplier): certain
    Cents apart = 0;                  // an estimated or capped prize as published: listed apart
    Cents awaitingBase = 0;  // a Mega Millions base prize: times the play's multiplier, not typed

    bool Won() const { return tier != nullptr; }
};

struct BetCheck {
    int bet = 0;               // the box's bet number, 1-based
    ReadProblem problem;       // unreadable: the reason, and nothing below is filled
    std::vector<int> numbers;  // as written
    std::vector<int> matched;  // the bet's numbers found in the draw, in the bet's order
    bool extraBallMatched = false;
    int orders = 0;                    // Pick-3 / Daily-4: distinct orders of the digits
    std::optional<int> multiplier;     // as typed (Mega Millions)
    std::vector<BetOutcome> outcomes;  // Numbers; or Exact then AnyOrder

    bool Checked() const { return !problem.Any(); }
    bool Won() const;
};

// Winning bets in one tier.
struct TierCount {
    const PrizeTier* tier = nullptr;
    int bets = 0;
};

// The totals of the play played one way.
struct StyleTotals {
    PlayStyle style = PlayStyle::Numbers;
    int plays = 0;                   // readable bets that can be played this way
    Cents cost = 0;                  // plays times the price of one play
    std::vector<TierCount> winners;  // every tier of this style in table order, 0 where none won
    Cents cash = 0;                  // fixed prizes summed: certain
    Cents apart = 0;                 // estimated and capped prizes as published: not certain
    int jackpots = 0;                // jackpot wins: amount as announced for the draw
    int freePlays = 0;               // free Quick Picks won
    Cents awaitingMultiplier = 0;    // Mega Millions base prizes whose multiplier was not typed

    int WinningBets() const;
    Cents Net() const { return cash - cost; }  // certain cash only
};

enum class CheckDetail { PerBet, TotalsOnly };

struct CheckResult {
    GameKind kind = GameKind::AllOrNothing;
    ReadProblem problem;              // the draw or the play's extra ball is unusable: no check
    std::vector<BetCheck> bets;       // every box, bet 1 first (empty for TotalsOnly)
    std::vector<StyleTotals> totals;  // Numbers; or Exact then AnyOrder
    int unreadable = 0;               // boxes that could not be read and were not checked

    bool Checked() const { return !problem.Any(); }
};

// Checks every bet of the play against `draw`. `multipliers` holds the multiplier the player
// typed for each bet (index 0: bet 1), nullopt where none; it may be shorter than the bets,
// is used only in Mega Millions, and values that are not one of the game's multipliers count
// as not typed (read typed text with ReadMultiplierText, which names the problem). A draw
// that DrawProblem rejects, or a play with a Problem(), gives a result with that problem and
// nothing checked. TotalsOnly skips the per-bet results.
CheckResult CheckPlay(const PreparedPlay& play, const Draw& draw,
                      std::span<const std::optional<int>> multipliers = {},
                      CheckDetail detail = CheckDetail::PerBet);

}  // namespace quorvane
