// Wheel facts: the whole analysis of a game's bets as the game window shows them (the shipped
// wheel over Quick Pick numbers, as bet box texts), bets typed at random over the whole range
// (many more distinct numbers), and the coverage core a wheel designer calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "engine/bet_ordering.h"
#include "engine/game_catalogue.h"
#include "engine/pick_filling.h"
#include "engine/wheel_analysis.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_tables.h"

namespace {

using namespace quorvane;

BetList ShownBets(GameKind kind) {
    PickSlots picks(static_cast<std::size_t>(Game(kind).slotCount));
    FillQuickPick(kind, picks);
    BetList bets = BuildBets(kind, picks);
    NormaliseBets(kind, bets);
    return bets;
}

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
    Analyse(state, ShownBets(kind), kind);
}

void WheelFactsTyped(benchmark::State& state, GameKind kind) {
    Analyse(state, TypedAtRandom(kind), kind);
}

// The shipped Lotto Texas wheel over slots 0..17 as masks.
std::vector<std::uint64_t> LottoMasks() {
    const WheelTable& table = WheelTableOf(WheelId::LottoTexas);
    std::vector<std::uint64_t> masks;
    for (int bet = 1; bet <= table.rowCount; ++bet) {
        std::uint64_t mask = 0;
        for (std::uint8_t slot : table.Row(bet)) {
            mask |= std::uint64_t{1} << (slot - 1);
        }
        masks.push_back(mask);
    }
    return masks;
}

void CoreGuaranteedMatch(benchmark::State& state) {
    const std::vector<std::uint64_t> masks = LottoMasks();
    const int m = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GuaranteedMatch(18, masks, m));
    }
}

void CoreCountHoles(benchmark::State& state) {
    const std::vector<std::uint64_t> masks = LottoMasks();
    const int m = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountHoles(18, masks, 4, m));
    }
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.setUp = [] {
        for (const GameSpec& game : GameCatalogue::All()) {
            const std::string name(game.buttonName);
            benchmark::RegisterBenchmark(("WheelFacts/" + name).c_str(), WheelFactsShown, game.kind)
                ->Unit(benchmark::kMillisecond);
        }
        for (const GameSpec& game : GameCatalogue::All()) {
            const std::string name(game.buttonName);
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
