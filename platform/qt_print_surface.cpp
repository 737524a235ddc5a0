#include "platform/qt_print_surface.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QRegularExpression>
#include <cmath>

#include "platform/controls.h"
#include "platform/fonts.h"

namespace quorvane::platform {
namespace {

constexpr double kTwipsPerInch = 1440.0;

}  // namespace

QtPrintSurface::QtPrintSurface(QPrinter& printer) : printer_(printer) {
    if (!painter_.begin(&printer_)) {
        failed_ = true;
        return;
    }
    pageHeight_ = printer_.pageRect(QPrinter::Inch).height() * kTwipsPerInch;
    SetFont("Arial", 12, false);
}

QtPrintSurface::~QtPrintSurface() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void QtPrintSurface::SetFont(std::string_view name, double points, bool bold) {
    font_ = NamedFont(ToQString(name), points, bold);
    if (painter_.isActive()) {
        painter_.setFont(font_);
    }
}

int QtPrintSurface::X() const {
    return static_cast<int>(std::lround(x_));
}
int QtPrintSurface::Y() const {
    return static_cast<int>(std::lround(y_));
}

double QtPrintSurface::LineHeight() const {
    return QFontMetricsF(font_, &printer_).lineSpacing() * kTwipsPerInch / printer_.logicalDpiY();
}

void QtPrintSurface::PrintLine(std::string_view text) {
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\n|\r"));
    QString all = ToQString(text);
    // A line break at the very end ends the last line; it adds no empty line.
    if (all.endsWith(QLatin1String("\r\n"))) {
        all.chop(2);
    } else if (all.endsWith(QLatin1Char('\n')) || all.endsWith(QLatin1Char('\r'))) {
        all.chop(1);
    }
    for (const QString& line : all.split(kLineBreak)) {
        PrintOneLine(line);
    }
}

void QtPrintSurface::PrintOneLine(const QString& line) {
    const double height = LineHeight();
    if (!line.isEmpty() && y_ > 0 && y_ + height > pageHeight_) {
        if (!printer_.newPage()) {
            failed_ = true;
        }
        y_ = 0;
    }
    if (!line.isEmpty() && painter_.isActive()) {
        const double dotsPerTwipX = printer_.logicalDpiX() / kTwipsPerInch;
        const double dotsPerTwipY = printer_.logicalDpiY() / kTwipsPerInch;
        const double ascent = QFontMetricsF(font_, &printer_).ascent();
        painter_.drawText(QPointF(x_ * dotsPerTwipX, y_ * dotsPerTwipY + ascent), line);
    }
    x_ = 0;
    y_ += height;
}

bool QtPrintSurface::EndDocument() {
    if (painter_.isActive() && !painter_.end()) {
        failed_ = true;
    }
    const QPrinter::PrinterState state = printer_.printerState();
    return !failed_ && state != QPrinter::Error && state != QPrinter::Aborted;
}

}  // namespace quorvane::platform
