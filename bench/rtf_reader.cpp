// Reading RTF documents of growing size and of the shapes that stress the reader: one long
// paragraph of short formatted runs, many paragraphs, one long table, many small tables and
// many hyperlink fields. The time per byte should stay flat (linear complexity).
//
// HelpWindow/*: the help window loading a page at the help page's size cap in the shapes that
// are slowest to lay out. Goals: the longest gap in event processing while the page loads
// (longest_gap_ms) at most 100 ms, and the whole page shown (shown_ms) within 10 s; a page
// that would take longer is cut short with a message (complete = 0). The same in processor
// time (*_cpu_ms) tells what an otherwise idle machine would see when the figures in wall-clock
// time include time spent waiting for a busy machine's processors.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>

#include "bench/bench_main.h"
#include "platform/app_paths.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/window_registry.h"
#include "richtext/rtf_reader.h"
#include "ui/info_window.h"

namespace {

using quorvane::platform::MessageAnswer;
using quorvane::platform::MessageBoxes;
using quorvane::platform::MessageRequest;
using quorvane::platform::WindowRegistry;
using quorvane::ui::InfoWindow;

// A document of about `bytes` bytes built from one repeated piece.
QByteArray Document(const QByteArray& piece, qsizetype bytes) {
    QByteArray body =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}";
    body.reserve(bytes + piece.size() + 1);
    while (body.size() + piece.size() + 1 <= bytes) {
        body += piece;
    }
    return body + "}";
}

void Read(benchmark::State& state, const QByteArray& piece) {
    const QByteArray rtf = Document(piece, state.range(0));
    for (auto _ : state) {
        QTextDocument document;
        benchmark::DoNotOptimize(quorvane::ui::ReadRtf(rtf, document));
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.SetComplexityN(rtf.size());
}

void Register(const char* name, const QByteArray& piece) {
    benchmark::RegisterBenchmark(name, [piece](benchmark::State& state) { Read(state, piece); })
        ->RangeMultiplier(4)
        ->Range(16 << 10, 1 << 20)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
}

// Opens the help window on `rtf` and runs the event loop until the page has loaded, with a
// timer firing on every turn of the loop: the longest time between two firings is the
// longest the window went without processing events.
void HelpWindow(benchmark::State& state, const QByteArray& rtf) {
    QTemporaryDir data;
    quorvane::platform::OverrideDataFolder(data.path());
    QFile file(QDir(data.path()).filePath("LotteryHelp.RTF"));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) {
        state.SkipWithError("cannot write the help page");
        return;
    }
    file.close();
    int messages = 0;
    MessageBoxes::SetResponder([&messages](const MessageRequest&) {
        ++messages;
        return MessageAnswer::Ok;
    });
    double longestGap = 0;
    double longestGapCpu = 0;
    double shown = 0;
    double shownCpu = 0;
    for (auto _ : state) {
        WindowRegistry::Instance().Clear();
        WindowRegistry::Instance().Register("frmMain", [] { return new QWidget; });
        quorvane::ui::RegisterInfoWindows(quorvane::platform::ProgramSettings{});
        messages = 0;
        QElapsedTimer clock;
        QElapsedTimer sinceTick;
        qint64 gap = 0;
        std::clock_t cpuAtTick = 0;
        std::clock_t gapCpu = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            gap = std::max(gap, sinceTick.nsecsElapsed());
            sinceTick.restart();
            const std::clock_t cpu = std::clock();
            gapCpu = std::max(gapCpu, cpu - cpuAtTick);
            cpuAtTick = cpu;
        });
        const std::clock_t cpuAtStart = std::clock();
        cpuAtTick = cpuAtStart;
        clock.start();
        sinceTick.start();
        ticker.start(0);
        auto* window = qobject_cast<InfoWindow*>(WindowRegistry::Instance().Show("frmHelp"));
        bool loaded = false;
        QObject::connect(window, &InfoWindow::helpPageLoaded, [&loaded] { loaded = true; });
        const QDeadlineTimer limit(std::chrono::minutes(2));
        while (!loaded && !limit.hasExpired()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        if (!loaded) {
            state.SkipWithError("the help page did not finish loading");
            break;
        }
        QApplication::processEvents();  // the last slice painted
        shown = clock.nsecsElapsed() / 1e6;
        shownCpu = 1e3 * static_cast<double>(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
        ticker.stop();
        longestGap = gap / 1e6;
        longestGapCpu = 1e3 * static_cast<double>(gapCpu) / CLOCKS_PER_SEC;
    }
    WindowRegistry::Instance().Clear();
    MessageBoxes::SetResponder({});
    state.counters["longest_gap_ms"] = longestGap;
    state.counters["longest_gap_cpu_ms"] = longestGapCpu;
    state.counters["shown_ms"] = shown;
    state.counters["shown_cpu_ms"] = shownCpu;
    state.counters["complete"] = messages == 0 ? 1 : 0;
    state.counters["bytes"] = static_cast<double>(rtf.size());
}

void RegisterHelpWindow(const char* name, const QByteArray& piece) {
    const QByteArray rtf = Document(piece, quorvane::ui::kMaxHelpFileBytes);
    benchmark::RegisterBenchmark(name, [rtf](benchmark::State& state) { HelpWindow(state, rtf); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

bool SetUp() {
    Register("LongParagraphOfRuns", "\\b bold\\b0  plain {\\i it} \\cf1 red\\cf0  ");
    Register("Paragraphs", "\\pard\\li720\\fi-360{\\listtext 1.\\tab}Some text here.\\par\n");
    Register("LongTable", "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n");
    Register("ManySmallTables",
             "\\trowd\\cellx2000\\pard\\intbl a\\cell\\row\\pard between\\par\n");
    Register("HyperlinkFields",
             "{\\field{\\*\\fldinst HYPERLINK \"https://a.example/\"}{\\fldrslt link}} ");
    Register("UnicodeText", "\\uc1\\u1055?\\u1088?\\u1080\\'3f caf\\'e9 ");
    RegisterHelpWindow("HelpWindow/OneLongWord", "xxxxxxxxxxxxxxxx");
    RegisterHelpWindow("HelpWindow/AlternatingRuns", "{\\b x}{\\i y}");
    RegisterHelpWindow("HelpWindow/EmptyParagraphs", "\\par");
    RegisterHelpWindow("HelpWindow/LongTable", "\\intbl a\\cell b\\cell\\row");
    return true;
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.toolkit = BenchmarkProgram::Toolkit::Widgets, .setUp = SetUp};
}
