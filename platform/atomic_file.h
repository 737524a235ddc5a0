#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane::platform {

// Writes `bytes` as the file at `path` through a temporary file that replaces the file only
// once everything is written, so a failure (a folder that cannot be written, a full disk)
// leaves any earlier file as it was and no partial file. Returns "" when written, otherwise the
// reason as the system gives it ("Permission denied", "No space left on device").
QString SaveBytesAtomically(const QString& path, const QByteArray& bytes);

}  // namespace quorvane::platform
