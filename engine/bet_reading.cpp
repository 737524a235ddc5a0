#include "engine/bet_reading.h"

#include <algorithm>

#include "engine/text.h"

namespace quorvane {
namespace {

// The pieces of `text` between separators: "-", CR, LF; CR LF counts as one separator.
std::vector<std::string_view> SplitPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '-' && text[i] != '\r' && text[i] != '\n') {
            continue;
        }
        pieces.push_back(text.substr(start, i - start));
        if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    return pieces;
}

// Characters of a piece a message quotes, so that a pasted novel stays a short message.
constexpr std::size_t kShown = 12;

}  // namespace

ReadBet ReadBetText(const GameSpec& game, std::string_view text) {
    ReadBet bet;
    if (Trim(text).find_first_not_of("\r\n") == std::string_view::npos) {
        bet.problem.fault = ReadFault::NoNumbers;
        return bet;
    }
    std::vector<int> numbers;
    for (std::string_view raw : SplitPieces(text)) {
        const std::string_view piece = Trim(raw);
        if (piece.empty()) {
            bet.problem.fault = ReadFault::EmptyNumber;
            return bet;
        }
        if (!AllDigits(piece)) {
            bet.problem.fault = ReadFault::NotANumber;
            bet.problem.shown = Quoted(piece, kShown);
            return bet;
        }
        // Leading zeros allowed; more significant digits than any range needs is out of range.
        const std::string_view digits =
            piece.substr(std::min(piece.find_first_not_of('0'), piece.size() - 1));
        int value = game.highest + 1;
        if (digits.size() <= 4) {
            value = 0;
            for (char c : digits) {
                value = value * 10 + (c - '0');
            }
        }
        if (value < game.lowest || value > game.highest) {
            bet.problem.fault = ReadFault::OutOfRange;
            bet.problem.shown = std::string(digits.size() <= 9 ? digits : digits.substr(0, 9)) +
                                (digits.size() > 9 ? "..." : "");
            bet.problem.lowest = game.lowest;
            bet.problem.highest = game.highest;
            return bet;
        }
        numbers.push_back(value);
    }
    if (static_cast<int>(numbers.size()) != game.numbersPerBet) {
        bet.problem.fault = ReadFault::Count;
        bet.problem.found = static_cast<int>(numbers.size());
        bet.problem.expected = game.numbersPerBet;
        return bet;
    }
    if (!game.repeatsAllowed) {
        std::vector<int> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        const auto repeat = std::adjacent_find(sorted.begin(), sorted.end());
        if (repeat != sorted.end()) {
            bet.problem.fault = ReadFault::Repeat;
            bet.problem.value = *repeat;
            return bet;
        }
    }
    bet.numbers = std::move(numbers);
    return bet;
}

}  // namespace quorvane
