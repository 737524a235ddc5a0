#include "engine/draw_reading.h"

#include <algorithm>

#include "engine/prize_rules.h"
#include "engine/text.h"

namespace quorvane {
namespace {

bool IsSeparator(char c) {
    return IsBlankOrLineBreak(c) || c == ',' || c == ';' || c == '-' || c == '+' || c == '/';
}

// Characters of a piece a message quotes, so that a pasted page stays a short message.
constexpr std::size_t kShown = 12;

// A run of digits as a number; leading zeros are dropped, and a run too long for any range
// reads as -1 (out of every range) so that no overflow can occur.
int DigitsValue(std::string_view digits) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    digits.remove_prefix(first);
    if (digits.size() > 6) {
        return -1;
    }
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// The digits as the message shows them: without leading zeros, a long run shortened.
std::string ShownDigits(std::string_view digits) {
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    digits.remove_prefix(first);
    constexpr std::size_t kShownDigits = 9;
    return digits.size() > kShownDigits ? std::string(digits.substr(0, kShownDigits)) + "..."
                                        : std::string(digits);
}

ReadProblem Fault(ReadFault fault) {
    ReadProblem problem;
    problem.fault = fault;
    return problem;
}

ReadProblem About(ReadProblem problem, const GameSpec& game, ReadSubject subject, int index = 0) {
    problem.subject = subject;
    problem.index = index;
    if (subject == ReadSubject::ExtraBall || subject == ReadSubject::PlayExtraBall) {
        problem.ballName = game.extraBall->ballName;
    }
    return problem;
}

ReadProblem NotANumber(std::string_view piece) {
    ReadProblem problem = Fault(ReadFault::NotANumber);
    problem.shown = Quoted(piece, kShown);
    return problem;
}

ReadProblem OutOfRange(std::string shown, int lowest, int highest) {
    ReadProblem problem = Fault(ReadFault::OutOfRange);
    problem.shown = std::move(shown);
    problem.lowest = lowest;
    problem.highest = highest;
    return problem;
}

ReadProblem MainRangeProblem(const GameSpec& game, std::string shown) {
    return OutOfRange(std::move(shown), game.lowest, game.highest);
}

ReadProblem BallRangeProblem(const GameSpec& game, ReadSubject subject, std::string shown) {
    return About(OutOfRange(std::move(shown), game.extraBall->lowest, game.extraBall->highest),
                 game, subject);
}

// The count of a draw; with `withBall` the expected count includes the extra ball.
ReadProblem CountProblem(const GameSpec& game, std::size_t found, bool withBall) {
    ReadProblem problem = Fault(ReadFault::Count);
    problem.found = static_cast<int>(found);
    problem.expected = game.numbersPerBet;
    if (withBall && game.extraBall) {
        problem.expected = game.numbersPerBet + 1;
        problem.thenBall = true;
        problem.mainNumbers = game.numbersPerBet;
        problem.ballName = game.extraBall->ballName;
    }
    return problem;
}

ReadProblem RepeatProblem(const GameSpec& game, const std::vector<int>& numbers) {
    if (game.repeatsAllowed) {
        return {};
    }
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    const auto repeat = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeat == sorted.end()) {
        return {};
    }
    ReadProblem problem = Fault(ReadFault::Repeat);
    problem.value = *repeat;
    return problem;
}

bool InMainRange(const GameSpec& game, int value) {
    return value >= game.lowest && value <= game.highest;
}

bool InBallRange(const GameSpec& game, int value) {
    return game.extraBall && value >= game.extraBall->lowest && value <= game.extraBall->highest;
}

// The pieces of a pasted line; a Pick-3 or Daily-4 draw typed as one run of digits becomes
// one piece per digit.
std::vector<std::string_view> LinePieces(const GameSpec& game, std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && IsSeparator(text[start])) {
            ++start;
        }
        std::size_t end = start;
        while (end < text.size() && !IsSeparator(text[end])) {
            ++end;
        }
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end;
    }
    const bool digitGame = game.highest <= 9 && game.repeatsAllowed;
    if (digitGame && pieces.size() == 1 && AllDigits(pieces[0]) &&
        pieces[0].size() == static_cast<std::size_t>(game.numbersPerBet)) {
        const std::string_view run = pieces[0];
        pieces.clear();
        for (std::size_t i = 0; i < run.size(); ++i) {
            pieces.push_back(run.substr(i, 1));
        }
    }
    return pieces;
}

}  // namespace

ReadProblem DrawProblem(const GameSpec& game, const Draw& draw) {
    for (int n : draw.numbers) {
        if (!InMainRange(game, n)) {
            return MainRangeProblem(game, std::to_string(n));
        }
    }
    if (game.extraBall && draw.extraBall && !InBallRange(game, *draw.extraBall)) {
        return BallRangeProblem(game, ReadSubject::ExtraBall, std::to_string(*draw.extraBall));
    }
    if (draw.numbers.size() != static_cast<std::size_t>(game.numbersPerBet)) {
        return CountProblem(game, draw.numbers.size() + (draw.extraBall ? 1 : 0), true);
    }
    if (game.extraBall && !draw.extraBall) {
        ReadProblem problem = Fault(ReadFault::NoExtraBall);
        problem.ballName = game.extraBall->ballName;
        return problem;
    }
    if (!game.extraBall && draw.extraBall) {
        ReadProblem problem = Fault(ReadFault::NoExtraBallGame);
        problem.gameName = game.gameName;
        return problem;
    }
    return RepeatProblem(game, draw.numbers);
}

