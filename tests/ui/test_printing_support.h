#pragma once
// Reading printed bets lists back from PDF files (poppler-utils).

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>
#include <vector>

#include "engine/bets_printing.h"
#include "engine/game_catalogue.h"

namespace quorvane::ui::testing {

inline QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The PDF's text, one entry per printed line, pages one after the other, blank lines left out
// and trailing blanks cut.
inline QStringList PdfLines(const QString& path) {
    QStringList lines;
    const QString text = RunTool("pdftotext", {"-layout", path, "-"});
    for (QString line : text.split(QRegularExpression("[\n\f]"))) {
        while (line.endsWith(u' ')) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    return lines;
}

inline int PdfPageCount(const QString& path) {
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(RunTool("pdfinfo", {path})).captured(1).toInt();
}

// Each word of the PDF with its box, in points from the top-left corner of its page.
struct PdfWord {
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};

inline std::vector<PdfWord> PdfWords(const QString& path) {
    std::vector<PdfWord> words;
    QXmlStreamReader xml(RunTool("pdftotext", {"-bbox", path, "-"}));
    int page = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"page") {
            ++page;
        } else if (xml.name() == u"word") {
            const auto at = xml.attributes();
            PdfWord word{page,
                         at.value("xMin").toDouble(),
                         at.value("yMin").toDouble(),
                         at.value("xMax").toDouble(),
                         at.value("yMax").toDouble(),
                         {}};
            word.text = xml.readElementText();
            words.push_back(word);
        }
    }
    return words;
}

// The lines that the bets list of these bets must print: the header, then every line of the
// entries block. Runs of blanks are kept as they are; the reader's spacing is checked apart.
inline QStringList ExpectedPrintedLines(GameKind kind, const BetList& bets) {
    QStringList lines{QString::fromUtf8(Game(kind).printHeader.data(),
                                        static_cast<qsizetype>(Game(kind).printHeader.size()))};
    const QString block = QString::fromStdString(BuildBetsBlock(kind, bets));
    for (const QString& line : block.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        lines << line;
    }
    return lines;
}

}  // namespace quorvane::ui::testing
