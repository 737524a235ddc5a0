#include "ui/results_file_text.h"

#include <QStringList>

#include "engine/text.h"
#include "platform/translation.h"
#include "ui/history_texts.h"
#include "ui/names_text.h"
#include "ui/result_texts.h"

namespace quorvane::ui {

using platform::Tr;

namespace {

namespace htexts = history_texts;

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool AfterAn(std::string_view name) {
    return IndefiniteArticle(name) == "an";
}

QString DateText(Date date) {
    return QString::fromStdString(IsoDate(date));
}

// "Morning, Day, Evening or Night", "2, 3, 4 or 5"
QString ListText(const QStringList& entries) {
    QString list;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i == 0) {
            list = entries[i];
        } else if (i + 1 == entries.size()) {
            list = Tr(texts::kListLast).arg(list, entries[i]);
        } else {
            list += QStringLiteral(", ") + entries[i];
        }
    }
    return list;
}

QString TimesText() {
    QStringList times;
    for (const DrawTime time : kDrawTimesOfDay) {
        times << DrawTimeText(time);
    }
    return ListText(times);
}

QString ValueText(const RowProblem& problem) {
    return problem.huge ? Tr(htexts::kTenDigitsOrMore) : QString::number(problem.value);
}

// What is wrong with the extra ball's or the multiplier's column, after its name.
QString Column(const RowProblem& problem, const QString& what) {
    return problem.name.empty() ? what : Tr(htexts::kColumnSays).arg(FromView(problem.name), what);
}

}  // namespace

QString RowProblemText(const RowProblem& problem) {
    const QString shown = QString::fromStdString(problem.shown);
    const QString game = FromView(problem.game);
    const QString name = FromView(problem.name);
    switch (problem.fault) {
        case RowFault::None:
            return {};
        case RowFault::OtherGameRow: {
            const char* text = AfterAn(problem.otherGame) ? htexts::kOtherGameRowAn
                               : AfterAn(problem.game)    ? htexts::kOtherGameRowInAn
                                                          : htexts::kOtherGameRow;
            return Tr(text).arg(FromView(problem.otherGame), game);
        }
        case RowFault::NoGameName:
            return Tr(htexts::kNoGameName);
        case RowFault::NotAGameName:
            return Tr(htexts::kNotAGameName).arg(shown);
        case RowFault::TooFewForDate:
            return Tr(problem.found == 1 ? htexts::kTooFewForDateOne : htexts::kTooFewForDate)
                .arg(problem.found);
        case RowFault::NotARealDate:
            return Tr(htexts::kNotARealDate).arg(shown);
        case RowFault::AfterToday:
            return Tr(htexts::kAfterToday).arg(DateText(problem.date));
        case RowFault::NoRules:
            return Tr(htexts::kNoRulesKnown)
                .arg(game, DateText(problem.date), DateText(problem.firstDate));
        case RowFault::TooFewColumns:
            return Tr(AfterAn(problem.game) ? htexts::kTooFewColumnsAn : htexts::kTooFewColumns)
                .arg(problem.found)
                .arg(problem.expected)
                .arg(game, DateText(problem.date));
        case RowFault::NoDrawTime:
            return Tr(htexts::kNoDrawTime).arg(TimesText(), game);
        case RowFault::NotADrawTime:
            return Tr(htexts::kNotADrawTime).arg(shown, TimesText());
        case RowFault::EmptyNumber:
            return Tr(texts::kEmptyNumber);
        case RowFault::NotANumber:
            return Column(problem, Tr(texts::kNotANumber).arg(shown));
        case RowFault::OutOfRange:
            return Column(problem, Tr(texts::kOutsideRange)
                                       .arg(ValueText(problem))
                                       .arg(problem.lowest)
                                       .arg(problem.highest));
        case RowFault::Repeat:
            return Tr(texts::kTwice).arg(problem.value);
        case RowFault::NoBall:
            return Tr(texts::kNoBall).arg(name);
        case RowFault::MultiplierNotDrawn:
            return Tr(htexts::kMultiplierNotDrawn)
                .arg(name, ValueText(problem), DateText(problem.date));
        case RowFault::NotItsMultiplier: {
            QStringList choices;
            for (const int choice : problem.choices) {
                choices << QString::number(choice);
            }
            return Tr(htexts::kNotDrawnMultiplier)
                .arg(name, ValueText(problem), DateText(problem.date), ListText(choices));
        }
        case RowFault::SecondDraw: {
            QString when = DateText(problem.date);
            if (problem.time != DrawTime::Once) {
                when += QLatin1Char(' ') + DrawTimeText(problem.time);
            }
            return Tr(htexts::kSecondDraw).arg(when).arg(problem.firstLine);
        }
    }
    return {};
}

QString FileRefusalText(const FileRefusal& refusal) {
    const QString game = FromView(refusal.game);
    switch (refusal.fault) {
        case FileFault::None:
            return {};
        case FileFault::NoRows:
            return Tr(history_texts::kNoRows);
        case FileFault::OtherGame: {
            const char* text = AfterAn(refusal.otherGame) ? history_texts::kOtherGameFileAn
                               : AfterAn(refusal.game)    ? history_texts::kOtherGameFileNotAn
                                                          : history_texts::kOtherGameFile;
            return Tr(text).arg(FromView(refusal.otherGame), game);
        }
        case FileFault::NotResultsFile:
            return Tr(history_texts::kNotResultsFile).arg(game);
    }
    return {};
}

}  // namespace quorvane::ui
