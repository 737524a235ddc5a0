#include "ui/check_text.h"

#include <algorithm>

#include "platform/translation.h"
#include "ui/refusal_text.h"
#include "ui/result_texts.h"

namespace quorvane::ui {

using platform::Tr;

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString BallName(GameKind kind) {
    const GameSpec& game = Game(kind);
    return game.extraBall ? FromView(game.extraBall->ballName) : QString();
}

QString MultiplierRangeText(const PrizeRules& rules) {
    const auto [low, high] =
        std::minmax_element(rules.multipliers.begin(), rules.multipliers.end());
    return Tr(texts::kMultiplierRange).arg(*low).arg(*high);
}

QString FreePlayText(const PrizeRules& rules) {
    return Tr(texts::kFreeQuickPick).arg(FromView(rules.freePlayGame));
}

QString AmountText(const PrizeRules& rules, const BetOutcome& outcome,
                   std::optional<int> multiplier) {
    const PrizeTier* tier = outcome.tier;
    if (tier == nullptr) {
        return Tr(texts::kNoPrize);
    }
    switch (tier->kind) {
        case PrizeKind::Fixed:
            if (!tier->multiplied) {
                return MoneyText(tier->prize);
            }
            if (multiplier) {
                return Tr(texts::kPrizeTimes)
                    .arg(MoneyText(tier->prize), QString::number(*multiplier),
                         MoneyText(outcome.cash));
            }
            return Tr(texts::kPrizeTimesYours)
                .arg(MoneyText(tier->prize), MultiplierRangeText(rules));
        case PrizeKind::FixedCapped:
            return Tr(texts::kPrizeCapped)
                .arg(MoneyText(tier->prize),
                     Tr(texts::kCapNote).arg(rules.cap.winners).arg(MoneyText(rules.cap.shared)));
        case PrizeKind::Estimated:
            return Tr(texts::kPrizeEstimated).arg(MoneyText(tier->prize));
        case PrizeKind::Jackpot:
            return Tr(texts::kTheJackpot);
        case PrizeKind::FreePlay:
            return FreePlayText(rules);
    }
    return {};
}

QString NumbersText(GameKind kind, const PrizeRules& rules, const BetCheck& check) {
    const int matched = static_cast<int>(check.matched.size());
    QString text = check.extraBallMatched ? Tr(texts::kMatchesBall).arg(matched).arg(BallName(kind))
                                          : Tr(texts::kMatchesCount).arg(matched);
    for (std::size_t i = 0; i < check.matched.size(); ++i) {
        text += (i == 0 ? QStringLiteral(": ") : QStringLiteral(", ")) +
                QString::number(check.matched[i]);
    }
    return text + QStringLiteral(", ") +
           AmountText(rules, check.outcomes.front(), check.multiplier);
}

QString DigitsText(const PrizeRules& rules, const BetCheck& check) {
    QStringList parts;
    for (const BetOutcome& outcome : check.outcomes) {
        if (outcome.style == PlayStyle::Exact) {
            parts << Tr(texts::kExactOrderPrize).arg(AmountText(rules, outcome, std::nullopt));
        } else if (!outcome.playable) {
            parts << Tr(texts::kAnyOrderOneOrder);
        } else {
            parts << Tr(texts::kAnyOrderPrize)
                         .arg(check.orders)
                         .arg(AmountText(rules, outcome, std::nullopt));
        }
    }
    return parts.join(QStringLiteral("; "));
}

QString WinnersText(GameKind kind, const StyleTotals& totals) {
    QStringList rows;
    for (const TierCount& row : totals.winners) {
        if (row.bets != 0) {
            rows << Tr(texts::kSummaryTier).arg(TierText(kind, *row.tier)).arg(row.bets);
        }
    }
    return rows.isEmpty() ? QString()
                          : Tr(texts::kSummaryTiers).arg(rows.join(QStringLiteral(", ")));
}

}  // namespace

QString MoneyText(Cents amount) {
    return QString::fromStdString(FormatCents(amount));
}

