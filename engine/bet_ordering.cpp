#include "engine/bet_ordering.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr char kSeparator = '-';

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the pieces of a bet string, split at every "-". The empty bet has no pieces.
class Pieces {
public:
    explicit Pieces(std::string_view bet) : rest_(bet), done_(bet.empty()) {}

    bool Next(std::string_view& piece) {
        if (done_) {
            return false;
        }
        const auto cut = rest_.find(kSeparator);
        if (cut == std::string_view::npos) {
            piece = rest_;
            done_ = true;
        } else {
            piece = rest_.substr(0, cut);
            rest_.remove_prefix(cut + 1);
        }
        return true;
    }

private:
    std::string_view rest_;
    bool done_;
};

// Reads a decimal exponent's digits, saturating far beyond any double's range.
long long ReadExponentDigits(std::string_view digits) {
    long long value = 0;
    for (char c : digits) {
        value = std::min(value * 10 + (c - '0'), 1'000'000'000LL);
    }
    return value;
}

// The decimal power of the first significant digit of a mantissa; nullopt-like INT64_MIN when
// every digit is zero.
long long LeadingPower(std::string_view integerDigits, std::string_view fractionDigits) {
    const auto firstInteger = integerDigits.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        return static_cast<long long>(integerDigits.size() - firstInteger) - 1;
    }
    const auto firstFraction = fractionDigits.find_first_not_of('0');
    if (firstFraction != std::string_view::npos) {
        return -static_cast<long long>(firstFraction) - 1;
    }
    return std::numeric_limits<long long>::min();
}

// Reads a piece from its start like a classic Val(): leading blanks skipped, then the longest
// decimal number (optional sign, digits, fraction, exponent). A piece that does not start with
// a number reads 0; a number beyond the double range reads as the largest finite double (or 0
// when it is too small to represent).
double ReadLeadingNumber(std::string_view piece) {
    std::size_t i = 0;
    const std::size_t n = piece.size();
    while (i < n && IsBlank(piece[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (piece[i] == '+' || piece[i] == '-')) {
        negative = piece[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    while (i < n && IsDigit(piece[i])) {
        ++i;
    }
    const std::string_view integerDigits = piece.substr(start, i - start);
    std::string_view fractionDigits;
    if (i < n && piece[i] == '.') {
        std::size_t j = i + 1;
        while (j < n && IsDigit(piece[j])) {
            ++j;
        }
        fractionDigits = piece.substr(i + 1, j - i - 1);
        if (!integerDigits.empty() || !fractionDigits.empty()) {
            i = j;
        }
    }
    if (integerDigits.empty() && fractionDigits.empty()) {
        return 0.0;
    }
    const std::size_t mantissaEnd = i;
    long long exponent = 0;
    if (i < n && (piece[i] == 'e' || piece[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (piece[j] == '+' || piece[j] == '-')) {
            negativeExponent = piece[j] == '-';
            ++j;
        }
        const std::size_t digitsStart = j;
        while (j < n && IsDigit(piece[j])) {
            ++j;
        }
        if (j > digitsStart) {
            exponent = ReadExponentDigits(piece.substr(digitsStart, j - digitsStart));
            exponent = negativeExponent ? -exponent : exponent;
            i = j;
        }
    }

    double value = 0.0;
    if (i == mantissaEnd && fractionDigits.empty() && mantissaEnd == start + integerDigits.size() &&
        integerDigits.size() <= 15) {
        std::int64_t whole = 0;  // the common case: a plain whole number
        for (char c : integerDigits) {
            whole = whole * 10 + (c - '0');
        }
        value = static_cast<double>(whole);
    } else {
        const char* first = piece.data() + start;
        const char* last = piece.data() + i;
        const auto result = std::from_chars(first, last, value, std::chars_format::general);
        if (result.ec == std::errc::result_out_of_range) {
            const long long power = LeadingPower(integerDigits, fractionDigits);
            value = power != std::numeric_limits<long long>::min() && power + exponent > 0
                        ? std::numeric_limits<double>::max()
                        : 0.0;
        } else if (result.ec != std::errc()) {
            value = 0.0;
        }
    }
    value = negative ? -value : value;
    return value == 0.0 ? 0.0 : value;  // never -0
}

// Appends the number in plain decimal: whole numbers without a fraction, others in the
// shortest form that reads back to the same value.
void AppendNumber(std::string& out, double value) {
    std::array<char, 400> buffer;  // enough for every finite double in fixed notation
    std::to_chars_result result;
    if (value == 0.0) {
        out += '0';
        return;
    }
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                               static_cast<long long>(value));
    } else {
        result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                               std::chars_format::fixed);
    }
    out.append(buffer.data(), result.ptr);
}

// Rounds to a whole number, halves to the even neighbour (the classic Integer conversion).
double RoundHalfEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        return 2.0 * std::round(value / 2.0);
    }
    return std::round(value);
}

