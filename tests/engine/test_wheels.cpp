/*
 * Checks the fixed wheel tables that place pick slots into bets, and the bets BuildBets makes from
 * them. Each table's cells are read as rowCount rows of rowLength 1-based slot numbers, and the
 * tests pin how often each slot is used, that rows hold distinct slots, how pairs and rows
 * overlap, and how tables relate to each other. The build tests fill PickSlots with digit or index
 * text and compare the dash-joined bets. They show that the table order, empty text, typed text
 * and missing slots all pass through unchanged. The helpers in the anonymous namespace turn rows
 * into sets, so set size and membership do the checking.
 */
#include <QtTest>
#include <algorithm>
#include <map>
#include <set>

#include "engine/wheel_tables.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::GameLabel;
using quorvane::test::SlotsHoldingDigits;
using quorvane::test::SlotsHoldingIndex;
using quorvane::test::SplitAt;
using quorvane::test::Text;

namespace {

// Turns a 1-based bet row into a set. A slot repeated in the row collapses to one entry, so a set
// smaller than rowLength reveals a repeat.
std::set<int> RowSet(const WheelTable& table, int bet) {
    const auto row = table.Row(bet);
    return {row.begin(), row.end()};
}

// Counts the slots two rows have in common. For example, rows {1,2,3} and {2,3,4} give 2.
int SharedSlots(const WheelTable& table, int first, int second) {
    const auto a = RowSet(table, first);
    const auto b = RowSet(table, second);
    return static_cast<int>(std::count_if(a.begin(), a.end(), [&b](int s) { return b.count(s); }));
}

// True only for strictly increasing rows. A row such as 1-2-2 is sorted, but adjacent_find finds
// the pair of 2s, so it fails.
bool RowAscends(const WheelTable& table, int bet) {
    const auto row = table.Row(bet);
    return std::is_sorted(row.begin(), row.end()) &&
           std::adjacent_find(row.begin(), row.end()) == row.end();
}

// Walks bets 1..rowCount in order, so the returned bet numbers are ascending and 1-based.
QList<int> BetsHoldingSlot(const WheelTable& table, int slot) {
    QList<int> bets;
    for (int bet = 1; bet <= table.rowCount; ++bet) {
        if (RowSet(table, bet).count(slot)) {
            bets << bet;
        }
    }
    return bets;
}

// Takes the highest slot number in the cells as the slot count. It requires non-empty cells,
// because max_element on an empty range returns end.
int SlotCountOf(const WheelTable& table) {
    return *std::max_element(table.cells.begin(), table.cells.end());
}

}  // namespace

class WheelsTest : public QObject {
    Q_OBJECT

private slots:
    // slotUses[i] is how many times slot i+1 appears. totalUses is their sum and the number of
    // cells. With 3 slots per bet, Pick-3's 30 gives 10 rows; likewise Daily-4 gives 72/4 = 18,
    // Cash-5 gives 210/5 = 42, Lotto Texas gives 252/6 = 42 and All or Nothing gives 516/12 = 43.
    void tableProperties_data() {
        QTest::addColumn<WheelId>("wheel");
        QTest::addColumn<QList<int>>("slotUses");
        QTest::addColumn<int>("totalUses");
        QTest::addColumn<QList<int>>("ascendingRows");  // empty: every row ascends
        QTest::newRow("Pick-3") << WheelId::Pick3 << QList<int>{4, 4, 3, 3, 2, 2, 2, 3, 3, 4} << 30
                                << QList<int>{};
        QTest::newRow("Daily-4") << WheelId::Daily4 << QList<int>{8, 8, 8, 8, 4, 5, 7, 8, 9, 7}
                                 << 72 << QList<int>{};
        QTest::newRow("Cash-5") << WheelId::Cash5 << QList<int>{14, 14, 14, 14, 14, 12, 14, 15, 13,
                                                                14, 14, 11, 13, 14, 11, 5,  3,  1}
                                << 210 << QList<int>{};
        QTest::newRow("Lotto Texas")
            << WheelId::LottoTexas
            << QList<int>{14, 14, 14, 14, 14, 13, 14, 15, 14, 14, 14, 12, 14, 15, 15, 14, 14, 14}
            << 252 << QList<int>{};
        // Only five All or Nothing rows ascend. Bet 2, for instance, places slot 13 first
        // ("13-2-3-..."), so it is out of order.
        QTest::newRow("All or Nothing")
            << WheelId::AllOrNothing
            << QList<int>{39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 39, 12, 18, 18} << 516
            << QList<int>{1, 13, 25, 37, 43};
    }
    void tableProperties() {
        QFETCH(WheelId, wheel);
        QFETCH(QList<int>, slotUses);
        QFETCH(int, totalUses);
        QFETCH(QList<int>, ascendingRows);
        const WheelTable& table = WheelTableOf(wheel);
        QCOMPARE(static_cast<int>(table.cells.size()), table.rowCount * table.rowLength);
        // uses is sized from the expected list, so the range check below also fails on any slot
        // number above the expected slot count.
        QList<int> uses(slotUses.size(), 0);
        for (std::uint8_t slot : table.cells) {
            QVERIFY(slot >= 1 && slot <= uses.size());
            ++uses[slot - 1];
        }
        QCOMPARE(uses, slotUses);
        QCOMPARE(static_cast<int>(table.cells.size()), totalUses);

        QList<int> ascending;
        std::set<std::set<int>> rows;
        for (int bet = 1; bet <= table.rowCount; ++bet) {
            // A set the size of rowLength means no slot repeats inside this row.
            QCOMPARE(static_cast<int>(RowSet(table, bet).size()), table.rowLength);  // no repeat
            rows.insert(RowSet(table, bet));
            if (RowAscends(table, bet)) {
                ascending << bet;
            }
        }
        // The set of sets drops duplicates, so rows holding the same slots in any order would
        // shrink it below rowCount.
        QCOMPARE(static_cast<int>(rows.size()), table.rowCount);  // no two rows alike
        // An empty expectation means every row must ascend. Otherwise the exact list of ascending
        // bets must match.
        if (ascendingRows.isEmpty()) {
            QCOMPARE(ascending.size(), table.rowCount);
        } else {
            QCOMPARE(ascending, ascendingRows);
        }
    }

