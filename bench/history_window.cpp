// Opening the Draw History window on a database of 100,000 draws: from creating the window
// (which opens the database and reads the shown game's draws) until the draws table has been
// painted. The goal is 200 ms or less. The draws all belong to the game the window shows first
// (All or Nothing, four draws a day), the largest table a player can meet on opening; a second
// case switches an open window to a game with 100,000 draws (Pick 3).

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include "bench/bench_main.h"
#include "engine/draw_rules.h"
#include "platform/fonts.h"
#include "store/database.h"
#include "store/draw_store.h"
#include "ui/history_window.h"

namespace {

using namespace quorvane;
using namespace quorvane::store;
using namespace quorvane::platform;

constexpr int kDraws = 100'000;

// Four draws a day from the game's current rules' first day, random numbers under those rules.
std::vector<ResultsDraw> MakeDraws(GameKind game) {
    const RuleEra& era = CurrentEra(game);
    std::mt19937 random(7);
    std::vector<ResultsDraw> draws;
    draws.reserve(kDraws);
    std::chrono::sys_days day{era.firstDraw};
    std::vector<int> pool;
    for (int number = era.lowest; number <= era.highest; ++number) {
        pool.push_back(number);
    }
    for (int i = 0; i < kDraws; ++i) {
        ResultsDraw draw;
        draw.date = Date{day};
        draw.time = kDrawTimesOfDay[static_cast<std::size_t>(i % 4)];
        draw.era = &era;
        if (era.distinct) {
            std::shuffle(pool.begin(), pool.end(), random);
            draw.numbers.assign(pool.begin(), pool.begin() + era.numbersDrawn);
        } else {
            for (int k = 0; k < era.numbersDrawn; ++k) {
                draw.numbers.push_back(static_cast<int>(random() % 10));
            }
        }
        draws.push_back(std::move(draw));
        if (i % 4 == 3) {
            day += std::chrono::days{1};
        }
    }
    return draws;
}

// Notes the first paint of a widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

QTableView* DrawsTable(QWidget* window) {
    return window->findChild<QTableView*>(QStringLiteral("tblDraws"));
}

// Processes events until the draws table has been painted; false when it never is.
bool WaitForPaint(PaintWatch& watch) {
    QElapsedTimer waited;
    waited.start();
    while (!watch.painted && waited.elapsed() < 10'000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return watch.painted;
}

QString& DataFolder() {
    static QString folder;
    return folder;
}

void OpenToFirstPaintedTable(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        auto window = std::make_unique<ui::HistoryWindow>(DataFolder());
        window->setGeometry(0, 0, 1400, 900);
        PaintWatch watch(DrawsTable(window.get())->viewport());
        window->show();
        if (!WaitForPaint(watch)) {
            state.SkipWithError("the draws table was not painted");
            break;
        }
        state.PauseTiming();
        rows = DrawsTable(window.get())->model()->rowCount();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

void SwitchGameToFirstPaintedTable(benchmark::State& state) {
    auto window = std::make_unique<ui::HistoryWindow>(DataFolder());
    window->setGeometry(0, 0, 1400, 900);
    window->show();
    QApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window->ShowGame(GameKind::AllOrNothing);
        QApplication::processEvents();
        PaintWatch watch(DrawsTable(window.get())->viewport());
        state.ResumeTiming();
        window->ShowGame(GameKind::Pick3);
        if (!WaitForPaint(watch)) {
            state.SkipWithError("the draws table was not painted");
            break;
        }
        rows = DrawsTable(window.get())->model()->rowCount();
    }
    state.counters["rows"] = rows;
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    // The database folder lives until the program ends.
    static std::unique_ptr<QTemporaryDir> folder;
    return {.toolkit = BenchmarkProgram::Toolkit::Widgets,
            .setUp =
                [] {
                    platform::InstallFontSubstitutions();
                    folder = std::make_unique<QTemporaryDir>();
                    DataFolder() = folder->path();
                    Database database(folder->path());
                    if (!database.IsOpen()) {
                        std::fprintf(stderr, "%s\n", qPrintable(database.Problem()));
                        return false;
                    }
                    DrawStore store(database);
                    for (GameKind game : {GameKind::AllOrNothing, GameKind::Pick3}) {
                        if (!store.Import(game, MakeDraws(game)).done) {
                            std::fprintf(stderr, "the draws could not be stored\n");
                            return false;
                        }
                    }
                    benchmark::RegisterBenchmark("HistoryWindow/OpenToFirstPaintedTable/100000",
                                                 OpenToFirstPaintedTable)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(10)
                        ->Repetitions(5)
                        ->ReportAggregatesOnly(true);
                    benchmark::RegisterBenchmark(
                        "HistoryWindow/SwitchGameToFirstPaintedTable/100000",
                        SwitchGameToFirstPaintedTable)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(10)
                        ->Repetitions(5)
                        ->ReportAggregatesOnly(true);
                    return true;
                },
            .tearDown = [] { folder.reset(); }};
}
