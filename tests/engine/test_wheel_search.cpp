// The wheel search's parts: the full greedy start against a greedy written apart from it, the
// searches on several cores giving the same wheel twice, and the exact answer of the SAT
// solver against known optima and exhaustive search, with cancelling.

#include <QTest>
#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/wheel_best_table.h"
#include "engine/wheel_bounds.h"
#include "engine/wheel_designer.h"
#include "engine/wheel_exact.h"
#include "engine/wheel_greedy.h"
#include "engine/wheel_proof.h"
#include "engine_test_support.h"

using namespace quorvane;

namespace {

using Set = std::uint64_t;

// Every r-subset of 0..n-1, in increasing order of their masks (the colex order).
std::vector<Set> Subsets(int n, int r) {
    std::vector<Set> all;
    for (Set set = 0; set < (Set{1} << n); ++set) {
        if (std::popcount(set) == r) {
            all.push_back(set);
        }
    }
    return all;
}

// The plain greedy cover: each time, of all bets in increasing mask order, the first that
// meets the most not yet met m-subsets in at least t numbers.
std::vector<Set> BruteForceGreedy(int v, int k, int t, int m) {
    const std::vector<Set> bets = Subsets(v, k);
    std::vector<Set> open = Subsets(v, m);
    std::vector<Set> wheel;
    while (!open.empty()) {
        Set best = 0;
        std::size_t bestGain = 0;
        for (Set bet : bets) {
            const auto gain = static_cast<std::size_t>(std::count_if(
                open.begin(), open.end(), [&](Set s) { return std::popcount(s & bet) >= t; }));
            if (gain > bestGain) {
                best = bet;
                bestGain = gain;
            }
        }
        wheel.push_back(best);
        std::erase_if(open, [&](Set s) { return std::popcount(s & best) >= t; });
    }
    return wheel;
}

// The fewest bets with the guarantee, by trying every family of 1, 2, ... bets.
int ExhaustiveOptimum(int v, int k, int t, int m) {
    const std::vector<Set> candidates = Subsets(v, k);
    const std::vector<Set> draws = Subsets(v, m);
    std::vector<Set> chosen;
    const auto meetsAll = [&] {
        return std::all_of(draws.begin(), draws.end(), [&](Set d) {
            return std::any_of(chosen.begin(), chosen.end(),
                               [&](Set b) { return std::popcount(b & d) >= t; });
        });
    };
    const auto tryFamilies = [&](const auto& self, std::size_t from, int left) -> bool {
        if (left == 0) {
            return meetsAll();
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

std::uint64_t Choose(int n, int r) {
    std::uint64_t c = 1;
    for (int i = 1; i <= r; ++i) {
        c = c * static_cast<std::uint64_t>(n - r + i) / static_cast<std::uint64_t>(i);
    }
    return c;
}

wheel::ExactLimits Within(std::chrono::seconds budget) {
    wheel::ExactLimits limits;
    limits.deadline = std::chrono::steady_clock::now() + budget;
    return limits;
}

WheelRequest Request(int v, int k, int t, int m) {
    WheelRequest request;
    request.numberCount = v;
    request.betSize = k;
    request.guarantee = {t, m};
    request.seed = 5;
    request.timeBudget = std::chrono::hours(1);
    return request;
}

}  // namespace

class TestWheelSearch : public QObject {
    Q_OBJECT

private slots:
    void fullGreedyMatchesBruteForce_data();
    void fullGreedyMatchesBruteForce();
    void sameRequestSameWheelOnTwoCores();
    void exactProvesKnownOptima_data();
    void exactProvesKnownOptima();
    void exactMatchesExhaustiveOptimum_data();
    void exactMatchesExhaustiveOptimum();
    void encodingSize_data();
    void encodingSize();
    void proveSmallestFindsAndProves_data();
    void proveSmallestFindsAndProves();
    void cancelDuringProof();
    void everyShippedBestWheelIsProven();
    void shippedBestWheelAnswersAtOnce();
};

void TestWheelSearch::fullGreedyMatchesBruteForce_data() {
    test::AddWheelCaseColumns();
    QTest::newRow("9 in 3s, 2 if 2") << 9 << 3 << 2 << 2;
    QTest::newRow("10 in 4s, 3 if 4") << 10 << 4 << 3 << 4;
    QTest::newRow("11 in 5s, 3 if 5") << 11 << 5 << 3 << 5;
    QTest::newRow("12 in 6s, 4 if 4") << 12 << 6 << 4 << 4;
    QTest::newRow("8 in 2s, 1 if 3") << 8 << 2 << 1 << 3;
}

void TestWheelSearch::fullGreedyMatchesBruteForce() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    const std::optional<std::vector<wheel::Mask>> greedy = wheel::FullGreedy(v, k, t, m, 0, {});
    QVERIFY(greedy.has_value());
    QCOMPARE(*greedy, BruteForceGreedy(v, k, t, m));
}

// Two searches, a move budget past the first exchange between them: the same wheel twice.
void TestWheelSearch::sameRequestSameWheelOnTwoCores() {
    WheelRequest request = Request(18, 5, 3, 5);
    request.threads = 2;
    request.moveBudget = 400'000;
    const BuiltWheel first = BuildWheel(request);
    const BuiltWheel second = BuildWheel(request);
    QCOMPARE(first.status, WheelStatus::Built);
    QVERIFY(first.budgetEnded);
    QCOMPARE(UnmetSubsets(18, first.bets, 3, 5), std::uint64_t{0});
    QVERIFY(first.bets == second.bets);
}

void TestWheelSearch::exactProvesKnownOptima_data() {
    test::AddWheelCaseColumns();
    QTest::addColumn<int>("optimum");
    // Steiner triple systems: every pair in exactly one triple.
    QTest::newRow("S(2,3,7)") << 7 << 3 << 2 << 2 << 7;
    QTest::newRow("S(2,3,9)") << 9 << 3 << 2 << 2 << 12;
}

void TestWheelSearch::exactProvesKnownOptima() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, optimum);
    if (!wheel::ExactSolverAvailable()) {
        QSKIP("this build has no SAT solver");
    }
    const wheel::ExactResult found =
        wheel::SolveWheelExists(v, k, t, m, optimum, Within(std::chrono::seconds(60)));
    QCOMPARE(found.answer, wheel::ExactAnswer::Exists);
    QCOMPARE(found.wheel.size(), static_cast<std::size_t>(optimum));
    QCOMPARE(UnmetSubsets(v, found.wheel, t, m), std::uint64_t{0});
    const wheel::ExactResult under =
        wheel::SolveWheelExists(v, k, t, m, optimum - 1, Within(std::chrono::seconds(60)));
    QCOMPARE(under.answer, wheel::ExactAnswer::Impossible);
}

