// Wheel facts of the shipped wheels and of small hand-made ones, checked against brute force
// written here: every subset of the player's numbers and every draw listed outright.

#include <QTest>
#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/bet_ordering.h"
#include "engine/wheel_analysis.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_tables.h"
#include "engine_test_support.h"

Q_DECLARE_METATYPE(quorvane::HeadlineForm)

using namespace quorvane;
using quorvane::test::AddGameRows;
using quorvane::test::Text;

namespace {

using Numbers = std::vector<int>;

// Calls `visit` with every k-subset of `from` (ascending), in lexicographic order.
void ForEachSubset(const Numbers& from, int k, const std::function<void(const Numbers&)>& visit) {
    const int n = static_cast<int>(from.size());
    // A k below 0 or above the count of `from` visits nothing, while a k of 0 visits the empty
    // subset once.
    if (k < 0 || k > n) {
        return;
    }
    // at holds the positions in `from` of the current subset, starting at the first k positions;
    // subset is refilled from them before every visit, so `visit` must not keep a reference to it
    // past the call.
    std::vector<int> at(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        at[static_cast<std::size_t>(i)] = i;
    }
    Numbers subset(static_cast<std::size_t>(k));
    for (;;) {
        for (int i = 0; i < k; ++i) {
            subset[static_cast<std::size_t>(i)] =
                from[static_cast<std::size_t>(at[static_cast<std::size_t>(i)])];
        }
        visit(subset);
        // Finds the rightmost position that can still move: position i can go no higher than n - k
        // + i, or the later positions would run off the end. With n = 4 and k = 2, {0, 3} has its
        // last position at its limit, so position 0 moves to 1 and the rest follow as {1, 2}.
        int i = k - 1;
        while (i >= 0 && at[static_cast<std::size_t>(i)] == n - k + i) {
            --i;
        }
        // Every position at its limit means the last subset, {n - k, ..., n - 1}, was just
        // visited.
        if (i < 0) {
            return;
        }
        ++at[static_cast<std::size_t>(i)];
        // Positions after the one moved restart just above it, which keeps them strictly
        // increasing and the order lexicographic.
        for (int j = i + 1; j < k; ++j) {
            at[static_cast<std::size_t>(j)] = at[static_cast<std::size_t>(j - 1)] + 1;
        }
    }
}

// Counts the entries of `numbers` held by the bet; the subsets passed here hold no repeats, so
// this is the size of the overlap.
int Shared(const std::set<int>& bet, const Numbers& numbers) {
    return static_cast<int>(
        std::count_if(numbers.begin(), numbers.end(), [&bet](int n) { return bet.count(n) != 0; }));
}

// The shipped wheel of a game over picks spread across the game's range, as the game window
// shows it: built, put in order, as bet box texts.
BetList ShippedBets(GameKind kind) {
    const GameSpec& game = Game(kind);
    PickSlots picks;
    // A game that allows repeats gets the digits 0, 1, 2, ... cycling past 9; any other game gets
    // picks from lowest to highest at even integer steps, so the first slot is the lowest number
    // and the last the highest. For example a range of 1-35 with 8 slots gives 1, 5, 10, 15, 20,
    // 25, 30, 35, the integer division rounding each step down.
    for (int slot = 0; slot < game.slotCount; ++slot) {
        const int number = game.repeatsAllowed ? slot % 10
                                               : game.lowest + slot * (game.highest - game.lowest) /
                                                                   (game.slotCount - 1);
        picks.push_back(std::to_string(number));
    }
    BetList bets = BuildBets(kind, picks);
    NormaliseBets(kind, bets);
    return bets;
}

// The numbers of bet texts known to be readable: every run of digits.
std::vector<Numbers> ReadAll(const BetList& texts) {
    std::vector<Numbers> bets;
    for (const std::string& text : texts) {
        Numbers& numbers = bets.emplace_back();
        std::string digits;
        // Appending a separator flushes a run of digits at the end of the text; any non-digit, not
        // just '-', ends a number, so "1-2-3" and "1, 2, 3" read alike.
        for (char c : text + "-") {
            if (c >= '0' && c <= '9') {
                digits += c;
            } else if (!digits.empty()) {
                numbers.push_back(std::stoi(digits));
                digits.clear();
            }
        }
    }
    return bets;
}

// Every draw of `drawn` numbers from the game's range, with how many each bet shares.
struct DrawCounts {
    // How many draws were enumerated: the denominator for every tally below.
    std::uint64_t draws = 0;
    std::vector<std::uint64_t> bestAtLeast;   // [x]: draws where some bet shares x or more
    std::vector<std::uint64_t> worstAtMost;   // [x]: draws where some bet shares x or fewer
    std::vector<std::uint64_t> betsExactly;   // [x]: bet-draw pairs sharing exactly x
    std::vector<std::uint64_t> firstAtLeast;  // [x]: draws where the first bet shares x or more
};

// Numbers as bits (the games counted here draw from at most 35 numbers).
std::uint64_t Bits(const Numbers& numbers) {
    std::uint64_t bits = 0;
    for (int n : numbers) {
        bits |= std::uint64_t{1} << n;
    }
    return bits;
}

DrawCounts CountEveryDraw(GameKind kind, const std::vector<Numbers>& bets) {
    const GameSpec& game = Game(kind);
    // Each draw takes as many numbers as one bet holds; every tally gets one slot for each share
    // from 0 to drawn.
    const int drawn = Game(kind).numbersPerBet;
    std::vector<std::uint64_t> masks;
    for (const Numbers& bet : bets) {
        masks.push_back(Bits(bet));
    }
    Numbers range;
    for (int n = game.lowest; n <= game.highest; ++n) {
        range.push_back(n);
    }
    DrawCounts counts;
    const auto levels = static_cast<std::size_t>(drawn) + 1;
    counts.bestAtLeast.assign(levels, 0);
    counts.worstAtMost.assign(levels, 0);
    counts.betsExactly.assign(levels, 0);
    counts.firstAtLeast.assign(levels, 0);
    // Walks every draw of `drawn` numbers from the whole range, so the cost grows with the
    // binomial of the range size and drawn.
    ForEachSubset(range, drawn, [&](const Numbers& draw) {
        ++counts.draws;
        const std::uint64_t drawBits = Bits(draw);
        // best and worst start at the two ends of the possible shares so the first bet sets both.
        int best = 0;
        int worst = drawn;
        for (std::uint64_t bet : masks) {
            const int shared = std::popcount(bet & drawBits);
            best = std::max(best, shared);
            worst = std::min(worst, shared);
            // Every bet is counted in every draw, so a bet given twice counts twice; divided by
            // draws this is the average number of bets sharing exactly x.
            ++counts.betsExactly[static_cast<std::size_t>(shared)];
        }
        // The first bet stands for any single bet: every fixed set of the same size shares each
        // count with equally many draws. At least one bet is expected here.
        const int first = std::popcount(masks.front() & drawBits);
        // The tallies are cumulative: a draw whose best bet shares 3 and worst shares 1 adds to
        // bestAtLeast[0..3] and to worstAtMost[1..drawn].
        for (int x = 0; x <= drawn; ++x) {
            counts.bestAtLeast[static_cast<std::size_t>(x)] += best >= x ? 1 : 0;
            counts.worstAtMost[static_cast<std::size_t>(x)] += worst <= x ? 1 : 0;
            counts.firstAtLeast[static_cast<std::size_t>(x)] += first >= x ? 1 : 0;
        }
    });
    return counts;
}

// The chance that at least one of `bets` independent tries succeeds when each succeeds with chance
// p; for example 2 bets at p = 0.1 give 1 - 0.81 = 0.19.
double AnyOfIndependent(int bets, double p) {
    return 1.0 - std::pow(1.0 - p, bets);
}

// The absolute term lets an expected value of zero compare, and the relative term allows the
// rounding of large products and powers.
bool Near(double actual, double expected) {
    return std::abs(actual - expected) <= 1e-12 + 1e-9 * std::abs(expected);
}

}  // namespace

