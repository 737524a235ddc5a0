#include "engine/wheel_smaller.h"

#include <algorithm>

#include "engine/bet_reading.h"
#include "engine/wheel_analysis.h"
#include "engine/wheel_best_table.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_tables.h"

namespace quorvane {
namespace {

// The guarantee table: [m - 1] for m = 1 .. min(drawn, v).
std::vector<int> GuaranteeTable(int v, int drawn, std::span<const std::uint64_t> bets) {
    std::vector<int> table;
    for (int m = 1; m <= std::min(drawn, v); ++m) {
        table.push_back(GuaranteedMatch(v, bets, m));
    }
    return table;
}

// A whole number in plain decimal within lowest..highest, blanks around it ignored.
std::optional<int> ReadPick(const std::string& text, int lowest, int highest) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const auto last = text.find_last_not_of(" \t");
    int value = 0;
    for (std::size_t i = first; i <= last; ++i) {
        if (text[i] < '0' || text[i] > '9' || value > highest) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    if (value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<SmallerWheel> SmallerThanShipped(GameKind kind) {
    const GameSpec& game = Game(kind);
    const std::vector<std::uint64_t> shipped = ShippedWheelMasks(kind);
    if (shipped.empty()) {
        return std::nullopt;
    }
    const int v = game.slotCount;
    const int drawn = game.numbersPerBet;
    const std::vector<int> shippedTable = GuaranteeTable(v, drawn, shipped);
    if (shippedTable.empty()) {
        return std::nullopt;
    }
    // The guarantee the facts line names: the fewest drawn that the shipped wheel turns into
    // its lowest winning match, or the whole draw when it never does.
    const int lowestWin = DrawRuleOf(kind).lowestWin;
    const auto named = std::find_if(shippedTable.begin(), shippedTable.end(),
                                    [lowestWin](int match) { return match >= lowestWin; });
    const auto row = named != shippedTable.end() ? named : shippedTable.end() - 1;
    const WheelGuarantee guarantee{*row, static_cast<int>(row - shippedTable.begin()) + 1};
    std::optional<SmallerWheel> best;
    bool bestMadeForIt = false;
    for (const wheel::BestWheelEntry& entry : wheel::BestWheelEntries()) {
        if (entry.v != v || entry.k != game.numbersPerBet) {
            continue;
        }
        std::vector<std::uint64_t> bets = wheel::BestWheelBets(entry);
        // Of wheels as small, one made for the guarantee named.
        const bool madeForIt = entry.t == guarantee.match && entry.m == guarantee.drawn;
        const std::size_t fewest = best ? best->bets.size() : shipped.size();
        if (bets.empty() || bets.size() > fewest ||
            (bets.size() == fewest && (!best || bestMadeForIt || !madeForIt))) {
            continue;
        }
        std::vector<int> table = GuaranteeTable(v, drawn, bets);
        if (!std::equal(table.begin(), table.end(), shippedTable.begin(), shippedTable.end(),
                        [](int smaller, int ship) { return smaller >= ship; })) {
            continue;
        }
        best = SmallerWheel{guarantee, std::move(bets), shipped.size(), std::move(table)};
        bestMadeForIt = madeForIt;
    }
    return best;
}

std::optional<SmallerWheelOffer> SmallerWheelOfferFor(GameKind kind,
                                                      std::span<const std::string> pickTexts,
                                                      std::span<const std::string> betTexts) {
    const GameSpec& game = Game(kind);
    if (game.repeatsAllowed || static_cast<int>(pickTexts.size()) != game.slotCount) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const std::string& text : pickTexts) {
        const std::optional<int> number = ReadPick(text, game.lowest, game.highest);
        if (!number || std::find(numbers.begin(), numbers.end(), *number) != numbers.end()) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    // The bets shown and the shipped wheel over the picks, each as sorted sets of numbers.
    std::vector<std::vector<int>> shown;
    for (const std::string& text : betTexts) {
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        ReadBet bet = ReadBetText(game, text);
        if (!bet.Readable()) {
            return std::nullopt;
        }
        std::sort(bet.numbers.begin(), bet.numbers.end());
        shown.push_back(std::move(bet.numbers));
    }
    std::vector<std::vector<int>> shipped;
    for (std::uint64_t mask : ShippedWheelMasks(kind)) {
        std::vector<int>& bet = shipped.emplace_back();
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if ((mask >> i) & 1U) {
                bet.push_back(numbers[i]);
            }
        }
        std::sort(bet.begin(), bet.end());
    }
    std::sort(shown.begin(), shown.end());
    std::sort(shipped.begin(), shipped.end());
    if (shipped.empty() || shown != shipped) {
        return std::nullopt;
    }
    std::optional<SmallerWheel> smaller = SmallerThanShipped(kind);
    if (!smaller) {
        return std::nullopt;
    }
    return SmallerWheelOffer{std::move(numbers), std::move(*smaller)};
}

}  // namespace quorvane
