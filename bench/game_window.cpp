// A game window's Quick Pick click: from the click until the bets frame is shown (the handler
// returns with the bets written and the frame visible), and until it has been painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <string>

#include "bench/bench_main.h"
#include "engine/game_catalogue.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/window_registry.h"
#include "ui/game_presentation.h"
#include "ui/game_window.h"

namespace {

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;

QPushButton* Button(QWidget* window, const char* name) {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
}

void QuickPickToBets(benchmark::State& state, GameKind kind, bool paint) {
    const QString name = ToQString(PresentationOf(kind).gameWindowName);
    QWidget* window = WindowRegistry::Instance().Show(name);
    // The offscreen screen is small: paint the whole window as a 1920 x 1080 desktop shows it.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(0, 0, 1920, 1080);
    QWidget* betsFrame = window->findChild<QWidget*>(ToQString(PresentationOf(kind).betsFrameName));
    QPushButton* quickPick = Button(window, "QuickPick");
    QPushButton* backToMain = Button(window, "ReturnToMain");
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        backToMain->click();  // empties the slots and bets and shows the picking frame again
        WindowRegistry::Instance().Show(name);
        QApplication::processEvents();
        state.ResumeTiming();

        quickPick->click();
        if (paint) {
            window->repaint();
        }
        if (!betsFrame->isVisible()) {
            state.SkipWithError("the bets frame is not shown");
            break;
        }
    }
    WindowRegistry::Instance().Hide(name);
}

bool SetUp() {
    InstallFontSubstitutions();
    WindowRegistry::Instance().Register(kMainWindowName, [] { return new QWidget; });
    RegisterGameWindows();
    for (const GameSpec& game : GameCatalogue::All()) {
        const std::string window(PresentationOf(game.kind).gameWindowName);
        for (const bool paint : {false, true}) {
            benchmark::RegisterBenchmark(
                ((paint ? "QuickPickToBetsPainted/" : "QuickPickToBetsShown/") + window).c_str(),
                [kind = game.kind, paint](benchmark::State& state) {
                    QuickPickToBets(state, kind, paint);
                })
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
    return true;
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.toolkit = BenchmarkProgram::Toolkit::Widgets, .setUp = SetUp, .tearDown = [] {
                WindowRegistry::Instance().Clear();
            }};
}
