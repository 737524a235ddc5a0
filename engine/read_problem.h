#pragma once

// Why typed or read numbers cannot be used (a bet box, a draw, the play's extra ball, a
// multiplier), as values a UI puts into words. The engine composes no sentence of it.

#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

enum class ReadFault {
    None,
    NoNumbers,         // blank text
    EmptyNumber,       // an empty piece between two separators
    NotANumber,        // `shown`: the piece, quoted ("'x5'")
    OutOfRange,        // `shown`: the digits as written; `lowest`-`highest`: the range
    Count,             // `found` numbers, not `expected`
    Repeat,            // `value` written twice
    Empty,             // the subject's box is empty
    NoExtraBall,       // a draw without the game's extra ball (`ballName`)
    NoExtraBallGame,   // a draw with an extra ball in a game without one (`gameName`)
    NoMultiplier,      // a multiplier typed for a game without any (`gameName`)
    NotAMultiplier,    // `shown`: the text, quoted
    NotItsMultiplier,  // `shown`: the digits; `choices`: the game's multipliers (`gameName`)
    FewerThanBet,      // favourite numbers: `found`, fewer than the `expected` of one bet
    MoreThanWheel,     // favourite numbers: `found`, more than the `expected` a wheel may have
};

// Which number the fault is about.
enum class ReadSubject {
    Whole,         // the text or draw as a whole
    Number,        // the draw's number `index` (1-based)
    ExtraBall,     // the draw's extra ball (`ballName`)
    PlayExtraBall  // the play's own extra ball (`ballName`)
};

struct ReadProblem {
    ReadFault fault = ReadFault::None;
    ReadSubject subject = ReadSubject::Whole;
    int index = 0;
    std::string shown;  // at most a short excerpt of what was typed or read
    int value = 0;
    int lowest = 0;
    int highest = 0;
    int found = 0;
    int expected = 0;
    // Count of a pasted draw in a game with an extra ball: `expected` counts the ball, and the
    // message adds that `mainNumbers` come first, then the ball.
    bool thenBall = false;
    int mainNumbers = 0;
    std::string_view ballName;
    std::string_view gameName;
    std::vector<int> choices;

    bool Any() const { return fault != ReadFault::None; }
};

}  // namespace quorvane
