// Checking a play after the draw: one full check with every bet's text (the check window),
// and the totals alone of a prepared play against one draw (a back-test step).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "engine/bet_checking.h"
#include "engine/bet_ordering.h"
#include "engine/game_catalogue.h"
#include "engine/pick_filling.h"
#include "engine/wheel_tables.h"
#include "ui/game_presentation.h"

namespace {

using namespace quorvane;

struct Play {
    BetList bets;
    std::string extraBall;
    Draw draw;
};

// A Quick Pick play and a draw made of the play's first slots, so that some bets win.
Play MakePlay(GameKind kind) {
    const GameSpec& game = Game(kind);
    PickSlots picks(static_cast<std::size_t>(game.slotCount));
    FillQuickPick(kind, picks);
    Play play;
    play.bets = BuildBets(kind, picks);
    NormaliseBets(kind, play.bets);
    for (int i = 0; i < game.numbersPerBet; ++i) {
        play.draw.numbers.push_back(std::stoi(picks[static_cast<std::size_t>(i)]));
    }
    if (game.extraBall) {
        const int ball = DrawExtraBall(kind);
        play.extraBall = std::to_string(ball);
        play.draw.extraBall = ball;
    }
    return play;
}

void FullCheck(benchmark::State& state, GameKind kind) {
    const Play play = MakePlay(kind);
    for (auto _ : state) {
        const PreparedPlay prepared(kind, play.bets, play.extraBall);
        const CheckResult result = CheckPlay(prepared, play.draw);
        benchmark::DoNotOptimize(result.totals.data());
    }
}

void TotalsOfPreparedPlay(benchmark::State& state, GameKind kind) {
    const Play play = MakePlay(kind);
    const PreparedPlay prepared(kind, play.bets, play.extraBall);
    for (auto _ : state) {
        const CheckResult result = CheckPlay(prepared, play.draw, {}, CheckDetail::TotalsOnly);
        benchmark::DoNotOptimize(result.totals.data());
    }
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.setUp = [] {
        for (const GameSpec& game : GameCatalogue::All()) {
            const std::string name(ui::PresentationOf(game.kind).buttonName);
            benchmark::RegisterBenchmark(("FullCheck/" + name).c_str(), FullCheck, game.kind);
            benchmark::RegisterBenchmark(("TotalsOfPreparedPlay/" + name).c_str(),
                                         TotalsOfPreparedPlay, game.kind);
        }
        return true;
    }};
}