// Small coverings whose optimum exhaustive search finds here: the solver finds a wheel of that
// size and proves one bet fewer impossible.
void TestWheelSearch::exactMatchesExhaustiveOptimum_data() {
    test::AddWheelCaseColumns();
    QTest::newRow("6 in 3s, 2 if 2") << 6 << 3 << 2 << 2;
    QTest::newRow("7 in 3s, 2 if 3") << 7 << 3 << 2 << 3;
    QTest::newRow("7 in 4s, 3 if 4") << 7 << 4 << 3 << 4;
    QTest::newRow("8 in 3s, 2 if 4") << 8 << 3 << 2 << 4;
    QTest::newRow("8 in 2s, 1 if 3") << 8 << 2 << 1 << 3;
}

void TestWheelSearch::exactMatchesExhaustiveOptimum() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    if (!wheel::ExactSolverAvailable()) {
        QSKIP("this build has no SAT solver");
    }
    const int optimum = ExhaustiveOptimum(v, k, t, m);
    const wheel::ExactResult found =
        wheel::SolveWheelExists(v, k, t, m, optimum, Within(std::chrono::seconds(60)));
    QCOMPARE(found.answer, wheel::ExactAnswer::Exists);
    QCOMPARE(UnmetSubsets(v, found.wheel, t, m), std::uint64_t{0});
    if (optimum > 1) {
        QCOMPARE(wheel::SolveWheelExists(v, k, t, m, optimum - 1, Within(std::chrono::seconds(60)))
                     .answer,
                 wheel::ExactAnswer::Impossible);
    }
}

// The encoding's size, counted from its parts: b*v holdings; per bet the sequential counter's
// (v-1)*k helpers and 2vk+v-3k-1 clauses; C(v,t) "bet holds all of T" variables per bet with
// t clauses each; one clause per m-subset; v unit clauses fixing bet 0; per pair of
// neighbouring bets v-1 helpers and 3v-2 clauses of the order.
void TestWheelSearch::encodingSize_data() {
    test::AddWheelCaseColumns();
    QTest::addColumn<int>("b");
    QTest::newRow("7 in 3s, 2 if 2, 7 bets") << 7 << 3 << 2 << 2 << 7;
    QTest::newRow("10 in 4s, 3 if 4, 13 bets") << 10 << 4 << 3 << 4 << 13;
    QTest::newRow("6 in 2s, 1 if 3, 1 bet") << 6 << 2 << 1 << 3 << 1;
}

void TestWheelSearch::encodingSize() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, b);
    const wheel::WheelCnf cnf = wheel::EncodeWheel(v, k, t, m, b);
    const auto bets = static_cast<std::uint64_t>(b);
    const auto n = static_cast<std::uint64_t>(v);
    const auto size = static_cast<std::uint64_t>(k);
    const std::uint64_t variables =
        bets * n + bets * (n - 1) * size + bets * Choose(v, t) + (bets - 1) * (n - 1);
    const std::uint64_t clauses = bets * (2 * n * size + n - 3 * size - 1) +
                                  bets * Choose(v, t) * static_cast<std::uint64_t>(t) +
                                  Choose(v, m) + n + (bets - 1) * (3 * n - 2);
    QCOMPARE(static_cast<std::uint64_t>(cnf.variables), variables);
    QCOMPARE(static_cast<std::uint64_t>(cnf.clauses.size()), clauses);
    for (const std::vector<int>& clause : cnf.clauses) {
        QVERIFY(!clause.empty());
        for (int literal : clause) {
            QVERIFY(literal != 0 && std::abs(literal) <= cnf.variables);
        }
    }
}

