/*
 * Checks that the game catalogue agrees with what the engine expects of it: each kind's names,
 * number range, bet shape, ordering steps and optional extra ball, plus the wheel table each kind
 * points at. Most checks are data-driven: a slot named X is run once per row that its X_data
 * function adds, and each row is keyed by GameKind. The other slots walk GameCatalogue::All() or
 * compare addresses. Comparing addresses shows that lookups and table getters hand back references
 * to the same shared records rather than separate copies.
 */
#include <QtTest>

#include "engine/game_catalogue.h"
#include "engine/wheel_tables.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::Text;

class CatalogueTest : public QObject {
    Q_OBJECT

private slots:
    // All() must hold one record per entry of kGameKinds, in the same order, so index i and kind
    // kGameKinds[i] name the same game.
    void recordsInGameKindOrder() {
        const auto all = GameCatalogue::All();
        QCOMPARE(all.size(), kGameKinds.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].kind, kGameKinds[i]);
            // Compares addresses, not values: Lookup has to return the very record stored in
            // All(), not an equal copy.
            QCOMPARE(&GameCatalogue::Lookup(kGameKinds[i]), &all[i]);
        }
    }

    void names_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArrayList>("names");  // game name, print header
        QTest::newRow("All or Nothing")
            << GameKind::AllOrNothing
            << QByteArrayList{"All or Nothing", "All Or Nothing Quorvane Bets List"};
        QTest::newRow("Cash-5") << GameKind::Cash5
                                << QByteArrayList{"Cash-5", "Cash-5 Quorvane Bets List"};
        QTest::newRow("Daily-4") << GameKind::Daily4
                                 << QByteArrayList{"Daily-4", "Daily-4 Quorvane Bets List"};
        QTest::newRow("Lotto Texas")
            << GameKind::LottoTexas
            << QByteArrayList{"Lotto Texas", "Lotto Texas Quorvane Bets List"};
        QTest::newRow("Mega Millions")
            << GameKind::MegaMillions
            << QByteArrayList{"Mega Millions", "Mega Millions Quorvane Bets List"};
        QTest::newRow("Pick-3") << GameKind::Pick3
                                << QByteArrayList{"Pick-3", "Pick3 Quorvane Bets List"};
        QTest::newRow("Powerball")
            << GameKind::PowerBall << QByteArrayList{"Powerball", "Powerball Quorvane Bets List"};
        QTest::newRow("Two Step") << GameKind::TwoStep
                                  << QByteArrayList{"Two Step", "Two-Step Quorvane Bets List"};
    }
    void names() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArrayList, names);
        const GameSpec& g = Game(kind);
        QCOMPARE((QByteArrayList{Text(g.gameName), Text(g.printHeader)}), names);
    }

    void numbers_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<WheelId>("wheel");
        // slot count, lowest, highest, repeats, numbers per bet, bets, two-line bets,
        // positions compared, last bet printed in the wide form
        QTest::newRow("All or Nothing")
            << GameKind::AllOrNothing << QList<int>{15, 1, 24, 0, 12, 43, 1, 6, 9}
            << WheelId::AllOrNothing;
        // Read against the column list above: Cash-5 has 18 slots, numbers 1 to 35, no repeats, 5
        // numbers per bet, 42 bets, one line per bet, 5 positions compared and the wide form up to
        // bet 9.
        QTest::newRow("Cash-5") << GameKind::Cash5 << QList<int>{18, 1, 35, 0, 5, 42, 0, 5, 9}
                                << WheelId::Cash5;
        // Daily-4 is the one row here with repeats allowed and 0 positions compared, and it has 18
        // bets with the wide form running to bet 17.
        QTest::newRow("Daily-4") << GameKind::Daily4 << QList<int>{10, 0, 9, 1, 4, 18, 0, 0, 17}
                                 << WheelId::Daily4;
        QTest::newRow("Lotto Texas")
            << GameKind::LottoTexas << QList<int>{18, 1, 54, 0, 6, 42, 0, 6, 9}
            << WheelId::LottoTexas;
        // This kind uses WheelId::Cash5 and not a wheel of its own; only the ranges in this row
        // differ from Cash-5.
        QTest::newRow("Mega Millions")
            << GameKind::MegaMillions << QList<int>{18, 1, 70, 0, 5, 42, 0, 5, 9} << WheelId::Cash5;
        QTest::newRow("Pick-3") << GameKind::Pick3 << QList<int>{10, 0, 9, 1, 3, 10, 0, 0, 9}
                                << WheelId::Pick3;
        QTest::newRow("Powerball")
            << GameKind::PowerBall << QList<int>{18, 1, 69, 0, 5, 42, 0, 5, 9} << WheelId::Cash5;
        QTest::newRow("Two Step") << GameKind::TwoStep << QList<int>{10, 1, 35, 0, 4, 18, 0, 4, 17}
                                  << WheelId::Daily4;
    }
    void numbers() {
        QFETCH(GameKind, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(WheelId, wheel);
        const GameSpec& g = Game(kind);
        // The fields are listed in the same order as the column comment, because QCOMPARE on two
        // lists matches them position by position.
        const QList<int> actual{g.slotCount,     g.lowest,   g.highest,     g.repeatsAllowed,
                                g.numbersPerBet, g.betCount, g.twoLineBets, g.comparedPositions,
                                g.printWideUpTo};
        QCOMPARE(actual, numbers);
        QCOMPARE(g.wheel, wheel);
        // The game's table has the game's shape and names only its own slots.
        const WheelTable& table = WheelTableOf(kind);
        // The table must have exactly the game's shape, for example 42 rows of 6 cells for Lotto
        // Texas.
        QCOMPARE(table.rowCount, g.betCount);
        QCOMPARE(table.rowLength, g.numbersPerBet);
        // Cells are slot numbers counted from 1, so a 0 or anything above slotCount fails, for
        // example 19 in an 18-slot game.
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
        // An empty list means the catalogue gives no ordering step for this kind.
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
        // Kinds with no extra ball get empty names. Their 0 and 0 bounds are only placeholders,
        // because extraBall() does not read the bounds when the ball is absent.
        for (GameKind kind : {GameKind::AllOrNothing, GameKind::Cash5, GameKind::Daily4,
                              GameKind::LottoTexas, GameKind::Pick3}) {
            QTest::newRow(quorvane::test::GameLabel(kind).constData())
                << kind << QByteArrayList{} << 0 << 0;
        }
        // The Mega Ball runs to 24, as in the real game since April 2025.
        QTest::newRow("Mega Millions")
            << GameKind::MegaMillions << QByteArrayList{"Mega Ball"} << 1 << 24;
        QTest::newRow("Powerball") << GameKind::PowerBall << QByteArrayList{"Powerball"} << 1 << 26;
        QTest::newRow("Two Step") << GameKind::TwoStep << QByteArrayList{"Bonus Ball"} << 1 << 35;
    }
    void extraBall() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArrayList, names);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        const auto& ball = Game(kind).extraBall;
        // Whether a ball exists must match whether names were given. Its name and bounds are
        // compared only when one exists.
        QCOMPARE(ball.has_value(), !names.isEmpty());
        if (ball) {
            QCOMPARE(QByteArrayList{Text(ball->ballName)}, names);
            QCOMPARE(ball->lowest, lowest);
            QCOMPARE(ball->highest, highest);
        }
    }

    void powerballAndMegaMillionsShareOnlyTheTable() {
        const GameSpec& power = Game(GameKind::PowerBall);
        const GameSpec& mega = Game(GameKind::MegaMillions);
        // Three kinds reuse the tables of other kinds, and the checks compare addresses to show
        // that the very same table object is returned.
        QCOMPARE(&WheelTableOf(GameKind::PowerBall), &WheelTableOf(GameKind::Cash5));
        QCOMPARE(&WheelTableOf(GameKind::MegaMillions), &WheelTableOf(GameKind::Cash5));
        QCOMPARE(&WheelTableOf(GameKind::TwoStep), &WheelTableOf(GameKind::Daily4));
        // Sharing a table does not mean sharing a spec: the main ranges (69 against 70) and the
        // extra ball tops (26 against 24) still differ, so each kind keeps its own GameSpec.
        QVERIFY(power.highest != mega.highest);
        QVERIFY(power.extraBall->highest != mega.extraBall->highest);
    }

    void largestGameFitsTheNameTables() {
        for (const GameSpec& g : GameCatalogue::All()) {
            // kMaxSlots and kMaxBets bound every game, so the largest game sets the size of the
            // fixed tables.
            QVERIFY(g.slotCount <= kMaxSlots);
            QVERIFY(g.betCount <= kMaxBets);
            // The distinct Quick Pick always ends: more numbers than slots.
            if (!g.repeatsAllowed) {
                // For example Lotto Texas gives 54 - 1 + 1 = 54 numbers against 18 slots. Daily-4
                // is skipped as it allows repeats; its 0 to 9 range gives 10 numbers against 10
                // slots and would fail this strict check.
                QVERIFY(g.highest - g.lowest + 1 > g.slotCount);
            }
        }
    }
};

// Runs the slots with no application object created, since nothing here needs one.
QTEST_APPLESS_MAIN(CatalogueTest)
#include "test_catalogue.moc"
