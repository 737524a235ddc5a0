#pragma once

#include <QFont>
#include <QPainter>

#include "engine/bets_printing.h"

class QPrinter;

namespace quorvane::platform {

// The bets list's printing surface on a QPrinter (a print queue or a PDF file).
// Positions are twips from the top-left corner of the printable area (1440 twips to the inch),
// turned into device units by the printer's resolution. Each line is placed by its top: the
// text's baseline lies one font ascent lower. When a line would pass the bottom of the
// printable area, a new page starts and the line is printed at its top (y = 0).
class QtPrintSurface final : public PrintSurface {
public:
    // Starts the document; IsActive() tells whether the printer took it.
    explicit QtPrintSurface(QPrinter& printer);
    ~QtPrintSurface() override;
    QtPrintSurface(const QtPrintSurface&) = delete;
    QtPrintSurface& operator=(const QtPrintSurface&) = delete;

    bool IsActive() const { return painter_.isActive(); }

    void SetFont(std::string_view name, double points, bool bold) override;
    void SetX(int twips) override { x_ = twips; }
    void SetY(int twips) override { y_ = twips; }
    int X() const override;
    int Y() const override;
    void PrintLine(std::string_view text) override;
    bool EndDocument() override;

private:
    void PrintOneLine(const QString& line);
    double LineHeight() const;  // twips

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    double x_ = 0;  // twips, kept fractional so that line heights do not round up over a page
    double y_ = 0;
    double pageHeight_ = 0;  // twips
    bool failed_ = false;
};

}  // namespace quorvane::platform
