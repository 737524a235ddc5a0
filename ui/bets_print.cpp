/*
 * Prints a game's bets list on the system's default printer, or offers a PDF when no default
 * printer is set. PrintBetsOnDefaultPrinter looks up the printer's name; an empty name sends it to
 * OfferPdf, which asks yes or no, gets a path from the installed chooser or a file dialog, and
 * writes the PDF. Every failure is shown in a message box and reported as NotPrinted.
 */
#include "ui/bets_print.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "platform/bets_printer.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/translation.h"
#include "ui/bet_tools_texts.h"

namespace quorvane::ui {

using platform::DefaultPrinterName;
using platform::MessageAnswer;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::PrintBetsOnPrinter;
using platform::PrintBetsToPdf;
using platform::ToQString;
using platform::Tr;

namespace {

// A function-local static, so the chooser exists on first use; SetSaveFileChooser replaces it.
SaveFileChooser& CurrentChooser() {
    static SaveFileChooser chooser;
    return chooser;
}

QString AskForPdfPath(const QString& suggestedName) {
    // An empty chooser is false here, so the dialog below is used.
    if (const auto& chooser = CurrentChooser()) {
        return chooser(suggestedName);
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A cancelled dialog returns an empty string, which OfferPdf treats as NotPrinted.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Tr(texts::kSavePdfTitle),
                                        QDir(folder).filePath(suggestedName),
                                        Tr(texts::kSavePdfFilter));
}

PrintOutcome OfferPdf(GameKind kind, const BetList& bets, int betCount) {
    if (MessageBoxes::Show(Tr(texts::kNoDefaultPrinter), MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes) {
        return PrintOutcome::NotPrinted;
    }
    // The suggested name is the game's name followed by the translated suffix, placed in the
    // Documents folder by the dialog.
    const QString suggested = ToQString(Game(kind).gameName) + Tr(texts::kSavePdfSuffix);
    const QString path = AskForPdfPath(suggested);
    if (path.isEmpty()) {
        return PrintOutcome::NotPrinted;
    }
    if (!PrintBetsToPdf(kind, bets, path, betCount)) {
        MessageBoxes::Show(Tr(texts::kPdfFailed).arg(QDir::toNativeSeparators(path)),
                           MessageIcon::Exclamation);
        return PrintOutcome::NotPrinted;
    }
    return PrintOutcome::SavedAsPdf;
}

}  // namespace

void SetSaveFileChooser(SaveFileChooser chooser) {
    CurrentChooser() = std::move(chooser);
}

PrintOutcome PrintBetsOnDefaultPrinter(GameKind kind, const BetList& bets, int betCount) {
    const QString name = DefaultPrinterName();
    if (name.isEmpty()) {
        return OfferPdf(kind, bets, betCount);
    }
    if (!PrintBetsOnPrinter(name, kind, bets, betCount)) {
        // The message names the printer that failed.
        MessageBoxes::Show(Tr(texts::kPrinterFailed).arg(name), MessageIcon::Exclamation);
        return PrintOutcome::NotPrinted;
    }
    return PrintOutcome::Printed;
}

}  // namespace quorvane::ui
