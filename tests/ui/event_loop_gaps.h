#pragma once

// How long the event loop went without running a 10 ms timer: what a player feels as a frozen
// window.

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace quorvane::ui::testing {

// Measures from construction until Stop(); `onTick`, when given, runs at every tick as well.
class EventLoopGaps {
public:
    explicit EventLoopGaps(std::function<void()> onTick = {}) {
        tick_.setInterval(10);
        QObject::connect(&tick_, &QTimer::timeout, &tick_, [this, onTick = std::move(onTick)] {
            longest_ = std::max(longest_, clock_.elapsed() - last_);
            last_ = clock_.elapsed();
            if (onTick) {
                onTick();
            }
        });
        clock_.start();
        tick_.start();
    }

    void Stop() { tick_.stop(); }
    // Milliseconds since construction.
    qint64 Elapsed() const { return clock_.elapsed(); }
    // The longest gap between two ticks, in milliseconds.
    qint64 Longest() const { return longest_; }

private:
    QElapsedTimer clock_;
    QTimer tick_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

}  // namespace quorvane::ui::testing