// Each slot with a _data partner runs once for every row that partner adds.
class TestWheelFacts : public QObject {
    Q_OBJECT

private slots:
    void shippedGuaranteesAgreeWithBruteForce_data();
    void shippedGuaranteesAgreeWithBruteForce();
    void oddsAgreeWithEveryDraw_data();
    void oddsAgreeWithEveryDraw();
    void digitOddsAgreeWithEveryDraw_data();
    void digitOddsAgreeWithEveryDraw();
    void handMadeWheels_data();
    void handMadeWheels();
    void headlines_data();
    void headlines();
    void extraBall_data();
    void extraBall();
    void manyNumbers();
    void formats_data();
    void formats();
};

void TestWheelFacts::shippedGuaranteesAgreeWithBruteForce_data() {
    // One row for each game whose bets cannot repeat a number; the digit games have their own
    // test.
    AddGameRows([](const GameSpec& game) { return !game.repeatsAllowed; });
}

void TestWheelFacts::shippedGuaranteesAgreeWithBruteForce() {
    QFETCH(GameKind, kind);
    const BetList texts = ShippedBets(kind);
    const WheelFacts facts = AnalyseBetTexts(kind, texts);
    // The shipped wheel is analysed in full: every bet counts and none is left out as unreadable.
    QCOMPARE(facts.betsAnalysed, Game(kind).betCount);
    QCOMPARE(facts.betsLeftOut, 0);

    const std::vector<Numbers> bets = ReadAll(texts);
    std::set<int> all;
    std::vector<std::set<int>> sets;
    for (const Numbers& bet : bets) {
        all.insert(bet.begin(), bet.end());
        sets.emplace_back(bet.begin(), bet.end());
    }
    const Numbers yours(all.begin(), all.end());
    QCOMPARE(facts.yourNumbers, static_cast<int>(yours.size()));

    const int drawn = Game(kind).numbersPerBet;
    // There is no row for more drawn numbers than the player holds, since no such subset of their
    // numbers exists.
    const int largest = std::min(drawn, facts.yourNumbers);
    QCOMPARE(static_cast<int>(facts.guarantees.size()), largest);
    // For m drawn numbers among the player's, the guarantee is the worst case, over every such
    // subset, of the best match any bet gives it; least starts at m, the most any subset can
    // share.
    for (int m = 1; m <= largest; ++m) {
        int least = m;
        ForEachSubset(yours, m, [&](const Numbers& subset) {
            int best = 0;
            for (const std::set<int>& bet : sets) {
                best = std::max(best, Shared(bet, subset));
            }
            least = std::min(least, best);
        });
        const GuaranteeRow& row = facts.guarantees[static_cast<std::size_t>(m - 1)];
        QCOMPARE(row.drawn, m);
        QCOMPARE(row.match, least);
    }
}

