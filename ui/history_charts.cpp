#include "ui/history_charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDate>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <QValueAxis>
#include <algorithm>

#include "engine/prize_rules.h"
#include "platform/controls.h"
#include "platform/translation.h"
#include "ui/history_format.h"
#include "ui/history_texts.h"

namespace quorvane::ui {

using platform::ShownDate;
using platform::ShownDateFormat;
using platform::Tr;

namespace {

namespace texts = history_texts;

QString Iso(Date date) {
    return ShownDate(QDate::fromString(QString::fromStdString(IsoDate(date)), Qt::ISODate));
}

qint64 Milliseconds(Date date) {
    const QDate day(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                    static_cast<int>(unsigned(date.day())));
    return QDateTime(day, QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch();
}

QString OneDecimal(double value) {
    return QLocale::c().toString(value, 'f', 1);
}

// "12, 30 and 41"
QString ListOf(const QStringList& items) {
    if (items.size() <= 1) {
        return items.join(QString());
    }
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

}  // namespace

QChart* MakeSpentWonChart(const BackTestResult& result) {
    auto* chart = new QChart;
    chart->setTitle(Tr(texts::kSpentWonChart));
    auto* spent = new QLineSeries;
    spent->setName(Tr(texts::kSpentSeries));
    auto* won = new QLineSeries;
    won->setName(Tr(texts::kWonSeries));
    QList<QPointF> spentPoints;
    QList<QPointF> wonPoints;
    Cents spentSoFar = 0;
    Cents wonSoFar = 0;
    for (const BackTestDraw& draw : result.draws) {
        spentSoFar += draw.spent;
        wonSoFar += draw.cash;
        const auto x = static_cast<qreal>(Milliseconds(draw.date));
        spentPoints << QPointF(x, static_cast<qreal>(spentSoFar) / 100);
        wonPoints << QPointF(x, static_cast<qreal>(wonSoFar) / 100);
    }
    spent->replace(spentPoints);
    won->replace(wonPoints);
    chart->addSeries(spent);
    chart->addSeries(won);
    auto* dates = new QDateTimeAxis;
    dates->setFormat(ShownDateFormat());
    dates->setTickCount(5);
    if (!result.draws.empty()) {
        dates->setRange(QDateTime::fromMSecsSinceEpoch(Milliseconds(result.draws.front().date),
                                                       QTimeZone::utc()),
                        QDateTime::fromMSecsSinceEpoch(Milliseconds(result.draws.back().date),
                                                       QTimeZone::utc()));
    }
    auto* dollars = new QValueAxis;
    dollars->setLabelFormat(QStringLiteral("$%.0f"));
    dollars->setRange(0,
                      std::max<qreal>(1, static_cast<qreal>(std::max(spentSoFar, wonSoFar)) / 100));
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(dollars, Qt::AlignLeft);
    for (QLineSeries* series : {spent, won}) {
        series->attachAxis(dates);
        series->attachAxis(dollars);
    }
    return chart;
}

QString SpentWonSummary(const BackTestResult& result) {
    if (result.draws.empty()) {
        return {};
    }
    Cents spentSoFar = 0;
    Cents wonSoFar = 0;
    int ahead = 0;
    for (const BackTestDraw& draw : result.draws) {
        spentSoFar += draw.spent;
        wonSoFar += draw.cash;
        if (wonSoFar >= spentSoFar) {
            ++ahead;
        }
    }
    const QString course =
        ahead == 0
            ? Tr(texts::kWonAheadNever)
            : Tr(texts::kWonAheadOn)
                  .arg(CountText(ahead), CountText(static_cast<qlonglong>(result.draws.size())));
    return Tr(texts::kSpentWonSummary)
        .arg(Iso(result.draws.front().date), Iso(result.draws.back().date), MoneyText(spentSoFar),
             MoneyText(wonSoFar), course);
}

QChart* MakeFrequencyChart(const FieldFrequency& field, const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    auto* bars = new QBarSeries;
    const bool perPosition = field.counts.size() > 1;
    int highest = 0;
    for (std::size_t row = 0; row < field.counts.size(); ++row) {
        auto* set = new QBarSet(perPosition ? Tr(texts::kPositionSeries).arg(row + 1)
                                            : Tr(texts::kDrawnSeries));
        for (int count : field.counts[row]) {
            *set << count;
            highest = std::max(highest, count);
        }
        bars->append(set);
    }
    chart->addSeries(bars);
    QStringList categories;
    for (int number = field.lowest; number <= field.highest; ++number) {
        categories << QString::number(number);
    }
    auto* numbers = new QBarCategoryAxis;
    numbers->append(categories);
    auto* counts = new QValueAxis;
    counts->setLabelFormat(QStringLiteral("%.0f"));
    counts->setRange(0, std::max(1.0, std::max<double>(highest, field.expected) * 1.1));
    counts->applyNiceNumbers();
    chart->addAxis(numbers, Qt::AlignBottom);
    chart->addAxis(counts, Qt::AlignLeft);
    bars->attachAxis(numbers);
    bars->attachAxis(counts);
    // The category axis places category k at x = k; the line spans every bar.
    auto* expected = new QLineSeries;
    expected->setName(Tr(texts::kExpectedSeries));
    expected->append(-0.5, field.expected);
    expected->append(field.FieldSize() - 0.5, field.expected);
    chart->addSeries(expected);
    expected->attachAxis(numbers);
    expected->attachAxis(counts);
    chart->legend()->setVisible(true);
    return chart;
}

QString FrequencySummary(const FieldFrequency& field, const QString& fieldName) {
    QStringList lines;
    const bool perPosition = field.counts.size() > 1;
    for (std::size_t row = 0; row < field.counts.size(); ++row) {
        const std::vector<int>& counts = field.counts[row];
        if (counts.empty()) {
            continue;
        }
        const auto [least, most] = std::minmax_element(counts.begin(), counts.end());
        QStringList mostOften;
        QStringList leastOften;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            const QString number = QString::number(field.lowest + static_cast<int>(i));
            if (counts[i] == *most) {
                mostOften << number;
            }
            if (counts[i] == *least) {
                leastOften << number;
            }
        }
        const QString lead = perPosition           ? Tr(texts::kFrequencyPosition).arg(row + 1)
                             : fieldName.isEmpty() ? QString()
                                                   : Tr(texts::kFrequencyExtra).arg(fieldName);
        lines << Tr(texts::kFrequencyLine)
                     .arg(lead, OneDecimal(field.expected), ListOf(mostOften),
                          QString::number(*most), ListOf(leastOften), QString::number(*least));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace quorvane::ui