// The numbers a bet is compared by.
double ComparedNumber(std::string_view piece) {
    return RoundHalfEven(ReadLeadingNumber(piece));
}

// Exchange sort, ascending; equal numbers stay. Very long typed bets take a library sort
// instead, which gives the same text since equal numbers are written identically.
void SortNumbers(std::vector<double>& values) {
    constexpr std::size_t kExchangeSortLimit = 64;
    const std::size_t n = values.size();
    if (n > kExchangeSortLimit) {
        std::sort(values.begin(), values.end());
        return;
    }
    for (std::size_t a = 0; a + 1 < n; ++a) {
        for (std::size_t b = a + 1; b < n; ++b) {
            if (values[a] > values[b]) {
                std::swap(values[a], values[b]);
            }
        }
    }
}

std::size_t PieceCount(std::string_view bet) {
    return bet.empty()
               ? 0
               : static_cast<std::size_t>(std::count(bet.begin(), bet.end(), kSeparator)) + 1;
}

}  // namespace

void NormaliseBets(GameKind kind, BetList& bets) {
    const GameSpec& game = Game(kind);
    for (OrderingStep step : game.orderingSteps) {
        switch (step) {
            case OrderingStep::SortBetNumbers:
                SortBetNumbers(bets);
                break;
            case OrderingStep::SortBetList:
                SortBetList(bets, game.comparedPositions);
                break;
            case OrderingStep::FormatTwoLineBets:
                FormatTwoLineBets(bets);
                break;
        }
    }
}

void SortBetNumbers(BetList& bets) {
    std::vector<double> values;
    values.reserve(16);
    std::string text;
    for (std::string& bet : bets) {
        values.clear();
        Pieces pieces(bet);
        std::string_view piece;
        while (pieces.Next(piece)) {
            values.push_back(ReadLeadingNumber(piece));
        }
        SortNumbers(values);
        text.clear();
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                text += kSeparator;
            }
            AppendNumber(text, values[i]);
        }
        bet.assign(text);
    }
}

void SortBetList(BetList& bets, int positions) {
    const std::size_t count = bets.size();
    if (positions <= 0 || count < 2) {
        return;
    }
    // Positions beyond every bet's numbers read 0 in all bets and never decide.
    std::size_t widest = 0;
    for (const std::string& bet : bets) {
        widest = std::max(widest, PieceCount(bet));
    }
    const std::size_t width = std::min(static_cast<std::size_t>(positions), widest);
    if (width == 0) {
        return;
    }
    // Each bet's compared numbers are read once; `order[i]` names the key row of bets[i].
    std::vector<double> keys(count * width, 0.0);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        order[i] = i;
        Pieces pieces(bets[i]);
        std::string_view piece;
        for (std::size_t p = 0; p < width && pieces.Next(piece); ++p) {
            keys[i * width + p] = ComparedNumber(piece);
        }
    }
    auto goesAfter = [&](std::size_t earlierRow, std::size_t laterRow) {
        const double* e = keys.data() + earlierRow * width;
        const double* l = keys.data() + laterRow * width;
        for (std::size_t p = 0; p < width; ++p) {
            if (e[p] != l[p]) {
                return e[p] > l[p];
            }
        }
        return false;
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            if (goesAfter(order[i], order[j])) {
                std::swap(order[i], order[j]);
                bets[i].swap(bets[j]);
            }
        }
    }
}

bool CompareBets(std::string_view earlier, std::string_view later, int positions) {
    Pieces earlierPieces(earlier);
    Pieces laterPieces(later);
    for (int p = 0; p < positions; ++p) {
        std::string_view e;
        std::string_view l;
        const bool hasEarlier = earlierPieces.Next(e);
        const bool hasLater = laterPieces.Next(l);
        if (!hasEarlier && !hasLater) {
            break;  // both bets exhausted: every further position reads 0 in both
        }
        const double earlierNumber = hasEarlier ? ComparedNumber(e) : 0.0;
        const double laterNumber = hasLater ? ComparedNumber(l) : 0.0;
        if (earlierNumber != laterNumber) {
            return earlierNumber > laterNumber;
        }
    }
    return false;
}

void FormatTwoLineBets(BetList& bets) {
    constexpr int kNumbersPerLine = 6;
    for (std::string& bet : bets) {
        if (bet.find_first_of("\r\n") != std::string::npos) {
            continue;  // already laid out on lines
        }
        std::size_t cut = std::string::npos;
        std::size_t from = 0;
        for (int i = 0; i < kNumbersPerLine; ++i) {
            cut = bet.find(kSeparator, from);
            if (cut == std::string::npos) {
                break;
            }
            from = cut + 1;
        }
        if (cut != std::string::npos) {
            bet.replace(cut, 1, "\r\n");
        }
    }
}

}  // namespace quorvane
