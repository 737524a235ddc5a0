// The wheel designer: wheels of known optimum size, each checked here by a brute force written
// apart from the designer; lower bounds against exhaustive optima; the same seed giving the
// same wheel; cancelling; refusals before any work; the player's input checks.

#include <QTest>
#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <vector>

#include "engine/wheel_bounds.h"
#include "engine/wheel_designer.h"
#include "engine/wheel_designer_input.h"
#include "engine/wheel_known_designs.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::Text;

namespace {

// A set of numbers out of 0..63: bit x stands for number x.
using Set = std::uint64_t;

// Every r-subset of 0..n-1.
std::vector<Set> Subsets(int n, int r) {
    std::vector<Set> all;
    const auto extend = [&](const auto& self, Set chosen, int from, int left) -> void {
        if (left == 0) {
            all.push_back(chosen);
            return;
        }
        for (int x = from; x <= n - left; ++x) {
            self(self, chosen | (Set{1} << x), x + 1, left - 1);
        }
    };
    extend(extend, 0, 0, r);
    return all;
}

int Shared(Set a, Set b) {
    return std::popcount(a & b);
}

// True when every one of the draws shares at least t numbers with some bet.
bool MeetsAll(const std::vector<Set>& draws, const std::vector<Set>& bets, int t) {
    return std::all_of(draws.begin(), draws.end(), [&](Set drawn) {
        return std::any_of(bets.begin(), bets.end(),
                           [&](Set bet) { return Shared(bet, drawn) >= t; });
    });
}

// True when every m-subset of 0..v-1 shares at least t numbers with some bet.
bool Guarantees(int v, const std::vector<Set>& bets, int t, int m) {
    return MeetsAll(Subsets(v, m), bets, t);
}

// The fewest bets of k numbers out of 0..v-1 with the guarantee "t if m", by trying every
// family of 1, 2, ... bets.
int ExhaustiveOptimum(int v, int k, int t, int m) {
    const std::vector<Set> candidates = Subsets(v, k);
    const std::vector<Set> draws = Subsets(v, m);
    std::vector<Set> chosen;
    const auto tryFamilies = [&](const auto& self, std::size_t from, int left) -> bool {
        if (left == 0) {
            return MeetsAll(draws, chosen, t);
        }
        for (std::size_t i = from; i < candidates.size(); ++i) {
            chosen.push_back(candidates[i]);
            if (self(self, i + 1, left - 1)) {
                return true;
            }
            chosen.pop_back();
        }
        return false;
    };
    for (int size = 1;; ++size) {
        if (tryFamilies(tryFamilies, 0, size)) {
            return size;
        }
    }
}

WheelRequest Request(int v, int k, int t, int m) {
    WheelRequest request;
    request.numberCount = v;
    request.betSize = k;
    request.guarantee = {t, m};
    request.seed = 11;
    request.timeBudget = std::chrono::hours(1);
    return request;
}

// A wheel's basic shape: bets of k numbers out of 0..v-1, no bet twice.
void VerifyShape(const BuiltWheel& built, int v, int k) {
    std::vector<Set> sorted = built.bets;
    std::sort(sorted.begin(), sorted.end());
    QVERIFY(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end());
    for (Set bet : built.bets) {
        QCOMPARE(std::popcount(bet), k);
        QCOMPARE(bet >> v, Set{0});
    }
}

}  // namespace

class TestWheelDesigner : public QObject {
    Q_OBJECT

private slots:
    void reachesKnownOptimum_data();
    void reachesKnownOptimum();
    void matchesExhaustiveOptimum_data();
    void matchesExhaustiveOptimum();
    void lowerBounds_data();
    void lowerBounds();
    void shippedDesignsAreProven();
    void sameSeedSameWheel_data();
    void sameSeedSameWheel();
    void cancelBeforeStart();
    void cancelWhileSearching();
    void refusesBeforeAnyWork_data();
    void refusesBeforeAnyWork();
    void readsFavourites_data();
    void readsFavourites();
    void guaranteeProblems_data();
    void guaranteeProblems();
    void guaranteeChoices();
    void servesLottoStyleGames();
    void betTexts();
};

