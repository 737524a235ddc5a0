#include "ui/wheel_designer_text.h"

#include <QLocale>

#include "platform/translation.h"
#include "ui/result_texts.h"
#include "ui/wheel_designer_texts.h"

namespace quorvane::ui {

using platform::Tr;

namespace {

// 1234567 -> "1,234,567", as the designer's other figures.
QString Grouped(std::uint64_t value) {
    return QLocale(QLocale::English).toString(static_cast<qulonglong>(value));
}

QString BoundBeside(const WheelLowerBound& bound) {
    return Tr(texts::kBoundBeside).arg(BetCountText(bound.bets), LowerBoundReasonText(bound));
}

}  // namespace

QString GuaranteeLabel(WheelGuarantee guarantee) {
    return Tr(texts::kGuaranteeLabel).arg(guarantee.match).arg(guarantee.drawn);
}

QString BetCountText(std::uint64_t bets) {
    return bets == 1 ? Tr(texts::kOneBet) : Tr(texts::kBetCount).arg(Grouped(bets));
}

QString LowerBoundReasonText(const WheelLowerBound& bound) {
    QString reason;
    switch (bound.kind) {
        case BoundKind::OneBet:
            return Tr(texts::kBoundOneBet);
        case BoundKind::Schonheim:
            reason = Tr(texts::kBoundSchonheim);
            break;
        case BoundKind::Counting:
            reason = Tr(texts::kBoundCounting);
            break;
        case BoundKind::Union:
            reason = Tr(texts::kBoundUnion);
            break;
        case BoundKind::Turan:
            reason = Tr(texts::kBoundTuran);
            break;
    }
    if (bound.onComplements) {
        reason = Tr(texts::kBoundOnComplements).arg(reason);
    }
    if (bound.fromDrawn != 0) {
        reason =
            Tr(texts::kBoundFrom).arg(reason, GuaranteeLabel({bound.fromMatch, bound.fromDrawn}));
    }
    return reason;
}

QString WheelProblemText(const WheelProblem& problem) {
    const QString guarantee = GuaranteeLabel(problem.guarantee);
    switch (problem.fault) {
        case WheelFault::None:
            return {};
        case WheelFault::NoBetNumbers:
            return Tr(texts::kNoBetNumbers);
        case WheelFault::FewerThanBet:
            return problem.numbers == 1
                       ? Tr(texts::kFewerThanBetOne).arg(problem.betSize)
                       : Tr(texts::kFewerThanBet).arg(problem.numbers).arg(problem.betSize);
        case WheelFault::MoreThanWheel:
            return Tr(texts::kMoreThanWheel).arg(problem.numbers).arg(problem.limit);
        case WheelFault::NoMatch:
            return Tr(texts::kNoMatch).arg(guarantee);
        case WheelFault::MatchAboveDrawn:
            return Tr(texts::kMatchAboveDrawn).arg(guarantee);
        case WheelFault::MatchAboveBet:
            return problem.betSize == 1
                       ? Tr(texts::kMatchAboveBetOne).arg(guarantee)
                       : Tr(texts::kMatchAboveBet).arg(guarantee).arg(problem.betSize);
        case WheelFault::DrawnAboveNumbers:
            return problem.numbers == 1
                       ? Tr(texts::kDrawnAboveOne).arg(guarantee)
                       : Tr(texts::kDrawnAbove).arg(guarantee).arg(problem.numbers);
        case WheelFault::GameDraws:
            return Tr(texts::kGameDraws).arg(guarantee).arg(problem.betSize);
        case WheelFault::TooManySubsets:
            return Tr(texts::kTooManySubsets)
                .arg(guarantee)
                .arg(problem.numbers)
                .arg(Grouped(problem.count))
                .arg(problem.guarantee.drawn)
                .arg(Grouped(problem.limit));
        case WheelFault::TooManyBets:
            return Tr(texts::kTooManyBets).arg(Grouped(problem.count), Grouped(problem.limit));
        case WheelFault::ProofTooLong:
            return Tr(texts::kProofTooLong).arg(Grouped(problem.count), Grouped(problem.limit));
        case WheelFault::SearchTooManyBets:
            return problem.proofLimit == 0
                       ? Tr(texts::kSearchTooManyBets).arg(Grouped(problem.limit))
                       : Tr(texts::kSearchTooLongProof)
                             .arg(Grouped(problem.limit), Grouped(problem.proofLimit));
        case WheelFault::BudgetBeforeFirst:
            return Tr(texts::kBudgetBeforeFirst);
        case WheelFault::ProofFailed:
            return Tr(texts::kProofFailed)
                .arg(Grouped(problem.count))
                .arg(problem.guarantee.drawn)
                .arg(problem.guarantee.match);
    }
    return {};
}

QString SearchEndText(const BuiltWheel& built) {
    const QString bets = BetCountText(built.bets.size());
    const QString bound = BoundBeside(built.lowerBound);
    if (built.reachedLowerBound) {
        return Tr(texts::kFewestPossible).arg(bets, bound);
    }
    if (!built.budgetEnded) {
        return {};
    }
    if (built.endedByMoves) {
        return Tr(texts::kMovesBudgetEnded).arg(Grouped(built.moveBudget), bets, bound);
    }
    const auto milliseconds = built.timeBudget.count();
    if (milliseconds % 1000 == 0) {
        return Tr(texts::kSecondsBudgetEnded)
            .arg(QString::number(milliseconds / 1000), bets, bound);
    }
    return Tr(texts::kMillisecondsBudgetEnded).arg(QString::number(milliseconds), bets, bound);
}

}  // namespace quorvane::ui