void TestWheelFacts::oddsAgreeWithEveryDraw_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<BetList>("texts");
    QTest::newRow("Two Step shipped") << GameKind::TwoStep << ShippedBets(GameKind::TwoStep);
    QTest::newRow("Cash-5 shipped") << GameKind::Cash5 << ShippedBets(GameKind::Cash5);
    QTest::newRow("All or Nothing shipped")
        << GameKind::AllOrNothing << ShippedBets(GameKind::AllOrNothing);
    // Typed bets need not form a wheel; the Cash-5 row gives the same bet twice in two orders, and
    // both copies count in every tally and in the number of bets.
    QTest::newRow("Two Step typed")
        << GameKind::TwoStep << BetList{"1-2-3-4", "1-2-3-5", "30-31-32-35", "2-9-17-30"};
    QTest::newRow("Cash-5 typed, one bet twice")
        << GameKind::Cash5 << BetList{"1-2-3-4-5", "5-4-3-2-1", "6-7-8-9-10", "1-6-11-21-35"};
}

void TestWheelFacts::oddsAgreeWithEveryDraw() {
    QFETCH(GameKind, kind);
    QFETCH(BetList, texts);
    const WheelFacts facts = AnalyseBetTexts(kind, texts);
    const DrawCounts counts = CountEveryDraw(kind, ReadAll(texts));
    const int bets = static_cast<int>(texts.size());
    // A game with a win for few matches gets one more level and "at most" odds; the level count
    // checked next follows that.
    const bool fewerWins = DrawRuleOf(kind).lowWinUpTo >= 0;

    const int drawn = Game(kind).numbersPerBet;
    QCOMPARE(static_cast<int>(facts.levels.size()), fewerWins ? drawn + 1 : drawn);
    for (const LevelOdds& level : facts.levels) {
        const auto x = static_cast<std::size_t>(level.level);
        QCOMPARE(level.atLeast.total, counts.draws);
        QCOMPARE(level.atLeast.favourable, counts.bestAtLeast[x]);
        // The random chance is that of as many independent random bets, each hitting with the
        // first bet's rate.
        const double first = static_cast<double>(counts.firstAtLeast[x]) / counts.draws;
        QVERIFY2(Near(level.randomAtLeast, AnyOfIndependent(bets, first)),
                 qPrintable(QString::number(level.level)));
        // expectedBets is the average number of bets per draw sharing exactly this level.
        QVERIFY(
            Near(level.expectedBets, static_cast<double>(counts.betsExactly[x]) / counts.draws));
        QCOMPARE(level.atMost.has_value(), fewerWins);
        if (fewerWins) {
            QCOMPARE(level.atMost->favourable, counts.worstAtMost[x]);
            QCOMPARE(level.atMost->total, counts.draws);
            // One bet shares x or fewer exactly when it does not share x + 1 or more.
            const double fewer =
                level.level == drawn
                    ? 1.0
                    : 1.0 - static_cast<double>(counts.firstAtLeast[x + 1]) / counts.draws;
            // At the top level the chance above is 1, since every bet shares at most drawn
            // numbers, and firstAtLeast has no slot beyond drawn to read.
            QVERIFY(Near(*level.randomAtMost, AnyOfIndependent(bets, fewer)));
        }
    }
}