// Optimum sizes from the literature: a Steiner system S(t,k,v) covers every t-subset exactly
// once, so its C(v,t)/C(k,t) bets are the fewest possible.
void TestWheelDesigner::reachesKnownOptimum_data() {
    test::AddWheelCaseColumns();
    QTest::addColumn<int>("optimum");
    QTest::newRow("Fano plane S(2,3,7)") << 7 << 3 << 2 << 2 << 7;
    QTest::newRow("affine plane S(2,3,9)") << 9 << 3 << 2 << 2 << 12;
    QTest::newRow("triple system S(2,3,13)") << 13 << 3 << 2 << 2 << 26;
    QTest::newRow("quadruple system S(3,4,8)") << 8 << 4 << 3 << 3 << 14;
    QTest::newRow("quadruple system S(3,4,10)") << 10 << 4 << 3 << 3 << 30;
    QTest::newRow("S(4,5,11)") << 11 << 5 << 4 << 4 << 66;
    QTest::newRow("S(5,6,12)") << 12 << 6 << 5 << 5 << 132;
    QTest::newRow("projective plane S(2,5,21)") << 21 << 5 << 2 << 2 << 21;
    QTest::newRow("S(3,6,22)") << 22 << 6 << 3 << 3 << 77;
    // Bets of 12 out of 15 meet 12 drawn numbers in 10 exactly when the 3 numbers left out of
    // the bet and the 3 left out of the draw share one; the bets' left-out numbers must then
    // reach 13 of the 15, which takes 5 bets.
    QTest::newRow("15 in 12s, 10 if 12") << 15 << 12 << 10 << 12 << 5;
    QTest::newRow("as many numbers as a bet") << 6 << 6 << 3 << 4 << 1;
}

void TestWheelDesigner::reachesKnownOptimum() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, optimum);
    const BuiltWheel built = BuildWheel(Request(v, k, t, m));
    QCOMPARE(built.status, WheelStatus::Built);
    QCOMPARE(static_cast<int>(built.bets.size()), optimum);
    QVERIFY(built.reachedLowerBound);
    QCOMPARE(built.checkedSubsets, static_cast<std::uint64_t>(Subsets(v, m).size()));
    VerifyShape(built, v, k);
    QVERIFY(Guarantees(v, built.bets, t, m));
}

void TestWheelDesigner::matchesExhaustiveOptimum_data() {
    test::AddWheelCaseColumns();
    QTest::newRow("6 in 3s, 2 if 3") << 6 << 3 << 2 << 3;
    QTest::newRow("7 in 3s, 2 if 3") << 7 << 3 << 2 << 3;
    QTest::newRow("7 in 3s, 2 if 4") << 7 << 3 << 2 << 4;
    QTest::newRow("8 in 3s, 2 if 3") << 8 << 3 << 2 << 3;
    QTest::newRow("7 in 4s, 3 if 4") << 7 << 4 << 3 << 4;
    QTest::newRow("8 in 5s, 3 if 4") << 8 << 5 << 3 << 4;
    QTest::newRow("7 in 3s, 2 if 2") << 7 << 3 << 2 << 2;
}

// Where the lower bound falls short of the optimum the search runs to its move budget.
void TestWheelDesigner::matchesExhaustiveOptimum() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    const int optimum = ExhaustiveOptimum(v, k, t, m);
    WheelRequest request = Request(v, k, t, m);
    request.moveBudget = 20'000;
    const BuiltWheel built = BuildWheel(request);
    QCOMPARE(built.status, WheelStatus::Built);
    QVERIFY(built.lowerBound.bets <= static_cast<std::uint64_t>(optimum));
    QCOMPARE(static_cast<int>(built.bets.size()), optimum);
    QCOMPARE(built.reachedLowerBound, built.lowerBound.bets == static_cast<std::uint64_t>(optimum));
    VerifyShape(built, v, k);
    QVERIFY(Guarantees(v, built.bets, t, m));
}

