// Wheel facts: the whole analysis of a game's bets as the game window shows them (the shipped
// wheel over Quick Pick numbers, as bet box texts), bets typed at random over the whole range
// (many more distinct numbers), and the coverage core a wheel designer calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "bench/bench_support.h"
#include "engine/bet_ordering.h"
#include "engine/game_catalogue.h"
#include "engine/pick_filling.h"
#include "engine/wheel_analysis.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_tables.h"
#include "ui/game_presentation.h"

namespace {

using namespace quorvane;
using quorvane::bench::QuickPickBets;

// Every bet its own Quick Pick: the game's count of bets spread over the whole range.
BetList TypedAtRandom(GameKind kind) {
    const GameSpec& game = Game(kind);
    BetList bets;
    for (int bet = 0; bet < game.betCount; ++bet) {
        PickSlots picks(static_cast<std::size_t>(game.slotCount));
        FillQuickPick(kind, picks);
        std::string text;
        for (int n = 0; n < game.numbersPerBet; ++n) {
            text += (n == 0 ? "" : "-") + picks[static_cast<std::size_t>(n)];
        }
        bets.push_back(text);
    }
    return bets;
}

void Analyse(benchmark::State& state, const BetList& bets, GameKind kind) {
    int numbers = 0;
    for (auto _ : state) {
        WheelFacts facts = AnalyseBetTexts(kind, bets);
        numbers = facts.yourNumbers;
        benchmark::DoNotOptimize(facts.levels.data());
    }
    state.counters["numbers"] = numbers;
}

void WheelFactsShown(benchmark::State& state, GameKind kind) {
    Analyse(state, QuickPickBets(kind), kind);
}

void WheelFactsTyped(benchmark::State& state, GameKind kind) {
    Analyse(state, TypedAtRandom(kind), kind);
}

void CoreGuaranteedMatch(benchmark::State& state) {
    const std::vector<std::uint64_t> masks = ShippedWheelMasks(GameKind::LottoTexas);
    const int m = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GuaranteedMatch(18, masks, m));
    }
}

void CoreCountHoles(benchmark::State& state) {
    const std::vector<std::uint64_t> masks = ShippedWheelMasks(GameKind::LottoTexas);
    const int m = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountHoles(18, masks, 4, m));
    }
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.setUp = [] {
        for (const GameSpec& game : GameCatalogue::All()) {
            const std::string name(ui::PresentationOf(game.kind).buttonName);
            benchmark::RegisterBenchmark(("WheelFacts/" + name).c_str(), WheelFactsShown, game.kind)
                ->Unit(benchmark::kMillisecond);
        }
        for (const GameSpec& game : GameCatalogue::All()) {
            const std::string name(ui::PresentationOf(game.kind).buttonName);
            benchmark::RegisterBenchmark(("WheelFactsTyped/" + name).c_str(), WheelFactsTyped,
                                         game.kind)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark("CoverageCore/GuaranteedMatch/LottoTexas", CoreGuaranteedMatch)
            ->DenseRange(3, 6)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("CoverageCore/CountHoles4/LottoTexas", CoreCountHoles)
            ->DenseRange(4, 6)
            ->Unit(benchmark::kMicrosecond);
        return true;
    }};
}