void TestWheelFacts::digitOddsAgreeWithEveryDraw_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<BetList>("texts");
    QTest::newRow("Pick-3 shipped") << GameKind::Pick3 << ShippedBets(GameKind::Pick3);
    QTest::newRow("Daily-4 shipped") << GameKind::Daily4 << ShippedBets(GameKind::Daily4);
    QTest::newRow("Pick-3 repeats")
        << GameKind::Pick3 << BetList{"7-7-7", "1-1-2", "2-1-1", "0-5-9"};
    QTest::newRow("Daily-4 repeats")
        << GameKind::Daily4 << BetList{"1-2-3-4", "4-3-2-1", "0-0-0-0", "5-5-6-6", "9-0-9-1"};
}

void TestWheelFacts::digitOddsAgreeWithEveryDraw() {
    QFETCH(GameKind, kind);
    QFETCH(BetList, texts);
    const WheelFacts facts = AnalyseBetTexts(kind, texts);
    // Digit games report their own odds and leave the guarantee table and match levels empty.
    QVERIFY(facts.digits.has_value());
    QVERIFY(facts.guarantees.empty());
    QVERIFY(facts.levels.empty());

    const std::vector<Numbers> bets = ReadAll(texts);
    const int places = Game(kind).numbersPerBet;
    // draws is 10 to the number of places, every digit string with leading zeros counted.
    int draws = 1;
    for (int p = 0; p < places; ++p) {
        draws *= 10;
    }
    std::uint64_t exact = 0;
    std::uint64_t anyOrder = 0;
    double randomNoAnyOrder = 0.0;
    Numbers draw(static_cast<std::size_t>(places));
    // Each code is split into digits with the last place taking the lowest digit, so code 42 with
    // 3 places is the draw 0-4-2.
    for (int code = 0; code < draws; ++code) {
        int rest = code;
        for (int p = places - 1; p >= 0; --p) {
            draw[static_cast<std::size_t>(p)] = rest % 10;
            rest /= 10;
        }
        exact += static_cast<std::uint64_t>(
            std::any_of(bets.begin(), bets.end(), [&](const Numbers& b) { return b == draw; }));
        // A bet wins in any order when it is a rearrangement of the draw; every bet and draw here
        // have the same number of places.
        anyOrder +=
            static_cast<std::uint64_t>(std::any_of(bets.begin(), bets.end(), [&](const Numbers& b) {
                return std::is_permutation(b.begin(), b.end(), draw.begin());
            }));
        // The orders of the draw's digits: places! over the repeats' factorials.
        double orders = std::tgamma(places + 1.0);
        for (int digit = 0; digit <= 9; ++digit) {
            orders /= std::tgamma(std::count(draw.begin(), draw.end(), digit) + 1.0);
        }
        // For one random bet the chance of matching this draw in some order is orders over draws,
        // 3 of 1000 for 1-1-2; averaging over all draws the chance that none of the bets does
        // gives the miss rate.
        randomNoAnyOrder += std::pow(1.0 - orders / draws, static_cast<double>(bets.size()));
    }
    const auto total = static_cast<std::uint64_t>(draws);
    QCOMPARE(facts.digits->exact.total, total);
    QCOMPARE(facts.digits->exact.favourable, exact);
    QCOMPARE(facts.digits->anyOrder.total, total);
    QCOMPARE(facts.digits->anyOrder.favourable, anyOrder);
    // An exact match has one winning draw among all draws.
    QVERIFY(Near(facts.digits->randomExact,
                 AnyOfIndependent(static_cast<int>(bets.size()), 1.0 / draws)));
    QVERIFY(Near(facts.digits->randomAnyOrder, 1.0 - randomNoAnyOrder / draws));
}