// Worked by hand from the formulas in engine/wheel_bounds.h.
void TestWheelDesigner::lowerBounds_data() {
    test::AddWheelCaseColumns();
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("kind");  // BoundKind
    QTest::addColumn<bool>("complements");
    const int schonheim = static_cast<int>(BoundKind::Schonheim);
    // ceil(15/6 ceil(14/5 ceil(13/4))) = ceil(15/6 * 12) = 30
    QTest::newRow("C(15,6,3)") << 15 << 6 << 3 << 3 << 30 << schonheim << false;
    // ceil(12/6 ceil(11/5 ceil(10/4 ceil(9/3)))) = ceil(2 * ceil(2.2 * 8)) = 36
    QTest::newRow("C(12,6,4)") << 12 << 6 << 4 << 4 << 36 << schonheim << false;
    // ceil(10/6 ceil(9/5 ceil(8/4))) = ceil(10/6 * 4) = 7
    QTest::newRow("C(10,6,3)") << 10 << 6 << 3 << 3 << 7 << schonheim << false;
    // 18 numbers in 3 groups of 6 leave no 4 drawn numbers without 2 in one group, so the
    // bets' pairs need at least 3 * C(6,2) = 45 pairs; a bet of 5 holds 10: at least 5 bets.
    QTest::newRow("18 in 5s, 2 if 4")
        << 18 << 5 << 2 << 4 << 5 << static_cast<int>(BoundKind::Turan) << false;
    // The left-out numbers of the bets must reach 13 of the 15 (see reachesKnownOptimum).
    QTest::newRow("15 in 12s, 10 if 12")
        << 15 << 12 << 10 << 12 << 5 << static_cast<int>(BoundKind::Union) << true;
    // C(18,5) = 8568 draws; a bet of 6 meets 20*66 + 15*12 + 6 = 1506 of them in 3 or more.
    QTest::newRow("18 in 6s, 3 if 5")
        << 18 << 6 << 3 << 5 << 6 << static_cast<int>(BoundKind::Counting) << false;
    QTest::newRow("one bet is enough")
        << 8 << 6 << 2 << 4 << 1 << static_cast<int>(BoundKind::OneBet) << false;
}

void TestWheelDesigner::lowerBounds() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, bound);
    QFETCH(int, kind);
    QFETCH(bool, complements);
    const WheelLowerBound lower = LowerBoundOf(v, k, t, m);
    QCOMPARE(lower.bets, static_cast<std::uint64_t>(bound));
    QCOMPARE(static_cast<int>(lower.kind), kind);
    QCOMPARE(lower.onComplements, complements);
    QCOMPARE(lower.fromDrawn, 0);
}

void TestWheelDesigner::shippedDesignsAreProven() {
    QVERIFY(!KnownWheelKeys().empty());
    for (const KnownWheelKey& key : KnownWheelKeys()) {
        const BuiltWheel built = BuildWheel(Request(key.v, key.k, key.t, key.m));
        QCOMPARE(built.status, WheelStatus::Built);
        QVERIFY2(built.origin.find("Steiner system") != std::string::npos, built.origin.c_str());
        VerifyShape(built, key.v, key.k);
        QVERIFY(Guarantees(key.v, built.bets, key.t, key.m));
    }
}

void TestWheelDesigner::sameSeedSameWheel_data() {
    test::AddWheelCaseColumns();
    QTest::newRow("18 in 6s, 3 if 5") << 18 << 6 << 3 << 5;
    QTest::newRow("12 in 6s, 4 if 4") << 12 << 6 << 4 << 4;
}

