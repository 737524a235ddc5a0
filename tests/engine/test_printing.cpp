#include <QtTest>

#include "engine/bets_printing.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::GameLabel;
using quorvane::test::Text;

namespace {

// Records every call; lines advance y by the font size in twips.
class RecordingSurface : public PrintSurface {
public:
    explicit RecordingSurface(bool result = true) : result_(result) {}

    void SetFont(std::string_view name, double points, bool bold) override {
        points_ = points;
        calls << "SetFont " + Text(name) + " " + QByteArray::number(points) +
                     (bold ? " bold" : " plain");
    }
    void SetX(int twips) override {
        x_ = twips;
        calls << "SetX " + QByteArray::number(twips);
    }
    void SetY(int twips) override {
        y_ = twips;
        calls << "SetY " + QByteArray::number(twips);
    }
    int X() const override { return x_; }
    int Y() const override { return y_; }
    void PrintLine(std::string_view text) override {
        calls << "PrintLine " + Text(text);
        x_ = 0;
        y_ += static_cast<int>(points_ * 20);
    }
    bool EndDocument() override {
        calls << "EndDocument";
        return result_;
    }

    QByteArrayList calls;

private:
    bool result_;
    double points_ = 0;
    int x_ = 0;
    int y_ = 0;
};

// Bet k reads "b<k>".
BetList NumberedBets(int count) {
    BetList bets;
    for (int k = 1; k <= count; ++k) {
        bets.push_back("b" + std::to_string(k));
    }
    return bets;
}

}  // namespace

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void betsBlock_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("betCount");
        QTest::addColumn<int>("lastWide");
        auto row = [](GameKind kind, const char* header, int bets, int lastWide) {
            QTest::newRow(GameLabel(kind).constData())
                << kind << QByteArray(header) << bets << lastWide;
        };
        row(GameKind::AllOrNothing, "All Or Nothing Quorvane Bets List", 43, 9);
        row(GameKind::Cash5, "Cash-5 Quorvane Bets List", 42, 9);
        row(GameKind::Daily4, "Daily-4 Quorvane Bets List", 18, 17);
        row(GameKind::LottoTexas, "Lotto Texas Quorvane Bets List", 42, 9);
        row(GameKind::MegaMillions, "Mega Millions Quorvane Bets List", 42, 9);
        row(GameKind::Pick3, "Pick3 Quorvane Bets List", 10, 9);
        row(GameKind::PowerBall, "Powerball Quorvane Bets List", 42, 9);
        row(GameKind::TwoStep, "Two-Step Quorvane Bets List", 18, 17);
    }
    void betsBlock() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArray, header);
        QFETCH(int, betCount);
        QFETCH(int, lastWide);
        const BetList bets = NumberedBets(betCount);
        QByteArray expected;
        for (int k = 1; k <= betCount; ++k) {
            const bool wide = k <= lastWide;
            expected += QByteArray(20, ' ') + (wide ? "Bet #  " : "Bet # ") +
                        QByteArray::number(k) + (wide ? ":  " : ": ") + "b" +
                        QByteArray::number(k) + "\r\n";
        }
        QCOMPARE(Text(BuildBetsBlock(kind, bets)), expected);

        RecordingSurface surface;
        QVERIFY(PrintBetsList(kind, bets, surface));
        // The header line moves y down by one 18-point line (360 twips in this surface).
        const QByteArrayList calls{"SetFont Arial 18 plain",
                                   "SetX 1440",
                                   "SetY 720",
                                   "PrintLine " + header,
                                   "SetX 0",
                                   "SetY 1800",
                                   "SetFont Arial 12 plain",
                                   "PrintLine ",
                                   "PrintLine " + expected,
                                   "EndDocument"};
        QCOMPARE(surface.calls, calls);
    }

    void entriesAroundTheNarrowForm_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<int>("bet");
        QTest::addColumn<QByteArray>("entry");
        const QByteArray blanks(20, ' ');
        QTest::newRow("Pick-3 bet 9") << GameKind::Pick3 << 9 << blanks + "Bet #  9:  b9\r\n";
        QTest::newRow("Pick-3 bet 10") << GameKind::Pick3 << 10 << blanks + "Bet # 10: b10\r\n";
        QTest::newRow("Daily-4 bet 10") << GameKind::Daily4 << 10 << blanks + "Bet #  10:  b10\r\n";
        QTest::newRow("Daily-4 bet 17") << GameKind::Daily4 << 17 << blanks + "Bet #  17:  b17\r\n";
        QTest::newRow("Daily-4 bet 18") << GameKind::Daily4 << 18 << blanks + "Bet # 18: b18\r\n";
        QTest::newRow("Two Step bet 18") << GameKind::TwoStep << 18 << blanks + "Bet # 18: b18\r\n";
        QTest::newRow("Cash-5 bet 10") << GameKind::Cash5 << 10 << blanks + "Bet # 10: b10\r\n";
        QTest::newRow("Powerball bet 42")
            << GameKind::PowerBall << 42 << blanks + "Bet # 42: b42\r\n";
    }
    void entriesAroundTheNarrowForm() {
        QFETCH(GameKind, kind);
        QFETCH(int, bet);
        QFETCH(QByteArray, entry);
        const QByteArray block = Text(BuildBetsBlock(kind, NumberedBets(Game(kind).betCount)));
        const QList<QByteArray> entries = block.split('\n');
        QCOMPARE(entries.at(bet - 1) + "\n", entry);
    }

    void allOrNothingPrintsTwoLinesPerBet() {
        BetList bets;
        for (int k = 1; k <= 43; ++k) {
            bets.push_back("1-2-3-4-5-6\r\n" + std::to_string(k) + "-8-9-10-11-12");
        }
        const QByteArray block = Text(BuildBetsBlock(GameKind::AllOrNothing, bets));
        const QList<QByteArray> lines = block.split('\n');
        QCOMPARE(lines.size(), 87);  // 86 lines, each ended by CR LF
        QVERIFY(lines.back().isEmpty());
        for (int k = 1; k <= 43; ++k) {
            QVERIFY(lines[2 * k - 2].startsWith(QByteArray(20, ' ') + "Bet #"));
            QCOMPARE(lines[2 * k - 1], QByteArray::number(k) + "-8-9-10-11-12\r");
        }
    }

    void missingAndExtraBets() {
        const QByteArray blanks(20, ' ');
        // Missing bets print as empty texts; bets beyond the game's count are not printed.
        const QList<QByteArray> shortList =
            Text(BuildBetsBlock(GameKind::Pick3, {"1-2-3"})).split('\n');
        QCOMPARE(shortList.size(), 11);
        QCOMPARE(shortList[1], blanks + "Bet #  2:  \r");
        QCOMPARE(shortList[9], blanks + "Bet # 10: \r");
        const QList<QByteArray> longList =
            Text(BuildBetsBlock(GameKind::Pick3, NumberedBets(12))).split('\n');
        QCOMPARE(longList.size(), 11);
        QVERIFY(longList.back().isEmpty());
    }

    void returnsTheDocumentResult_data() {
        QTest::addColumn<bool>("printed");
        QTest::newRow("printed") << true;
        QTest::newRow("printer failed") << false;
    }
    void returnsTheDocumentResult() {
        QFETCH(bool, printed);
        RecordingSurface surface(printed);
        QCOMPARE(PrintBetsList(GameKind::Cash5, NumberedBets(42), surface), printed);
        QCOMPARE(surface.calls.back(), QByteArray("EndDocument"));
        QCOMPARE(surface.calls.count("EndDocument"), 1);
    }
};

QTEST_APPLESS_MAIN(PrintingTest)
#include "test_printing.moc"