void TestWheelFacts::handMadeWheels_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<BetList>("texts");
    QTest::addColumn<QList<int>>("guarantees");  // t for m = 1, 2, ...

    // Every 4 of the numbers 1-6 (15 bets): whatever 4 are drawn, one bet holds them all.
    BetList full;
    // The 15 bets come in order 1-2-3-4, 1-2-3-5, ..., so a text can be found below by exact
    // match.
    ForEachSubset({1, 2, 3, 4, 5, 6}, 4, [&full](const Numbers& bet) {
        full.push_back(std::to_string(bet[0]) + "-" + std::to_string(bet[1]) + "-" +
                       std::to_string(bet[2]) + "-" + std::to_string(bet[3]));
    });
    QTest::newRow("full wheel") << GameKind::TwoStep << full << QList<int>{1, 2, 3, 4};
    BetList missing = full;
    // Without this bet only the draw 2-3-5-6 itself has a best match of 3, so only the guarantee
    // for 4 drawn drops.
    missing.erase(std::find(missing.begin(), missing.end(), "2-3-5-6"));
    QTest::newRow("full wheel missing 2-3-5-6")
        << GameKind::TwoStep << missing << QList<int>{1, 2, 3, 3};
    // With 1-4 and 5-8 apart, 2 drawn numbers can fall one in each bet, while 3 or 4 drawn always
    // put 2 in one bet.
    QTest::newRow("two disjoint bets")
        << GameKind::TwoStep << BetList{"1-2-3-4", "5-6-7-8"} << QList<int>{1, 1, 2, 2};
    // A single bet holds every subset of its own numbers, so the guarantee for m drawn is m.
    QTest::newRow("one Lotto bet")
        << GameKind::LottoTexas << BetList{"5-10-15-20-25-30"} << QList<int>{1, 2, 3, 4, 5, 6};
}

void TestWheelFacts::handMadeWheels() {
    QFETCH(GameKind, kind);
    QFETCH(BetList, texts);
    QFETCH(QList<int>, guarantees);
    const WheelFacts facts = AnalyseBetTexts(kind, texts);
    QList<int> found;
    for (const GuaranteeRow& row : facts.guarantees) {
        found << row.match;
    }
    QCOMPARE(found, guarantees);

    // The coverage core agrees, and finds the hole of the wheel missing a bet.
    std::vector<std::uint64_t> masks;
    std::set<int> numbers;
    const std::vector<Numbers> bets = ReadAll(texts);
    for (const Numbers& bet : bets) {
        numbers.insert(bet.begin(), bet.end());
    }
    // The numbers are renumbered by rank, 0 for the smallest, so the masks fit whatever the game's
    // numbers are and v is the count of the player's numbers.
    const Numbers index(numbers.begin(), numbers.end());
    for (const Numbers& bet : bets) {
        std::uint64_t mask = 0;
        for (int n : bet) {
            mask |= std::uint64_t{1} << (std::find(index.begin(), index.end(), n) - index.begin());
        }
        masks.push_back(mask);
    }
    const int v = static_cast<int>(index.size());
    // The coverage core is asked for the same m the analyser reported.
    for (int m = 1; m <= guarantees.size(); ++m) {
        QCOMPARE(GuaranteedMatch(v, masks, m), guarantees[m - 1]);
    }
    // Only the row with a bet taken out has a hole to look for.
    if (QByteArray(QTest::currentDataTag()) == "full wheel missing 2-3-5-6") {
        // Numbers 2, 3, 5, 6 are indexes 1, 2, 4, 5.
        QCOMPARE(FindHoles(v, masks, 4, 4, 10), std::vector<std::uint64_t>{0b110110});
    }
}

