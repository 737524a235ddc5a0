#pragma once

// Refusals of typed or read numbers in words, in the current language: why a bet box, a draw,
// the play's extra ball or a multiplier cannot be used (engine/read_problem.h), and why a
// back-test did not run. Lower case, to follow a lead-in ("The draw cannot be checked: %1.").

#include <QString>

#include "engine/back_test.h"
#include "engine/read_problem.h"

namespace quorvane::ui {

// "no numbers", "'x5' is not a number", "55 is outside 1-54", "7 numbers, not 6",
// "5 numbers, not 6 (5 numbers, then the Powerball)", "12 twice", "number 3 is empty",
// "number 3: 55 is outside 1-54", "the Powerball 27 is outside 1-26",
// "the play's Powerball: 'x' is not a number", "no Powerball", "Pick 3 draws no extra ball",
// "Powerball plays have no multiplier", "'abc' is not a multiplier",
// "7x is not a Mega Millions multiplier (2x, 3x, 4x, 5x or 10x)"; "" for no problem.
QString RefusalText(const ReadProblem& problem);

// "no bet can be played in any order", "no bet can be read", "no bets to play",
// "no draws in the chosen range", or the play's extra ball's refusal; "" when it ran.
QString BackTestRefusalText(const BackTestResult& result);

}  // namespace quorvane::ui
