/*
 * Checks quick-pick and let-me-pick filling. RandomSource turns readings from a test clock into
 * fractions in [0, 1), and DrawNumber maps them onto an inclusive integer range. FillQuickPick
 * fills a game's slot texts, DrawExtraBall draws a game's extra number, and a PickRun from
 * StartPickRun tracks chosen numbers through TakeChosenNumber. A SteppingClock feeds each source
 * through Reader(), and its Readings() count shows how many draws a call made. Uniformity is
 * judged with a chi-square bound, and the range and repeat rules are checked over many seeded
 * fills.
 */
#include <QtTest>
#include <cmath>
#include <limits>
#include <set>

#include "engine/pick_filling.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::GameLabel;
using quorvane::test::SteppingClock;

namespace {

// Accepts only non-empty digit strings without a leading zero, so a lone "0" passes but "07" does
// not.
bool IsPlainDecimal(const std::string& text) {
    if (text.empty() || (text.size() > 1 && text.front() == '0')) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The chi-square value a uniform source exceeds with probability 0.001 (Wilson-Hilferty).
double ChiSquareLimit(int degrees) {
    // With degrees = 9, as for ten digit cells, k = 2/81 and the bound comes to about 28.1.
    const double z = 3.0902;
    const double k = 2.0 / (9.0 * degrees);
    return degrees * std::pow(1.0 - k + z * std::sqrt(k), 3.0);
}

void AddDistinctGameRows() {
    test::AddGameRows([](const GameSpec& game) { return !game.repeatsAllowed; });
}

}  // namespace

class PickFillingTest : public QObject {
    Q_OBJECT

private slots:
    // Three clock steps, including 0, so fractions are checked both when the reading changes and
    // when it repeats.
    void fractionsStayBelowOne() {
        for (std::uint64_t step : {0ULL, 1ULL, 1000ULL}) {
            SteppingClock clock(7, step);
            RandomSource source(clock.Reader());
            for (int i = 0; i < 20000; ++i) {
                const double r = source.NextFraction();
                QVERIFY(r >= 0.0 && r < 1.0);
            }
        }
    }

    // The test expects every reading of this clock to be equal, yet all 1000 fractions must differ
    // and 2000 draws must hit all 70 values. So the output cannot depend on the reading alone.
    void equalClockReadingsStillVary() {
        SteppingClock clock(123456789, 0);
        RandomSource source(clock.Reader());
        std::set<double> fractions;
        for (int i = 0; i < 1000; ++i) {
            fractions.insert(source.NextFraction());
        }
        QCOMPARE(fractions.size(), std::size_t{1000});
        QCOMPARE(clock.Readings(), 1000);  // reseeded before every draw

        std::set<int> numbers;
        for (int i = 0; i < 2000; ++i) {
            numbers.insert(DrawNumber(source, 1, 70));
        }
        QCOMPARE(numbers.size(), std::size_t{70});
    }

    // Two clocks that differ only in their first argument must give different fractions on every
    // one of 100 draws.
    void clockReadingIsMixedIn() {
        SteppingClock one(1, 0);
        SteppingClock two(2, 0);
        RandomSource first(one.Reader());
        RandomSource second(two.Reader());
        int differing = 0;
        for (int i = 0; i < 100; ++i) {
            differing += first.NextFraction() != second.NextFraction() ? 1 : 0;
        }
        QCOMPARE(differing, 100);
    }

    void drawNumberIsUniform_data() {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<quint64>("clockStep");
        for (quint64 step : {0ULL, 1ULL, 1000ULL}) {
            QTest::addRow("digits, clock step %llu", step) << 0 << 9 << step;
            QTest::addRow("1 to 24, clock step %llu", step) << 1 << 24 << step;
            QTest::addRow("1 to 70, clock step %llu", step) << 1 << 70 << step;
        }
    }
    // Each cell expects 300 hits. The sum of squared deviations divided by 300 must stay under the
    // bound for cells - 1 degrees of freedom.
    void drawNumberIsUniform() {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(quint64, clockStep);
        SteppingClock clock(1'700'000'000'000'000'000ULL, clockStep);
        RandomSource source(clock.Reader());
        const int cells = highest - lowest + 1;
        const int perCell = 300;
        std::vector<int> counts(static_cast<std::size_t>(cells), 0);
        for (int i = 0; i < cells * perCell; ++i) {
            const int n = DrawNumber(source, lowest, highest);
            QVERIFY(n >= lowest && n <= highest);
            ++counts[static_cast<std::size_t>(n - lowest)];
        }
        double chiSquare = 0;
        for (int count : counts) {
            chiSquare += (count - perCell) * (count - perCell) / double(perCell);
        }
        QVERIFY2(chiSquare < ChiSquareLimit(cells - 1), qPrintable(QString::number(chiSquare)));
    }

