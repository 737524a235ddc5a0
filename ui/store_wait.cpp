#include "ui/store_wait.h"

#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <future>
#include <memory>

namespace quorvane::ui {

using store::Database;
using store::StoreWorker;

namespace {

// A short wait (reading a table's draws) shows nothing, so the window does not flicker.
constexpr int kShowWaitingAfterMs = 150;
// A job done within this time (any job while no other program holds a lock) is waited for
// without an event loop of its own: a nested loop would run the player's next clicks, and other
// windows' queued work, in the middle of the caller, out of their order.
constexpr auto kPlainWait = std::chrono::milliseconds(40);

}  // namespace

void WaitForStore(StoreWorker& worker, QWidget* window, const StoreWorker::Job& job, QLabel* status,
                  const QString& waitingText) {
    QEventLoop loop;
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    // The quit is queued to the loop's thread, so it is seen even when the job ends before
    // the loop starts.
    worker.Post([&job, &loop, done](Database& database) {
        job(database);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        done->set_value();
    });
    if (finished.wait_for(kPlainWait) == std::future_status::ready) {
        return;  // the queued quit dies with `loop`
    }
    QPointer<QWidget> shown(window);
    QPointer<QLabel> label(status);
    QString statusBefore;
    bool statusVisible = false;
    bool waiting = false;
    QTimer showWaiting;
    showWaiting.setSingleShot(true);
    QObject::connect(&showWaiting, &QTimer::timeout, &loop, [&] {
        waiting = true;
        if (shown) {
            shown->setEnabled(false);
            shown->setCursor(Qt::BusyCursor);
        }
        if (label && !waitingText.isEmpty()) {
            statusBefore = label->text();
            statusVisible = label->isVisibleTo(label->parentWidget());
            label->setText(waitingText);
            label->setVisible(true);
        }
    });
    showWaiting.start(kShowWaitingAfterMs);
    loop.exec();
    showWaiting.stop();
    if (waiting) {
        if (shown) {
            shown->setEnabled(true);
            shown->unsetCursor();
        }
        if (label && !waitingText.isEmpty()) {
            label->setText(statusBefore);
            label->setVisible(statusVisible);
        }
    }
}

}  // namespace quorvane::ui