    // fewest and most bound how many rows any two slots share. For Pick-3, 10 slots form 45 pairs,
    // and 10 rows of 3 cover 3 pairs each. With no pair covered twice (most 1), 30 pairs are
    // covered and 45 - 30 = 15 never meet.
    void pairCoverage_data() {
        QTest::addColumn<WheelId>("wheel");
        QTest::addColumn<int>("fewest");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("pairsNeverTogether");
        QTest::newRow("Pick-3") << WheelId::Pick3 << 0 << 1 << 15;
        QTest::newRow("Daily-4") << WheelId::Daily4 << 1 << 4 << 0;
        QTest::newRow("Lotto Texas") << WheelId::LottoTexas << 2 << 6 << 0;
    }
    void pairCoverage() {
        QFETCH(WheelId, wheel);
        QFETCH(int, fewest);
        QFETCH(int, most);
        QFETCH(int, pairsNeverTogether);
        const WheelTable& table = WheelTableOf(wheel);
        const int slotCount = SlotCountOf(table);
        // Every pair is seeded with zero so that pairs sharing no row still appear and are counted
        // as never together. Without the seed they would be missing from the map.
        std::map<std::pair<int, int>, int> together;
        for (int a = 1; a <= slotCount; ++a) {
            for (int b = a + 1; b <= slotCount; ++b) {
                together[{a, b}] = 0;
            }
        }
        for (int bet = 1; bet <= table.rowCount; ++bet) {
            const auto row = RowSet(table, bet);
            for (int a : row) {
                for (int b : row) {
                    // a < b counts each unordered pair once, matching the seeded keys.
                    if (a < b) {
                        ++together[{a, b}];
                    }
                }
            }
        }
        // Any key a row added beyond the seeded pairs would raise this count above
        // slotCount·(slotCount−1)/2, for example 45 for 10 slots.
        QCOMPARE(static_cast<int>(together.size()), slotCount * (slotCount - 1) / 2);
        int never = 0;
        // Starts at rowCount, the most any pair could share, so the first count always lowers it.
        int lowest = table.rowCount;
        int highest = 0;
        for (const auto& [pair, count] : together) {
            never += count == 0 ? 1 : 0;
            lowest = std::min(lowest, count);
            highest = std::max(highest, count);
        }
        QCOMPARE(lowest, fewest);
        QCOMPARE(highest, most);
        QCOMPARE(never, pairsNeverTogether);
    }