void TestWheelDesigner::sameSeedSameWheel() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    WheelRequest request = Request(v, k, t, m);
    request.moveBudget = 5'000;
    const BuiltWheel first = BuildWheel(request);
    const BuiltWheel second = BuildWheel(request);
    QCOMPARE(first.status, WheelStatus::Built);
    QVERIFY(first.budgetEnded);
    QVERIFY(Guarantees(v, first.bets, t, m));
    QVERIFY(first.bets == second.bets);
}

void TestWheelDesigner::cancelBeforeStart() {
    std::atomic<bool> cancel{true};
    int reports = 0;
    const BuiltWheel built = BuildWheel(Request(18, 6, 3, 5),
                                        {&cancel, [&reports](const WheelProgress&) { ++reports; }});
    QCOMPARE(built.status, WheelStatus::Cancelled);
    QVERIFY(built.bets.empty());
    QCOMPARE(reports, 0);
}

// With an hour's budget and a lower bound the search does not reach, only the cancel flag
// ends this build; the flag is set from another thread while the search runs.
void TestWheelDesigner::cancelWhileSearching() {
    std::atomic<bool> cancel{false};
    std::atomic<bool> searching{false};
    std::thread canceller([&] {
        while (!searching.load()) {
            std::this_thread::yield();
        }
        cancel.store(true);
    });
    const BuiltWheel built =
        BuildWheel(Request(18, 5, 3, 5), {&cancel, [&searching](const WheelProgress& progress) {
                                              if (progress.stage == WheelStage::Search) {
                                                  searching.store(true);
                                              }
                                          }});
    searching.store(true);  // release the canceller whatever happened
    canceller.join();
    QCOMPARE(built.status, WheelStatus::Cancelled);
    QVERIFY(built.bets.empty());
    QCOMPARE(built.checkedSubsets, std::uint64_t{0});
}

void TestWheelDesigner::refusesBeforeAnyWork_data() {
    test::AddWheelCaseColumns();
    QTest::addColumn<int>("fault");  // WheelFault
    QTest::addColumn<qulonglong>("count");
    QTest::addColumn<qulonglong>("limit");
    const auto row = [](const char* name, int v, int k, int t, int m, WheelFault fault,
                        qulonglong count, qulonglong limit) {
        QTest::newRow(name) << v << k << t << m << static_cast<int>(fault) << count << limit;
    };
    // The sentences of these refusals are checked in the window's test.
    row("fewer numbers than a bet", 4, 6, 2, 3, WheelFault::FewerThanBet, 0, 0);
    row("too many numbers", 31, 6, 2, 3, WheelFault::MoreThanWheel, 0, 30);
    row("no match", 10, 5, 0, 3, WheelFault::NoMatch, 0, 0);
    row("match above drawn", 10, 5, 4, 3, WheelFault::MatchAboveDrawn, 0, 0);
    row("match above bet", 10, 3, 4, 5, WheelFault::MatchAboveBet, 0, 0);
    row("drawn above numbers", 6, 6, 2, 7, WheelFault::DrawnAboveNumbers, 0, 0);
    // Schönheim: ceil(30/6 ceil(29/5 ceil(28/4 ceil(27/3 ceil(26/2))))) = 23,755.
    row("too many bets", 30, 6, 5, 5, WheelFault::TooManyBets, 23'755, 5'000);
    // C(30,12) = 86,493,225 sets of 12 drawn numbers, more than 2^24.
    row("too many draws to follow", 30, 12, 6, 12, WheelFault::TooManySubsets, 86'493'225,
        16'777'216);
}

