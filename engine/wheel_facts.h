#pragma once

// Wheel facts: what a set of bets guarantees and what it is worth for one real draw, computed
// exactly from the bets as shown (every subset and every draw counted, never sampled), beside
// the same figures for as many independent random Quick Pick bets.
//
// A UI calls AnalyseBetTexts with the bet boxes' texts and composes, from the figures and
// HeadlineOf, the line under the bets and the tables of a window.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_catalogue.h"

namespace quorvane {

// How a game's main draw is won, for the facts. How many main numbers (digits for Pick-3 and
// Daily-4) one draw holds is the game's numbersPerBet.
struct DrawRule {
    GameKind kind;
    int lowestWin;   // fewest main numbers that win without the extra ball; 0 for digit games
    int lowWinUpTo;  // matching this many or fewer also wins (All or Nothing); -1 when not
    std::string_view source;  // where the rule was read, and when
};
const DrawRule& DrawRuleOf(GameKind kind);

// An exact chance: `favourable` of `total` equally likely draws.
struct Chance {
    std::uint64_t favourable = 0;
    std::uint64_t total = 1;
    double Value() const { return static_cast<double>(favourable) / static_cast<double>(total); }
};

// The guarantee for m of the player's numbers drawn: some bet matches at least t of them.
struct GuaranteeRow {
    int drawn;  // m
    int match;  // t
};

// The odds of one match level x for one draw.
struct LevelOdds {
    int level;
    Chance atLeast;                // at least one bet matches x or more main numbers
    double randomAtLeast;          // the same for as many independent random Quick Pick bets
    std::optional<Chance> atMost;  // at least one bet matches x or fewer (All or Nothing)
    std::optional<double> randomAtMost;
    double expectedBets;  // expected count of bets matching exactly x (random bets: the same)
};

// Pick-3 and Daily-4: a win with the same digits in order, or in any order.
struct DigitOdds {
    Chance exact;
    double randomExact;
    Chance anyOrder;
    double randomAnyOrder;
};

// The extra ball, drawn on its own: the chance that the one shown is drawn.
struct ExtraBallOdds {
    std::string_view ballName;
    int lowest;
    int highest;
    Chance match;
};

struct WheelFacts {
    GameKind kind{};
    int betsAnalysed = 0;  // readable bets
    int betsLeftOut = 0;   // unreadable bets (blank boxes are not bets)
    int yourNumbers = 0;   // distinct main numbers over the readable bets (digit games: 0)
    std::vector<GuaranteeRow> guarantees;  // m = 1 .. min(drawn, yourNumbers)
    std::vector<LevelOdds> levels;         // x = 1 .. drawn (All or Nothing: 0 .. drawn)
    std::optional<DigitOdds> digits;
    std::optional<ExtraBallOdds> extraBall;
};

// Reads every text with ReadBetText; blank texts are skipped, unreadable ones counted as left
// out, and the readable ones analysed.
WheelFacts AnalyseBetTexts(GameKind kind, std::span<const std::string> betTexts);

// Analyses bets already read: each holds the game's count of numbers within its range
// (distinct for the lotto-style games; digits in order for Pick-3 and Daily-4).
// `leftOut` only feeds the line. Time grows with the subsets of the player's numbers of up to
// the drawn count: at most a few milliseconds for the shipped wheels (up to 18 numbers), but
// bets typed over a game's whole range take far longer (about 0.04 s for 42 Powerball bets over
// 65 numbers, 0.16 s for 42 Lotto Texas bets over 54, 0.6 s for 43 All or Nothing bets over
// all 24), so a window recomputing after every edit does so away from its event loop.
WheelFacts AnalyseBets(GameKind kind, std::span<const std::vector<int>> bets, int leftOut = 0);

// What the one-line summary of the facts says.
enum class HeadlineForm {
    NoReadableBets,  // no readable bet to analyse
    Digits,          // Pick-3, Daily-4: the Exact and Any order chances (`digits`)
    Guarantee,       // the guarantee reaching the lowest win (or the best there is)
    Nothing,         // readable bets without a guarantee row (cannot happen for real bets)
};
struct FactsHeadline {
    HeadlineForm form = HeadlineForm::NoReadableBets;
    // Guarantee: the first row whose match reaches the game's lowest win, else the last row.
    GuaranteeRow guarantee{};
    // Guarantee: the game's lowest winning match and its odds, when the levels hold it.
    int lowestWin = 0;
    std::optional<LevelOdds> lowestWinOdds;
};
FactsHeadline HeadlineOf(const WheelFacts& facts);

// A probability rounded to three significant digits for showing. Percent: `figure` is the
// whole shown value with its sign: "12.3%", "0.150%", "100%" only when certain (">99.9%" when
// it merely rounds to 100), "0%" when impossible. OneIn (below 0.1%): `figure` is N of
// "1 in N", to three significant digits in groups of three: "2,700,000".
struct RoundedChance {
    enum class Form { Percent, OneIn };
    Form form = Form::Percent;
    std::string figure;
};
RoundedChance RoundChance(double probability);

// A count with three significant digits ("42.0", "0.0163", "0").
std::string FormatCount(double count);

}  // namespace quorvane
