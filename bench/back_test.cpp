// Back-testing a game window's full set of bets against 10,000 past draws: All or Nothing's
// 43 bets (the most any game has), Lotto Texas's 42, and Pick 3's 10 in Any order. The play is
// read from its bet texts inside the timing. The goal is at most 20 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "bench/bench_support.h"
#include "engine/back_test.h"
#include "engine/bet_ordering.h"
#include "engine/pick_filling.h"
#include "engine/wheel_tables.h"

namespace {

using namespace quorvane;
using quorvane::bench::QuickPickBets;

constexpr int kDraws = 10'000;

// kDraws random draws of the game's current rules, one a day, newest first as the database
// gives them.
std::vector<ResultsDraw> PastDraws(GameKind kind) {
    const RuleEra& era = CurrentEra(kind);
    std::vector<ResultsDraw> draws;
    std::chrono::sys_days day{era.firstDraw};
    for (int d = 0; d < kDraws; ++d) {
        ResultsDraw draw;
        draw.date = Date{day};
        draw.era = &era;
        while (static_cast<int>(draw.numbers.size()) < era.numbersDrawn) {
            const int n = DrawNumber(era.lowest, era.highest);
            if (!era.distinct ||
                std::find(draw.numbers.begin(), draw.numbers.end(), n) == draw.numbers.end()) {
                draw.numbers.push_back(n);
            }
        }
        if (era.extraBall) {
            draw.extraBall = DrawNumber(era.extraBall->lowest, era.extraBall->highest);
        }
        draws.push_back(draw);
        day += std::chrono::days{1};
    }
    std::reverse(draws.begin(), draws.end());
    return draws;
}

void BackTestOfAllBets(benchmark::State& state, GameKind kind, bool anyOrder) {
    const BetList bets = QuickPickBets(kind);
    const std::vector<ResultsDraw> draws = PastDraws(kind);
    const std::string ball =
        Game(kind).extraBall ? std::to_string(DrawExtraBall(kind)) : std::string();
    BackTestOptions options;
    options.anyOrder = anyOrder;
    for (auto _ : state) {
        const PreparedPlay play(kind, bets, ball);
        const BackTestResult result = BackTest(play, draws, options);
        if (!result.Ran() || static_cast<int>(result.draws.size()) != kDraws) {
            state.SkipWithError("back-test did not run");
            return;
        }
        benchmark::DoNotOptimize(result.cash);
    }
    state.counters["bets"] = static_cast<double>(bets.size());
    state.counters["draws"] = kDraws;
}

BENCHMARK_CAPTURE(BackTestOfAllBets, all_or_nothing_43_bets, GameKind::AllOrNothing, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BackTestOfAllBets, lotto_texas_42_bets, GameKind::LottoTexas, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BackTestOfAllBets, pick3_any_order, GameKind::Pick3, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {};
}
