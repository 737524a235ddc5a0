#include "ui/results_import.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <vector>

#include "platform/controls.h"
#include "platform/translation.h"
#include "ui/history_format.h"
#include "ui/history_texts.h"
#include "ui/names_text.h"
#include "ui/results_file_text.h"

namespace quorvane::ui {

using store::ChangedDraw;
using store::DrawImportResult;
using store::ImportedRowProblem;
using store::SourceProblem;

using platform::ToQString;
using platform::Tr;

namespace {

namespace texts = history_texts;

constexpr int kRowsListed = 10;

// "pick3day.csv" for a path or an address.
QString ShortName(const QString& origin) {
    const QString name = QFileInfo(origin).fileName();
    return name.isEmpty() ? origin : name;
}

}  // namespace

Date Today() {
    const QDate today = QDate::currentDate();
    return Date{std::chrono::year{today.year()}, std::chrono::month{unsigned(today.month())},
                std::chrono::day{unsigned(today.day())}};
}

QString DrawVersionText(const ResultsDraw& draw) {
    QStringList numbers;
    for (const int number : draw.numbers) {
        numbers << QString::number(number);
    }
    QString text = numbers.join(QLatin1Char('-'));
    if (draw.extraBall && draw.era != nullptr && draw.era->extraBall) {
        text += Tr(texts::kExtraBallPart)
                    .arg(ToQString(draw.era->extraBall->name), QString::number(*draw.extraBall));
    }
    if (draw.multiplier) {
        text += Tr(texts::kMultiplierPart).arg(*draw.multiplier);
    }
    return text;
}

QString ChangedDrawsQuestion(GameKind game, std::span<const ChangedDraw> changes) {
    const QString gameName = ToQString(Game(game).gameName);
    QStringList lines{
        changes.size() == 1
            ? Tr(texts::kChangedQuestionOne).arg(gameName)
            : Tr(texts::kChangedQuestion).arg(gameName, CountText(qlonglong(changes.size()))),
        QString()};
    int listed = 0;
    for (const ChangedDraw& change : changes) {
        if (listed++ == kRowsListed) {
            lines
                << Tr(texts::kChangedMore).arg(CountText(qlonglong(changes.size()) - kRowsListed));
            break;
        }
        QString when = QString::fromStdString(IsoDate(change.file.date));
        if (change.file.time != DrawTime::Once) {
            when += QLatin1Char(' ') + DrawTimeText(change.file.time);
        }
        lines << Tr(texts::kChangedDraw)
                     .arg(when, DrawVersionText(change.stored), ShortName(change.origin),
                          CountText(change.file.line), DrawVersionText(change.file));
    }
    return lines.join(QLatin1Char('\n'));
}

ResultsImportReport DescribeImport(GameKind game, const DrawImportResult& import, int replaced) {
    ResultsImportReport report;
    const QString gameName = ToQString(Game(game).gameName);
    if (!import.done) {
        const QString shown = import.sourceOrigin;
        switch (import.sourceProblem) {
            case SourceProblem::Unreadable:
                report.message = Tr(texts::kFileUnreadable).arg(shown, import.detail);
                break;
            case SourceProblem::TooLarge:
                report.message = Tr(texts::kFileTooLarge).arg(shown).arg(import.detail);
                break;
            case SourceProblem::Refused:
                report.message =
                    Tr(texts::kFileRefused).arg(ShortName(shown), FileRefusalText(import.refusal));
                break;
            case SourceProblem::None:
                report.message = import.cancelled ? Tr(texts::kImportCancelled)
                                                  : Tr(texts::kImportFailed).arg(import.problem);
                break;
        }
        return report;
    }
    report.imported = true;
    report.added = import.added;
    report.alreadyThere = import.unchanged;
    report.badRows = import.problemCount;
    QStringList lines{
        Tr(texts::kImported).arg(gameName, CountText(import.added), CountText(import.unchanged))};
    if (!import.changed.empty()) {
        lines << Tr(texts::kChangedCounts)
                     .arg(CountText(replaced),
                          CountText(qlonglong(import.changed.size()) - replaced));
    }
    if (import.repeatedRows > 0) {
        lines << Tr(texts::kRepeatedRows).arg(CountText(import.repeatedRows));
    }
    if (import.problemCount > 0) {
        lines << QString() << Tr(texts::kRowsSkipped).arg(CountText(import.problemCount));
        int listed = 0;
        for (const ImportedRowProblem& problem : import.problems) {
            if (listed++ == kRowsListed) {
                break;
            }
            lines << Tr(texts::kRowProblem)
                         .arg(ShortName(problem.origin), CountText(problem.line),
                              RowProblemText(problem.problem));
        }
        if (import.problemCount > kRowsListed) {
            lines << Tr(texts::kMoreRows).arg(CountText(import.problemCount - kRowsListed));
        }
    }
    report.message = lines.join(QLatin1Char('\n'));
    return report;
}

}  // namespace quorvane::ui
