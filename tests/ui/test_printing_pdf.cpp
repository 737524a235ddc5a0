// Printing the bets list into PDF files: where the printing surface puts the lines, how it
// breaks pages, and the Print button on a computer without a default printer, which offers to
// save a PDF file instead. (CUPS_SERVER points nowhere, so there is no printer.)
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/qt_print_surface.h"
#include "platform/texts.h"
#include "tests/ui/test_game_window_support.h"
#include "tests/ui/test_printing_support.h"
#include "ui/bet_tools_texts.h"
#include "ui/bets_print.h"
#include "ui/game_window.h"

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

namespace {

constexpr double kTolerance = 0.5;  // points

struct PdfLine {
    int page;
    double top;
    std::vector<PdfWord> words;
};

// The PDF's words grouped into lines, in reading order.
std::vector<PdfLine> PdfTextLines(const QString& path) {
    std::vector<PdfLine> lines;
    for (const PdfWord& word : PdfWords(path)) {
        if (lines.empty() || lines.back().page != word.page ||
            std::abs(lines.back().top - word.yMin) > kTolerance) {
            lines.push_back({word.page, word.yMin, {}});
        }
        lines.back().words.push_back(word);
    }
    return lines;
}

// Font measures in points, as a printer of this resolution sees them.
struct Measures {
    double space;        // the advance of one blank in the list font
    double headerSpace;  // the advance of one blank in the header font
    double listLine;     // line spacing of the list font
    double headerLine;   // line spacing of the header font
};

Measures MeasureFonts(QPrinter& printer) {
    const double toPoints = 72.0 / printer.logicalDpiY();
    const QFontMetricsF list(NamedFont("Arial", 12, false), &printer);
    const QFontMetricsF header(NamedFont("Arial", 18, false), &printer);
    const double toPointsX = 72.0 / printer.logicalDpiX();
    return {list.horizontalAdvance(u' ') * toPointsX, header.horizontalAdvance(u' ') * toPointsX,
            list.lineSpacing() * toPoints, header.lineSpacing() * toPoints};
}

// Checks the words of one printed line and the blanks before each of them against the text.
bool SameLine(const PdfLine& printed, const QString& expected, double left, double space) {
    static const QRegularExpression kWord(QStringLiteral("(\\s*)(\\S+)"));
    double x = left;
    std::size_t i = 0;
    for (const QRegularExpressionMatch& m : kWord.globalMatch(expected)) {
        if (i >= printed.words.size() || printed.words[i].text != m.captured(2)) {
            qWarning() << "word" << i << "of" << expected << "differs";
            return false;
        }
        const double blanks = m.captured(1).size() * space;
        if (std::abs(printed.words[i].xMin - (x + blanks)) > kTolerance) {
            qWarning() << "word" << m.captured(2) << "of" << expected << "at"
                       << printed.words[i].xMin << "instead of" << x + blanks;
            return false;
        }
        x = printed.words[i].xMax;
        ++i;
    }
    return i == printed.words.size();
}

BetList QuickPickBets(GameKind kind) {
    QWidget* window = OpenGame(kind);
    return Click(window, "QuickPick") ? ToBetList(BetTexts(window, kind)) : BetList{};
}

}  // namespace

class PrintingPdfTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    QList<MessageRequest> messages_;
    MessageAnswer answer_ = MessageAnswer::Yes;
    QStringList chooserCalls_;
    QString chosenPath_;

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        QVERIFY(folder_.isValid());
        ProcessControl::SetEndHandler([] {});
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return request.buttons == MessageButtons::YesNo ? answer_ : MessageAnswer::Ok;
        });
        SetSaveFileChooser([this](const QString& suggested) {
            chooserCalls_ << suggested;
            return chosenPath_;
        });
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    }

    void init() {
        messages_.clear();
        chooserCalls_.clear();
        RegisterTestWindows();
    }

    void cleanupTestCase() {
        MessageBoxes::SetResponder({});
        SetSaveFileChooser({});
        WindowRegistry::Instance().Clear();
    }

    // The header one inch from the left and half an inch from the top of the printable area,
    // the list below it line after line with its blanks, and the All or Nothing list going on
    // at the top of the next page.
    void surfacePositions_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::newRow("Pick-3") << GameKind::Pick3;
        QTest::newRow("Daily-4") << GameKind::Daily4;
        QTest::newRow("All or Nothing") << GameKind::AllOrNothing;
    }
    void surfacePositions() {
        QFETCH(GameKind, kind);
        const BetList bets = QuickPickBets(kind);
        QCOMPARE(static_cast<int>(bets.size()), Game(kind).betCount);
        const QString path = folder_.filePath("positions.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(18, 27, 18, 27), QPageLayout::Point));
        const Measures measures = MeasureFonts(printer);
        {
            QtPrintSurface surface(printer);
            QVERIFY(surface.IsActive());
            QVERIFY(PrintBetsList(kind, bets, surface));
        }
        const double left = 18;
        const double top = 27;
        const double bottom = 11 * 72 - 27;

        const std::vector<PdfLine> lines = PdfTextLines(path);
        const QStringList expected = ExpectedPrintedLines(kind, bets);
        QCOMPARE(lines.size(), static_cast<std::size_t>(expected.size()));
        QCOMPARE(lines[0].page, 1);
        QVERIFY(std::abs(lines[0].top - (top + 36)) < kTolerance);
        QVERIFY(SameLine(lines[0], expected[0], left + 72, measures.headerSpace));

        // One empty list line lies between the header's gap and the first entry.
        double y = top + 36 + measures.headerLine + 36 + measures.listLine;
        int page = 1;
        for (qsizetype i = 1; i < expected.size(); ++i) {
            const PdfLine& line = lines[static_cast<std::size_t>(i)];
            if (line.page != page) {
                QCOMPARE(line.page, page + 1);
                QVERIFY2(y + measures.listLine > bottom, "page broken before it was full");
                page = line.page;
                y = top;
            }
            QVERIFY2(std::abs(line.top - y) < kTolerance, qPrintable(expected[i]));
            QVERIFY(line.words.back().yMax <= bottom + kTolerance);
            QVERIFY(SameLine(line, expected[i], left, measures.space));
            y += measures.listLine;
        }
        QCOMPARE(page, PdfPageCount(path));
        QCOMPARE(page > 1, Game(kind).twoLineBets);
    }

    // Without a default printer the player may save the list as a PDF file.
    void noDefaultPrinter_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("chosen");  // relative to the test folder; empty: cancelled
        QTest::addColumn<bool>("writes");
        QTest::addColumn<bool>("fails");
        QTest::newRow("saved") << true << "bets.pdf" << true << false;
        QTest::newRow("declined") << false << "bets.pdf" << false << false;
        QTest::newRow("cancelled") << true << "" << false << false;
        QTest::newRow("unwritable") << true << "missing/bets.pdf" << false << true;
    }
    void noDefaultPrinter() {
        QFETCH(bool, yes);
        QFETCH(QString, chosen);
        QFETCH(bool, writes);
        QFETCH(bool, fails);
        const GameKind kind = GameKind::TwoStep;
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        const QStringList bets = BetTexts(window, kind);
        answer_ = yes ? MessageAnswer::Yes : MessageAnswer::No;
        chosenPath_ = chosen.isEmpty() ? QString() : folder_.filePath(chosen);
        if (!chosenPath_.isEmpty()) {
            QFile::remove(chosenPath_);
        }

        QVERIFY(Click(window, "Printer"));

        QCOMPARE(messages_.size(), fails ? 2 : 1);
        QCOMPARE(messages_[0].text, QString(ui::texts::kNoDefaultPrinter));
        QCOMPARE(messages_[0].buttons, MessageButtons::YesNo);
        QCOMPARE(chooserCalls_, yes ? QStringList{"Two Step Bets List.pdf"} : QStringList{});
        if (fails) {
            QCOMPARE(messages_[1].text,
                     QString(ui::texts::kPdfFailed).arg(QDir::toNativeSeparators(chosenPath_)));
        }
        QCOMPARE(!chosenPath_.isEmpty() && QFile::exists(chosenPath_), writes);
        if (writes) {
            QStringList expected;
            for (const QString& line : ExpectedPrintedLines(kind, ToBetList(bets))) {
                expected << line.simplified();
            }
            QStringList printed;
            for (const QString& line : PdfLines(chosenPath_)) {
                printed << line.simplified();
            }
            QCOMPARE(printed, expected);
        }
        QCOMPARE(BetTexts(window, kind), bets);
        QVERIFY(IsShown(window, "Frame3"));
    }
};

QTEST_MAIN(PrintingPdfTest)
#include "test_printing_pdf.moc"
