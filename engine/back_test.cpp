/*
 * Replays a prepared play over past draws and adds up, per draw and per prize tier, what its bets
 * would have won. ChooseDraws filters the draws by date and rule era and puts them oldest first.
 * BackTest turns each playable bet into a PlayedBet holding its bit set, digit key and multiplier,
 * and each draw into a DrawKey, then compares the two. Earn prices each win into both the draw's
 * line and the tier's row. The lines are summed into the result and compared with Better to keep
 * the best draw.
 */
#include "engine/back_test.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>

namespace quorvane {
namespace {

// Only the digit games allow repeated numbers, so the repeats flag alone tells them apart.
bool IsDigitGame(const GameSpec& game) {
    return game.repeatsAllowed;
}

// Orders by date, then by draw time within a day; true when a is newer, so sorting with it puts
// the newest draw first.
bool Later(const ResultsDraw* a, const ResultsDraw* b) {
    return std::tie(a->date, a->time) > std::tie(b->date, b->time);
}

// The draws to test, oldest first, and how many of older rules were left out.
std::vector<const ResultsDraw*> ChooseDraws(const GameSpec& game,
                                            std::span<const ResultsDraw> draws,
                                            const BackTestOptions& options, int& leftOut) {
    const RuleEra& current = CurrentEra(game.kind);
    std::vector<const ResultsDraw*> chosen;
    for (const ResultsDraw& draw : draws) {
        // The date filter runs first, so draws outside the range never count in leftOut.
        if ((options.from && draw.date < *options.from) ||
            (options.to && *options.to < draw.date)) {
            continue;
        }
        // An older-era draw is dropped when only current rules are wanted, or when today's rules
        // could not have drawn its numbers and extra ball; current-era draws always pass this
        // step.
        if (draw.era != &current && (options.currentRulesOnly ||
                                     DrawProblem(game, Draw{draw.numbers, draw.extraBall}).Any())) {
            ++leftOut;
            continue;
        }
        chosen.push_back(&draw);
    }
    // Sorting newest first lets the cut keep the newest lastDraws, and reversing restores oldest
    // first: days 1 to 10 with lastDraws 3 sort to 10..1, keep 10, 9, 8 and return 8, 9, 10.
    std::sort(chosen.begin(), chosen.end(), Later);
    if (options.lastDraws && static_cast<int>(chosen.size()) > *options.lastDraws) {
        // A lastDraws of zero or below empties the list, which BackTest reports as NoDraws.
        chosen.erase(chosen.begin() + std::max(0, *options.lastDraws), chosen.end());
    }
    std::reverse(chosen.begin(), chosen.end());
    return chosen;
}

// A bet as the back-test plays it.
struct PlayedBet {
    std::array<std::uint64_t, 2> numberBits{};
    int digitsKey = 0;  // Pick-3 / Daily-4: in order (Exact) or sorted (Any order)
    const PrizeTier* digitsTier = nullptr;  // the tier a digits match wins
    std::optional<int> multiplier;
};

// The draw in the bets' terms.
struct DrawKey {
    std::array<std::uint64_t, 2> numberBits{};
    int digitsKey = 0;
};

// Takes the digits by value, so sorting leaves the draw untouched; sorted, 7-0-3 becomes 0, 3, 7
// and gives 37, the same key as 3-7-0.
int DigitsValue(std::vector<int> digits, bool sorted) {
    if (sorted) {
        std::sort(digits.begin(), digits.end());
    }
    int value = 0;
    for (int d : digits) {
        value = value * 10 + d;
    }
    return value;
}

void SetBit(std::array<std::uint64_t, 2>& bits, int n) {
    const auto index = static_cast<unsigned>(n);
    // Number n goes to word n / 64 at bit n % 64; for example, 70 is bit 6 of the second word.
    bits[index / 64 % 2] |= std::uint64_t{1} << (index % 64);
}

bool IsAllowedMultiplier(const PrizeRules& rules, std::optional<int> multiplier) {
    return multiplier && std::find(rules.multipliers.begin(), rules.multipliers.end(),
                                   *multiplier) != rules.multipliers.end();
}

// Adds what one winning bet earns in `tier` to the draw's line and the tier's row, as the
// check of a draw prices it.
void Earn(const PrizeTier& tier, std::optional<int> multiplier, BackTestDraw& line,
          BackTestTier& row) {
    ++line.winningBets;
    ++row.bets;
    switch (tier.kind) {
        case PrizeKind::Fixed:
            if (!tier.multiplied) {
                line.cash += tier.prize;
                row.cash += tier.prize;
            } else if (multiplier) {
                line.cash += tier.prize * *multiplier;
                row.cash += tier.prize * *multiplier;
            } else {
                line.awaitingBase += tier.prize;
                row.awaitingBase += tier.prize;
            }
            break;
        case PrizeKind::FixedCapped:
        case PrizeKind::Estimated:
            line.apart += tier.prize;
            row.apart += tier.prize;
            break;
        // Jackpot and free-play wins raise only their counts, since no amount is priced here,
        // though the row's bet count still grows.
        case PrizeKind::Jackpot:
            ++line.jackpots;
            break;
        case PrizeKind::FreePlay:
            ++line.freePlays;
            break;
    }
}

// Compares lexicographically: jackpots first, then cash, then apart and awaiting together, then
// winning bets; true only when a is strictly better.
bool Better(const BackTestDraw& a, const BackTestDraw& b) {
    return std::make_tuple(a.jackpots, a.cash, a.apart + a.awaitingBase, a.winningBets) >
           std::make_tuple(b.jackpots, b.cash, b.apart + b.awaitingBase, b.winningBets);
}

}  // namespace

// Sums the tier rows, so jackpot and free-play wins count as winning bets too.
int BackTestResult::WinningBets() const {
    int bets = 0;
    for (const BackTestTier& row : tiers) {
        bets += row.bets;
    }
    return bets;
}

BackTestResult BackTest(const PreparedPlay& play, std::span<const ResultsDraw> draws,
                        const BackTestOptions& options) {
    const GameSpec& game = Game(play.Kind());
    const PrizeRules& rules = PrizeRulesOf(play.Kind());
    const bool digits = IsDigitGame(game);
    BackTestResult result;
    result.kind = play.Kind();
    result.style =
        !digits ? PlayStyle::Numbers : (options.anyOrder ? PlayStyle::AnyOrder : PlayStyle::Exact);
    for (const PrizeTier& tier : rules.tiers) {
        if (tier.style == result.style) {
            result.tiers.push_back({&tier});
        }
    }
    // Expects a tier of result.style, which is always among the rows. It is only called with tiers
    // from the play's lookups for that style, and result.tiers is never grown after this point, so
    // the row references stay valid.
    const auto rowOf = [&result](const PrizeTier* tier) -> BackTestTier& {
        return *std::find_if(result.tiers.begin(), result.tiers.end(),
                             [tier](const BackTestTier& row) { return row.tier == tier; });
    };
    // A play whose extra ball cannot be read stops before any bet is read, leaving the tier rows
    // at zero.
    if (play.Problem().Any()) {
        result.problem = BackTestProblem::PlayExtraBall;
        result.playProblem = play.Problem();
        return result;
    }

    std::vector<PlayedBet> bets;
    for (const PreparedBet& bet : play.Bets()) {
        if (!bet.Readable()) {
            ++result.unreadable;
            continue;
        }
        PlayedBet played;
        played.numberBits = bet.numberBits;
        if (digits) {
            if (result.style == PlayStyle::Exact) {
                played.digitsKey = bet.digitsInOrder;
                played.digitsTier = play.ExactTier();
            } else {
                // One-order bets such as 7-7-7 have no Any order play, so they are counted and
                // skipped.
                if (bet.orders <= 1) {
                    ++result.oneOrderOnly;
                    continue;
                }
                played.digitsKey = bet.digitsSorted;
                played.digitsTier = play.AnyOrderTier(bet.orders);
            }
        }
        // Multipliers are indexed by box number minus one, so an unreadable box still takes its
        // slot and later bets keep their own multipliers.
        const auto index = static_cast<std::size_t>(bet.bet - 1);
        if (index < options.multipliers.size() &&
            IsAllowedMultiplier(rules, options.multipliers[index])) {
            played.multiplier = options.multipliers[index];
        }
        bets.push_back(played);
    }
    result.plays = static_cast<int>(bets.size());
    if (bets.empty()) {
        // Picks the reason in this order: one-order bets first, then unreadable boxes, otherwise
        // there were no bets.
        result.problem = result.oneOrderOnly > 0 ? BackTestProblem::NoAnyOrderBet
                         : result.unreadable > 0 ? BackTestProblem::NoReadableBet
                                                 : BackTestProblem::NoBets;
        return result;
    }

    const std::vector<const ResultsDraw*> chosen =
        ChooseDraws(game, draws, options, result.leftOut);
    if (chosen.empty()) {
        result.problem = BackTestProblem::NoDraws;
        return result;
    }

    // The tiers a numbers match wins, looked up once: [matches][extra ball matched].
    std::array<std::array<BackTestTier*, 2>, 32> numbersRow{};
    for (std::size_t matches = 0; matches < numbersRow.size(); ++matches) {
        for (int ball = 0; ball < 2; ++ball) {
            const PrizeTier* tier = play.NumbersTier(static_cast<int>(matches), ball == 1);
            // Digit games never fill this table, so their bets never win through a numbers tier.
            numbersRow[matches][static_cast<std::size_t>(ball)] =
                tier != nullptr && !digits ? &rowOf(tier) : nullptr;
        }
    }
    // The same bets are played in every draw; for example, 5 plays at a price of 200 cents spend
    // 1000 per draw.
    const Cents spentPerDraw = rules.playPrice * result.plays;
    const RuleEra& current = CurrentEra(game.kind);
    result.draws.reserve(chosen.size());
    for (const ResultsDraw* draw : chosen) {
        result.olderRules += draw->era != &current ? 1 : 0;
        BackTestDraw line;
        line.date = draw->date;
        line.time = draw->time;
        line.spent = spentPerDraw;
        DrawKey key;
        for (int n : draw->numbers) {
            SetBit(key.numberBits, n);
        }
        if (digits) {
            // The draw's digit key follows the style, in order for Exact and sorted for Any order,
            // matching the key each bet was given.
            key.digitsKey = DigitsValue(draw->numbers, result.style == PlayStyle::AnyOrder);
            for (const PlayedBet& bet : bets) {
                if (bet.digitsKey == key.digitsKey && bet.digitsTier != nullptr) {
                    Earn(*bet.digitsTier, bet.multiplier, line, rowOf(bet.digitsTier));
                }
            }
        } else {
            // The extra ball counts only if the game has one, the draw carries one, and it equals
            // the play's ball.
            const bool ballMatched =
                game.extraBall && draw->extraBall && draw->extraBall == play.ExtraBall();
            const std::size_t ball = ballMatched ? 1 : 0;
            for (const PlayedBet& bet : bets) {
                // Counts how many of the bet's numbers were drawn, from the bits both words share.
                const int matches = std::popcount(bet.numberBits[0] & key.numberBits[0]) +
                                    std::popcount(bet.numberBits[1] & key.numberBits[1]);
                BackTestTier* row = numbersRow[static_cast<std::size_t>(matches)][ball];
                if (row != nullptr) {
                    Earn(*row->tier, bet.multiplier, line, *row);
                }
            }
        }
        result.spent += line.spent;
        result.cash += line.cash;
        result.apart += line.apart;
        result.awaitingBase += line.awaitingBase;
        result.jackpots += line.jackpots;
        result.freePlays += line.freePlays;
        // Draws come oldest first, and a later line replaces the best unless the best is strictly
        // better, so among equals the newest wins; a draw with no winning bet never becomes best.
        if (line.winningBets > 0 && (!result.best || !Better(*result.best, line))) {
            result.best = line;
        }
        result.draws.push_back(line);
    }
    return result;
}

}  // namespace quorvane
