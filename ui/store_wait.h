#pragma once

#include <QString>

#include "store/store_worker.h"

class QLabel;
class QWidget;

namespace quorvane::ui {

// Runs `job` on the store's worker and returns once it has run; the event loop keeps running
// meanwhile, so windows repaint and a lock held by another program never freezes them. When
// the wait lasts, `window` shows that it is waiting: its controls are disabled, the cursor is
// busy and `status` (when given) reads `waitingText` until the job is done.
void WaitForStore(store::StoreWorker& worker, QWidget* window, const store::StoreWorker::Job& job,
                  QLabel* status = nullptr, const QString& waitingText = {});

}  // namespace quorvane::ui
