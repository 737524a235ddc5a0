// Preloaded (LD_PRELOAD) by the start-up benchmark into the programs it starts, so the program is
// measured as shipped. When the first window is about to be painted it writes the time
// (CLOCK_MONOTONIC, nanoseconds, then a line feed) to file descriptor 3 and ends the process at
// once; peak memory and processor time up to then are the parent's to read (wait4).
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdlib>
#include <string>

namespace {

class FirstPaintReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            const std::string line = std::to_string(now.tv_sec * 1000000000LL + now.tv_nsec) + "\n";
            (void)!write(3, line.data(), line.size());
            std::_Exit(0);
        }
        return false;
    }
};

// Runs from the application object's constructor, before the program shows anything.
void InstallFirstPaintReporter() {
    QCoreApplication::instance()->installEventFilter(new FirstPaintReporter);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintReporter)