    // exceptions lists flattened triples (bet a, bet b, shared slots) for every pair above
    // usualMost, in loop order: a ascending, then b. For Daily-4, bet 2 shares 3 slots with bets
    // 7, 8 and 13, and bet 3 shares 3 with bet 4.
    void sharedSlots_data() {
        QTest::addColumn<WheelId>("wheel");
        QTest::addColumn<int>("usualMost");
        QTest::addColumn<QList<int>>("exceptions");  // bet, bet, shared slots
        QTest::newRow("Pick-3") << WheelId::Pick3 << 1 << QList<int>{};
        QTest::newRow("Daily-4") << WheelId::Daily4 << 2
                                 << QList<int>{2, 7, 3, 2, 8, 3, 2, 13, 3, 3, 4, 3};
        QTest::newRow("Cash-5") << WheelId::Cash5 << 3 << QList<int>{4, 12, 4};
        QTest::newRow("Lotto Texas") << WheelId::LottoTexas << 3 << QList<int>{4, 12, 5, 22, 32, 4};
    }
    void sharedSlots() {
        QFETCH(WheelId, wheel);
        QFETCH(int, usualMost);
        QFETCH(QList<int>, exceptions);
        const WheelTable& table = WheelTableOf(wheel);
        QList<int> above;
        for (int a = 1; a <= table.rowCount; ++a) {
            for (int b = a + 1; b <= table.rowCount; ++b) {
                const int shared = SharedSlots(table, a, b);
                if (shared > usualMost) {
                    above << a << b << shared;
                }
            }
        }
        // An exact list comparison, so a missing, extra or reordered exception all fail.
        QCOMPARE(above, exceptions);
    }

    // Over all 43·42/2 bet pairs, each shares 9, 10 or 11 of its 12 slots, and each of those three
    // counts occurs.
    void allOrNothingBetsShareNineToElevenSlots() {
        const WheelTable& table = WheelTableOf(WheelId::AllOrNothing);
        std::set<int> shares;
        for (int a = 1; a <= table.rowCount; ++a) {
            for (int b = a + 1; b <= table.rowCount; ++b) {
                shares.insert(SharedSlots(table, a, b));
            }
        }
        QCOMPARE(shares, (std::set<int>{9, 10, 11}));
    }

    void allOrNothingLastSlots() {
        const WheelTable& table = WheelTableOf(WheelId::AllOrNothing);
        QList<int> withFourteenAndFifteen;
        for (int bet = 1; bet <= table.rowCount; ++bet) {
            const auto row = RowSet(table, bet);
            // Slot 13 never shares a row with slot 14 or slot 15.
            QVERIFY(!(row.count(13) && (row.count(14) || row.count(15))));
            if (row.count(14) && row.count(15)) {
                withFourteenAndFifteen << bet;
            }
        }
        QCOMPARE(withFourteenAndFifteen, (QList<int>{38, 39, 40, 41, 42, 43}));
    }

    void cashFiveIsLottoTexasWithoutTheLastSlot() {
        const WheelTable& cash = WheelTableOf(WheelId::Cash5);
        const WheelTable& lotto = WheelTableOf(WheelId::LottoTexas);
        // For bets 1..41, the five Cash-5 cells equal the first five Lotto Texas cells in the same
        // order, so only the sixth Lotto slot is dropped.
        for (int bet = 1; bet <= 41; ++bet) {
            const auto lottoRow = lotto.Row(bet);
            const auto cashRow = cash.Row(bet);
            QVERIFY(
                std::equal(cashRow.begin(), cashRow.end(), lottoRow.begin(), lottoRow.end() - 1));
        }
        // Bet 42 departs from that rule: Lotto's 13..18 loses 17, not its last slot 18.
        const auto last = cash.Row(42);
        QCOMPARE((QList<int>(last.begin(), last.end())), (QList<int>{13, 14, 15, 16, 18}));
        // These lists agree with the Cash-5 usage counts in tableProperties: slot 16 appears 5
        // times, slot 17 appears 3 times and slot 18 appears once.
        QCOMPARE(BetsHoldingSlot(cash, 16), (QList<int>{3, 36, 37, 40, 42}));
        QCOMPARE(BetsHoldingSlot(cash, 17), (QList<int>{3, 38, 40}));
        QCOMPARE(BetsHoldingSlot(cash, 18), (QList<int>{42}));
    }

