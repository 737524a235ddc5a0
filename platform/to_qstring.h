#pragma once

#include <QString>
#include <string_view>

namespace quorvane::platform {

// UTF-8 text (the engine's strings, constant tables) as a QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quorvane::platform
