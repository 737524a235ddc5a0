#pragma once

// Checks of bets against a draw in words, in the current language: each bet's result, the
// summary lines, prize tiers, play styles and amounts (engine/bet_checking.h).

#include <QString>
#include <QStringList>

#include "engine/bet_checking.h"
#include "engine/prize_rules.h"

namespace quorvane::ui {

// An amount of money: "$1,000,000", "$3", "$0.50", "-$2" (the same in English and in US
// Spanish).
QString MoneyText(Cents amount);

// "Exact order", "Any order"; "" for Numbers.
QString PlayStyleText(PlayStyle style);

// "Match 3 + Powerball", "Match 4", "Exact order", "Any order, 6 orders".
QString TierText(GameKind kind, const PrizeTier& tier);

// One bet's result: "matches 3: 14, 22, 41, $3"; "Exact order: no prize; Any order (6 orders):
// $80"; "not checked: 7 numbers, not 6".
QString BetCheckText(GameKind kind, const BetCheck& check);

// The summary of a check, one line each: per play style the winning bets by tier, the cash
// total, the prizes listed apart, the cost and net; the unreadable bets; the add-ons note; and
// the "prizes as published on ..." line last. A check that did not run: "Not checked: ...".
QStringList SummaryText(const CheckResult& result);

// "prizes as published on 2026-12-15; the lottery's own results are final"
QString PrizesDateText(GameKind kind);

// "Add-ons the program does not make (Extra!) are not checked." or "" for a game without any.
QString AddOnsText(GameKind kind);

}  // namespace quorvane::ui
