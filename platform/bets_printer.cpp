#include "platform/bets_printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "engine/bets_printing.h"
#include "platform/controls.h"
#include "platform/print_queue.h"
#include "platform/qt_print_surface.h"

namespace quorvane::platform {
namespace {

bool PrintOn(QPrinter& printer, GameKind kind, const BetList& bets, int betCount) {
    printer.setDocName(ToQString(Game(kind).printHeader));
    QtPrintSurface surface(printer);
    return surface.IsActive() && PrintBetsList(kind, bets, surface, betCount);
}

}  // namespace

QString DefaultPrinterName() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QString() : info.printerName();
}

bool PrintBetsOnPrinter(const QString& name, GameKind kind, const BetList& bets, int betCount) {
    // A stopped or rejecting queue swallows the job silently: look before and after.
    if (!PrintQueueAcceptsJobs(name)) {
        return false;
    }
    QPrinter printer(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    return PrintOn(printer, kind, bets, betCount) && PrintQueueAcceptsJobs(name);
}

bool PrintBetsToPdf(GameKind kind, const BetList& bets, const QString& path, int betCount) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return PrintOn(printer, kind, bets, betCount);
}

}  // namespace quorvane::platform
