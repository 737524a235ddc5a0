/*
 * Makes a play's bets into a CSV or PDF file, or into clipboard text. ExportBets asks for a path
 * through the save dialog, settles the format from the name's ending or else the chosen filter,
 * then hands the play to WriteBetsFile. WriteBetsFile builds the bytes (BetsCsv text, or a PDF
 * that PdfBytes prints into a temporary folder) and stores them with SaveBytesAtomically. Each
 * failure travels back as a translated reason string, which ExportBets shows in a message box.
 */
#include "ui/bets_export_dialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iterator>

#include "platform/atomic_file.h"
#include "platform/bets_printer.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/save_file_dialog.h"
#include "platform/translation.h"
#include "ui/bet_tools_texts.h"

namespace quorvane::ui {

using platform::MessageAnswer;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageIcon;
using platform::PrintBetsToPdf;
using platform::SaveBytesAtomically;
using platform::SaveFileAnswer;
using platform::SaveFileDialogs;
using platform::SaveFileRequest;
using platform::ToQString;
using platform::Tr;

namespace {

// One export format: the translated filter the dialog lists, and the file ending, without its dot,
// that selects it.
struct FormatInfo {
    ExportFormat format;
    const char* filter;
    const char* suffix;
};
// The dialog's filter index is read as an index into this table, so the filters are added in this
// order; entry 0 (CSV) is also the fallback.
constexpr FormatInfo kFormats[] = {
    {ExportFormat::Csv, texts::kExportCsvFilter, "csv"},
    {ExportFormat::Pdf, texts::kExportPdfFilter, "pdf"},
};

// Returns "" with bytes filled, or the reason with bytes left as they were; the temporary folder
// and its file are removed when folder goes out of scope.
QString PdfBytes(const ShownPlay& play, QByteArray& bytes) {
    // The printer writes a file of its own: make it in a private folder, then save its bytes.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bets.pdf"));
    QFile file(path);
    // Every bet of the play: a designed wheel may hold more bets than the game's window.
    const auto betCount = static_cast<int>(play.bets.size());
    // The file is opened only after the folder exists and printing succeeded, so open never runs
    // on a file that was not made.
    if (!folder.isValid() || !PrintBetsToPdf(play.kind, play.bets, path, betCount) ||
        !file.open(QIODevice::ReadOnly)) {
        return Tr(texts::kReasonExportPdfNotMade);
    }
    bytes = file.readAll();
    return {};
}

}  // namespace

QString WriteBetsFile(const ShownPlay& play, ExportFormat format, const QString& path) {
    QByteArray bytes;
    if (format == ExportFormat::Csv) {
        const std::string csv = BetsCsv(play);
        bytes = QByteArray(csv.data(), static_cast<qsizetype>(csv.size()));
    } else if (QString reason = PdfBytes(play, bytes); !reason.isEmpty()) {
        return reason;
    }
    return SaveBytesAtomically(path, bytes);
}

QString ExportBets(const ShownPlay& play) {
    SaveFileRequest request;
    request.title = Tr(texts::kExportTitle);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    request.suggestedPath = QDir(folder).filePath(
        ToQString(Game(play.kind).gameName) + Tr(texts::kExportSuffix) + QStringLiteral(".csv"));
    for (const FormatInfo& info : kFormats) {
        request.filters << Tr(info.filter);
    }
    const SaveFileAnswer answer = SaveFileDialogs::Ask(request);
    if (answer.path.isEmpty()) {
        return {};
    }
    QString path = answer.path;
    const FormatInfo* chosen = nullptr;
    // Matching ignores case, so "Bets.PDF" picks PDF; the loop does not stop early, but the two
    // endings differ, so at most one entry matches.
    for (const FormatInfo& info : kFormats) {
        if (QFileInfo(path).suffix().compare(QLatin1String(info.suffix), Qt::CaseInsensitive) ==
            0) {
            chosen = &info;
        }
    }
    if (!chosen) {
        // An index outside the table, including a negative one turned into a huge unsigned value,
        // falls back to CSV; with index 1 and the name "Bets" the path becomes "Bets.pdf".
        const auto index = static_cast<std::size_t>(answer.filterIndex);
        chosen = &kFormats[index < std::size(kFormats) ? index : 0];
        path += QLatin1Char('.') + QLatin1String(chosen->suffix);
        // The dialog asked about the name without its ending, if about any: ask about this one.
        if (QFileInfo::exists(path) &&
            MessageBoxes::Show(
                Tr(texts::kExportReplaceQuestion).arg(QDir::toNativeSeparators(path)),
                MessageIcon::Question, MessageButtons::YesNo,
                Tr(texts::kExportTitle)) != MessageAnswer::Yes) {
            return {};
        }
    }
    const QString reason = WriteBetsFile(play, chosen->format, path);
    if (!reason.isEmpty()) {
        MessageBoxes::Show(Tr(texts::kExportFailed).arg(QDir::toNativeSeparators(path), reason),
                           MessageIcon::Exclamation, MessageButtons::Ok, Tr(texts::kExportTitle));
        return {};
    }
    // The path returned carries any ending added above, so it names the file actually written.
    return path;
}

void CopyBetsToClipboard(const ShownPlay& play) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(BetsPlainText(play)));
}

}  // namespace quorvane::ui
