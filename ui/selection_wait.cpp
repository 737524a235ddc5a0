#include "ui/selection_wait.h"

#include <QEventLoop>
#include <QListWidget>
#include <algorithm>
#include <vector>

#include "platform/process.h"

namespace quorvane::ui {

using platform::ProcessControl;

namespace {

std::vector<SelectionWait*>& WaitingRuns() {
    static std::vector<SelectionWait*> runs;
    return runs;
}

std::optional<int> SelectedRow(const QListWidget& list) {
    const QList<QListWidgetItem*> selected = list.selectedItems();
    if (selected.isEmpty()) {
        return std::nullopt;
    }
    return list.row(selected.first());
}

}  // namespace

SelectionWait::SelectionWait(QListWidget* list) : list_(list) {
    WaitingRuns().push_back(this);
    const auto wake = [this] { WakeIfInnermost(); };
    QObject::connect(list, &QListWidget::itemSelectionChanged, &connections_, wake);
    QObject::connect(list, &QListWidget::currentRowChanged, &connections_, wake);
    QObject::connect(list, &QObject::destroyed, &connections_, [this] { Wake(); });
    QObject::connect(&ProcessControl::Instance(), &ProcessControl::endRequested, &connections_,
                     [this] { Wake(); });
}

SelectionWait::~SelectionWait() {
    auto& runs = WaitingRuns();
    runs.erase(std::remove(runs.begin(), runs.end(), this), runs.end());
    // The run that is innermost now may find a selection that was made while this one waited.
    if (!runs.empty()) {
        runs.back()->Wake();
    }
}

int SelectionWait::WaitingCount() {
    return static_cast<int>(WaitingRuns().size());
}

bool SelectionWait::IsInnermost() const {
    return !WaitingRuns().empty() && WaitingRuns().back() == this;
}

void SelectionWait::Wake() {
    if (loop_) {
        loop_->quit();
    }
}

void SelectionWait::WakeIfInnermost() {
    if (IsInnermost()) {
        Wake();
    }
}

std::optional<int> SelectionWait::NextSelectedRow() {
    for (;;) {
        if (ProcessControl::EndRequested() || !list_) {
            return std::nullopt;
        }
        if (IsInnermost()) {
            if (auto row = SelectedRow(*list_)) {
                return row;
            }
        }
        QEventLoop loop;
        loop_ = &loop;
        loop.exec();
        loop_ = nullptr;
    }
}

}  // namespace quorvane::ui
