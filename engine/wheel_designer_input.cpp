#include "engine/wheel_designer_input.h"

#include <algorithm>
#include <bit>

#include "engine/text.h"

namespace quorvane {
namespace {

bool IsSeparator(char c) {
    return IsBlankOrLineBreak(c) || c == ',' || c == ';' || c == '-';
}

// Characters of a piece a message quotes, so that a pasted novel stays a short message.
constexpr std::size_t kShown = 12;

FavouriteNumbers Problem(ReadFault fault) {
    FavouriteNumbers read;
    read.problem.fault = fault;
    return read;
}

FavouriteNumbers OutOfRange(const GameSpec& game, std::string shown) {
    FavouriteNumbers read = Problem(ReadFault::OutOfRange);
    read.problem.shown = std::move(shown);
    read.problem.lowest = game.lowest;
    read.problem.highest = game.highest;
    return read;
}

FavouriteNumbers CountProblem(ReadFault fault, int found, int expected) {
    FavouriteNumbers read = Problem(fault);
    read.problem.found = found;
    read.problem.expected = expected;
    return read;
}

}  // namespace

bool DesignerServes(const GameSpec& game) {
    return !game.repeatsAllowed;
}

FavouriteNumbers ReadFavourites(const GameSpec& game, std::string_view text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsSeparator(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsSeparator(text[end])) {
            ++end;
        }
        const std::string_view piece = text.substr(at, end - at);
        at = end;
        if (!AllDigits(piece)) {
            FavouriteNumbers read = Problem(ReadFault::NotANumber);
            read.problem.shown = Quoted(piece, kShown);
            return read;
        }
        // Leading zeros allowed; more significant digits than any range needs is out of range.
        const std::string_view digits =
            piece.substr(std::min(piece.find_first_not_of('0'), piece.size() - 1));
        if (digits.size() > 4) {
            return OutOfRange(game, Quoted(piece, kShown));
        }
        int value = 0;
        for (char c : digits) {
            value = value * 10 + (c - '0');
        }
        numbers.push_back(value);
    }
    return CheckFavourites(game, numbers);
}

FavouriteNumbers CheckFavourites(const GameSpec& game, std::span<const int> numbers) {
    if (numbers.empty()) {
        return Problem(ReadFault::NoNumbers);
    }
    for (int number : numbers) {
        if (number < game.lowest || number > game.highest) {
            return OutOfRange(game, std::to_string(number));
        }
    }
    for (auto it = numbers.begin(); it != numbers.end(); ++it) {
        if (std::find(numbers.begin(), it, *it) != it) {
            FavouriteNumbers read = Problem(ReadFault::Repeat);
            read.problem.value = *it;
            return read;
        }
    }
    const int count = static_cast<int>(numbers.size());
    if (count < game.numbersPerBet) {
        return CountProblem(ReadFault::FewerThanBet, count, game.numbersPerBet);
    }
    if (count > kMaxWheelNumbers) {
        return CountProblem(ReadFault::MoreThanWheel, count, kMaxWheelNumbers);
    }
    return FavouriteNumbers{{numbers.begin(), numbers.end()}, {}};
}

WheelProblem GuaranteeProblem(const GameSpec& game, int count, WheelGuarantee guarantee) {
    if (guarantee.match >= 1 && guarantee.match <= guarantee.drawn &&
        guarantee.drawn > game.numbersPerBet) {
        WheelProblem problem;
        problem.fault = WheelFault::GameDraws;
        problem.numbers = count;
        problem.betSize = game.numbersPerBet;
        problem.guarantee = guarantee;
        return problem;
    }
    WheelRequest request;
    request.numberCount = count;
    request.betSize = game.numbersPerBet;
    request.guarantee = guarantee;
    return WheelRefusal(request);
}

std::vector<GuaranteeChoice> GuaranteeChoices(const GameSpec& game, int count) {
    std::vector<GuaranteeChoice> choices;
    for (int drawn = 2; drawn <= std::min(game.numbersPerBet, count); ++drawn) {
        for (int match = 2; match <= drawn; ++match) {
            const WheelGuarantee guarantee{match, drawn};
            choices.push_back({guarantee, GuaranteeProblem(game, count, guarantee)});
        }
    }
    return choices;
}

WheelRequest DesignerRequest(const GameSpec& game, std::span<const int> favourites,
                             WheelGuarantee guarantee) {
    WheelRequest request;
    request.numberCount = static_cast<int>(favourites.size());
    request.betSize = game.numbersPerBet;
    request.guarantee = guarantee;
    return request;
}

BetList WheelBetTexts(std::span<const std::uint64_t> bets, std::span<const int> favourites) {
    BetList texts;
    texts.reserve(bets.size());
    for (std::uint64_t bet : bets) {
        std::vector<int> numbers;
        for (std::uint64_t rest = bet; rest != 0; rest &= rest - 1) {
            const auto index = static_cast<std::size_t>(std::countr_zero(rest));
            if (index < favourites.size()) {
                numbers.push_back(favourites[index]);
            }
        }
        std::sort(numbers.begin(), numbers.end());
        std::string text;
        for (int number : numbers) {
            if (!text.empty()) {
                text += '-';
            }
            text += std::to_string(number);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace quorvane