    // Edge ranges: a single value, the full int range whose width does not fit in an int, and a
    // reversed range for which DrawNumber must return lowest. expectedWhenEmpty is read only for
    // the reversed row.
    void drawNumberStaysInRange_data() {
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("expectedWhenEmpty");
        QTest::newRow("one number") << 5 << 5 << 5;
        QTest::newRow("whole int range")
            << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << 0;
        QTest::newRow("reversed range gives lowest") << 9 << 3 << 9;
    }
    void drawNumberStaysInRange() {
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, expectedWhenEmpty);
        SteppingClock clock(1, 1);
        RandomSource source(clock.Reader());
        for (int i = 0; i < 1000; ++i) {
            const int n = DrawNumber(source, lowest, highest);
            if (highest < lowest) {
                QCOMPARE(n, expectedWhenEmpty);
            } else {
                QVERIFY(n >= lowest && n <= highest);
            }
        }
    }

    // Games that allow repeats: each of 50 fills of ten slots must give single-digit texts, at
    // least one fill must repeat a digit, and all ten digits must appear.
    void digitGamesRepeatAndUseZero_data() {
        test::AddGameRows([](const GameSpec& game) { return game.repeatsAllowed; });
    }
    void digitGamesRepeatAndUseZero() {
        QFETCH(GameKind, kind);
        SteppingClock clock(99, 1000);
        RandomSource source(clock.Reader());
        bool sawRepeat = false;
        std::set<std::string> seen;
        for (int fill = 0; fill < 50; ++fill) {
            PickSlots picks(10);
            FillQuickPick(kind, picks, source);
            QCOMPARE(picks.size(), std::size_t{10});
            for (const std::string& pick : picks) {
                QVERIFY(pick.size() == 1 && pick[0] >= '0' && pick[0] <= '9');
                seen.insert(pick);
            }
            sawRepeat |= std::set<std::string>(picks.begin(), picks.end()).size() < 10;
        }
        QVERIFY(sawRepeat);
        QCOMPARE(seen.size(), std::size_t{10});  // "0" included
    }

    // Only the eight empty slots cause a clock reading, and the typed "4" and "x" are kept as they
    // are.
    void digitGamesDrawOncePerEmptySlot() {
        SteppingClock clock(5, 1);
        RandomSource source(clock.Reader());
        PickSlots picks{"4", "", "x", "", "", "", "", "", "", ""};
        FillQuickPick(GameKind::Pick3, picks, source);
        QCOMPARE(clock.Readings(), 8);
        QCOMPARE(picks[0], std::string("4"));
        QCOMPARE(picks[2], std::string("x"));
    }

