/*
 * Reads a play's bet boxes once into bit sets, digit keys and tier lookup tables, then checks the
 * prepared play against one draw at a time. The PreparedPlay constructor maps each prize tier to
 * the match count, extra ball outcome or order count that wins it. CheckPlay builds DrawKeys once
 * for the draw, finds each readable bet's tier through those maps, prices it with PriceOutcome and
 * adds it to the style's totals with AddToTotals. Totals are kept per play style in the same order
 * as each bet's outcomes, so outcome s always adds to totals[s].
 */
#include "engine/bet_checking.h"

#include <algorithm>
#include <bit>

#include "engine/bet_reading.h"

namespace quorvane {
namespace {

// Only the digit games allow repeated numbers, so the repeats flag alone marks them.
bool IsDigitGame(const GameSpec& game) {
    return game.repeatsAllowed;
}

void SetBit(std::array<std::uint64_t, 2>& bits, int n) {
    const auto index = static_cast<unsigned>(n);
    // Number n goes to word n / 64 at bit n % 64; for example, 70 is bit 6 of the second word.
    bits[index / 64 % 2] |= std::uint64_t{1} << (index % 64);
}

int CommonCount(const std::array<std::uint64_t, 2>& a, const std::array<std::uint64_t, 2>& b) {
    return std::popcount(a[0] & b[0]) + std::popcount(a[1] & b[1]);
}

bool HasBit(const std::array<std::uint64_t, 2>& bits, int n) {
    const auto index = static_cast<unsigned>(n);
    return (bits[index / 64 % 2] >> (index % 64) & 1U) != 0;
}

// Reads the digits as one decimal number, so 3, 0, 7 gives 307; a leading zero adds nothing, so 0,
// 3, 7 gives 37.
int DigitsValue(std::span<const int> digits) {
    int value = 0;
    for (int d : digits) {
        value = value * 10 + d;
    }
    return value;
}

// Gives the same value for any order of the same digits: 7-0-3 and 3-7-0 both give 37.
int SortedDigitsValue(std::span<const int> digits) {
    std::vector<int> sorted(digits.begin(), digits.end());
    std::sort(sorted.begin(), sorted.end());
    return DigitsValue(sorted);
}

// The draw in the prepared bets' terms, computed once per draw.
struct DrawKeys {
    std::array<std::uint64_t, 2> numberBits{};
    int digitsInOrder = 0;
    int digitsSorted = 0;
    std::optional<int> extraBall;

