#pragma once

// The player's side of the wheel designer: the favourite numbers for a game, the guarantees
// that make sense for them, the request built from them, and the wheel's bets as the game's
// bet texts. Every problem is found here, with a message, before any work starts.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/read_problem.h"
#include "engine/types.h"
#include "engine/wheel_designer.h"

namespace quorvane {

// The designer serves the lotto-style games, not Pick-3 or Daily-4.
bool DesignerServes(const GameSpec& game);

// Favourite numbers as read, in the order given, or the first problem found.
struct FavouriteNumbers {
    std::vector<int> numbers;  // empty when there is a problem
    ReadProblem problem;       // none when the numbers can be wheeled

    bool Readable() const { return !problem.Any(); }
};

// Reads typed or pasted numbers separated by blanks, tabs, commas, semicolons, "-" or line
// breaks, each a whole number in plain decimal (leading zeros allowed), then checks them as
// CheckFavourites does. Problems, in this order: a piece that is not a number (NotANumber),
// a piece of more digits than any range (OutOfRange, the piece quoted), then those of
// CheckFavourites.
FavouriteNumbers ReadFavourites(const GameSpec& game, std::string_view text);

// Checks favourite numbers for the game. Problems, in this order: none at all (NoNumbers), a
// number out of the game's range (OutOfRange), a repeat (Repeat), fewer numbers than one bet
// holds (FewerThanBet), more than kMaxWheelNumbers (MoreThanWheel).
FavouriteNumbers CheckFavourites(const GameSpec& game, std::span<const int> numbers);

// One guarantee the player may choose, and why it would be refused (None when it would not).
struct GuaranteeChoice {
    WheelGuarantee guarantee;
    WheelProblem refusal;
};

// The guarantees "t if m" with 2 <= t <= m <= min(numbers drawn, count), by m, then t:
// "2 if 2", "2 if 3", "3 if 3", ..., "6 if 6". A game draws as many main numbers as one bet
// holds.
std::vector<GuaranteeChoice> GuaranteeChoices(const GameSpec& game, int count);

// The problem with a guarantee for the game and a count of numbers (None when none): the
// request's own refusal, or GameDraws (betSize: the numbers the game draws) when more are
// drawn than the game draws.
WheelProblem GuaranteeProblem(const GameSpec& game, int count, WheelGuarantee guarantee);

// The designer's request for the game: v = the count of favourites, k = the game's numbers
// per bet. Index i of a bet mask stands for favourites[i].
WheelRequest DesignerRequest(const GameSpec& game, std::span<const int> favourites,
                             WheelGuarantee guarantee);

// Each bet as its favourite numbers, ascending, joined by "-" ("3-14-22-35-41-50").
BetList WheelBetTexts(std::span<const std::uint64_t> bets, std::span<const int> favourites);

}  // namespace quorvane