// From a wheel two bets above the optimum, the proof finds the optimum and proves it: by the
// solver, or by the counting bound where the optimum meets it.
void TestWheelSearch::proveSmallestFindsAndProves_data() {
    test::AddWheelCaseColumns();
    QTest::addColumn<int>("optimum");
    QTest::newRow("S(2,3,9)") << 9 << 3 << 2 << 2 << 12;
    QTest::newRow("7 in 3s, 2 if 3") << 7 << 3 << 2 << 3 << ExhaustiveOptimum(7, 3, 2, 3);
    QTest::newRow("8 in 3s, 2 if 4") << 8 << 3 << 2 << 4 << ExhaustiveOptimum(8, 3, 2, 4);
}

void TestWheelSearch::proveSmallestFindsAndProves() {
    QFETCH(int, v);
    QFETCH(int, k);
    QFETCH(int, t);
    QFETCH(int, m);
    QFETCH(int, optimum);
    if (!wheel::ExactSolverAvailable()) {
        QSKIP("this build has no SAT solver");
    }
    const auto best = static_cast<std::size_t>(optimum);
    const SmallestAnswer answer =
        ProveSmallest(Request(v, k, t, m), best + 2, std::chrono::seconds(60));
    QCOMPARE(answer.end, SmallestEnd::Proven);
    QCOMPARE(answer.smallest, best);
    QCOMPARE(answer.smaller.size(), best);
    QCOMPARE(UnmetSubsets(v, answer.smaller, t, m), std::uint64_t{0});
    QCOMPARE(answer.lowerBound, std::uint64_t{best});
    QCOMPARE(answer.byCountingBound, LowerBoundOf(v, k, t, m).bets == best);
}

// A case the solver does not settle in a minute: the cancel flag, set from another thread once
// the proof reports, ends it promptly with nothing returned.
void TestWheelSearch::cancelDuringProof() {
    if (!wheel::ExactSolverAvailable()) {
        QSKIP("this build has no SAT solver");
    }
    std::atomic<bool> cancel{false};
    std::atomic<bool> proving{false};
    std::thread canceller([&] {
        while (!proving.load()) {
            std::this_thread::yield();
        }
        cancel.store(true);
    });
    const auto started = std::chrono::steady_clock::now();
    const SmallestAnswer answer =
        ProveSmallest(Request(10, 4, 3, 4), 14, std::chrono::hours(1),
                      {&cancel, [&proving](const WheelProgress&) { proving.store(true); }});
    proving.store(true);
    canceller.join();
    QCOMPARE(answer.end, SmallestEnd::Cancelled);
    QVERIFY(answer.smaller.empty());
    QCOMPARE(answer.smallest, std::size_t{14});
    // Generous: the solver looks at its stop flag many times a second.
    QVERIFY(std::chrono::steady_clock::now() - started < std::chrono::seconds(30));
}

// The shipped table: each wheel is bets of k numbers out of v, at most 200 of them, and passes
// the proof; no case twice.
void TestWheelSearch::everyShippedBestWheelIsProven() {
    const auto entries = wheel::BestWheelEntries();
    QVERIFY(!entries.empty());
    std::vector<std::tuple<int, int, int, int>> seen;
    for (const wheel::BestWheelEntry& entry : entries) {
        const QByteArray name = QByteArray::number(entry.v) + " in " + QByteArray::number(entry.k) +
                                "s, " + QByteArray::number(entry.t) + " if " +
                                QByteArray::number(entry.m);
        const std::vector<std::uint64_t> bets = wheel::BestWheelBets(entry);
        QVERIFY2(!bets.empty() && bets.size() <= 200, name.constData());
        for (std::uint64_t bet : bets) {
            QVERIFY2(std::popcount(bet) == entry.k && (bet >> entry.v) == 0, name.constData());
        }
        QVERIFY2(UnmetSubsets(entry.v, bets, entry.t, entry.m) == 0, name.constData());
        const auto key = std::make_tuple(entry.v, entry.k, entry.t, entry.m);
        QVERIFY2(std::find(seen.begin(), seen.end(), key) == seen.end(), name.constData());
        seen.push_back(key);
    }
}

// A request the table answers starts from its wheel: with a budget of a few moves the result
// is the table's wheel itself, or a smaller one.
void TestWheelSearch::shippedBestWheelAnswersAtOnce() {
    const std::vector<std::uint64_t> table = wheel::BestWheelFor(18, 6, 3, 5);
    QVERIFY(!table.empty());
    WheelRequest request = Request(18, 6, 3, 5);
    request.moveBudget = 16;
    request.threads = 1;
    const BuiltWheel built = BuildWheel(request);
    QCOMPARE(built.status, WheelStatus::Built);
    QVERIFY(built.bets == table || built.bets.size() < table.size());
}

QTEST_APPLESS_MAIN(TestWheelSearch)
#include "test_wheel_search.moc"