// Each row names the expected headline form, the guarantee row (drawn, match), the lowest winning
// level and how many texts were left out.
void TestWheelFacts::headlines_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<BetList>("texts");
    QTest::addColumn<HeadlineForm>("form");
    QTest::addColumn<int>("drawn");  // Guarantee: the row named
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("lowestWin");
    QTest::addColumn<int>("leftOut");

    // The row named is the first reaching the lowest win (3 of 6 numbers drawn: a 3 match).
    QTest::newRow("one bet, one unreadable, one blank")
        << GameKind::LottoTexas << BetList{"1-2-3-4-5-6", "1-2-x-4-5-6", "  "}
        << HeadlineForm::Guarantee << 3 << 3 << 3 << 1;
    // Two bets without a common number never both share 3 of 4 drawn numbers: the best row
    // (4 drawn, a 2 match) is named, short of the lowest win.
    QTest::newRow("guarantee short of a win") << GameKind::TwoStep << BetList{"1-2-3-4", "5-6-7-8"}
                                              << HeadlineForm::Guarantee << 4 << 2 << 3 << 0;
    // A single text spanning a line break is analysed with no text left out.
    QTest::newRow("All or Nothing")
        << GameKind::AllOrNothing << BetList{"1-2-3-4-5-6\r\n7-8-9-10-11-12"}
        << HeadlineForm::Guarantee << 8 << 8 << 8 << 0;
    QTest::newRow("Pick-3") << GameKind::Pick3 << BetList{"1-2-3"} << HeadlineForm::Digits << 0 << 0
                            << 0 << 0;
    // As in the first row, a blank text is not counted among those left out, while the short bet
    // and the one holding 99 are.
    QTest::newRow("nothing readable") << GameKind::Cash5 << BetList{"", "1-2-3", "1-2-3-4-99"}
                                      << HeadlineForm::NoReadableBets << 0 << 0 << 0 << 2;
    QTest::newRow("nothing at all")
        << GameKind::Cash5 << BetList{} << HeadlineForm::NoReadableBets << 0 << 0 << 0 << 0;
}

void TestWheelFacts::headlines() {
    QFETCH(GameKind, kind);
    QFETCH(BetList, texts);
    QFETCH(HeadlineForm, form);
    QFETCH(int, drawn);
    QFETCH(int, match);
    QFETCH(int, lowestWin);
    QFETCH(int, leftOut);
    const WheelFacts facts = AnalyseBetTexts(kind, texts);
    const FactsHeadline headline = HeadlineOf(facts);
    QCOMPARE(headline.form, form);
    QCOMPARE(facts.betsLeftOut, leftOut);
    // Only the guarantee form names a row and a lowest win, so those fields are checked only
    // there.
    if (form == HeadlineForm::Guarantee) {
        QCOMPARE(headline.guarantee.drawn, drawn);
        QCOMPARE(headline.guarantee.match, match);
        QCOMPARE(headline.lowestWin, lowestWin);
        QVERIFY(headline.lowestWinOdds.has_value());
        QCOMPARE(headline.lowestWinOdds->level, lowestWin);
    }
}

void TestWheelFacts::extraBall_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("balls");  // 0: no extra ball
    // One row for each game; only three name an extra ball, with their pool sizes, and every other
    // game expects none.
    for (GameKind kind : kGameKinds) {
        QTest::newRow(quorvane::test::GameLabel(kind).constData())
            << kind
            << (kind == GameKind::MegaMillions ? QByteArray("Mega Ball")
                : kind == GameKind::PowerBall  ? QByteArray("Powerball")
                : kind == GameKind::TwoStep    ? QByteArray("Bonus Ball")
                                               : QByteArray())
            << (kind == GameKind::MegaMillions ? 24
                : kind == GameKind::PowerBall  ? 26
                : kind == GameKind::TwoStep    ? 35
                                               : 0);
    }
}

void TestWheelFacts::extraBall() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, name);
    QFETCH(int, balls);
    const WheelFacts facts = AnalyseBetTexts(kind, ShippedBets(kind));
    QCOMPARE(facts.extraBall.has_value(), balls != 0);
    if (balls != 0) {
        QCOMPARE(Text(facts.extraBall->ballName), name);
        // The extra ball is one number out of its pool, 1 to balls, so one ball in `balls`
        // matches.
        QCOMPARE(facts.extraBall->match.favourable, std::uint64_t{1});
        QCOMPARE(facts.extraBall->match.total, static_cast<std::uint64_t>(balls));
        QCOMPARE(facts.extraBall->lowest, 1);
        QCOMPARE(facts.extraBall->highest, balls);
    }
}

