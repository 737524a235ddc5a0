#include "platform/events.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/process.h"

namespace quorvane::platform {

void ProcessPendingEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void PauseWithEvents(std::chrono::milliseconds duration) {
    // A local event loop woken by a timer: events are handled as they come, without polling.
    QElapsedTimer elapsed;  // monotonic
    elapsed.start();
    while (elapsed.elapsed() < duration.count() && !ProcessControl::EndRequested()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(duration.count() - elapsed.elapsed()),
                           Qt::PreciseTimer, &loop, &QEventLoop::quit);
        QObject::connect(&ProcessControl::Instance(), &ProcessControl::endRequested, &loop,
                         &QEventLoop::quit);
        loop.exec();
    }
}

}  // namespace quorvane::platform