void TestWheelDesigner::refusesBeforeAnyWork() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, fault);
    QFETCH(qulonglong, count);
    QFETCH(qulonglong, limit);
    int reports = 0;
    const BuiltWheel built =
        BuildWheel(Request(v, k, t, m), {nullptr, [&reports](const WheelProgress&) { ++reports; }});
    QCOMPARE(built.status, WheelStatus::Refused);
    QCOMPARE(static_cast<int>(built.problem.fault), fault);
    QCOMPARE(built.problem.numbers, v);
    QCOMPARE(built.problem.betSize, k);
    QCOMPARE(built.problem.guarantee, (WheelGuarantee{t, m}));
    QCOMPARE(static_cast<qulonglong>(built.problem.count), count);
    QCOMPARE(static_cast<qulonglong>(built.problem.limit), limit);
    QVERIFY(built.bets.empty());
    QCOMPARE(reports, 0);
    const WheelProblem refusal = WheelRefusal(Request(v, k, t, m));
    QCOMPARE(static_cast<int>(refusal.fault), fault);
    QCOMPARE(static_cast<qulonglong>(refusal.count), count);
}

void TestWheelDesigner::readsFavourites_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("numbers");  // empty when there is a problem
    QTest::addColumn<QByteArray>("problem");
    const auto good = [](const char* name, GameKind kind, const char* text, QList<int> numbers) {
        QTest::newRow(name) << kind << QByteArray(text) << numbers << QByteArray();
    };
    const auto bad = [](const char* name, GameKind kind, const char* text, const char* problem) {
        QTest::newRow(name) << kind << QByteArray(text) << QList<int>{} << QByteArray(problem);
    };
    good("blanks", GameKind::LottoTexas, "7 3 54 12 1 20 33", {7, 3, 54, 12, 1, 20, 33});
    good("mixed separators", GameKind::Cash5, " 1,2;03-4\n5\r\n\t35 ", {1, 2, 3, 4, 5, 35});
    good("just one bet", GameKind::TwoStep, "1 2 3 4", {1, 2, 3, 4});
    bad("empty", GameKind::LottoTexas, " \n ", "no-numbers");
    bad("letter", GameKind::LottoTexas, "1 2 x 4 5 6", "not-a-number 'x'");
    bad("fraction", GameKind::Cash5, "1 2 3.5 4 5", "not-a-number '3.5'");
    bad("above range", GameKind::LottoTexas, "1 2 3 4 5 55", "out-of-range 55 1-54");
    bad("zero", GameKind::MegaMillions, "0 1 2 3 4", "out-of-range 0 1-70");
    bad("huge", GameKind::LottoTexas, "1 2 3 4 5 123456789", "out-of-range '123456789' 1-54");
    bad("all or nothing range", GameKind::AllOrNothing, "1 2 3 4 5 6 7 8 9 10 11 25",
        "out-of-range 25 1-24");
    bad("repeat", GameKind::LottoTexas, "5 6 7 8 9 5", "repeat 5");
    bad("fewer than a bet", GameKind::LottoTexas, "1 2 3 4 5", "fewer-than-bet 5/6");
    bad("one number", GameKind::Cash5, "9", "fewer-than-bet 1/5");
    bad("more than a wheel takes", GameKind::LottoTexas,
        "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31",
        "more-than-wheel 31/30");
}

void TestWheelDesigner::readsFavourites() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QByteArray, problem);
    const FavouriteNumbers read = ReadFavourites(Game(kind), text.toStdString());
    QCOMPARE(test::Signature(read.problem), problem);
    QCOMPARE(QList<int>(read.numbers.begin(), read.numbers.end()), numbers);
    if (read.Readable()) {
        QVERIFY(!CheckFavourites(Game(kind), read.numbers).problem.Any());
    }
}

