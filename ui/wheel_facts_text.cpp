/*
 * Turns a wheel's computed facts into translated text for display: a one-line headline and a list
 * of titled tables. FactsLineText takes its wording from the headline form that HeadlineOf picks,
 * then adds a note on any bets left out. FactsTablesText adds a section only for each kind of fact
 * present: guarantees, match levels (or more, or fewer, expected counts), digit-game wins and the
 * extra ball. Every chance passes through ChanceText, so the headline and the tables round it the
 * same way.
 */
#include "ui/wheel_facts_text.h"

#include "platform/translation.h"
#include "ui/bet_tools_texts.h"
#include "ui/result_texts.h"

namespace quorvane::ui {

using platform::Tr;

namespace {

// One bet takes the singular text; any other count goes into the plural, e.g. 5 gives kRandomBets
// with 5.
QString RandomBetsText(int bets) {
    return bets == 1 ? Tr(texts::kRandomBet) : Tr(texts::kRandomBets).arg(bets);
}

// Puts the wheel's chance beside the chance of the same number of random bets, so a wheel of 7
// bets is compared with 7 random ones.
QString ChanceBeside(double wheel, double random, int bets) {
    return Tr(texts::kChanceBeside)
        .arg(ChanceText(wheel), RandomBetsText(bets), ChanceText(random));
}

QString CountCell(double count) {
    return QString::fromStdString(FormatCount(count));
}

}  // namespace

// RoundChance chooses the form: a OneIn figure is wrapped in the "one in" text, any other form is
// shown as its bare figure.
QString ChanceText(double probability) {
    const RoundedChance rounded = RoundChance(probability);
    const QString figure = QString::fromStdString(rounded.figure);
    return rounded.form == RoundedChance::Form::OneIn ? Tr(texts::kOneIn).arg(figure) : figure;
}

QString MatchPhraseText(int level) {
    // English writes "an" before the numbers read with a vowel first: 8, 11, 18.
    const bool an = level == 8 || level == 11 || level == 18;
    return Tr(an ? texts::kMatchPhraseAn : texts::kMatchPhrase).arg(level);
}

// The Nothing form leaves the line empty, so the result can be just the left-out note, or an empty
// string.
QString FactsLineText(const WheelFacts& facts) {
    const FactsHeadline headline = HeadlineOf(facts);
    QString line;
    switch (headline.form) {
        case HeadlineForm::NoReadableBets:
            line = Tr(texts::kFactsNoBets);
            break;
        case HeadlineForm::Digits:
            // Reads facts.digits without checking it, so this form needs the digit facts present.
            line = Tr(texts::kFactsDigits)
                       .arg(ChanceBeside(facts.digits->exact.Value(), facts.digits->randomExact,
                                         facts.betsAnalysed),
                            ChanceBeside(facts.digits->anyOrder.Value(),
                                         facts.digits->randomAnyOrder, facts.betsAnalysed));
            break;
        case HeadlineForm::Guarantee:
            // The arguments fill in drawn, then the favourites count, then match; e.g. a "4 if 6"
            // guarantee over 12 favourites gives 6, 12, 4.
            line = Tr(texts::kFactsGuarantee)
                       .arg(headline.guarantee.drawn)
                       .arg(facts.yourNumbers)
                       .arg(headline.guarantee.match);
            // The lowest-win clause is added only when its odds are known.
            if (headline.lowestWinOdds) {
                line += QLatin1Char(' ') +
                        Tr(texts::kFactsLowestWin)
                            .arg(MatchPhraseText(headline.lowestWin),
                                 ChanceBeside(headline.lowestWinOdds->atLeast.Value(),
                                              headline.lowestWinOdds->randomAtLeast,
                                              facts.betsAnalysed));
            }
            break;
        case HeadlineForm::Nothing:
            break;
    }
    // One left-out bet takes the singular note; more than one puts the count into the plural.
    if (facts.betsLeftOut > 0) {
        line += QLatin1Char(' ') + (facts.betsLeftOut == 1
                                        ? Tr(texts::kFactsLeftOut)
                                        : Tr(texts::kFactsLeftOutMany).arg(facts.betsLeftOut));
    }
    return line;
}

QList<FactsSectionText> FactsTablesText(const WheelFacts& facts) {
    QList<FactsSectionText> sections;
    // The random column's header names the analysed bet count, the same count the chances are
    // compared against.
    const QString random = RandomBetsText(facts.betsAnalysed);
    const QStringList chanceHeaders{Tr(texts::kFactsMatchHeader), Tr(texts::kFactsYourBetsHeader),
                                    random};
    if (!facts.guarantees.empty()) {
        FactsSectionText& s = sections.emplace_back();
        s.title = Tr(texts::kFactsGuaranteeTitle);
        s.headers = {Tr(texts::kFactsDrawnHeader), Tr(texts::kFactsMatchesHeader)};
        for (const GuaranteeRow& row : facts.guarantees) {
            s.rows.push_back({Tr(texts::kFactsDrawnCell).arg(row.drawn).arg(facts.yourNumbers),
                              QString::number(row.match)});
        }
    }
    if (!facts.levels.empty()) {
        FactsSectionText& more = sections.emplace_back();
        more.title = Tr(texts::kFactsOrMoreTitle);
        more.headers = chanceHeaders;
        for (const LevelOdds& level : facts.levels) {
            more.rows.push_back({Tr(texts::kFactsOrMoreCell).arg(level.level),
                                 ChanceText(level.atLeast.Value()),
                                 ChanceText(level.randomAtLeast)});
        }
        // Whether the or-fewer section appears depends only on the first level; once it does,
        // every level's atMost is read, while a missing randomAtMost shows as 0.
        if (facts.levels.front().atMost) {
            FactsSectionText& fewer = sections.emplace_back();
            fewer.title = Tr(texts::kFactsOrFewerTitle);
            fewer.headers = chanceHeaders;
            for (const LevelOdds& level : facts.levels) {
                fewer.rows.push_back({Tr(texts::kFactsOrFewerCell).arg(level.level),
                                      ChanceText(level.atMost->Value()),
                                      ChanceText(level.randomAtMost.value_or(0.0))});
            }
        }
        FactsSectionText& expected = sections.emplace_back();
        expected.title = Tr(texts::kFactsExpectedTitle);
        expected.headers = chanceHeaders;
        for (const LevelOdds& level : facts.levels) {
            const QString count = CountCell(level.expectedBets);
            // The one expected count fills both the your-bets column and the random column.
            expected.rows.push_back({Tr(texts::kFactsExactlyCell).arg(level.level), count, count});
        }
    }
    if (facts.digits) {
        FactsSectionText& s = sections.emplace_back();
        s.title = Tr(texts::kFactsWinTitle);
        s.headers = {Tr(texts::kFactsWinHeader), Tr(texts::kFactsYourBetsHeader), random};
        s.rows.push_back({Tr(texts::kFactsExactCell), ChanceText(facts.digits->exact.Value()),
                          ChanceText(facts.digits->randomExact)});
        s.rows.push_back({Tr(texts::kFactsAnyOrderCell), ChanceText(facts.digits->anyOrder.Value()),
                          ChanceText(facts.digits->randomAnyOrder)});
    }
    if (facts.extraBall) {
        const ExtraBallOdds& ball = *facts.extraBall;
        // Built from the pointer and an explicit size, so the name is read from UTF-8 without
        // needing a terminating null.
        const QString name =
            QString::fromUtf8(ball.ballName.data(), static_cast<qsizetype>(ball.ballName.size()));
        FactsSectionText& s = sections.emplace_back();
        s.title = Tr(texts::kFactsBallTitle).arg(name);
        s.headers = {Tr(texts::kFactsBallHeader), Tr(texts::kFactsChanceHeader)};
        // The cell's arguments are the ball's name, then its lowest and highest numbers.
        s.rows.push_back({Tr(texts::kFactsBallCell).arg(name).arg(ball.lowest).arg(ball.highest),
                          ChanceText(ball.match.Value())});
    }
    return sections;
}

}  // namespace quorvane::ui