void TestWheelFacts::manyNumbers() {
    // 14 bets without a common number cover all 70 Mega Millions numbers: more than a bit mask
    // holds. Every draw meets some bet; only the 14 bets themselves match all 5.
    BetList texts;
    // first takes 1, 6, ..., 66: 14 bets of five consecutive numbers, together 1 to 70.
    for (int first = 1; first <= 70; first += 5) {
        std::string bet;
        for (int n = first; n < first + 5; ++n) {
            // The separator goes only between numbers, giving texts such as "1-2-3-4-5".
            bet += (bet.empty() ? "" : "-") + std::to_string(n);
        }
        texts.push_back(bet);
    }
    const WheelFacts facts = AnalyseBetTexts(GameKind::MegaMillions, texts);
    QCOMPARE(facts.yourNumbers, 70);
    QList<int> found;
    for (const GuaranteeRow& row : facts.guarantees) {
        found << row.match;
    }
    // Each drawn number lies in exactly one bet, so any draw matches at least 1, and five drawn
    // numbers can land in five different bets, so no more is guaranteed.
    QCOMPARE(found, (QList<int>{1, 1, 1, 1, 1}));
    // At the lowest level every draw is favourable.
    QCOMPARE(facts.levels.front().atLeast.favourable, facts.levels.front().atLeast.total);
    QCOMPARE(facts.levels.back().level, 5);
    QCOMPARE(facts.levels.back().atLeast.favourable, std::uint64_t{14});
    // The total is C(70,5) = 12,103,014 draws; the top level is met only by the 14 draws equal to
    // a bet.
    QCOMPARE(facts.levels.back().atLeast.total, std::uint64_t{12103014});
}

void TestWheelFacts::formats_data() {
    QTest::addColumn<double>("probability");
    QTest::addColumn<bool>("oneIn");  // the figure is N of "1 in N"
    QTest::addColumn<QByteArray>("figure");
    QTest::addColumn<QByteArray>("count");
    // The figure keeps three significant figures as a percentage down to 0.1%; below that the form
    // becomes "1 in N" with N rounded to three significant figures and grouped with commas, so 1 /
    // 0.00099 = 1010.1 gives "1,010".
    QTest::newRow("half") << 0.5 << false << QByteArray("50.0%") << QByteArray("0.500");
    QTest::newRow("certain") << 1.0 << false << QByteArray("100%") << QByteArray("1.00");
    QTest::newRow("impossible") << 0.0 << false << QByteArray("0%") << QByteArray("0");
    QTest::newRow("three digits") << 0.123456 << false << QByteArray("12.3%")
                                  << QByteArray("0.123");
    QTest::newRow("rounds up a place")
        << 0.09996 << false << QByteArray("10.0%") << QByteArray("0.100");
    QTest::newRow("just under 10%")
        << 0.0999 << false << QByteArray("9.99%") << QByteArray("0.0999");
    QTest::newRow("0.1%") << 0.001 << false << QByteArray("0.100%") << QByteArray("0.00100");
    QTest::newRow("below 0.1%") << 0.00099 << true << QByteArray("1,010") << QByteArray("0.000990");
    // 1 / (1 / 2704156) = 2,704,156, rounded to three significant figures as "2,700,000".
    QTest::newRow("All or Nothing top")
        << 1.0 / 2704156 << true << QByteArray("2,700,000") << QByteArray("0.000000370");
    // A chance just under 1 shows as ">99.9%" rather than rounding up to "100%", while its count
    // rounds to "1.00".
    QTest::newRow("rounds to 100%")
        << 0.9999999 << false << QByteArray(">99.9%") << QByteArray("1.00");
    QTest::newRow("99.9%") << 0.999 << false << QByteArray("99.9%") << QByteArray("0.999");
    // Values above 1 are counts, not chances: the figure stops at "100%" and the count keeps three
    // significant figures, 1234.5 giving "1230".
    QTest::newRow("count above one") << 42.0 << false << QByteArray("100%") << QByteArray("42.0");
    QTest::newRow("large count") << 1234.5 << false << QByteArray("100%") << QByteArray("1230");
}

void TestWheelFacts::formats() {
    QFETCH(double, probability);
    QFETCH(bool, oneIn);
    QFETCH(QByteArray, figure);
    QFETCH(QByteArray, count);
    // The same value feeds both formatters, the chance figure and the count.
    const RoundedChance rounded = RoundChance(probability);
    QCOMPARE(rounded.form == RoundedChance::Form::OneIn, oneIn);
    QCOMPARE(Text(rounded.figure), figure);
    QCOMPARE(Text(FormatCount(probability)), count);
}

// No Qt application object is created; these tests need none.
QTEST_APPLESS_MAIN(TestWheelFacts)
#include "test_wheel_facts.moc"
