#pragma once

#include <QObject>
#include <functional>

namespace quorvane::platform {

// Ending the process at once: no window's closing step runs and nothing is saved.
// Tests replace the ending with a handler of their own; waiting loops (the title pause,
// Let Me Pick runs) then stop waiting once an end has been requested.
class ProcessControl : public QObject {
    Q_OBJECT
public:
    static ProcessControl& Instance();

    // Ends the process (or, under test, calls the handler and marks the end as requested).
    static void EndNow();
    static bool EndRequested();

    // Under test: called instead of ending the process. An empty handler restores the
    // real ending and clears the request.
    static void SetEndHandler(std::function<void()> handler);

signals:
    void endRequested();

private:
    std::function<void()> handler_;
    bool requested_ = false;
};

}  // namespace quorvane::platform
