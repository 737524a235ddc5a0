#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

class QEventLoop;
class QListWidget;

namespace quorvane::ui {

// One Let Me Pick run waiting for selections in a favourite list. The waiting runs of all
// windows form one stack, innermost last: only the innermost run takes selections, and a
// selection made in the list of an outer run stays selected until that run is innermost again.
// While a run waits, window events keep being handled (a local event loop, woken by the list's
// selection signals; no polling).
class SelectionWait {
public:
    explicit SelectionWait(QListWidget* list);
    ~SelectionWait();
    SelectionWait(const SelectionWait&) = delete;
    SelectionWait& operator=(const SelectionWait&) = delete;

    // Waits until this run is innermost and its list has a selected entry, and returns that
    // entry's row. Empty when the program is ending or the list is gone: stop waiting then.
    std::optional<int> NextSelectedRow();

    // How many runs wait now, in every window.
    static int WaitingCount();

private:
    bool IsInnermost() const;
    void Wake();
    void WakeIfInnermost();

    QPointer<QListWidget> list_;
    QEventLoop* loop_ = nullptr;
    QObject connections_;  // context of this run's connections, cut when it stops waiting
};

}  // namespace quorvane::ui