void TestWheelDesigner::guaranteeProblems_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("match");
    QTest::addColumn<int>("drawn");
    QTest::addColumn<int>("fault");  // WheelFault
    QTest::addColumn<int>("betSize");
    QTest::addColumn<qulonglong>("bound");
    QTest::newRow("fine") << GameKind::LottoTexas << 18 << 3 << 5
                          << static_cast<int>(WheelFault::None) << 0 << qulonglong{0};
    // The game's draw is named (betSize), not the bet's numbers.
    QTest::newRow("more drawn than the game draws")
        << GameKind::LottoTexas << 18 << 3 << 7 << static_cast<int>(WheelFault::GameDraws) << 6
        << qulonglong{0};
    QTest::newRow("match above drawn")
        << GameKind::Cash5 << 12 << 4 << 3 << static_cast<int>(WheelFault::MatchAboveDrawn) << 5
        << qulonglong{0};
    // C(18,6) = 18,564: the full wheel.
    QTest::newRow("the full wheel of 18")
        << GameKind::LottoTexas << 18 << 6 << 6 << static_cast<int>(WheelFault::TooManyBets) << 6
        << qulonglong{18'564};
    QTest::newRow("all or nothing") << GameKind::AllOrNothing << 15 << 10 << 12
                                    << static_cast<int>(WheelFault::None) << 0 << qulonglong{0};
}

void TestWheelDesigner::guaranteeProblems() {
    QFETCH(GameKind, kind);
    QFETCH(int, count);
    QFETCH(int, match);
    QFETCH(int, drawn);
    QFETCH(int, fault);
    QFETCH(int, betSize);
    QFETCH(qulonglong, bound);
    const WheelProblem problem = GuaranteeProblem(Game(kind), count, {match, drawn});
    QCOMPARE(static_cast<int>(problem.fault), fault);
    if (problem.Any()) {
        QCOMPARE(problem.betSize, betSize);
        QCOMPARE(problem.guarantee, (WheelGuarantee{match, drawn}));
        QCOMPARE(static_cast<qulonglong>(problem.count), bound);
    }
}

void TestWheelDesigner::guaranteeChoices() {
    const std::vector<GuaranteeChoice> choices = GuaranteeChoices(Game(GameKind::LottoTexas), 18);
    QCOMPARE(choices.size(), std::size_t{15});  // 1 + 2 + 3 + 4 + 5 for 2 to 6 drawn
    QCOMPARE(choices.front().guarantee, (WheelGuarantee{2, 2}));
    QCOMPARE(choices[1].guarantee, (WheelGuarantee{2, 3}));
    QCOMPARE(choices.back().guarantee, (WheelGuarantee{6, 6}));
    QVERIFY(!choices.front().refusal.Any());
    QVERIFY(choices.back().refusal.Any());
    // With as many numbers as one bet only the draws of up to that many make sense.
    const std::vector<GuaranteeChoice> few = GuaranteeChoices(Game(GameKind::TwoStep), 4);
    QCOMPARE(few.size(), std::size_t{6});
    QCOMPARE(few.back().guarantee, (WheelGuarantee{4, 4}));
}

void TestWheelDesigner::servesLottoStyleGames() {
    for (GameKind kind : kGameKinds) {
        const bool digits = kind == GameKind::Pick3 || kind == GameKind::Daily4;
        QCOMPARE(DesignerServes(Game(kind)), !digits);
    }
}

void TestWheelDesigner::betTexts() {
    const std::vector<int> favourites{40, 3, 17, 9};
    const std::vector<std::uint64_t> bets{0b0111, 0b1101};
    const BetList texts = WheelBetTexts(bets, favourites);
    QCOMPARE(texts.size(), std::size_t{2});
    QCOMPARE(Text(texts[0]), QByteArray("3-17-40"));
    QCOMPARE(Text(texts[1]), QByteArray("9-17-40"));
    const WheelRequest request =
        DesignerRequest(Game(GameKind::Cash5), std::vector<int>{1, 2, 3, 4, 5, 6, 7}, {3, 4});
    QCOMPARE(request.numberCount, 7);
    QCOMPARE(request.betSize, 5);
    QVERIFY(request.guarantee == (WheelGuarantee{3, 4}));
}

QTEST_GUILESS_MAIN(TestWheelDesigner)
#include "test_wheel_designer.moc"