    void lottoTexasRowKinds() {
        // Slots in six groups of three: 1-3, 4-6, 7-9, 10-12, 13-15, 16-18.
        const WheelTable& table = WheelTableOf(WheelId::LottoTexas);
        // Counts a row's slots per group. (slot-1)/3 puts slot 7 in group index 2, and slot 18 in
        // index 5.
        auto profile = [&table](int bet) {
            QList<int> perGroup(6, 0);
            for (int slot : table.Row(bet)) {
                ++perGroup[(slot - 1) / 3];
            }
            return perGroup;
        };
        // Two groups are taken whole. Bet 1, 1-2-3-4-5-6, gives {3,3,0,0,0,0}.
        for (int bet : {1, 3, 34, 35, 39, 40, 41, 42}) {
            QCOMPARE(profile(bet).count(3), 2);
        }
        for (int bet : {4, 5, 15}) {
            QCOMPARE(profile(bet), (QList<int>{2, 0, 2, 0, 2, 0}));
        }
        for (int bet : {36, 37, 38}) {
            QCOMPARE(profile(bet), (QList<int>{0, 2, 0, 2, 0, 2}));
        }
        for (int bet = 6; bet <= 33; ++bet) {
            // Bet 15 was already checked above with a different profile, and bet 12 is checked
            // below.
            if (bet != 12 && bet != 15) {
                QCOMPARE(profile(bet), QList<int>(6, 1));
            }
        }
        // Bet 2, 1-2-3-10-11-13, maps to group indexes 0,0,0,3,3,4.
        QCOMPARE(profile(2), (QList<int>{3, 0, 0, 2, 1, 0}));
        QCOMPARE(profile(12), (QList<int>{1, 0, 2, 0, 2, 1}));
    }

