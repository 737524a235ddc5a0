// The engine's part of a game window's click: Quick Pick on empty slots, building the bets,
// normalising them and drawing the extra ball; and building plus normalising alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_main.h"
#include "engine/bet_ordering.h"
#include "engine/game_catalogue.h"
#include "engine/pick_filling.h"
#include "engine/wheel_tables.h"
#include "ui/game_presentation.h"

namespace {

using namespace quorvane;

void ClickAction(benchmark::State& state, GameKind kind) {
    PickSlots picks(static_cast<std::size_t>(Game(kind).slotCount));
    for (auto _ : state) {
        for (std::string& pick : picks) {
            pick.clear();
        }
        FillQuickPick(kind, picks);
        BetList bets = BuildBets(kind, picks);
        NormaliseBets(kind, bets);
        benchmark::DoNotOptimize(DrawExtraBall(kind));
        benchmark::DoNotOptimize(bets.data());
    }
}

void BuildAndNormalise(benchmark::State& state, GameKind kind) {
    PickSlots picks(static_cast<std::size_t>(Game(kind).slotCount));
    FillQuickPick(kind, picks);
    for (auto _ : state) {
        BetList bets = BuildBets(kind, picks);
        NormaliseBets(kind, bets);
        benchmark::DoNotOptimize(bets.data());
    }
}

bool SetUp() {
    for (const GameSpec& game : GameCatalogue::All()) {
        const std::string name(ui::PresentationOf(game.kind).buttonName);
        benchmark::RegisterBenchmark(("ClickAction/" + name).c_str(), ClickAction, game.kind);
        benchmark::RegisterBenchmark(("BuildAndNormalise/" + name).c_str(), BuildAndNormalise,
                                     game.kind);
    }
    return true;
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.setUp = SetUp};
}