QString PlayStyleText(PlayStyle style) {
    switch (style) {
        case PlayStyle::Exact:
            return Tr(texts::kStyleExact);
        case PlayStyle::AnyOrder:
            return Tr(texts::kStyleAnyOrder);
        case PlayStyle::Numbers:
            break;
    }
    return {};
}

QString TierText(GameKind kind, const PrizeTier& tier) {
    switch (tier.style) {
        case PlayStyle::Exact:
            return Tr(texts::kTierExact);
        case PlayStyle::AnyOrder:
            return Tr(texts::kTierAnyOrder).arg(tier.orders);
        case PlayStyle::Numbers:
            break;
    }
    return tier.extraBall == ExtraBallNeed::Matched
               ? Tr(texts::kTierMatchBall).arg(tier.mainMatches).arg(BallName(kind))
               : Tr(texts::kTierMatch).arg(tier.mainMatches);
}

QString BetCheckText(GameKind kind, const BetCheck& check) {
    if (!check.Checked()) {
        return Tr(texts::kNotChecked).arg(RefusalText(check.problem));
    }
    const PrizeRules& rules = PrizeRulesOf(kind);
    // Pick-3 and Daily-4 bets are checked both ways, Exact first; the other games one way.
    const bool digits =
        !check.outcomes.empty() && check.outcomes.front().style != PlayStyle::Numbers;
    return digits ? DigitsText(rules, check) : NumbersText(kind, rules, check);
}

QStringList SummaryText(const CheckResult& result) {
    QStringList lines;
    if (!result.Checked()) {
        lines << Tr(texts::kSummaryNotChecked).arg(RefusalText(result.problem));
        return lines;
    }
    const PrizeRules& rules = PrizeRulesOf(result.kind);
    for (const StyleTotals& totals : result.totals) {
        const QString style = PlayStyleText(totals.style);
        QStringList own;
        own << Tr(texts::kSummaryWinning)
                   .arg(totals.WinningBets())
                   .arg(totals.plays)
                   .arg(WinnersText(result.kind, totals));
        own << Tr(texts::kSummaryFixed).arg(MoneyText(totals.cash));
        if (totals.apart != 0) {
            own << Tr(texts::kSummaryApart).arg(MoneyText(totals.apart));
        }
        if (totals.jackpots != 0) {
            own << (totals.jackpots == 1 ? Tr(texts::kSummaryJackpotOne)
                                         : Tr(texts::kSummaryJackpots).arg(totals.jackpots));
        }
        if (totals.freePlays != 0) {
            own << Tr(texts::kSummaryFreePlays)
                       .arg(QString::number(totals.freePlays), FreePlayText(rules),
                            MoneyText(rules.playPrice));
        }
        if (totals.awaitingMultiplier != 0) {
            own << Tr(texts::kSummaryAwaiting)
                       .arg(MoneyText(totals.awaitingMultiplier), MultiplierRangeText(rules));
        }
        own << Tr(texts::kSummaryCost).arg(MoneyText(totals.cost), MoneyText(totals.Net()));
        for (const QString& line : own) {
            lines << (style.isEmpty() ? line : Tr(texts::kSummaryPlayed).arg(style, line));
        }
    }
    if (result.unreadable != 0) {
        lines << (result.unreadable == 1 ? Tr(texts::kSummaryUnreadableOne)
                                         : Tr(texts::kSummaryUnreadable).arg(result.unreadable));
    }
    if (const QString addOns = AddOnsText(result.kind); !addOns.isEmpty()) {
        lines << addOns;
    }
    lines << PrizesDateText(result.kind);
    return lines;
}

QString PrizesDateText(GameKind kind) {
    return Tr(texts::kSummaryPrizesDate).arg(FromView(PrizeRulesOf(kind).checked));
}

QString AddOnsText(GameKind kind) {
    const std::string_view addOns = PrizeRulesOf(kind).addOns;
    return addOns.empty() ? QString() : Tr(texts::kSummaryAddOns).arg(FromView(addOns));
}

}  // namespace quorvane::ui
