#include "platform/process.h"

#include <cstdlib>

namespace quorvane::platform {

ProcessControl& ProcessControl::Instance() {
    static ProcessControl instance;
    return instance;
}

void ProcessControl::EndNow() {
    auto& self = Instance();
    if (!self.handler_) {
        std::_Exit(0);
    }
    self.requested_ = true;
    self.handler_();
    emit self.endRequested();
}

bool ProcessControl::EndRequested() {
    return Instance().requested_;
}

void ProcessControl::SetEndHandler(std::function<void()> handler) {
    auto& self = Instance();
    self.handler_ = std::move(handler);
    self.requested_ = false;
}

}  // namespace quorvane::platform
