#pragma once

// The Wheel Designer's results in words, in the current language, composed from the engine's
// structured results (engine/wheel_designer.h, engine/wheel_bounds.h).

#include <QString>
#include <cstdint>

#include "engine/wheel_bounds.h"
#include "engine/wheel_designer.h"

namespace quorvane::ui {

// "3 if 5".
QString GuaranteeLabel(WheelGuarantee guarantee);

// "1 bet", "1,234 bets".
QString BetCountText(std::uint64_t bets);

// "Schönheim bound", "counting bound (from 2 if 4)", "union bound on the complements".
QString LowerBoundReasonText(const WheelLowerBound& bound);

// Why no wheel is built, lower case to follow kCannotBuild: "4 numbers, fewer than the 6 of
// one bet", "3 if 7 is impossible: the game draws 6 numbers", "the wheel would need at least
// 23,755 bets, more than the 5,000 a wheel may have"; "" for no problem.
QString WheelProblemText(const WheelProblem& problem);

// Where a built wheel's search ended: "14 bets, the fewest possible: no wheel has fewer than
// 14 bets (Schönheim bound).", "The 10 s time budget ended the search at 14 bets; no wheel has
// fewer than 6 bets (counting bound)."; "" when neither the bound nor a budget ended it.
QString SearchEndText(const BuiltWheel& built);

}  // namespace quorvane::ui
