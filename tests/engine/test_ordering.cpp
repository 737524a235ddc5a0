/*
 * Checks the bet-ordering engine. SortBetNumbers rewrites each bet's dash-separated numbers in
 * ascending numeric order. CompareBets and SortBetList order whole bets by a given count of
 * leading positions. FormatTwoLineBets breaks long bets after their sixth number, and
 * NormaliseBets applies a game's ordering steps. Table-driven slots pin the parsing, rounding and
 * formatting rules with literal texts, while seeded random rounds build bets through BuildBets and
 * compare NormaliseBets with the steps run one by one. Games whose orderingSteps list is empty are
 * expected to come back exactly as built.
 */
#include <QtTest>
#include <algorithm>
#include <random>

#include "engine/bet_ordering.h"
#include "engine/wheel_tables.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::GameLabel;
using quorvane::test::SplitAt;
using quorvane::test::Text;

namespace {

// Reads each '-'-separated piece with std::stod, which throws on a piece without a leading number,
// so callers pass only bets made from numeric slot texts.
std::vector<double> Numbers(const std::string& bet) {
    std::vector<double> numbers;
    for (const std::string& piece : SplitAt(bet, '-')) {
        numbers.push_back(std::stod(piece));
    }
    return numbers;
}

// These converters let data rows be written as QByteArrayList literals, and they make QCOMPARE
// failures print the bet texts.
BetList ToBetList(const QByteArrayList& texts) {
    BetList bets;
    for (const QByteArray& text : texts) {
        bets.push_back(text.toStdString());
    }
    return bets;
}

QByteArrayList ToTexts(const BetList& bets) {
    QByteArrayList texts;
    for (const std::string& bet : bets) {
        texts << Text(bet);
    }
    return texts;
}

// Slot texts in a scrambled order: 1 to count, each once.
PickSlots ScrambledPicks(int count, unsigned seed) {
    // A fixed seed gives each row the same shuffle on every run, so a failure reproduces.
    PickSlots picks = test::SlotsHoldingIndex(count);
    std::mt19937 generator(seed);
    std::shuffle(picks.begin(), picks.end(), generator);
    return picks;
}

}  // namespace

class OrderingTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a raw bet and the text SortBetNumbers must turn it into. Pieces are parsed as
    // decimals with leading blanks skipped and trailing text ignored, and unreadable or empty
    // pieces become 0. Results are written back in shortest plain form, so "2.50" becomes "2.5",
    // ".5" becomes "0.5" and "1e20" is written out in full digits.
    void sortBetNumbers_data() {
        QTest::addColumn<QByteArray>("bet");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("numbers, not texts")
            << QByteArray("3-12-7-1-25") << QByteArray("1-3-7-12-25");
        QTest::newRow("a number twice") << QByteArray("4-9-4-1-30") << QByteArray("1-4-4-9-30");
        QTest::newRow("already sorted") << QByteArray("1-2-3") << QByteArray("1-2-3");
        QTest::newRow("empty bet") << QByteArray() << QByteArray();
        QTest::newRow("leading zero and blanks") << QByteArray("07- 3-\t5") << QByteArray("3-5-7");
        QTest::newRow("fraction") << QByteArray("3-2.5-2.50") << QByteArray("2.5-2.5-3");
        QTest::newRow("short fractions")
            << QByteArray("0.1-.5-5.-0.25") << QByteArray("0.1-0.25-0.5-5");
        QTest::newRow("not a number reads 0")
            << QByteArray("4-abc-.-e5-+") << QByteArray("0-0-0-0-4");
        QTest::newRow("trailing text ignored") << QByteArray("8x-9 9-6a7") << QByteArray("6-8-9");
        QTest::newRow("empty pieces read 0") << QByteArray("1--2-") << QByteArray("0-0-1-2");
        QTest::newRow("plus sign") << QByteArray("+4-3") << QByteArray("3-4");
        QTest::newRow("exponent") << QByteArray("1E+3-1e2-2e") << QByteArray("2-100-1000");
        // The bet is split at '-' before parsing, so "1e-5" becomes the pieces "1e" and "5". "1e"
        // then reads as 1 because its incomplete exponent is ignored, as with "2e" in the row
        // above.
        QTest::newRow("a minus splits the exponent") << QByteArray("1e-5") << QByteArray("1-5");
        QTest::newRow("beyond 16 bits")
            << QByteArray("70000-65536-40000") << QByteArray("40000-65536-70000");
        QTest::newRow("large whole number")
            << QByteArray("1e20-3") << QByteArray("3-100000000000000000000");
        // 12345678901234567890 has no exact double, so it is parsed to the nearest one and printed
        // as that value's exact digits.
        QTest::newRow("nearest double of a long number")
            << QByteArray("12345678901234567890") << QByteArray("12345678901234567168");
        QTest::newRow("zero in many forms")
            << QByteArray("0.000-0e99999999999-00") << QByteArray("0-0-0");
    }
    void sortBetNumbers() {
        QFETCH(QByteArray, bet);
        QFETCH(QByteArray, expected);
        BetList bets{bet.toStdString(), "5-4"};
        SortBetNumbers(bets);
        QCOMPARE(Text(bets[0]), expected);
        QCOMPARE(Text(bets[1]), QByteArray("4-5"));  // every bet is sorted, none other touched
    }

    // In each row the first number is beyond the double range, whether by exponent or by digit
    // count; the test expects it clamped to the largest finite double.
    void overflowingNumberIsClamped_data() {
        QTest::addColumn<QByteArray>("bet");
        QTest::newRow("1e400") << QByteArray("1e400");
        QTest::newRow("huge exponent") << QByteArray("7.5e99999999999999999999999");
        QTest::newRow("400 digits") << QByteArray(400, '9');
    }
    void overflowingNumberIsClamped() {
        QFETCH(QByteArray, bet);
        // Appending "-2" checks that the clamped value still sorts after an ordinary number and
        // that no piece is lost.
        BetList bets{(bet + "-2").toStdString()};
        SortBetNumbers(bets);
        const auto parts = SplitAt(bets[0], '-');
        QCOMPARE(parts.size(), std::size_t{2});
        QCOMPARE(Text(parts[0]), QByteArray("2"));
        // The largest finite double, written out in plain decimal digits.
        QCOMPARE(parts[1].size(), std::size_t{309});
        QVERIFY(parts[1].find_first_not_of("0123456789") == std::string::npos);
        QCOMPARE(std::stod(parts[1]), std::numeric_limits<double>::max());
    }

    // 200 draws from 1 to 99 must repeat some numbers, so duplicates and a long bet are checked
    // together against std::sort of the same ints.
    void longBetsAreSortedToo() {
        std::mt19937 generator(7);
        std::uniform_int_distribution<int> number(1, 99);
        std::vector<int> values(200);
        std::string bet;
        for (int& value : values) {
            value = number(generator);
            bet += (bet.empty() ? "" : "-") + std::to_string(value);
        }
        BetList bets{bet};
        SortBetNumbers(bets);
        std::sort(values.begin(), values.end());
        std::string expected;
        for (int value : values) {
            expected += (expected.empty() ? "" : "-") + std::to_string(value);
        }
        QCOMPARE(Text(bets[0]), Text(expected));
    }

    // positions is how many leading numbers are compared, and goesAfter is true when earlier must
    // move behind later. Numbers are rounded to whole values, halves to even, so 2.5 ties with 2
    // while 3.5 becomes 4 and beats 3. A missing number counts as 0, so "1-2" against "1-2-3" at 3
    // positions compares 0 with 3 and stays in front.
    void compareBets_data() {
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<int>("positions");
        QTest::addColumn<bool>("goesAfter");
        QTest::newRow("9 before 10") << QByteArray("9-20") << QByteArray("10-11") << 2 << false;
        QTest::newRow("10 after 9") << QByteArray("10-11") << QByteArray("9-20") << 2 << true;
        QTest::newRow("sixth decides")
            << QByteArray("3-5-7-12-22-40") << QByteArray("3-5-7-12-22-39") << 6 << true;
        QTest::newRow("sixth not compared")
            << QByteArray("3-5-7-12-22-40") << QByteArray("3-5-7-12-22-39") << 5 << false;
        QTest::newRow("equal bets stay") << QByteArray("1-2") << QByteArray("1-2") << 2 << false;
        QTest::newRow("no positions") << QByteArray("9") << QByteArray("1") << 0 << false;
        QTest::newRow("half rounds to even, down")
            << QByteArray("2.5") << QByteArray("2") << 1 << false;
        QTest::newRow("half rounds to even, up")
            << QByteArray("3.5") << QByteArray("3") << 1 << true;
        QTest::newRow("fraction rounds up") << QByteArray("2.6") << QByteArray("2") << 1 << true;
        // These rows need full-width comparison; in 16 bits 65536 would wrap to 0.
        QTest::newRow("no 16-bit wrap") << QByteArray("40000") << QByteArray("3") << 1 << true;
        QTest::newRow("beyond 16 bits") << QByteArray("70000") << QByteArray("65536") << 1 << true;
        QTest::newRow("missing number reads 0, earlier")
            << QByteArray("1-2") << QByteArray("1-2-3") << 3 << false;
        QTest::newRow("missing number reads 0, later")
            << QByteArray("1-2-3") << QByteArray("1-2") << 3 << true;
        QTest::newRow("letters read 0") << QByteArray("abc") << QByteArray("0") << 1 << false;
        QTest::newRow("empty bet") << QByteArray() << QByteArray("1") << 1 << false;
        QTest::newRow("against an empty bet") << QByteArray("1") << QByteArray() << 1 << true;
        // A count far beyond the bet length only compares extra zeros, so equal bets still keep
        // their place.
        QTest::newRow("many positions")
            << QByteArray("1-2-3") << QByteArray("1-2-3") << 1000000 << false;
    }
    void compareBets() {
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, later);
        QFETCH(int, positions);
        QFETCH(bool, goesAfter);
        QCOMPARE(CompareBets(earlier.toStdString(), later.toStdString(), positions), goesAfter);
        // The list sort decides the same way.
        BetList bets{earlier.toStdString(), later.toStdString()};
        SortBetList(bets, positions);
        QCOMPARE(Text(bets[0]), goesAfter ? later : earlier);
    }

    // Ties on the compared positions are not settled by the later numbers; the rows with B1 and B2
    // pin where equal bets end up.
    void sortBetList_data() {
        QTest::addColumn<QByteArrayList>("bets");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QByteArrayList>("expected");
        QTest::newRow("worked example")
            << QByteArrayList{"3-5-7-12-22-40", "3-5-7-12-22-39", "1-2-3-4-5-6"} << 6
            << QByteArrayList{"1-2-3-4-5-6", "3-5-7-12-22-39", "3-5-7-12-22-40"};
        // B1 and B2 share their first six numbers; A is lower. i=1,j=3 moves A to the front and
        // B1 to the back, after B2 - although B1's later numbers are the smaller ones.
        QTest::newRow("All or Nothing B1, B2, A")
            << QByteArrayList{"5-6-7-8-9-10-11-12-13-14-15-16", "5-6-7-8-9-10-17-18-19-20-21-22",
                              "1-2-3-4-5-6-7-8-9-10-11-12"}
            << 6
            << QByteArrayList{"1-2-3-4-5-6-7-8-9-10-11-12", "5-6-7-8-9-10-17-18-19-20-21-22",
                              "5-6-7-8-9-10-11-12-13-14-15-16"};
        // Same with three equal bets: only the first meets A, so it alone moves to the back.
        QTest::newRow("All or Nothing B1, B2, B3, A")
            << QByteArrayList{"2-3-4-5-6-7-8-9-10-11-12-13", "2-3-4-5-6-7-8-9-10-11-12-14",
                              "2-3-4-5-6-7-8-9-10-11-12-15", "1-2-3-4-5-6-7-8-9-10-11-12"}
            << 6
            << QByteArrayList{"1-2-3-4-5-6-7-8-9-10-11-12", "2-3-4-5-6-7-8-9-10-11-12-14",
                              "2-3-4-5-6-7-8-9-10-11-12-15", "2-3-4-5-6-7-8-9-10-11-12-13"};
        QTest::newRow("9 before 10") << QByteArrayList{"10-11-12-13-14", "9-15-16-17-18"} << 5
                                     << QByteArrayList{"9-15-16-17-18", "10-11-12-13-14"};
        QTest::newRow("sixth decides in Lotto Texas")
            << QByteArrayList{"1-2-3-4-5-9", "1-2-3-4-5-7", "1-2-3-4-5-8"} << 6
            << QByteArrayList{"1-2-3-4-5-7", "1-2-3-4-5-8", "1-2-3-4-5-9"};
        QTest::newRow("identical bets") << QByteArrayList{"4-5-6-7", "1-2-3-4", "4-5-6-7"} << 4
                                        << QByteArrayList{"1-2-3-4", "4-5-6-7", "4-5-6-7"};
        // 2.5 rounds to 2 and ties with the 2 of the other bet, so the second position decides: 9
        // against 1.
        QTest::newRow("rounded fraction ties")
            << QByteArrayList{"2.5-9", "2-1"} << 2 << QByteArrayList{"2-1", "2.5-9"};
        // 2.6 rounds to 3 and wins at the first position, although its second number is the
        // smaller one.
        QTest::newRow("fraction above a half")
            << QByteArrayList{"2.6-1", "2-9"} << 2 << QByteArrayList{"2-9", "2.6-1"};
        // With no positions compared nothing moves, so the list keeps its input order.
        QTest::newRow("no positions") << QByteArrayList{"9", "1"} << 0 << QByteArrayList{"9", "1"};
    }
    void sortBetList() {
        QFETCH(QByteArrayList, bets);
        QFETCH(int, positions);
        QFETCH(QByteArrayList, expected);
        BetList list = ToBetList(bets);
        SortBetList(list, positions);
        QCOMPARE(ToTexts(list), expected);
    }

    // NormaliseBets both sorts each bet's numbers and orders the list. The first bet becomes
    // "3-5-7-12-22-40" and lands last, behind the bet ending in 39.
    void workedExample() {
        BetList bets{"12-3-40-7-22-5", "3-5-7-12-22-39", "1-2-3-4-5-6"};
        NormaliseBets(GameKind::LottoTexas, bets);
        QCOMPARE(ToTexts(bets),
                 (QByteArrayList{"1-2-3-4-5-6", "3-5-7-12-22-39", "3-5-7-12-22-40"}));
    }

    // FormatTwoLineBets puts "\r\n" in place of the sixth '-' and leaves bets of six or fewer
    // pieces alone. Empty pieces count too, so the seven empty pieces of "------" give five
    // dashes, a line break and an empty second line.
    void formatTwoLineBets_data() {
        QTest::addColumn<QByteArray>("bet");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("twelve numbers") << QByteArray("1-2-3-4-5-6-7-8-9-10-11-12")
                                        << QByteArray("1-2-3-4-5-6\r\n7-8-9-10-11-12");
        QTest::newRow("thirteen numbers") << QByteArray("1-2-3-4-5-6-7-8-9-10-11-12-13")
                                          << QByteArray("1-2-3-4-5-6\r\n7-8-9-10-11-12-13");
        QTest::newRow("seven numbers")
            << QByteArray("1-2-3-4-5-6-7") << QByteArray("1-2-3-4-5-6\r\n7");
        QTest::newRow("six numbers") << QByteArray("1-2-3-4-5-6") << QByteArray("1-2-3-4-5-6");
        QTest::newRow("one number") << QByteArray("24") << QByteArray("24");
        QTest::newRow("empty bet") << QByteArray() << QByteArray();
        QTest::newRow("empty pieces") << QByteArray("------") << QByteArray("-----\r\n");
        QTest::newRow("already on two lines") << QByteArray("1-2-3-4-5-6\r\n7-8-9-10-11-12")
                                              << QByteArray("1-2-3-4-5-6\r\n7-8-9-10-11-12");
    }
    void formatTwoLineBets() {
        QFETCH(QByteArray, bet);
        QFETCH(QByteArray, expected);
        // The short second bet shows that every bet in the list is visited but one with two
        // numbers is left as it is.
        BetList bets{bet.toStdString(), "1-2"};
        FormatTwoLineBets(bets);
        QCOMPARE(Text(bets[0]), expected);
        QCOMPARE(Text(bets[1]), QByteArray("1-2"));
    }

    // Empty and single-bet lists must survive NormaliseBets. For games with ordering steps the
    // lone 12-number bet is sorted, and it is split after six numbers when the game uses two-line
    // bets.
    void shortListsAreFine_data() { test::AddGameRows(); }
    void shortListsAreFine() {
        QFETCH(GameKind, kind);
        BetList none;
        NormaliseBets(kind, none);
        QVERIFY(none.empty());
        BetList one{"12-3-1-2-5-4-11-10-9-8-7-6"};
        NormaliseBets(kind, one);
        QCOMPARE(one.size(), std::size_t{1});
        if (!Game(kind).orderingSteps.empty()) {
            QCOMPARE(Text(one[0]), Game(kind).twoLineBets
                                       ? QByteArray("1-2-3-4-5-6\r\n7-8-9-10-11-12")
                                       : QByteArray("1-2-3-4-5-6-7-8-9-10-11-12"));
        }
    }

    // Rows only for games without ordering steps, whose NormaliseBets must leave both built and
    // hand-typed bets untouched.
    void digitGamesStayAsBuilt_data() {
        test::AddGameRows([](const GameSpec& game) { return game.orderingSteps.empty(); });
    }
    void digitGamesStayAsBuilt() {
        QFETCH(GameKind, kind);
        // The picks hold repeated digits and zeros, which any sorting step would visibly move.
        PickSlots picks{"7", "0", "7", "9", "3", "3", "1", "0", "8", "2"};
        const BetList built = BuildBets(kind, picks);
        BetList bets = built;
        NormaliseBets(kind, bets);
        QCOMPARE(bets, built);
        BetList typed{"7-0-7", "10-9", "x"};
        NormaliseBets(kind, typed);
        QCOMPARE(typed, (BetList{"7-0-7", "10-9", "x"}));
    }

    // Three seeds per game with ordering steps, each scrambling the slots 1 to slotCount
    // differently.
    void sortedGamesOrderBetsAndNumbers_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<unsigned>("seed");
        for (GameKind kind : kGameKinds) {
            if (!Game(kind).orderingSteps.empty()) {
                for (unsigned seed : {1U, 2U, 3U}) {
                    QTest::addRow("%s %u", GameLabel(kind).constData(), seed) << kind << seed;
                }
            }
        }
    }
    void sortedGamesOrderBetsAndNumbers() {
        QFETCH(GameKind, kind);
        QFETCH(unsigned, seed);
        const GameSpec& game = Game(kind);
        // Scrambled picks hand BuildBets unsorted numbers, so both sorting steps have real work to
        // do.
        const BetList built = BuildBets(kind, ScrambledPicks(game.slotCount, seed));
        BetList bets = built;
        NormaliseBets(kind, bets);
        // Normalising must neither add nor drop bets.
        QCOMPARE(static_cast<int>(bets.size()), game.betCount);

        std::vector<std::vector<double>> sortedBuilt;
        for (const std::string& bet : built) {
            auto numbers = Numbers(bet);
            std::sort(numbers.begin(), numbers.end());
            sortedBuilt.push_back(numbers);
        }
        std::vector<std::vector<double>> shown;
        for (std::string bet : bets) {
            // Two-line bets are checked for exactly six numbers on each line and a digit at the
            // very end. They are then rejoined with '-' so they parse like one-line bets.
            if (game.twoLineBets) {
                const auto lines = SplitAt(bet, '\n');
                QCOMPARE(lines.size(), std::size_t{2});
                // Splitting at '\n' leaves the '\r' at the end of the first line.
                QVERIFY(lines[0].ends_with('\r'));
                QCOMPARE(SplitAt(lines[0], '-').size(), std::size_t{6});
                QCOMPARE(SplitAt(lines[1], '-').size(), std::size_t{6});
                QVERIFY(std::isdigit(static_cast<unsigned char>(bet.back())));
                bet.replace(bet.find("\r\n"), 2, "-");
            }
            const auto numbers = Numbers(bet);
            QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
            shown.push_back(numbers);
        }
        // Ascending by the compared positions, and the same bets as built.
        const auto positions = static_cast<std::ptrdiff_t>(game.comparedPositions);
        for (std::size_t k = 1; k < shown.size(); ++k) {
            // Not less than the previous bet over its first comparedPositions numbers means the
            // list is ascending there; the numbers after those positions may fall in any order.
            QVERIFY(!std::lexicographical_compare(shown[k].begin(), shown[k].begin() + positions,
                                                  shown[k - 1].begin(),
                                                  shown[k - 1].begin() + positions));
        }
        // Sorting both lists of number lists turns this into a multiset comparison, since
        // normalising reorders the bets.
        std::sort(sortedBuilt.begin(), sortedBuilt.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(shown, sortedBuilt);
    }

    // NormaliseBets runs the steps in one pass; it must equal running them one by one.
    void normaliseEqualsTheStepsOneByOne_data() {
        // Two rows per game: clean digit slots, and slots that mix separators, signs, exponents,
        // blanks and letters to reach the parsing edge cases.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArray>("alphabet");
        for (GameKind kind : kGameKinds) {
            if (!Game(kind).orderingSteps.empty()) {
                const QByteArray name = GameLabel(kind);
                QTest::addRow("%s, numbers", name.constData()) << kind << QByteArray("0123456789");
                QTest::addRow("%s, typed text", name.constData())
                    << kind << QByteArray("0123456789-.eE+ \tax9");
            }
        }
    }
    void normaliseEqualsTheStepsOneByOne() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArray, alphabet);
        const GameSpec& game = Game(kind);
        // A per-game seed keeps the rounds reproducible. Each slot gets 0 to 4 random characters,
        // so empty slots and multi-piece slots both occur.
        std::mt19937 generator(static_cast<unsigned>(kind) + 7);
        std::uniform_int_distribution<int> length(0, 4);
        std::uniform_int_distribution<int> letter(0, static_cast<int>(alphabet.size()) - 1);
        for (int round = 0; round < 60; ++round) {
            PickSlots picks(static_cast<std::size_t>(game.slotCount));
            for (std::string& pick : picks) {
                for (int i = length(generator); i > 0; --i) {
                    pick += alphabet[letter(generator)];
                }
            }
            BetList together = BuildBets(kind, picks);
            BetList oneByOne = together;
            NormaliseBets(kind, together);
            SortBetNumbers(oneByOne);
            // The steps run in NormaliseBets' order, with the two-line split last; under the parse
            // rules above, a piece like "6\r\n7" would read as 6 alone.
            SortBetList(oneByOne, game.comparedPositions);
            if (game.twoLineBets) {
                FormatTwoLineBets(oneByOne);
            }
            QCOMPARE(ToTexts(together), ToTexts(oneByOne));
        }
    }

    // Up to 24 random characters per slot across 40 rounds. The list length must be kept and digit
    // games left unchanged, while sorted games may write back only digits, '.', '-' and at most
    // one line break.
    void typedTextNeverBreaksTheList_data() { test::AddGameRows(); }
    void typedTextNeverBreaksTheList() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        const std::string alphabet = "0123456789-.eE+ \tax9";
        std::mt19937 generator(static_cast<unsigned>(kind) + 40);
        std::uniform_int_distribution<std::size_t> length(0, 24);
        std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
        for (int round = 0; round < 40; ++round) {
            PickSlots picks(static_cast<std::size_t>(game.slotCount));
            for (std::string& pick : picks) {
                for (std::size_t i = length(generator); i > 0; --i) {
                    pick += alphabet[letter(generator)];
                }
            }
            const BetList built = BuildBets(kind, picks);
            BetList bets = built;
            NormaliseBets(kind, bets);
            QCOMPARE(bets.size(), built.size());
            if (game.orderingSteps.empty()) {
                QCOMPARE(bets, built);
                continue;
            }
            std::vector<std::size_t> builtCounts;
            std::vector<std::size_t> shownCounts;
            for (std::size_t k = 0; k < bets.size(); ++k) {
                std::string bet = bets[k];
                const auto lineBreak = bet.find("\r\n");
                if (lineBreak != std::string::npos) {
                    bet.replace(lineBreak, 2, "-");
                }
                // After the first line break is rejoined, no blank, sign, exponent letter, stray
                // letter or second line break may remain from the typed text.
                QVERIFY(bet.find_first_of("\r\n eE+ax\t") == std::string::npos);
                // Piece counts are compared as sorted lists because bets change places while each
                // keeps its number count.
                builtCounts.push_back(SplitAt(built[k], '-').size());
                shownCounts.push_back(SplitAt(bet, '-').size());
            }
            std::sort(builtCounts.begin(), builtCounts.end());
            std::sort(shownCounts.begin(), shownCounts.end());
            QCOMPARE(shownCounts, builtCounts);  // no number lost or added
        }
    }
};

QTEST_APPLESS_MAIN(OrderingTest)
#include "test_ordering.moc"
