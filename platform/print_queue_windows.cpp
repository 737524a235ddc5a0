#include "platform/print_queue.h"

#include <QPrinterInfo>

namespace quorvane::platform {

bool PrintQueueAcceptsJobs(const QString& printerName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    return !info.isNull() && info.state() != QPrinter::Error && info.state() != QPrinter::Aborted;
}

}  // namespace quorvane::platform
