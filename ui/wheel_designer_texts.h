#pragma once

#include <QtGlobal>

// The Wheel Designer's texts (UTF-8): the guarantee's label, the refusals of a wheel, the lower
// bound's reasons, the result lines and the window's status. Where a count varies, a text for
// one and a text for more. Refusals are lower case, to follow a lead-in (kCannotBuild).

namespace quorvane::ui::texts {

// A guarantee "match if drawn". %1: the match, %2: the numbers drawn ("3 if 5")
inline constexpr char kGuaranteeLabel[] = QT_TRANSLATE_NOOP("Quorvane", "%1 if %2");

// Counts
inline constexpr char kOneBet[] = QT_TRANSLATE_NOOP("Quorvane", "1 bet");
inline constexpr char kBetCount[] = QT_TRANSLATE_NOOP("Quorvane", "%1 bets");  // %1: 2+
inline constexpr char kOneChosen[] = QT_TRANSLATE_NOOP("Quorvane", "1 number chosen");
inline constexpr char kChosenCount[] = QT_TRANSLATE_NOOP("Quorvane", "%1 numbers chosen");

// Refusals of a wheel. %1: the guarantee's label where one is named
inline constexpr char kNoBetNumbers[] =
    QT_TRANSLATE_NOOP("Quorvane", "a bet needs at least one number");
inline constexpr char kNoMatch[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is no guarantee: a bet must match at least 1 number");
inline constexpr char kMatchAboveDrawn[] = QT_TRANSLATE_NOOP(
    "Quorvane", "%1 is impossible: a bet cannot match more numbers than are drawn");
inline constexpr char kMatchAboveBetOne[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is impossible: a bet holds only 1 number");
// %2: the numbers of a bet, 2+
inline constexpr char kMatchAboveBet[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is impossible: a bet holds only %2 numbers");
inline constexpr char kDrawnAboveOne[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is impossible with 1 number: at most 1 of them can be drawn");
// %2: the favourite numbers, 2+
inline constexpr char kDrawnAbove[] = QT_TRANSLATE_NOOP(
    "Quorvane", "%1 is impossible with %2 numbers: at most %2 of them can be drawn");
// %2: the numbers the game draws
inline constexpr char kGameDraws[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 is impossible: the game draws %2 numbers");
// %2: the favourite numbers, %3: the sets to cover, %4: the numbers drawn, %5: the most the
// designer follows
inline constexpr char kTooManySubsets[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1 with %2 numbers has %3 sets of %4 drawn numbers to cover, more than the %5 the designer "
    "can follow");
// %1: the lower bound, %2: the most bets a wheel may have
inline constexpr char kTooManyBets[] = QT_TRANSLATE_NOOP(
    "Quorvane", "the wheel would need at least %1 bets, more than the %2 a wheel may have");
// %1: the fewest checks, %2: the most allowed
inline constexpr char kProofTooLong[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "proving the wheel would take at least %1 checks of a set of drawn numbers against a bet, "
    "more than the %2 allowed");
// %1: the most bets the search could keep
inline constexpr char kSearchTooManyBets[] =
    QT_TRANSLATE_NOOP("Quorvane", "the wheel would need more than %1 bets");
// %1: the most bets the search could keep, %2: the most checks of the proof
inline constexpr char kSearchTooLongProof[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "the wheel would need more than %1 bets, and proving it more than %2 checks of a set of "
    "drawn numbers against a bet");
inline constexpr char kBudgetBeforeFirst[] =
    QT_TRANSLATE_NOOP("Quorvane", "the time budget ended before a first wheel was complete");
// %1: the sets left unmet, %2: the numbers drawn, %3: the match
inline constexpr char kProofFailed[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "the wheel found leaves %1 sets of %2 drawn numbers without %3 matches; it is not returned");

// The lower bound's reasons
inline constexpr char kBoundOneBet[] = QT_TRANSLATE_NOOP("Quorvane", "at least one bet");
inline constexpr char kBoundSchonheim[] = QT_TRANSLATE_NOOP("Quorvane", "Schönheim bound");
inline constexpr char kBoundCounting[] = QT_TRANSLATE_NOOP("Quorvane", "counting bound");
inline constexpr char kBoundUnion[] = QT_TRANSLATE_NOOP("Quorvane", "union bound");
inline constexpr char kBoundTuran[] = QT_TRANSLATE_NOOP("Quorvane", "Turán bound");
// %1: the bound's name
inline constexpr char kBoundOnComplements[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 on the complements");
// %1: the bound's name, %2: the weaker guarantee's label it is of
inline constexpr char kBoundFrom[] = QT_TRANSLATE_NOOP("Quorvane", "%1 (from %2)");

// Where the search ended. %1: the wheel's bets ("14 bets"), %2: kBoundBeside
inline constexpr char kFewestPossible[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1, the fewest possible: no wheel has fewer than %2.");
// %1: the seconds, %2: the wheel's bets, %3: kBoundBeside
inline constexpr char kSecondsBudgetEnded[] = QT_TRANSLATE_NOOP(
    "Quorvane", "The %1 s time budget ended the search at %2; no wheel has fewer than %3.");
// %1: the milliseconds, %2: the wheel's bets, %3: kBoundBeside
inline constexpr char kMillisecondsBudgetEnded[] = QT_TRANSLATE_NOOP(
    "Quorvane", "The %1 ms time budget ended the search at %2; no wheel has fewer than %3.");
// %1: the moves, %2: the wheel's bets, %3: kBoundBeside
inline constexpr char kMovesBudgetEnded[] = QT_TRANSLATE_NOOP(
    "Quorvane", "The budget of %1 moves ended the search at %2; no wheel has fewer than %3.");
// %1: the lower bound's bets ("6 bets"), %2: its reason
inline constexpr char kBoundBeside[] = QT_TRANSLATE_NOOP("Quorvane", "%1 (%2)");

// The result lines. %1: the bets, %2: the numbers drawn, %3: the sets checked, %4: the
// favourite numbers, %5: the guarantee's label
inline constexpr char kProvenLine[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1, proven: every %2-subset checked (%3 sets of %2 of your %4 numbers); guarantee %5.");
// %1: the bound's bets, %2: its reason
inline constexpr char kLowerBoundLine[] = QT_TRANSLATE_NOOP("Quorvane", "Lower bound: %1 (%2).");
// %1: the play's cost, %2: the bets, %3: the price of one bet
inline constexpr char kCostLine[] =
    QT_TRANSLATE_NOOP("Quorvane", "Cost of one play: %1 (%2 at %3).");
// %1: the favourite numbers, %2: the shipped wheel's bets, %3: its guarantee's label
inline constexpr char kShippedWheelLine[] =
    QT_TRANSLATE_NOOP("Quorvane", "The shipped wheel for %1 numbers: %2 (it guarantees %3).");
// %1: the shipped design's name and source
inline constexpr char kStartedFrom[] =
    QT_TRANSLATE_NOOP("Quorvane", "Started from the shipped design %1.");

// The window
inline constexpr char kGuaranteeTip[] = QT_TRANSLATE_NOOP(
    "Quorvane", "\"3 if 5\": whenever 5 of your numbers are drawn, some bet holds 3");
// %1: the text typed
inline constexpr char kNotAGuarantee[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "\"%1\" is not a guarantee: write it as \"3 if 5\" (3 matched whenever 5 of your numbers "
    "are drawn).");
// %1: a refusal
inline constexpr char kCannotBuild[] =
    QT_TRANSLATE_NOOP("Quorvane", "The wheel cannot be built: %1.");
inline constexpr char kBuildingFirst[] = QT_TRANSLATE_NOOP("Quorvane", "Building a first wheel...");
inline constexpr char kCancelling[] = QT_TRANSLATE_NOOP("Quorvane", "Cancelling...");
// %1: the smallest wheel so far ("14 bets"), %2: the lower bound
inline constexpr char kSearching[] =
    QT_TRANSLATE_NOOP("Quorvane", "Searching: %1 so far; no wheel has fewer than %2.");
// %1: the wheel's bets, %2: the numbers drawn
inline constexpr char kProvingWheel[] =
    QT_TRANSLATE_NOOP("Quorvane", "Proving %1: checking every set of %2 drawn numbers...");
inline constexpr char kCancelledNoWheel[] =
    QT_TRANSLATE_NOOP("Quorvane", "Cancelled; no wheel was built.");
inline constexpr char kNoWheelBuilt[] = QT_TRANSLATE_NOOP("Quorvane", "No wheel was built.");
inline constexpr char kBuiltStatus[] = QT_TRANSLATE_NOOP("Quorvane", "Built: %1.");  // %1: bets

}  // namespace quorvane::ui::texts
