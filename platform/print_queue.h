#pragma once

#include <QString>

namespace quorvane::platform {

// Whether the named printer queue takes print jobs now: it exists, is not stopped, and does
// not reject jobs. (A job sent to a stopped or rejecting queue vanishes without any error.)
bool PrintQueueAcceptsJobs(const QString& printerName);

}  // namespace quorvane::platform
