#include <QtTest>
#include <set>

#include "engine/game_catalogue.h"
#include "engine/wheel_tables.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::Text;

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    void recordsInGameKindOrder() {
        const auto all = GameCatalogue::All();
        QCOMPARE(all.size(), kGameKinds.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].kind, kGameKinds[i]);
            QCOMPARE(&GameCatalogue::Lookup(kGameKinds[i]), &all[i]);
        }
    }

    void names_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArrayList>("names");
        // game name, window, button name, button caption, Select game caption, How To Play
        // caption, title bar, heading, print header, how-to-play file
        auto row = [](GameKind kind, QByteArrayList names) {
            QTest::newRow(names.front().constData()) << kind << names;
        };
        row(GameKind::AllOrNothing,
            {"All or Nothing", "frmAllOrNothing", "AllOrNothing", "All Or Nothing",
             "&All or Nothing", "&All or Nothing", "All or Nothing Texas Lottery Quorvane",
             "All or Nothing Texas Lottery Quorvane", "All Or Nothing Quorvane Bets List",
             "AllOrNothing.txt"});
        row(GameKind::Cash5, {"Cash-5", "frmCash5", "Cash5", "Cash-5", "&Cash-5", "&Cash-5",
                              "Cash-5  Texas Lottery Quorvane", "Cash-5 Texas Lottery Quorvane",
                              "Cash-5 Quorvane Bets List", "Cash5.txt"});
        row(GameKind::Daily4, {"Daily-4", "frmDaily4", "Daily4", "Daily-4", "&Daily-4", "&Daily-4",
                               "Daily-4 Texas Lottery Quorvane", "Daily-4 Texas Lottery Quorvane",
                               "Daily-4 Quorvane Bets List", "Daily4.txt"});
        row(GameKind::LottoTexas,
            {"Lotto Texas", "frmLottoTexas", "LottoTexas", "Lotto Texas", "&Lotto Texas",
             "&Lotto Texas", "Lotto Texas Lottery  Quorvane", "Lotto Texas Lottery Quorvane",
             "Lotto Texas Quorvane Bets List", "LottoTexas.txt"});
        row(GameKind::MegaMillions,
            {"Mega Millions", "frmMegaMillions", "MegaMillions", "Mega Millions", "&Mega Millions",
             "&Mega Millions", "Mega Millions Texas Lottery Quorvane",
             "Mega Millions Texas Lottery Quorvane", "Mega Millions Quorvane Bets List",
             "MegaMillions.txt"});
        row(GameKind::Pick3, {"Pick-3", "frmPick3", "Pick3", "Pick-3", "P&ick-3", "&Pick-3",
                              "Pick3 Texas Lottery Quorvane", "Pick-3 Texas Lottery Quorvane",
                              "Pick3 Quorvane Bets List", "Pick3.txt"});
        row(GameKind::PowerBall,
            {"Powerball", "frmPowerBall", "PowerBall", "Powerball", "P&owerball", "&Powerball",
             "PowerBall Texas Lottery Quorvane", "PowerBall Texas Lottery Quorvane",
             "Powerball Quorvane Bets List", "Powerball.txt"});
        row(GameKind::TwoStep,
            {"Two Step", "frmTwoStep", "TwoStep", "Two-Step", "&Two Step", "&Two Step",
             "Two-Step Texas Lottery Quorvane", "Two- Step Texas Lottery Quorvane",
             "Two-Step Quorvane Bets List", "TwoStep.txt"});
    }
    void names() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArrayList, names);
        const GameSpec& g = Game(kind);
        const QByteArrayList actual{Text(g.gameName),          Text(g.windowName),
                                    Text(g.buttonName),        Text(g.buttonCaption),
                                    Text(g.selectGameCaption), Text(g.howToPlayCaption),
                                    Text(g.titleBarText),      Text(g.headingText),
                                    Text(g.printHeader),       Text(g.howToPlayFile)};
        QCOMPARE(actual, names);
    }

    void numbers_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<WheelId>("wheel");
        QTest::addColumn<QByteArray>("frame");
        // slot count, lowest, highest, repeats, numbers per bet, bets, two-line bets,
        // positions compared, last bet printed in the wide form
        QTest::newRow("All or Nothing")
            << GameKind::AllOrNothing << QList<int>{15, 1, 24, 0, 12, 43, 1, 6, 9}
            << WheelId::AllOrNothing << QByteArray("Frame2");
        QTest::newRow("Cash-5") << GameKind::Cash5 << QList<int>{18, 1, 35, 0, 5, 42, 0, 5, 9}
                                << WheelId::Cash5 << QByteArray("Frame2");
        QTest::newRow("Daily-4") << GameKind::Daily4 << QList<int>{10, 0, 9, 1, 4, 18, 0, 0, 17}
                                 << WheelId::Daily4 << QByteArray("Frame3");
        QTest::newRow("Lotto Texas")
            << GameKind::LottoTexas << QList<int>{18, 1, 54, 0, 6, 42, 0, 6, 9}
            << WheelId::LottoTexas << QByteArray("Frame2");
        QTest::newRow("Mega Millions")
            << GameKind::MegaMillions << QList<int>{18, 1, 70, 0, 5, 42, 0, 5, 9} << WheelId::Cash5
            << QByteArray("Frame2");
        QTest::newRow("Pick-3") << GameKind::Pick3 << QList<int>{10, 0, 9, 1, 3, 10, 0, 0, 9}
                                << WheelId::Pick3 << QByteArray("Frame2");
        QTest::newRow("Powerball")
            << GameKind::PowerBall << QList<int>{18, 1, 69, 0, 5, 42, 0, 5, 9} << WheelId::Cash5
            << QByteArray("Frame2");
        QTest::newRow("Two Step") << GameKind::TwoStep << QList<int>{10, 1, 35, 0, 4, 18, 0, 4, 17}
                                  << WheelId::Daily4 << QByteArray("Frame3");
    }
    void numbers() {
        QFETCH(GameKind, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(WheelId, wheel);
        QFETCH(QByteArray, frame);
        const GameSpec& g = Game(kind);
        const QList<int> actual{g.slotCount,     g.lowest,   g.highest,     g.repeatsAllowed,
                                g.numbersPerBet, g.betCount, g.twoLineBets, g.comparedPositions,
                                g.printWideUpTo};
        QCOMPARE(actual, numbers);
        QCOMPARE(g.wheel, wheel);
        QCOMPARE(Text(g.betsFrameName), frame);
        // The game's table has the game's shape and names only its own slots.
        const WheelTable& table = WheelTableOf(kind);
        QCOMPARE(table.rowCount, g.betCount);
        QCOMPARE(table.rowLength, g.numbersPerBet);
        for (std::uint8_t slot : table.cells) {
            QVERIFY(slot >= 1 && slot <= g.slotCount);
        }
    }

    void orderingSteps_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QList<OrderingStep>>("steps");
        const QList<OrderingStep> sorted{OrderingStep::SortBetNumbers, OrderingStep::SortBetList};
        QTest::newRow("All or Nothing")
            << GameKind::AllOrNothing
            << QList<OrderingStep>{OrderingStep::SortBetNumbers, OrderingStep::SortBetList,
                                   OrderingStep::FormatTwoLineBets};
        QTest::newRow("Cash-5") << GameKind::Cash5 << sorted;
        QTest::newRow("Daily-4") << GameKind::Daily4 << QList<OrderingStep>{};
        QTest::newRow("Lotto Texas") << GameKind::LottoTexas << sorted;
        QTest::newRow("Mega Millions") << GameKind::MegaMillions << sorted;
        QTest::newRow("Pick-3") << GameKind::Pick3 << QList<OrderingStep>{};
        QTest::newRow("Powerball") << GameKind::PowerBall << sorted;
        QTest::newRow("Two Step") << GameKind::TwoStep << sorted;
    }
    void orderingSteps() {
        QFETCH(GameKind, kind);
        QFETCH(QList<OrderingStep>, steps);
        const auto actual = Game(kind).orderingSteps;
        QCOMPARE(QList<OrderingStep>(actual.begin(), actual.end()), steps);
    }

    void extraBall_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArrayList>("names");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        for (GameKind kind : {GameKind::AllOrNothing, GameKind::Cash5, GameKind::Daily4,
                              GameKind::LottoTexas, GameKind::Pick3}) {
            QTest::newRow(quorvane::test::GameLabel(kind).constData())
                << kind << QByteArrayList{} << 0 << 0;
        }
        // The Mega Ball runs to 24, as in the real game since April 2025.
        QTest::newRow("Mega Millions")
            << GameKind::MegaMillions
            << QByteArrayList{"Mega Ball", "MegaBall #:", "lblPowerBall", "txtMegaBall"} << 1 << 24;
        QTest::newRow("Powerball")
            << GameKind::PowerBall
            << QByteArrayList{"Powerball", "PowerBall #:", "lblPowerBall", "txtPowerBall"} << 1
            << 26;
        QTest::newRow("Two Step") << GameKind::TwoStep
                                  << QByteArrayList{"Bonus Ball", "BonusBall #:", "lblBonusBall",
                                                    "txtBonusBall"}
                                  << 1 << 35;
    }
    void extraBall() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArrayList, names);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const auto& ball = Game(kind).extraBall;
        QCOMPARE(ball.has_value(), !names.isEmpty());
        if (ball) {
            QCOMPARE((QByteArrayList{Text(ball->ballName), Text(ball->labelCaption),
                                     Text(ball->labelName), Text(ball->boxName)}),
                     names);
            QCOMPARE(ball->lowest, lowest);
            QCOMPARE(ball->highest, highest);
        }
    }

    void powerballAndMegaMillionsShareOnlyTheTable() {
        const GameSpec& power = Game(GameKind::PowerBall);
        const GameSpec& mega = Game(GameKind::MegaMillions);
        QCOMPARE(&WheelTableOf(GameKind::PowerBall), &WheelTableOf(GameKind::Cash5));
        QCOMPARE(&WheelTableOf(GameKind::MegaMillions), &WheelTableOf(GameKind::Cash5));
        QCOMPARE(&WheelTableOf(GameKind::TwoStep), &WheelTableOf(GameKind::Daily4));
        QVERIFY(power.highest != mega.highest);
        QVERIFY(power.extraBall->highest != mega.extraBall->highest);
        QVERIFY(power.extraBall->boxName != mega.extraBall->boxName);
    }

    void slotNames_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QByteArray>("box");
        const char* boxes[] = {"First",   "Second",    "Third",    "Forth",    "Fifth",
                               "Sixth",   "Seventh",   "Eight",    "Ninth",    "Tenth",
                               "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                               "Sixteen", "Seventeen", "Eighteen"};
        const char* ordinals[] = {"1st", "2nd", "3rd"};
        for (int slot = 1; slot <= kMaxSlots; ++slot) {
            QByteArray caption =
                slot <= 3 ? QByteArray(ordinals[slot - 1]) : QByteArray::number(slot) + "th";
            caption += (slot == 5 || slot == 7) ? "  #" : " #";
            QTest::addRow("slot %d", slot)
                << slot << caption << QByteArray("txt") + boxes[slot - 1] + "Number";
        }
    }
    void slotNames() {
        QFETCH(int, slot);
        QFETCH(QByteArray, caption);
        QFETCH(QByteArray, box);
        QCOMPARE(Text(SlotNameOf(slot).caption), caption);
        QCOMPARE(Text(SlotNameOf(slot).boxName), box);
        QCOMPARE(Text(SlotLabelName(slot)), "lblNumber" + QByteArray::number(slot));
    }

    void slotNamesOutsideTheRowAreEmpty() {
        for (int slot : {0, -1, kMaxSlots + 1}) {
            QVERIFY(SlotNameOf(slot).caption.empty());
            QVERIFY(SlotNameOf(slot).boxName.empty());
        }
    }

    void betNames() {
        const std::set<std::string> boxes = [] {
            std::set<std::string> names;
            for (int bet = 1; bet <= kMaxBets; ++bet) {
                names.insert(BetBoxName(bet));
            }
            return names;
        }();
        QCOMPARE(boxes.size(), std::size_t{kMaxBets});
        QCOMPARE(Text(BetLabelName(1)), QByteArray("lblLotteryBet1"));
        QCOMPARE(Text(BetLabelName(2)), QByteArray("lblLotterBet2"));
        QCOMPARE(Text(BetLabelName(43)), QByteArray("lblLotteryBet43"));
        QCOMPARE(Text(BetCaption(1)), QByteArray("Bet #1"));
        QCOMPARE(Text(BetCaption(43)), QByteArray("Bet #43"));
        QCOMPARE(Text(BetBoxName(7)), QByteArray("txtBet7"));
    }

    void largestGameFitsTheNameTables() {
        for (const GameSpec& g : GameCatalogue::All()) {
            QVERIFY(g.slotCount <= kMaxSlots);
            QVERIFY(g.betCount <= kMaxBets);
            // The distinct Quick Pick always ends: more numbers than slots.
            if (!g.repeatsAllowed) {
                QVERIFY(g.highest - g.lowest + 1 > g.slotCount);
            }
        }
    }
};

QTEST_APPLESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
