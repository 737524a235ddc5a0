#pragma once

// The wheel facts in words: the line under the bets and the tables of the Wheel Facts window,
// composed in the current language from the figures the engine counts (engine/wheel_facts.h).

#include <QList>
#include <QString>
#include <QStringList>

#include "engine/wheel_facts.h"

namespace quorvane::ui {

// A probability as shown: "12.3%", "0.150%", "100%", ">99.9%", "0%", or below 0.1%
// "1 in 2,700,000" (RoundChance).
QString ChanceText(double probability);

// "a 3+ match", "an 8+ match": the phrase for matching `level` or more.
QString MatchPhraseText(int level);

// The one-line summary: the guarantee reaching the game's lowest win and its chance beside as
// many random bets (the digit games: the Exact and Any order chances), then the unreadable
// bets left out.
QString FactsLineText(const WheelFacts& facts);

// One table of the facts window.
struct FactsSectionText {
    QString title;
    QStringList headers;
    QList<QStringList> rows;  // each as long as headers
};
// The facts as tables: the guarantee, the chances of matching x or more (and x or fewer where
// that wins), the bets expected to match exactly x, the digit games' wins, the extra ball.
QList<FactsSectionText> FactsTablesText(const WheelFacts& facts);

}  // namespace quorvane::ui