    void distinctGamesFillDistinctNumbers_data() { AddDistinctGameRows(); }
    // In 200 fills every slot gets a plain decimal in the game's lowest to highest range. A set as
    // large as the slot list proves that no number repeats.
    void distinctGamesFillDistinctNumbers() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        SteppingClock clock(1, 1);
        RandomSource source(clock.Reader());
        for (int fill = 0; fill < 200; ++fill) {
            PickSlots picks(static_cast<std::size_t>(game.slotCount));
            FillQuickPick(kind, picks, source);
            std::set<int> numbers;
            for (const std::string& pick : picks) {
                QVERIFY2(IsPlainDecimal(pick), pick.c_str());
                const int n = std::stoi(pick);
                QVERIFY(n >= game.lowest && n <= game.highest);
                numbers.insert(n);
            }
            QCOMPARE(numbers.size(), picks.size());
        }
    }

    // FillQuickPick without a source lengthens a one-slot list to the game's slotCount, keeps the
    // typed "3" in slot 0 and draws no second 3.
    void shortSlotListIsLengthened_data() { AddDistinctGameRows(); }
    void shortSlotListIsLengthened() {
        QFETCH(GameKind, kind);
        PickSlots picks{"3"};
        FillQuickPick(kind, picks);
        QCOMPARE(picks.size(), static_cast<std::size_t>(Game(kind).slotCount));
        QCOMPARE(picks[0], std::string("3"));
        QVERIFY(std::find(picks.begin() + 1, picks.end(), "3") == picks.end());
    }

    void typedSlotOnlyBlocksLaterSlots() {
        // Slot 5 holds a typed "7": slots 6 to 18 never get 7, slots 1 to 4 sometimes do.
        SteppingClock clock(77, 1);
        RandomSource source(clock.Reader());
        int earlierSevens = 0;
        for (int fill = 0; fill < 400; ++fill) {
            PickSlots picks(18);
            picks[4] = "7";
            FillQuickPick(GameKind::Cash5, picks, source);
            QCOMPARE(picks[4], std::string("7"));
            QVERIFY(std::find(picks.begin() + 5, picks.end(), "7") == picks.end());
            earlierSevens += std::count(picks.begin(), picks.begin() + 4, "7");
        }
        QVERIFY(earlierSevens > 0);
    }

    void slotsAreComparedAsTexts() {
        // "07" in slot 1 does not keep 7 out of later slots.
        SteppingClock clock(3, 1);
        RandomSource source(clock.Reader());
        bool sawSeven = false;
        // The loop stops at the first fill that holds a plain "7". "07" never equals "7", so only
        // a drawn 7 ends it.
        for (int fill = 0; fill < 300 && !sawSeven; ++fill) {
            PickSlots picks(10);
            picks[0] = "07";
            FillQuickPick(GameKind::TwoStep, picks, source);
            QCOMPARE(picks[0], std::string("07"));
            sawSeven = std::find(picks.begin(), picks.end(), "7") != picks.end();
        }
        QVERIFY(sawSeven);
    }

    void quickPickAfterThreeChosenNumbers_data() { AddDistinctGameRows(); }
    // Chosen numbers fill slots 1 to 3 in the order taken, and TakeChosenNumber reports false
    // while the run is unfinished. The quick pick after them must keep those texts and avoid their
    // numbers.
    void quickPickAfterThreeChosenNumbers() {
        QFETCH(GameKind, kind);
        PickSlots picks(static_cast<std::size_t>(Game(kind).slotCount));
        PickRun run = StartPickRun(kind);
        for (int chosen : {5, 1, 9}) {
            QVERIFY(!TakeChosenNumber(run, picks, chosen));
        }
        FillQuickPick(kind, picks);
        QCOMPARE((PickSlots{picks[0], picks[1], picks[2]}), (PickSlots{"5", "1", "9"}));
        for (std::size_t k = 3; k < picks.size(); ++k) {
            QVERIFY(picks[k] != "5" && picks[k] != "1" && picks[k] != "9");
        }
    }

    void filledSlotStillTakesADraw() {
        // Each slot draws until its draw is accepted, even when the slot keeps its own text.
        SteppingClock clock(11, 1);
        RandomSource source(clock.Reader());
        PickSlots picks(18, "typed");
        FillQuickPick(GameKind::LottoTexas, picks, source);
        // All 18 typed slots still cost a reading each, unlike the empty-slot-only drawing of the
        // Pick3 case above.
        QCOMPARE(clock.Readings(), 18);
        QCOMPARE(picks, PickSlots(18, "typed"));
    }

    // Games without an extra ball get the range 0 to 0, so each of their draws must be 0.
    void extraBall_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        for (GameKind kind : kGameKinds) {
            const auto& ball = Game(kind).extraBall;
            QTest::newRow(GameLabel(kind).constData())
                << kind << (ball ? ball->lowest : 0) << (ball ? ball->highest : 0);
        }
    }
    void extraBall() {
        QFETCH(GameKind, kind);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        SteppingClock clock(8, 1);
        RandomSource source(clock.Reader());
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int ball = DrawExtraBall(kind, source);
            QVERIFY(ball >= lowest && ball <= highest);
            seen.insert(ball);
        }
        QCOMPARE(seen.size(), static_cast<std::size_t>(highest - lowest + 1));
        if (highest == 0) {
            QCOMPARE(clock.Readings(), 0);  // no draw for a game without an extra ball
        }
    }

    void letMePickFillsSlotsInOrder_data() { test::AddGameRows(); }
    // k % 10 keeps each choice a single digit, 1 to 9 and then 0. Each choice lands in slot k, and
    // only the last one returns true.
    void letMePickFillsSlotsInOrder() {
        QFETCH(GameKind, kind);
        const int count = Game(kind).slotCount;
        PickRun run = StartPickRun(kind);
        QCOMPARE(run.selectionsLeft, count);
        QVERIFY(!run.finished);
        PickSlots picks(static_cast<std::size_t>(count));
        for (int k = 1; k <= count; ++k) {
            const bool finished = TakeChosenNumber(run, picks, k % 10);
            QCOMPARE(finished, k == count);
            QCOMPARE(run.finished, finished);
            QCOMPARE(picks[static_cast<std::size_t>(k - 1)], std::to_string(k % 10));
        }
        QCOMPARE(run.selectionsLeft, 0);
    }

    // The same number is taken twice into consecutive slots, and each choice uses one selection,
    // so 18 becomes 16.
    void letMePickAllowsRepeats() {
        PickSlots picks(18);
        PickRun run = StartPickRun(GameKind::LottoTexas);
        TakeChosenNumber(run, picks, 12);
        TakeChosenNumber(run, picks, 12);
        QCOMPARE(picks[0], std::string("12"));
        QCOMPARE(picks[1], std::string("12"));
        QCOMPARE(run.selectionsLeft, 16);
    }

    // With the last slot typed, the first choice already finishes the run; it goes into slot 0,
    // and slots 1 to 8 stay empty.
    void letMePickWithLastSlotTyped() {
        PickSlots picks(10);
        picks[9] = "4";
        PickRun run = StartPickRun(GameKind::Pick3);
        QVERIFY(TakeChosenNumber(run, picks, 6));
        QCOMPARE(picks[0], std::string("6"));
        QVERIFY(std::all_of(picks.begin() + 1, picks.begin() + 9,
                            [](const std::string& s) { return s.empty(); }));
    }

    // With no empty slot the choice is not stored, yet it finishes the run and still uses one
    // selection, so 15 becomes 14.
    void letMePickWithEverySlotFilled() {
        PickSlots picks(15, "1");
        PickRun run = StartPickRun(GameKind::AllOrNothing);
        QVERIFY(TakeChosenNumber(run, picks, 20));
        QCOMPARE(picks, PickSlots(15, "1"));
        QCOMPARE(run.selectionsLeft, 14);
    }

    void letMePickEndsWhenSelectionsRunOut() {
        PickSlots picks(10);
        // A hand-made run with two selections left: the second choice ends it although nine slots
        // are empty. That choice goes into slot 0, which is empty again after the clear.
        PickRun run{2, false, 10};
        QVERIFY(!TakeChosenNumber(run, picks, 3));
        picks[0].clear();  // the window emptied the slots meanwhile
        QVERIFY(TakeChosenNumber(run, picks, 4));
        QCOMPARE(picks[0], std::string("4"));
        QVERIFY(picks[9].empty());
    }

    // An empty slot list is lengthened to the game's ten slots, and the choice 0 is stored in the
    // first one.
    void letMePickOnShortSlotList() {
        PickSlots picks;
        PickRun run = StartPickRun(GameKind::Daily4);
        QVERIFY(!TakeChosenNumber(run, picks, 0));
        QCOMPARE(picks.size(), std::size_t{10});
        QCOMPARE(picks[0], std::string("0"));
    }
};

QTEST_APPLESS_MAIN(PickFillingTest)
#include "test_pick_filling.moc"
