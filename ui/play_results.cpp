#include "ui/play_results.h"

#include <QStringList>
#include <algorithm>

#include "platform/controls.h"
#include "platform/translation.h"
#include "ui/check_text.h"
#include "ui/names_text.h"
#include "ui/play_library.h"
#include "ui/plays_texts.h"
#include "ui/texas_clock.h"

namespace quorvane::ui {

using store::SavedPlay;

using platform::Tr;

namespace {

QString Money(Cents cents) {
    return QString::fromStdString(FormatCents(cents));
}

QString WinningBets(int bets) {
    return bets == 1 ? Tr(texts::kResultOneWinningBet) : Tr(texts::kResultWinningBets).arg(bets);
}

// "3 winning bets, $9 + $2,000 estimated; cost $10, net -$1".
QString StyleText(const StyleTotals& totals) {
    QString text =
        Tr(texts::kResultMoney).arg(WinningBets(totals.WinningBets()), Money(totals.cash));
    if (totals.apart > 0) {
        text += Tr(texts::kResultEstimated).arg(Money(totals.apart));
    }
    if (totals.jackpots > 0) {
        text += Tr(texts::kResultJackpot);
    }
    if (totals.freePlays > 0) {
        text += Tr(texts::kResultFreePlays).arg(totals.freePlays);
    }
    if (totals.awaitingMultiplier > 0) {
        text += Tr(texts::kResultBeforeMultiplier).arg(Money(totals.awaitingMultiplier));
    }
    return text;
}

// Every play style's result; Pick-3 and Daily-4 name the style.
QString StylesText(const std::vector<StyleTotals>& styles, bool withCost) {
    QStringList parts;
    for (const StyleTotals& totals : styles) {
        QString text = StyleText(totals);
        if (withCost) {
            text += Tr(texts::kResultCostNet).arg(Money(totals.cost), Money(totals.Net()));
        }
        const QString style = PlayStyleText(totals.style);
        parts << (style.isEmpty() ? text : Tr(texts::kResultStyle).arg(style, text));
    }
    return parts.join(Tr(texts::kResultPartsJoin));
}

}  // namespace

Ticket TicketOf(const SavedPlay& play) {
    Ticket ticket;
    if (play.drawDate) {
        ticket.firstDraw = DateOf(*play.drawDate);
    }
    ticket.time = DrawTimeNamed(play.drawTime.toStdString()).value_or(DrawTime::Once);
    ticket.draws = std::max(1, play.drawCount);
    ticket.multiplier = play.multiplier;
    return ticket;
}

PlayOutcome WorkOutPlay(PlayLibrary& library, const SavedPlay& play, TexasTime now) {
    PlayOutcome outcome;
    outcome.hasDrawDate = play.drawDate.has_value();
    if (!outcome.hasDrawDate) {
        return outcome;
    }
    const Ticket ticket = TicketOf(play);
    // The ticket's draws lie within a few weeks of its first: read that stretch once.
    const std::vector<ScheduledDraw> scheduled =
        TicketDraws(play.game, ticket.firstDraw, ticket.time, ticket.draws);
    const Date last = scheduled.empty() ? ticket.firstDraw : scheduled.back().date;
    const std::optional<PlayLibrary::StoredDraws> stored =
        library.Draws(play.game, ticket.firstDraw, last, outcome.problem);
    if (!stored) {
        return outcome;
    }
    outcome.problem.clear();
    const auto sameDraw = [](Date date, DrawTime time) {
        return [date, time](const ResultsDraw& draw) {
            return draw.date == date && draw.time == time;
        };
    };
    const StoredDrawLookup lookup = [&stored, &sameDraw](Date date, DrawTime time,
                                                         bool& changed) -> const ResultsDraw* {
        changed =
            std::any_of(stored->replaced.begin(), stored->replaced.end(), sameDraw(date, time));
        const auto found =
            std::find_if(stored->draws.begin(), stored->draws.end(), sameDraw(date, time));
        return found == stored->draws.end() ? nullptr : &*found;
    };
    const PreparedPlay prepared(play.game, play.bets, play.extraBall);
    outcome.draws = CheckTicket(prepared, ticket, lookup, now);
    outcome.totals = SumTicket(outcome.draws);
    return outcome;
}

QString DrawText(Date date, DrawTime time) {
    const QString day = QString::fromStdString(IsoDate(date));
    return time == DrawTime::Once ? day : Tr(texts::kDrawName).arg(day, DrawTimeText(time));
}

QString OutcomeText(const PlayOutcome& outcome) {
    if (!outcome.hasDrawDate) {
        return Tr(texts::kResultNoDrawDate);
    }
    if (!outcome.problem.isEmpty()) {
        return Tr(texts::kResultHistoryUnreadable).arg(outcome.problem);
    }
    QStringList parts;
    const TicketTotals& totals = outcome.totals;
    if (totals.checkedDraws > 0) {
        QString result = StylesText(totals.styles, true);
        if (outcome.draws.size() > 1) {
            result =
                Tr(texts::kResultDrawsChecked).arg(totals.checkedDraws).arg(outcome.draws.size()) +
                result;
        }
        parts << result;
    }
    bool waitingShown = false;
    for (const TicketDraw& draw : outcome.draws) {
        const QString name = DrawText(draw.date, draw.time);
        switch (draw.state) {
            case TicketDrawState::Checked:
                if (draw.changed) {
                    parts.back() += Tr(texts::kResultDrawChanged).arg(name);
                }
                break;
            case TicketDrawState::Waiting:
                // The next draw only: the later ones of a Multi-Draw ticket follow it.
                if (!waitingShown) {
                    parts << Tr(texts::kResultWaiting).arg(name);
                    waitingShown = true;
                }
                break;
            case TicketDrawState::NotDownloaded:
                parts << Tr(texts::kResultNotDownloaded).arg(name);
                break;
            case TicketDrawState::NotHeld:
                parts << Tr(texts::kResultNotHeld).arg(name);
                break;
        }
    }
    return parts.join(Tr(texts::kResultPartsJoin));
}

QString DrawResultText(const TicketDraw& draw) {
    return StylesText(draw.check.totals, false);
}

}  // namespace quorvane::ui
