// The Print button on a real default printer: a CUPS queue that writes PDF files (cups-pdf),
// set up by the cups_printer fixture (tests/ui/cups_fixture.sh).
#include <QDirIterator>
#include <QPrinterInfo>
#include <QtTest>

#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/texts.h"
#include "tests/ui/test_game_window_support.h"
#include "tests/ui/test_printing_support.h"
#include "ui/bet_tools_texts.h"
#include "ui/game_presentation.h"
#include "ui/game_window.h"

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

namespace {

const QString kQueue = QStringLiteral("QuorvaneTest");

QString OutputFolder() {
    return QDir(qEnvironmentVariable("QUORVANE_CUPS_STATE")).filePath("out");
}

QStringList PdfFiles() {
    QStringList files;
    QDirIterator it(OutputFolder(), {"*.pdf"}, QDir::Files);
    while (it.hasNext()) {
        files << it.next();
    }
    return files;
}

bool QueueIsEmpty() {
    return RunTool("lpstat", {"-o", kQueue}).trimmed().isEmpty();
}

// Waits (bounded) for the job to leave the queue and its PDF to appear among `before`'s others.
QString WaitForNewPdf(const QStringList& before) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        QStringList now = PdfFiles();
        for (const QString& file : before) {
            now.removeAll(file);
        }
        if (now.size() == 1 && QueueIsEmpty() && QFileInfo(now.first()).size() > 0) {
            return now.first();
        }
        QTest::qWait(100);
    }
    return {};
}

bool RunCups(const QString& command) {
    return QProcess::execute(command, {kQueue}) == 0;
}

QString Collapsed(QString line) {
    return line.simplified();
}

QStringList Collapsed(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) {
        out << Collapsed(line);
    }
    return out;
}

// What the window shows and holds, to check that printing changed nothing.
struct WindowState {
    QStringList slots_;
    QStringList bets;
    bool pickingShown;
    bool betsShown;
    bool visible;
    bool operator==(const WindowState&) const = default;
};

WindowState StateOf(const QWidget* window, GameKind kind) {
    return {SlotTexts(window, kind), BetTexts(window, kind), IsShown(window, "Frame1"),
            IsShown(window, ToQString(PresentationOf(kind).betsFrameName)), window->isVisible()};
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private:
    QList<MessageRequest> messages_;

    QWidget* GameWithBets(GameKind kind) {
        QWidget* window = OpenGame(kind);
        if (!Click(window, "QuickPick")) {
            return nullptr;
        }
        // The player's edits are printed as typed.
        QWidget* first = Child(window, "txtBet1");
        if (auto* line = qobject_cast<QLineEdit*>(first)) {
            line->setText(line->text() + "-77");
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(first)) {
            edit->setPlainText(edit->toPlainText() + "-77");
        }
        return window;
    }

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("QUORVANE_CUPS_STATE") ||
            QPrinterInfo::printerInfo(kQueue).isNull()) {
            QSKIP(
                "No test printer: the cups_printer fixture needs root, cups and "
                "printer-driver-cups-pdf (tests/ui/cups_fixture.sh)");
        }
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), kQueue);
        InstallFontSubstitutions();
        ProcessControl::SetEndHandler([] {});
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return MessageAnswer::No;
        });
    }

    void init() {
        messages_.clear();
        RegisterTestWindows();
    }

    void cleanupTestCase() {
        MessageBoxes::SetResponder({});
        WindowRegistry::Instance().Clear();
    }

    // The Print button prints the header and one entry per bet, from the bet boxes as they
    // stand, on the default printer; nothing in the window changes.
    void printButtonPrints_data() { AddGameRows(); }
    void printButtonPrints() {
        QFETCH(GameKind, kind);
        QWidget* window = GameWithBets(kind);
        QVERIFY(window);
        const WindowState before = StateOf(window, kind);
        const QStringList expected = ExpectedPrintedLines(kind, ToBetList(before.bets));
        const QStringList pdfsBefore = PdfFiles();

        QVERIFY(Click(window, "Printer"));
        QVERIFY(messages_.isEmpty());
        QVERIFY(StateOf(window, kind) == before);

        const QString pdf = WaitForNewPdf(pdfsBefore);
        QVERIFY2(!pdf.isEmpty(), "no PDF from the test printer within 30 s");
        // The reader collapses runs of blanks; their exact count is checked on positions in
        // test_printing_pdf.
        QCOMPARE(Collapsed(PdfLines(pdf)), Collapsed(expected));
        if (Game(kind).twoLineBets) {
            QCOMPARE(expected.size() - 1, 86);
            QVERIFY(PdfPageCount(pdf) >= 2);
        }
    }

    // A stopped queue and a queue that rejects jobs: the player is told, nothing is printed,
    // and the window stays as it was.
    void refusingPrinter_data() {
        QTest::addColumn<QString>("refuse");
        QTest::addColumn<QString>("restore");
        QTest::newRow("stopped") << "cupsdisable"
                                 << "cupsenable";
        QTest::newRow("rejecting") << "cupsreject"
                                   << "cupsaccept";
    }
    void refusingPrinter() {
        QFETCH(QString, refuse);
        QFETCH(QString, restore);
        const GameKind kind = GameKind::Cash5;
        QWidget* window = GameWithBets(kind);
        QVERIFY(window);
        const WindowState before = StateOf(window, kind);
        const QStringList pdfsBefore = PdfFiles();
        QVERIFY(RunCups(refuse));
        QVERIFY(Click(window, "Printer"));
        const bool restored = RunCups(restore);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString(ui::texts::kPrinterFailed).arg(kQueue));
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        QVERIFY(StateOf(window, kind) == before);
        QVERIFY(restored);
        QVERIFY(QueueIsEmpty());
        QTest::qWait(500);
        QCOMPARE(PdfFiles(), pdfsBefore);
    }
};

QTEST_MAIN(PrintingTest)
#include "test_printing_cups.moc"
