/*
 * Turns a ReadProblem or a BackTestResult into one lower-case phrase in the current language. It
 * does this by picking a text according to the fault and filling that text's placeholders from the
 * problem's fields. RefusalText switches on the fault, and for several faults it hands the phrase
 * to Said, which puts the box in front: the whole entry, a number's place, the ball or the play's
 * ball. BackTestRefusalText maps each back-test problem to a fixed phrase, except the play's extra
 * ball, where it reuses RefusalText on the nested problem. A problem with no fault gives an empty
 * string.
 */
#include "ui/refusal_text.h"

#include <QStringList>

#include "engine/text.h"
#include "platform/translation.h"
#include "ui/result_texts.h"

namespace quorvane::ui {

using platform::Tr;

namespace {

// Converts using the view's explicit length, so the view need not end in a null character.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A found count of 1 takes the singular text, whose only placeholder is the wanted count. Any
// other count, 0 included, takes the plural text: found 7 and expected 6 give "7 numbers, not 6".
QString CountText(int found, int expected) {
    return found == 1 ? Tr(texts::kCountOne).arg(expected)
                      : Tr(texts::kCountMany).arg(found).arg(expected);
}

// "2x, 3x, 4x, 5x or 10x"
QString ChoicesText(const std::vector<int>& choices) {
    // Builds the list left to right. With {2, 3, 4}, the first entry sets "2x", a middle entry is
    // appended after a comma ("2x, 3x"), and the last wraps the whole list in kListLast ("2x, 3x
    // or 4x"). One choice gives "2x", and no choices give an empty string.
    QString list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const QString choice = Tr(texts::kMultiplierShown).arg(choices[i]);
        if (i == 0) {
            list = choice;
        } else if (i + 1 == choices.size()) {
            list = Tr(texts::kListLast).arg(list, choice);
        } else {
            list += QStringLiteral(", ") + choice;
        }
    }
    return list;
}

// A refusal about what a box holds, after the box's name.
QString Said(const ReadProblem& problem, const QString& what) {
    const QString ball = FromView(problem.ballName);
    switch (problem.subject) {
        // A whole-entry refusal names no box, so the phrase stands alone.
        case ReadSubject::Whole:
            return what;
        case ReadSubject::Number:
            // The number's place goes first: index 3 with "55 is outside 1-54" gives "number 3: 55
            // is outside 1-54".
            return Tr(texts::kNumberSays).arg(problem.index).arg(what);
        case ReadSubject::ExtraBall:
            return Tr(texts::kBallSays).arg(ball, what);
        case ReadSubject::PlayExtraBall:
            return Tr(texts::kPlayBallSays).arg(ball, what);
    }
    // Reached only for a subject value outside the listed cases; the bare phrase is returned.
    return what;
}

}  // namespace

QString RefusalText(const ReadProblem& problem) {
    const QString shown = QString::fromStdString(problem.shown);
    const QString ball = FromView(problem.ballName);
    const QString game = FromView(problem.gameName);
    switch (problem.fault) {
        case ReadFault::None:
            return {};
        case ReadFault::NoNumbers:
            return Tr(texts::kNoNumbers);
        case ReadFault::EmptyNumber:
            return Tr(texts::kEmptyNumber);
        case ReadFault::NotANumber:
            return Said(problem, Tr(texts::kNotANumber).arg(shown));
        case ReadFault::OutOfRange: {
            const QString outside =
                Tr(texts::kOutsideRange).arg(shown).arg(problem.lowest).arg(problem.highest);
            // A ball's number follows its name without a colon: "the Powerball 27 is ...".
            if (problem.subject == ReadSubject::ExtraBall) {
                // The ball cases skip Said's colon, so the ball's name runs straight into the
                // range phrase.
                return Tr(texts::kBallOutside).arg(ball, outside);
            }
            if (problem.subject == ReadSubject::PlayExtraBall) {
                return Tr(texts::kPlayBallOutside).arg(ball, outside);
            }
            return Said(problem, outside);
        }
        case ReadFault::Count: {
            const QString count = CountText(problem.found, problem.expected);
            // With thenBall, the main count and the ball's name follow the count: "5 numbers, not
            // 6 (5 numbers, then the Powerball)".
            return problem.thenBall
                       ? Tr(texts::kCountThenBall).arg(count).arg(problem.mainNumbers).arg(ball)
                       : count;
        }
        case ReadFault::Repeat:
            return Tr(texts::kTwice).arg(problem.value);
        case ReadFault::Empty:
            switch (problem.subject) {
                case ReadSubject::Number:
                    return Tr(texts::kNumberEmpty).arg(problem.index);
                case ReadSubject::ExtraBall:
                    return Tr(texts::kBallEmpty).arg(ball);
                case ReadSubject::PlayExtraBall:
                    return Tr(texts::kPlayBallEmpty).arg(ball);
                case ReadSubject::Whole:
                    break;
            }
            // An empty whole entry falls out of the inner switch and reads the same as NoNumbers.
            return Tr(texts::kNoNumbers);
        case ReadFault::NoExtraBall:
            return Tr(texts::kNoBall).arg(ball);
        case ReadFault::NoExtraBallGame:
            return Tr(texts::kNoBallGame).arg(game);
        case ReadFault::NoMultiplier:
            return Tr(texts::kNoMultiplierGame).arg(game);
        case ReadFault::NotAMultiplier:
            return Tr(texts::kNotAMultiplier).arg(shown);
        case ReadFault::FewerThanBet:
            // Same singular and plural rule as CountText, with found 1 taking the text that has
            // only the bet's size.
            return problem.found == 1
                       ? Tr(texts::kFewerThanBetOne).arg(problem.expected)
                       : Tr(texts::kFewerThanBet).arg(problem.found).arg(problem.expected);
        case ReadFault::MoreThanWheel:
            return Tr(texts::kMoreThanWheel).arg(problem.found).arg(problem.expected);
        case ReadFault::NotItsMultiplier:
            // The article is chosen from the game's name by comparing IndefiniteArticle's result
            // with "an". The typed digits, the game and the list of allowed multipliers then fill
            // the three placeholders.
            return Tr(IndefiniteArticle(problem.gameName) == "an" ? texts::kNotItsMultiplierAn
                                                                  : texts::kNotItsMultiplier)
                .arg(shown, game, ChoicesText(problem.choices));
    }
    // Reached only for a fault value outside the listed cases.
    return {};
}

QString BackTestRefusalText(const BackTestResult& result) {
    switch (result.problem) {
        case BackTestProblem::None:
            return {};
        case BackTestProblem::PlayExtraBall:
            // The nested problem carries its own subject, so its phrase already names the play's
            // ball.
            return RefusalText(result.playProblem);
        case BackTestProblem::NoAnyOrderBet:
            return Tr(texts::kNoAnyOrderBet);
        case BackTestProblem::NoReadableBet:
            return Tr(texts::kNoReadableBet);
        case BackTestProblem::NoBets:
            return Tr(texts::kNoBetsToPlay);
        case BackTestProblem::NoDraws:
            return Tr(texts::kNoDrawsChosen);
    }
    return {};
}

}  // namespace quorvane::ui
