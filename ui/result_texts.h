#pragma once

#include <QtGlobal>

// The sentences composed from the engine's results: the wheel facts line and tables, the
// checks of bets against a draw, and the refusals of typed or read numbers. Where a count
// varies, a text for one and a text for more (Spanish, like English, uses the singular for
// one only).

namespace quorvane::ui::texts {

// A chance below 0.1%. %1: N, in groups of three ("2,700,000").
inline constexpr char kOneIn[] = QT_TRANSLATE_NOOP("Quorvane", "1 in %1");

// The wheel facts line
inline constexpr char kFactsNoBets[] =
    QT_TRANSLATE_NOOP("Quorvane", "No readable bets to analyse.");
// %1, %2: kChanceBeside for Exact and for Any order
inline constexpr char kFactsDigits[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chance of an Exact win in one draw: %1. Any order: %2.");
// %1: the bets' chance, %2: kRandomBet or kRandomBets, %3: their chance
inline constexpr char kChanceBeside[] = QT_TRANSLATE_NOOP("Quorvane", "%1 (%2: %3)");
inline constexpr char kRandomBet[] = QT_TRANSLATE_NOOP("Quorvane", "1 random bet");
inline constexpr char kRandomBets[] = QT_TRANSLATE_NOOP("Quorvane", "%1 random bets");  // %1: 2+
// %1 of the player's %2 numbers drawn; %3: the match guaranteed
inline constexpr char kFactsGuarantee[] = QT_TRANSLATE_NOOP(
    "Quorvane", "If %1 of your %2 numbers are drawn, at least one bet matches %3.");
// %1: kMatchPhrase or kMatchPhraseAn, %2: kChanceBeside
inline constexpr char kFactsLowestWin[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chance of %1 in one draw: %2.");
inline constexpr char kFactsLeftOut[] = QT_TRANSLATE_NOOP("Quorvane", "1 unreadable bet left out.");
inline constexpr char kFactsLeftOutMany[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 unreadable bets left out.");  // %1: 2+

// The wheel facts tables
inline constexpr char kFactsGuaranteeTitle[] = QT_TRANSLATE_NOOP("Quorvane", "Guarantee");
inline constexpr char kFactsDrawnHeader[] = QT_TRANSLATE_NOOP("Quorvane", "Your numbers drawn");
inline constexpr char kFactsMatchesHeader[] =
    QT_TRANSLATE_NOOP("Quorvane", "At least one bet matches");
inline constexpr char kFactsDrawnCell[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 of %2");  // %1 drawn of the player's %2 numbers
inline constexpr char kFactsOrMoreTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chance in one draw of at least one bet matching x or more");
inline constexpr char kFactsOrFewerTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chance in one draw of at least one bet matching x or fewer");
inline constexpr char kFactsExpectedTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "Bets expected to match exactly x in one draw");
inline constexpr char kFactsWinTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "Chance in one draw of at least one winning bet");
inline constexpr char kFactsBallTitle[] =
    QT_TRANSLATE_NOOP("Quorvane", "The %1, drawn on its own");  // %1: the extra ball's name
inline constexpr char kFactsMatchHeader[] = QT_TRANSLATE_NOOP("Quorvane", "Match");
inline constexpr char kFactsYourBetsHeader[] = QT_TRANSLATE_NOOP("Quorvane", "Your bets");
inline constexpr char kFactsWinHeader[] = QT_TRANSLATE_NOOP("Quorvane", "Win");
inline constexpr char kFactsBallHeader[] = QT_TRANSLATE_NOOP("Quorvane", "Ball");
inline constexpr char kFactsChanceHeader[] = QT_TRANSLATE_NOOP("Quorvane", "Chance of matching");
inline constexpr char kFactsOrMoreCell[] = QT_TRANSLATE_NOOP("Quorvane", "%1 or more");
inline constexpr char kFactsOrFewerCell[] = QT_TRANSLATE_NOOP("Quorvane", "%1 or fewer");
inline constexpr char kFactsExactlyCell[] = QT_TRANSLATE_NOOP("Quorvane", "exactly %1");
inline constexpr char kFactsExactCell[] = QT_TRANSLATE_NOOP("Quorvane", "Exact");
inline constexpr char kFactsAnyOrderCell[] = QT_TRANSLATE_NOOP("Quorvane", "Any order");
// %1: the extra ball's name, %2-%3: its range
inline constexpr char kFactsBallCell[] = QT_TRANSLATE_NOOP("Quorvane", "%1 (%2-%3)");

// The draw times of a game drawn several times a day, and a bet's caption (%1: 1, 2, ...)
inline constexpr char kDrawMorning[] = QT_TRANSLATE_NOOP("Quorvane", "Morning");
inline constexpr char kDrawDay[] = QT_TRANSLATE_NOOP("Quorvane", "Day");
inline constexpr char kDrawEvening[] = QT_TRANSLATE_NOOP("Quorvane", "Evening");
inline constexpr char kDrawNight[] = QT_TRANSLATE_NOOP("Quorvane", "Night");
inline constexpr char kBetCaption[] = QT_TRANSLATE_NOOP("Quorvane", "Bet #%1");

// Refusals of typed or read numbers (lower case: they follow "The draw cannot be checked: ",
// "not checked: " and the like)
inline constexpr char kNoNumbers[] = QT_TRANSLATE_NOOP("Quorvane", "no numbers");
inline constexpr char kEmptyNumber[] = QT_TRANSLATE_NOOP("Quorvane", "an empty number");
// %1: what was typed, quoted
inline constexpr char kNotANumber[] = QT_TRANSLATE_NOOP("Quorvane", "%1 is not a number");
// %1: the number as typed, %2-%3: the range
inline constexpr char kOutsideRange[] = QT_TRANSLATE_NOOP("Quorvane", "%1 is outside %2-%3");
inline constexpr char kCountOne[] =
    QT_TRANSLATE_NOOP("Quorvane", "1 number, not %1");  // %1: the count wanted
inline constexpr char kCountMany[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 numbers, not %2");  // %1 (0 or 2+) found, %2 wanted
// %1: kCountOne or kCountMany, %2: the main numbers, %3: the extra ball's name
inline constexpr char kCountThenBall[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 (%2 numbers, then the %3)");
inline constexpr char kTwice[] = QT_TRANSLATE_NOOP("Quorvane", "%1 twice");  // %1: the number
inline constexpr char kNumberEmpty[] =
    QT_TRANSLATE_NOOP("Quorvane", "number %1 is empty");  // %1: 1, 2, ...
inline constexpr char kBallEmpty[] =
    QT_TRANSLATE_NOOP("Quorvane", "the %1 is empty");  // %1: the extra ball's name
inline constexpr char kPlayBallEmpty[] = QT_TRANSLATE_NOOP("Quorvane", "the play's %1 is empty");
// The box a refusal names, before the refusal (%2). %1: the number's place or the ball's name
inline constexpr char kNumberSays[] = QT_TRANSLATE_NOOP("Quorvane", "number %1: %2");
inline constexpr char kBallSays[] = QT_TRANSLATE_NOOP("Quorvane", "the %1: %2");
inline constexpr char kPlayBallSays[] = QT_TRANSLATE_NOOP("Quorvane", "the play's %1: %2");
// The ball before its number out of range (%2: kOutsideRange)
inline constexpr char kBallOutside[] = QT_TRANSLATE_NOOP("Quorvane", "the %1 %2");
inline constexpr char kPlayBallOutside[] = QT_TRANSLATE_NOOP("Quorvane", "the play's %1 %2");
inline constexpr char kNoBall[] = QT_TRANSLATE_NOOP("Quorvane", "no %1");  // %1: the ball's name
inline constexpr char kNoBallGame[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 draws no extra ball");  // %1: the game's name
inline constexpr char kNoMultiplierGame[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 plays have no multiplier");  // %1: the game's name
inline constexpr char kNotAMultiplier[] = QT_TRANSLATE_NOOP("Quorvane", "%1 is not a multiplier");
// %1: the digits typed, %2: the game's name, %3: kMultipliersList
inline constexpr char kNotItsMultiplier[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1x is not a %2 multiplier (%3)");
inline constexpr char kNotItsMultiplierAn[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1x is not an %2 multiplier (%3)");
inline constexpr char kMultiplierShown[] = QT_TRANSLATE_NOOP("Quorvane", "%1x");  // %1: 2, 3...
// Favourite numbers for the wheel designer. %1: how many (kFewerThanBet: 0 or 2+), %2: the
// numbers of one bet, or the most a wheel may have
inline constexpr char kFewerThanBetOne[] =
    QT_TRANSLATE_NOOP("Quorvane", "1 number, fewer than the %1 of one bet");
inline constexpr char kFewerThanBet[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 numbers, fewer than the %2 of one bet");
inline constexpr char kMoreThanWheel[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 numbers, more than the %2 a wheel may have");
// The designer's refusal of the favourite numbers. %1: the refusal
inline constexpr char kFavouritesRefused[] =
    QT_TRANSLATE_NOOP("Quorvane", "The favourite numbers cannot be wheeled: %1.");
inline constexpr char kListLast[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 or %2");  // the list so far, its last entry

// Back-tests that did not run
inline constexpr char kNoAnyOrderBet[] =
    QT_TRANSLATE_NOOP("Quorvane", "no bet can be played in any order");
inline constexpr char kNoReadableBet[] = QT_TRANSLATE_NOOP("Quorvane", "no bet can be read");
inline constexpr char kNoBetsToPlay[] = QT_TRANSLATE_NOOP("Quorvane", "no bets to play");
inline constexpr char kNoDrawsChosen[] =
    QT_TRANSLATE_NOOP("Quorvane", "no draws in the chosen range");

// A bet checked against a draw
inline constexpr char kNotChecked[] =
    QT_TRANSLATE_NOOP("Quorvane", "not checked: %1");  // %1: the refusal
inline constexpr char kMatchesCount[] = QT_TRANSLATE_NOOP("Quorvane", "matches %1");
inline constexpr char kMatchesBall[] =
    QT_TRANSLATE_NOOP("Quorvane", "matches %1 + %2");  // %2: the extra ball's name
inline constexpr char kNoPrize[] = QT_TRANSLATE_NOOP("Quorvane", "no prize");
inline constexpr char kTheJackpot[] = QT_TRANSLATE_NOOP("Quorvane", "the jackpot");
// %1: the base prize, %2: the multiplier, %3: the prize
inline constexpr char kPrizeTimes[] = QT_TRANSLATE_NOOP("Quorvane", "%1 x %2 = %3");
// %1: the base prize, %2: kMultiplierRange
inline constexpr char kPrizeTimesYours[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 times your play's multiplier (%2)");
inline constexpr char kMultiplierRange[] = QT_TRANSLATE_NOOP("Quorvane", "%1x-%2x");
inline constexpr char kPrizeCapped[] = QT_TRANSLATE_NOOP("Quorvane", "%1 (%2)");  // %2: kCapNote
// %1: the winners above which the prize is shared, %2: the sum shared
inline constexpr char kCapNote[] =
    QT_TRANSLATE_NOOP("Quorvane", "fixed unless more than %1 plays win it; then they share %2");
inline constexpr char kPrizeEstimated[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 (estimated; pari-mutuel)");
inline constexpr char kFreeQuickPick[] =
    QT_TRANSLATE_NOOP("Quorvane", "a free %1 Quick Pick");  // %1: the game's name
inline constexpr char kExactOrderPrize[] = QT_TRANSLATE_NOOP("Quorvane", "Exact order: %1");
inline constexpr char kAnyOrderOneOrder[] =
    QT_TRANSLATE_NOOP("Quorvane", "Any order: cannot be played (one order only)");
inline constexpr char kAnyOrderPrize[] =
    QT_TRANSLATE_NOOP("Quorvane", "Any order (%1 orders): %2");  // %1: 3, 4, 6, 12 or 24

// Prize tiers and play styles
inline constexpr char kTierMatch[] = QT_TRANSLATE_NOOP("Quorvane", "Match %1");
inline constexpr char kTierMatchBall[] =
    QT_TRANSLATE_NOOP("Quorvane", "Match %1 + %2");  // %2: the extra ball's name
inline constexpr char kTierExact[] = QT_TRANSLATE_NOOP("Quorvane", "Exact order");
inline constexpr char kTierAnyOrder[] =
    QT_TRANSLATE_NOOP("Quorvane", "Any order, %1 orders");  // %1: 3, 4, 6, 12 or 24
inline constexpr char kStyleExact[] = QT_TRANSLATE_NOOP("Quorvane", "Exact order");
inline constexpr char kStyleAnyOrder[] = QT_TRANSLATE_NOOP("Quorvane", "Any order");

// The summary of a check
inline constexpr char kSummaryNotChecked[] =
    QT_TRANSLATE_NOOP("Quorvane", "Not checked: %1");  // %1: the refusal
// Before each line of a digit game's summary. %1: kStyleExact or kStyleAnyOrder, %2: the line
inline constexpr char kSummaryPlayed[] = QT_TRANSLATE_NOOP("Quorvane", "Played %1: %2");
// %1 of the %2 bets played won; %3: kSummaryTiers or nothing
inline constexpr char kSummaryWinning[] = QT_TRANSLATE_NOOP("Quorvane", "winning bets %1 of %2%3");
inline constexpr char kSummaryTiers[] =
    QT_TRANSLATE_NOOP("Quorvane", " (%1)");  // "Match 3: 2, ..."
inline constexpr char kSummaryTier[] = QT_TRANSLATE_NOOP("Quorvane", "%1: %2");  // tier, bets
inline constexpr char kSummaryFixed[] = QT_TRANSLATE_NOOP("Quorvane", "fixed prizes %1");
inline constexpr char kSummaryApart[] = QT_TRANSLATE_NOOP(
    "Quorvane", "listed apart, not certain: %1 in estimated or capped prizes as published");
inline constexpr char kSummaryJackpotOne[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "jackpot won by 1 bet: the amount announced for the draw, shared among its winners");
inline constexpr char kSummaryJackpots[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "jackpot won by %1 bets: the amount announced for the draw, shared among its winners");
// %1: how many, %2: kFreeQuickPick, %3: the price of one play
inline constexpr char kSummaryFreePlays[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 x %2 (each worth one %3 play; not cash)");
// %1: the sum of base prizes, %2: kMultiplierRange
inline constexpr char kSummaryAwaiting[] = QT_TRANSLATE_NOOP(
    "Quorvane",
    "%1 in base prizes, each times its play's multiplier (%2); type the multipliers to see them");
inline constexpr char kSummaryCost[] = QT_TRANSLATE_NOOP("Quorvane", "cost %1, net %2");
inline constexpr char kSummaryUnreadableOne[] =
    QT_TRANSLATE_NOOP("Quorvane", "1 bet could not be read and was not checked");
inline constexpr char kSummaryUnreadable[] =
    QT_TRANSLATE_NOOP("Quorvane", "%1 bets could not be read and were not checked");
inline constexpr char kSummaryAddOns[] = QT_TRANSLATE_NOOP(
    "Quorvane", "Add-ons the program does not make (%1) are not checked.");  // %1: their names
inline constexpr char kSummaryPrizesDate[] =
    QT_TRANSLATE_NOOP("Quorvane", "prizes as published on %1; the lottery's own results are final");

}  // namespace quorvane::ui::texts