ReadDraw ReadDrawLine(const GameSpec& game, std::string_view text) {
    ReadDraw read;
    const std::vector<std::string_view> pieces = LinePieces(game, text);
    if (pieces.empty()) {
        read.problem = Fault(ReadFault::NoNumbers);
        return read;
    }
    for (std::string_view piece : pieces) {
        if (!AllDigits(piece)) {
            read.problem = NotANumber(piece);
            return read;
        }
    }
    const std::size_t expected =
        static_cast<std::size_t>(game.numbersPerBet) + (game.extraBall ? 1 : 0);
    // The last piece is the extra ball only when the count says so; otherwise every piece is
    // checked against the main range and the count is reported next.
    const bool ballPresent = game.extraBall && pieces.size() == expected;
    const std::size_t mainCount = ballPresent ? pieces.size() - 1 : pieces.size();
    std::vector<int> numbers;
    for (std::size_t i = 0; i < mainCount; ++i) {
        const int value = DigitsValue(pieces[i]);
        if (!InMainRange(game, value)) {
            read.problem = MainRangeProblem(game, ShownDigits(pieces[i]));
            return read;
        }
        numbers.push_back(value);
    }
    std::optional<int> ball;
    if (ballPresent) {
        const int value = DigitsValue(pieces.back());
        if (!InBallRange(game, value)) {
            read.problem =
                BallRangeProblem(game, ReadSubject::ExtraBall, ShownDigits(pieces.back()));
            return read;
        }
        ball = value;
    }
    if (pieces.size() != expected) {
        read.problem = CountProblem(game, pieces.size(), true);
        return read;
    }
    read.problem = RepeatProblem(game, numbers);
    if (read.Readable()) {
        read.draw = Draw{std::move(numbers), ball};
    }
    return read;
}

ReadDraw ReadDrawFields(const GameSpec& game, std::span<const std::string> numberTexts,
                        std::string_view extraBallText) {
    ReadDraw read;
    std::vector<int> numbers;
    for (std::size_t i = 0; i < numberTexts.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        const std::string_view piece = TrimLines(numberTexts[i]);
        if (piece.empty()) {
            read.problem = About(Fault(ReadFault::Empty), game, ReadSubject::Number, index);
            return read;
        }
        if (!AllDigits(piece)) {
            read.problem = About(NotANumber(piece), game, ReadSubject::Number, index);
            return read;
        }
        const int value = DigitsValue(piece);
        if (!InMainRange(game, value)) {
            read.problem =
                About(MainRangeProblem(game, ShownDigits(piece)), game, ReadSubject::Number, index);
            return read;
        }
        numbers.push_back(value);
    }
    std::optional<int> ball;
    if (game.extraBall) {
        const std::string_view piece = TrimLines(extraBallText);
        if (piece.empty()) {
            read.problem = About(Fault(ReadFault::Empty), game, ReadSubject::ExtraBall);
            return read;
        }
        if (!AllDigits(piece)) {
            read.problem = About(NotANumber(piece), game, ReadSubject::ExtraBall);
            return read;
        }
        const int value = DigitsValue(piece);
        if (!InBallRange(game, value)) {
            read.problem = BallRangeProblem(game, ReadSubject::ExtraBall, ShownDigits(piece));
            return read;
        }
        ball = value;
    }
    if (numbers.size() != static_cast<std::size_t>(game.numbersPerBet)) {
        read.problem = CountProblem(game, numbers.size(), false);
        return read;
    }
    read.problem = RepeatProblem(game, numbers);
    if (read.Readable()) {
        read.draw = Draw{std::move(numbers), ball};
    }
    return read;
}

ReadNumber ReadPlayExtraBall(const GameSpec& game, std::string_view text) {
    ReadNumber read;
    if (!game.extraBall) {
        return read;
    }
    const std::string_view piece = TrimLines(text);
    if (piece.empty()) {
        read.problem = About(Fault(ReadFault::Empty), game, ReadSubject::PlayExtraBall);
    } else if (!AllDigits(piece)) {
        read.problem = About(NotANumber(piece), game, ReadSubject::PlayExtraBall);
    } else if (const int value = DigitsValue(piece); !InBallRange(game, value)) {
        read.problem = BallRangeProblem(game, ReadSubject::PlayExtraBall, ShownDigits(piece));
    } else {
        read.value = value;
    }
    return read;
}

ReadNumber ReadMultiplierText(GameKind kind, std::string_view text) {
    ReadNumber read;
    const GameSpec& game = Game(kind);
    const std::span<const int> allowed = PrizeRulesOf(kind).multipliers;
    std::string_view piece = TrimLines(text);
    if (piece.empty()) {
        return read;
    }
    if (allowed.empty()) {
        read.problem = Fault(ReadFault::NoMultiplier);
        read.problem.gameName = game.gameName;
        return read;
    }
    std::string_view digits = piece;
    if (!digits.empty() && (digits.back() == 'x' || digits.back() == 'X')) {
        digits.remove_suffix(1);
    } else if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X')) {
        digits.remove_prefix(1);
    }
    digits = TrimLines(digits);
    if (!AllDigits(digits)) {
        read.problem = Fault(ReadFault::NotAMultiplier);
        read.problem.shown = Quoted(piece, kShown);
        return read;
    }
    const int value = DigitsValue(digits);
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) {
        read.problem = Fault(ReadFault::NotItsMultiplier);
        read.problem.shown = ShownDigits(digits);
        read.problem.gameName = game.gameName;
        read.problem.choices.assign(allowed.begin(), allowed.end());
        return read;
    }
    read.value = value;
    return read;
}

}  // namespace quorvane