    // The digit keys only for the digit games: a lotto draw's numbers read as one decimal
    // number would overflow.
    DrawKeys(const Draw& draw, bool digitGame) : extraBall(draw.extraBall) {
        for (int n : draw.numbers) {
            SetBit(numberBits, n);
        }
        if (digitGame) {
            digitsInOrder = DigitsValue(draw.numbers);
            digitsSorted = SortedDigitsValue(draw.numbers);
        }
    }
};

// This order fixes the order of result.totals, which must match each bet's outcomes: Exact at
// index 0, AnyOrder at 1.
std::vector<PlayStyle> StylesOf(const GameSpec& game) {
    if (IsDigitGame(game)) {
        return {PlayStyle::Exact, PlayStyle::AnyOrder};
    }
    return {PlayStyle::Numbers};
}

// Nullopt and any value outside the game's list both count as not typed.
bool IsAllowedMultiplier(const PrizeRules& rules, std::optional<int> multiplier) {
    return multiplier && std::find(rules.multipliers.begin(), rules.multipliers.end(),
                                   *multiplier) != rules.multipliers.end();
}

// Fills the outcome's amounts from its tier and the typed multiplier.
void PriceOutcome(BetOutcome& outcome, std::optional<int> multiplier) {
    const PrizeTier* tier = outcome.tier;
    if (tier == nullptr) {
        return;
    }
    // Jackpot and free-play outcomes keep every amount at zero; only their counts are added in
    // AddToTotals.
    switch (tier->kind) {
        case PrizeKind::Fixed:
            // A multiplied prize of 200 with multiplier 3 gives 600 cash; with none typed, the 200
            // waits in awaitingBase.
            if (!tier->multiplied) {
                outcome.cash = tier->prize;
            } else if (multiplier) {
                outcome.cash = tier->prize * *multiplier;
            } else {
                outcome.awaitingBase = tier->prize;
            }
            break;
        case PrizeKind::FixedCapped:
        case PrizeKind::Estimated:
            outcome.apart = tier->prize;
            break;
        case PrizeKind::Jackpot:
        case PrizeKind::FreePlay:
            break;
    }
}

void AddToTotals(StyleTotals& totals, const BetOutcome& outcome) {
    // Losing outcomes, including unplayable Any order ones, add nothing.
    if (!outcome.Won()) {
        return;
    }
    // Each tier appears once in winners, so at most one row is counted.
    for (TierCount& row : totals.winners) {
        if (row.tier == outcome.tier) {
            ++row.bets;
        }
    }
    totals.cash += outcome.cash;
    totals.apart += outcome.apart;
    totals.awaitingMultiplier += outcome.awaitingBase;
    totals.jackpots += outcome.tier->kind == PrizeKind::Jackpot ? 1 : 0;
    totals.freePlays += outcome.tier->kind == PrizeKind::FreePlay ? 1 : 0;
}

}  // namespace

PreparedPlay::PreparedPlay(GameKind kind, std::span<const std::string> betTexts,
                           std::string_view playExtraBallText)
    : kind_(kind) {
    const GameSpec& game = Game(kind);
    const PrizeRules& rules = PrizeRulesOf(kind);
    // Arrays value-initialise to 0, which is a real tier index, so every cell is set to -1 before
    // the tiers fill them.
    for (auto& row : numbersTier_) {
        row = {-1, -1};
    }
    anyOrderTier_.fill(-1);
    for (std::size_t t = 0; t < rules.tiers.size(); ++t) {
        const PrizeTier& tier = rules.tiers[t];
        const int index = static_cast<int>(t);
        switch (tier.style) {
            case PlayStyle::Numbers:
                // A tier that ignores the extra ball wins whether or not it matched.
                if (tier.extraBall != ExtraBallNeed::Matched) {
                    numbersTier_.at(static_cast<std::size_t>(tier.mainMatches))[0] = index;
                }
                if (tier.extraBall != ExtraBallNeed::Missed) {
                    numbersTier_.at(static_cast<std::size_t>(tier.mainMatches))[1] = index;
                }
                break;
            case PlayStyle::Exact:
                // With several Exact tiers, the last one in table order is kept.
                exactTier_ = index;
                break;
            case PlayStyle::AnyOrder:
                // Any order tiers are keyed by how many distinct orders the bet's digits have,
                // since the prize depends on that count.
                anyOrderTier_.at(static_cast<std::size_t>(tier.orders)) = index;
                break;
        }
    }

    // The ball is read once for the whole play, and a problem here stops CheckPlay and BackTest
    // before any bet is checked.
    const ReadNumber ball = ReadPlayExtraBall(game, playExtraBallText);
    extraBall_ = ball.value;
    problem_ = ball.problem;

    int betNumber = 0;
    for (const std::string& text : betTexts) {
        PreparedBet bet;
        // Numbers follow the texts' order and count unreadable boxes too, so each bet number
        // matches its box position.
        bet.bet = ++betNumber;
        ReadBet read = ReadBetText(game, text);
        bet.problem = std::move(read.problem);
        bet.numbers = std::move(read.numbers);
        for (int n : bet.numbers) {
            SetBit(bet.numberBits, n);
        }
        // Unreadable bets keep zero keys and orders; they are never compared, since checking skips
        // them.
        if (IsDigitGame(game) && bet.Readable()) {
            bet.digitsInOrder = DigitsValue(bet.numbers);
            bet.digitsSorted = SortedDigitsValue(bet.numbers);
            bet.orders = DistinctOrders(bet.numbers);
        }
        bets_.push_back(std::move(bet));
    }
}

const PrizeTier* PreparedPlay::NumbersTier(int matches, bool extraBallMatched) const {
    if (matches < 0 || matches >= static_cast<int>(numbersTier_.size())) {
        return nullptr;
    }
    const int index = numbersTier_[static_cast<std::size_t>(matches)][extraBallMatched ? 1 : 0];
    return index < 0 ? nullptr : &PrizeRulesOf(kind_).tiers[static_cast<std::size_t>(index)];
}

const PrizeTier* PreparedPlay::ExactTier() const {
    return exactTier_ < 0 ? nullptr
                          : &PrizeRulesOf(kind_).tiers[static_cast<std::size_t>(exactTier_)];
}

const PrizeTier* PreparedPlay::AnyOrderTier(int orders) const {
    if (orders < 0 || orders >= static_cast<int>(anyOrderTier_.size())) {
        return nullptr;
    }
    const int index = anyOrderTier_[static_cast<std::size_t>(orders)];
    return index < 0 ? nullptr : &PrizeRulesOf(kind_).tiers[static_cast<std::size_t>(index)];
}

bool BetCheck::Won() const {
    return std::any_of(outcomes.begin(), outcomes.end(),
                       [](const BetOutcome& outcome) { return outcome.Won(); });
}

int StyleTotals::WinningBets() const {
    int bets = 0;
    for (const TierCount& row : winners) {
        bets += row.bets;
    }
    return bets;
}

CheckResult CheckPlay(const PreparedPlay& play, const Draw& draw,
                      std::span<const std::optional<int>> multipliers, CheckDetail detail) {
    const GameSpec& game = Game(play.Kind());
    const PrizeRules& rules = PrizeRulesOf(play.Kind());
    CheckResult result;
    result.kind = play.Kind();
    // A draw problem takes precedence; the play's own problem is reported only when the draw is
    // usable.
    result.problem = DrawProblem(game, draw);
    if (!result.problem.Any()) {
        result.problem = play.Problem();
    }
    if (!result.Checked()) {
        return result;
    }

    for (PlayStyle style : StylesOf(game)) {
        StyleTotals totals;
        totals.style = style;
        for (const PrizeTier& tier : rules.tiers) {
            if (tier.style == style) {
                // Every tier of the style gets a row starting at zero, so winners also lists tiers
                // no bet won.
                totals.winners.push_back({&tier, 0});
            }
        }
        result.totals.push_back(std::move(totals));
    }

    const DrawKeys keys(draw, IsDigitGame(game));
    const bool ballMatched = game.extraBall && keys.extraBall == play.ExtraBall();
    const std::span<const PreparedBet> bets = play.Bets();
    for (std::size_t i = 0; i < bets.size(); ++i) {
        const PreparedBet& bet = bets[i];
        if (!bet.Readable()) {
            ++result.unreadable;
            if (detail == CheckDetail::PerBet) {
                BetCheck check;
                check.bet = bet.bet;
                check.problem = bet.problem;
                result.bets.push_back(std::move(check));
            }
            continue;
        }
        // Multipliers are indexed by box position, which equals bet number minus one.
        const std::optional<int> typed =
            i < multipliers.size() && IsAllowedMultiplier(rules, multipliers[i]) ? multipliers[i]
                                                                                 : std::nullopt;
        // At most two ways of playing; a fixed array keeps the totals-only path free of
        // allocations for back-tests over many draws.
        std::array<BetOutcome, 2> outcomes{};
        std::size_t ways = 1;
        if (IsDigitGame(game)) {
            BetOutcome exact;
            exact.style = PlayStyle::Exact;
            // Exact wins only on the same digits in the same order; Any order wins only when the
            // sorted keys match and the bet has more than one order.
            exact.tier = bet.digitsInOrder == keys.digitsInOrder ? play.ExactTier() : nullptr;
            BetOutcome anyOrder;
            anyOrder.style = PlayStyle::AnyOrder;
            // A one-order bet such as 7-7-7 is not playable Any order, so it gets no tier and no
            // cost.
            anyOrder.playable = bet.orders > 1;
            anyOrder.tier = anyOrder.playable && bet.digitsSorted == keys.digitsSorted
                                ? play.AnyOrderTier(bet.orders)
                                : nullptr;
            outcomes = {exact, anyOrder};
            ways = 2;
        } else {
            BetOutcome numbers;
            numbers.tier =
                play.NumbersTier(CommonCount(bet.numberBits, keys.numberBits), ballMatched);
            outcomes[0] = numbers;
        }
        for (std::size_t s = 0; s < ways; ++s) {
            PriceOutcome(outcomes[s], typed);
            StyleTotals& totals = result.totals[s];
            // Only playable outcomes count as plays and add the price; a numbers bet is always
            // playable.
            if (outcomes[s].playable) {
                ++totals.plays;
                totals.cost += rules.playPrice;
            }
            AddToTotals(totals, outcomes[s]);
        }
        if (detail == CheckDetail::PerBet) {
            BetCheck check;
            check.bet = bet.bet;
            check.numbers = bet.numbers;
            check.orders = bet.orders;
            check.multiplier = typed;
            // Copies only the outcomes in use: one for numbers games, two for digit games.
            check.outcomes.assign(outcomes.begin(), outcomes.begin() + static_cast<long>(ways));
            // Matched numbers and the extra ball flag are filled only for numbers games; digit
            // bets match through their keys.
            if (!IsDigitGame(game)) {
                for (int n : bet.numbers) {
                    if (HasBit(keys.numberBits, n)) {
                        check.matched.push_back(n);
                    }
                }
                check.extraBallMatched = ballMatched;
            }
            result.bets.push_back(std::move(check));
        }
    }
    return result;
}

}  // namespace quorvane
