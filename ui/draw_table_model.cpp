#include "ui/draw_table_model.h"

#include <QDate>
#include <algorithm>
#include <numeric>
#include <tuple>

#include "platform/controls.h"
#include "platform/translation.h"
#include "ui/history_texts.h"
#include "ui/names_text.h"

namespace quorvane::ui {

using platform::ShownDate;
using platform::ToQString;
using platform::Tr;

namespace {

namespace texts = history_texts;

bool Later(const ResultsDraw& a, const ResultsDraw& b) {
    return std::tie(a.date, a.time) > std::tie(b.date, b.time);
}

QString Joined(const std::vector<int>& numbers) {
    QString text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            text += QLatin1Char('-');
        }
        text += QString::number(numbers[i]);
    }
    return text;
}

// The name of the game's extra ball or multiplier in its newest era that has one.
template <typename Field>
std::optional<QString> FieldName(GameKind game, Field field) {
    const std::span<const RuleEra> eras = ResultsLayoutOf(game).eras;
    for (auto era = eras.rbegin(); era != eras.rend(); ++era) {
        if (const std::optional<BallField>& ball = (*era).*field) {
            return ToQString(ball->name);
        }
    }
    return std::nullopt;
}

}  // namespace

DrawTableModel::DrawTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void DrawTableModel::SetDraws(GameKind game, std::vector<ResultsDraw> draws) {
    beginResetModel();
    game_ = game;
    columns_ = {Column::Date};
    headers_ = {Tr(texts::kColumnDate)};
    if (ResultsLayoutOf(game).drawnSeveralTimesADay) {
        columns_.push_back(Column::DrawTime);
        headers_.push_back(Tr(texts::kColumnDrawTime));
    }
    columns_.push_back(Column::Numbers);
    headers_.push_back(Tr(texts::kColumnNumbers));
    if (const auto name = FieldName(game, &RuleEra::extraBall)) {
        columns_.push_back(Column::ExtraBall);
        headers_.push_back(*name);
    }
    if (const auto name = FieldName(game, &RuleEra::multiplier)) {
        columns_.push_back(Column::Multiplier);
        headers_.push_back(*name);
    }
    columns_.push_back(Column::Rules);
    headers_.push_back(Tr(texts::kColumnRules));
    draws_ = std::move(draws);
    if (!std::is_sorted(draws_.begin(), draws_.end(), Later)) {
        std::stable_sort(draws_.begin(), draws_.end(), Later);
    }
    sortColumn_ = kDateColumn;
    sortOrder_ = Qt::DescendingOrder;
    Refilter();
    endResetModel();
}

void DrawTableModel::SetDateFilter(std::optional<std::pair<Date, Date>> range) {
    beginResetModel();
    range_ = range;
    Refilter();
    SortShown();
    endResetModel();
}

std::vector<ResultsDraw> DrawTableModel::ShownDraws() const {
    std::vector<ResultsDraw> shown;
    shown.reserve(shown_.size());
    for (int index : shown_) {
        shown.push_back(draws_[static_cast<std::size_t>(index)]);
    }
    return shown;
}

void DrawTableModel::Refilter() {
    shown_.clear();
    shown_.reserve(draws_.size());
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        const Date date = draws_[i].date;
        if (!range_ || (range_->first <= date && date <= range_->second)) {
            shown_.push_back(static_cast<int>(i));
        }
    }
}

int DrawTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int DrawTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DrawTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const ResultsDraw& draw =
        draws_[static_cast<std::size_t>(shown_[static_cast<std::size_t>(index.row())])];
    return Cell(draw, columns_[static_cast<std::size_t>(index.column())]);
}

QString DrawTableModel::Cell(const ResultsDraw& draw, Column column) const {
    switch (column) {
        case Column::Date:
            return ShownDate(
                QDate::fromString(QString::fromStdString(IsoDate(draw.date)), Qt::ISODate));
        case Column::DrawTime:
            return DrawTimeText(draw.time);
        case Column::Numbers:
            return Joined(draw.numbers);
        case Column::ExtraBall:
            return draw.extraBall ? QString::number(*draw.extraBall) : QString();
        case Column::Multiplier:
            return draw.multiplier ? QString::number(*draw.multiplier) : QString();
        case Column::Rules:
            return ToQString(draw.era->summary);
    }
    return {};
}

QVariant DrawTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return section >= 0 && section < columnCount() ? headers_[static_cast<std::size_t>(section)]
                                                       : QVariant();
    }
    return section + 1;
}

void DrawTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) {
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes (the selection, the current cell) follow their draws.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> drawsBefore;
    for (const QModelIndex& index : before) {
        drawsBefore.push_back(shown_[static_cast<std::size_t>(index.row())]);
    }
    sortColumn_ = column;
    sortOrder_ = order;
    SortShown();
    std::vector<int> rowOf(draws_.size(), -1);
    for (std::size_t row = 0; row < shown_.size(); ++row) {
        rowOf[static_cast<std::size_t>(shown_[row])] = static_cast<int>(row);
    }
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i) {
        after << index(rowOf[static_cast<std::size_t>(drawsBefore[static_cast<std::size_t>(i)])],
                       before[i].column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void DrawTableModel::SortShown() {
    if (columns_.empty()) {
        return;
    }
    // draws_ is newest first, so index order is the date order and breaks ties.
    const auto at = [this](int index) -> const ResultsDraw& {
        return draws_[static_cast<std::size_t>(index)];
    };
    const Column column = columns_[static_cast<std::size_t>(sortColumn_)];
    const auto ascending = [&](int a, int b) -> bool {
        switch (column) {
            case Column::Date:
                return a > b;
            case Column::DrawTime:
                return at(a).time < at(b).time;
            case Column::Numbers:
                return at(a).numbers < at(b).numbers;
            case Column::ExtraBall:
                return at(a).extraBall < at(b).extraBall;
            case Column::Multiplier:
                return at(a).multiplier < at(b).multiplier;
            case Column::Rules:
                return at(a).era->firstDraw < at(b).era->firstDraw;
        }
        return false;
    };
    std::sort(shown_.begin(), shown_.end());  // newest first: the order ties keep
    if (sortOrder_ == Qt::AscendingOrder) {
        std::stable_sort(shown_.begin(), shown_.end(), ascending);
    } else if (column != Column::Date) {
        std::stable_sort(shown_.begin(), shown_.end(),
                         [&](int a, int b) { return ascending(b, a); });
    }
}

}  // namespace quorvane::ui
