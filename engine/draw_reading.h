#pragma once

// Reading the numbers the lottery drew, as the player types or pastes them, and the other
// numbers a check needs: the play's extra ball and a Mega Millions play's multiplier.
// Problems are ReadProblem values; the examples below give them as the English messages the
// program words them in (ui/refusal_text.h).

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/read_problem.h"

namespace quorvane {

// One draw of a game: its numbers in the order drawn and, in Two Step, Powerball and Mega
// Millions, the extra ball drawn beside them.
struct Draw {
    std::vector<int> numbers;
    std::optional<int> extraBall;
};

// A draw as read, or the first problem found in the text.
struct ReadDraw {
    Draw draw;            // empty when unreadable
    ReadProblem problem;  // none when readable

    bool Readable() const { return !problem.Any(); }
};

// The first problem of a draw that did not come from text (a file, a test), in the order
// range, count, repeat; none when the draw is a valid draw of the game. A valid draw has the
// game's count of numbers per bet, each in the game's range, distinct unless the game allows
// repeats (Pick-3, Daily-4), and an extra ball in its own range exactly when the game has one
// (it may equal a main number).
ReadProblem DrawProblem(const GameSpec& game, const Draw& draw);

// One line holding the whole draw: "3-14-22-35-41-50", "3 14 22 35 41 50", "3, 14, 22, ...".
// Numbers are separated by blanks, commas, semicolons, "-", "+" or "/", in any mix and
// number; leading zeros are allowed. In a game with an extra ball the extra ball comes last
// ("3 14 22 35 41 + 7"). A Pick-3 or Daily-4 draw may also be typed as one run of digits
// ("516"). Problems, the first found reported, checked in this order:
//   "no numbers" (blank text); "'x5' is not a number"; "55 is outside 1-54";
//   "the Powerball 27 is outside 1-26"; "5 numbers, not 6"; in a game with an extra ball
//   "5 numbers, not 6 (5 numbers, then the Powerball)"; "14 twice".
ReadDraw ReadDrawLine(const GameSpec& game, std::string_view text);

// One box per number, in the order drawn, and the extra ball's box (ignored in a game without
// one). Each box holds one whole number, blanks around it ignored. Problems name the box:
//   "number 3 is empty", "number 3: 'x' is not a number", "number 3: 55 is outside 1-54",
//   "the Powerball is empty", "the Powerball: 'x' is not a number",
//   "the Powerball 27 is outside 1-26", "5 numbers, not 6" (too few or too many boxes given),
//   "14 twice".
ReadDraw ReadDrawFields(const GameSpec& game, std::span<const std::string> numberTexts,
                        std::string_view extraBallText);

// A number as read from one box, or why it cannot be read.
struct ReadNumber {
    std::optional<int> value;
    ReadProblem problem;

    bool Readable() const { return !problem.Any(); }
};

// The play's own extra ball (the program draws one for all bets of a play; the box
// txtBonusBall, txtPowerBall or txtMegaBall holds it). "the play's Powerball is empty",
// "the play's Powerball: 'x' is not a number", "the play's Powerball 27 is outside 1-26";
// a game without an extra ball reads no value and no problem.
ReadNumber ReadPlayExtraBall(const GameSpec& game, std::string_view text);

// A Mega Millions play's multiplier as the player types it from the ticket: "3", "3x", "3X",
// "x3", blanks ignored; blank text reads no value and no problem (not typed). Problems:
// "'abc' is not a multiplier", "7x is not a Mega Millions multiplier (2x, 3x, 4x, 5x or 10x)",
// and for a game without multipliers "Powerball plays have no multiplier".
ReadNumber ReadMultiplierText(GameKind kind, std::string_view text);

}  // namespace quorvane