    // With digits, slot k holds the text of k−1, so Pick-3 bet 1 "0-1-9" means slots 1, 2 and 10.
    // Two Step bets 1 and 18 hold the same slots as Daily-4 bets 1 and 18. Power Ball and Mega
    // Millions bets 1 and 42 match Cash-5.
    void builtBets_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<bool>("digits");  // slots hold 0 to 9, else slot k holds k
        QTest::addColumn<int>("bet");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("Pick-3 bet 1") << GameKind::Pick3 << true << 1 << QByteArray("0-1-9");
        QTest::newRow("Pick-3 bet 5") << GameKind::Pick3 << true << 5 << QByteArray("7-8-9");
        QTest::newRow("Pick-3 bet 10") << GameKind::Pick3 << true << 10 << QByteArray("1-4-5");
        QTest::newRow("Daily-4 bet 1") << GameKind::Daily4 << true << 1 << QByteArray("0-1-8-9");
        QTest::newRow("Daily-4 bet 18") << GameKind::Daily4 << true << 18 << QByteArray("3-4-5-6");
        QTest::newRow("Lotto bet 1")
            << GameKind::LottoTexas << false << 1 << QByteArray("1-2-3-4-5-6");
        QTest::newRow("Lotto bet 2")
            << GameKind::LottoTexas << false << 2 << QByteArray("1-2-3-10-11-13");
        QTest::newRow("Lotto bet 42")
            << GameKind::LottoTexas << false << 42 << QByteArray("13-14-15-16-17-18");
        QTest::newRow("Cash-5 bet 1") << GameKind::Cash5 << false << 1 << QByteArray("1-2-3-4-5");
        QTest::newRow("Cash-5 bet 2") << GameKind::Cash5 << false << 2 << QByteArray("1-2-3-10-11");
        QTest::newRow("Cash-5 bet 42")
            << GameKind::Cash5 << false << 42 << QByteArray("13-14-15-16-18");
        QTest::newRow("Two Step bet 1")
            << GameKind::TwoStep << false << 1 << QByteArray("1-2-9-10");
        QTest::newRow("Two Step bet 18")
            << GameKind::TwoStep << false << 18 << QByteArray("4-5-6-7");
        for (GameKind kind : {GameKind::PowerBall, GameKind::MegaMillions}) {
            QTest::addRow("%s bet 1", GameLabel(kind).constData())
                << kind << false << 1 << QByteArray("1-2-3-4-5");
            QTest::addRow("%s bet 42", GameLabel(kind).constData())
                << kind << false << 42 << QByteArray("13-14-15-16-18");
        }
        QTest::newRow("AoN bet 1")
            << GameKind::AllOrNothing << false << 1 << QByteArray("1-2-3-4-5-6-7-8-9-10-11-12");
        QTest::newRow("AoN bet 2")
            << GameKind::AllOrNothing << false << 2 << QByteArray("13-2-3-4-5-6-7-8-9-10-11-12");
        QTest::newRow("AoN bet 38")
            << GameKind::AllOrNothing << false << 38 << QByteArray("14-15-3-4-5-6-7-8-9-10-11-12");
        QTest::newRow("AoN bet 43")
            << GameKind::AllOrNothing << false << 43 << QByteArray("1-2-3-4-5-6-7-8-9-10-14-15");
    }
    void builtBets() {
        QFETCH(GameKind, kind);
        QFETCH(bool, digits);
        QFETCH(int, bet);
        QFETCH(QByteArray, expected);
        const PickSlots picks =
            digits ? SlotsHoldingDigits() : SlotsHoldingIndex(Game(kind).slotCount);
        const BetList bets = BuildBets(kind, picks);
        // bet is 1-based while the list index is 0-based.
        QCOMPARE(Text(bets.at(static_cast<std::size_t>(bet - 1))), expected);
    }

    void everyGameBuildsItsShape_data() { test::AddGameRows(); }
    void everyGameBuildsItsShape() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        const PickSlots picks = SlotsHoldingIndex(game.slotCount);
        const BetList bets = BuildBets(kind, picks);
        // Every game gives betCount bets of numbersPerBet dash-separated fields, with no spaces or
        // line breaks. A second build from the same slots must be identical.
        QCOMPARE(static_cast<int>(bets.size()), game.betCount);
        for (const std::string& bet : bets) {
            QCOMPARE(static_cast<int>(SplitAt(bet, '-').size()), game.numbersPerBet);
            QVERIFY(bet.find_first_of("\r\n ") == std::string::npos);
        }
        QCOMPARE(BuildBets(kind, picks), bets);  // the same slots give the same bets
    }

    // Pick-3 bet 1 takes slots 1, 2 and 10 in that order. Setting them to 9, 4 and 3 gives "9-4-3"
    // unsorted, and a repeated "3" is kept, not merged.
    void tableOrderIsKeptInsideBets() {
        PickSlots picks = SlotsHoldingDigits();
        picks[0] = "9";
        picks[1] = "4";
        picks[9] = "3";
        QCOMPARE(Text(BuildBets(GameKind::Pick3, picks)[0]), QByteArray("9-4-3"));
        picks[1] = "3";
        QCOMPARE(Text(BuildBets(GameKind::Pick3, picks)[0]), QByteArray("9-3-3"));
    }

    // Pick-3 bet 1 uses slots 1, 2 and 10, and bet 5 uses slots 8, 9 and 10. Changed text is
    // copied as-is, and empty text leaves an empty field between dashes, such as "8--10".
    void emptyAndTypedSlotsAreCopied_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("bet1");
        QTest::addColumn<QByteArray>("bet5");
        QTest::newRow("first slot empty")
            << 1 << QByteArray() << QByteArray("-2-10") << QByteArray("8-9-10");
        QTest::newRow("last slot empty")
            << 10 << QByteArray() << QByteArray("1-2-") << QByteArray("8-9-");
        QTest::newRow("middle slot empty")
            << 9 << QByteArray() << QByteArray("1-2-10") << QByteArray("8--10");
        QTest::newRow("leading zero kept")
            << 2 << QByteArray("07") << QByteArray("1-07-10") << QByteArray("8-9-10");
        QTest::newRow("blanks and letters kept")
            << 8 << QByteArray(" x ") << QByteArray("1-2-10") << QByteArray(" x -9-10");
    }
    void emptyAndTypedSlotsAreCopied() {
        QFETCH(int, slot);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, bet1);
        QFETCH(QByteArray, bet5);
        // Ten index slots, one per Pick-3 slot, before one of them is overwritten.
        PickSlots picks = SlotsHoldingIndex(10);
        picks[static_cast<std::size_t>(slot - 1)] = text.toStdString();
        const BetList bets = BuildBets(GameKind::Pick3, picks);
        QCOMPARE(Text(bets[0]), bet1);
        QCOMPARE(Text(bets[4]), bet5);
    }

    // Slots past the end of the given list are read as empty. All or Nothing bet 1 starts with
    // slot 1, so it reads "5" plus 11 dashes. Bet 2 starts with slot 13, so it has 12 empty
    // fields. Pick-3 with no slots gives three empty fields, "--".
    void missingSlotsReadAsEmpty() {
        const BetList bets = BuildBets(GameKind::AllOrNothing, PickSlots{"5"});
        QCOMPARE(bets.size(), std::size_t{43});
        QCOMPARE(Text(bets[0]), QByteArray("5-----------"));
        QCOMPARE(Text(bets[1]), QByteArray("-----------"));
        QCOMPARE(Text(BuildBets(GameKind::Pick3, {})[4]), QByteArray("--"));
    }
};

// Runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(WheelsTest)
#include "test_wheels.moc"
