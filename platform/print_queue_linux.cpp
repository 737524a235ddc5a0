#include "platform/print_queue.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <QPrinterInfo>
#include <cstring>

namespace quorvane::platform {
namespace {

// libcups is loaded when a queue is first asked about rather than by the dynamic loader at
// program start: it and what it pulls in (TLS, Avahi, Kerberos) cost every start about 15 ms and
// 3 MB, and only printing uses it. Qt's own CUPS support loads it the same way. The program's
// package depends on libcups2 (cmake/QuorvanePackaging.cmake).
struct CupsLibrary {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

// The functions, all null when libcups cannot be loaded. Thread-safe.
const CupsLibrary& Cups() {
    static const CupsLibrary cups = [] {
        CupsLibrary bound;
        // Kept loaded for the life of the process, as a linked library would be.
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return bound;
        }
        bound.getNamedDest =
            reinterpret_cast<decltype(&cupsGetNamedDest)>(dlsym(library, "cupsGetNamedDest"));
        bound.getOption =
            reinterpret_cast<decltype(&cupsGetOption)>(dlsym(library, "cupsGetOption"));
        bound.freeDests =
            reinterpret_cast<decltype(&cupsFreeDests)>(dlsym(library, "cupsFreeDests"));
        if (!bound.getNamedDest || !bound.getOption || !bound.freeDests) {
            return CupsLibrary{};
        }
        return bound;
    }();
    return cups;
}

}  // namespace

bool PrintQueueAcceptsJobs(const QString& printerName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull() || info.state() == QPrinter::Error || info.state() == QPrinter::Aborted) {
        return false;
    }
    const CupsLibrary& cups = Cups();
    if (!cups.getNamedDest) {
        return false;  // no CUPS, so no queue to take the job
    }
    // Rejecting jobs is a queue setting of its own that the printer's state does not show.
    const QByteArray name = printerName.toUtf8();
    cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, name.constData(), nullptr);
    if (!dest) {
        return false;
    }
    const char* accepting =
        cups.getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool accepts = !accepting || std::strcmp(accepting, "false") != 0;
    cups.freeDests(1, dest);
    return accepts;
}

}  // namespace quorvane::platform
