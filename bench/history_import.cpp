// Importing a 100,000-row results file into the database: Quorvane (read the file in pieces,
// check every row against its era's rules, insert with the unique key of game, date and draw
// time, one transaction, into a new database) against the sqlite3 command-line tool's .import
// of the same file into a new database of the same schema: the file's columns in a scratch
// table, then INSERT ... SELECT into the draws table with its key (sqlite3 checks nothing).
// The goal is at least 1.0 of sqlite3's speed; the ratio of the medians is printed at the end.
//
// Then the import off the window's thread: a 16 MB file imported on the store's worker while
// the main thread runs an event loop with a 1 ms timer; the longest gap between two ticks
// (goal: under 100 ms) and the peak resident memory above the program's own (goal: under three
// times the file) are printed, for a file of one-character rows and one of Pick 3 rows.
//
// The files are generated in the lottery's layout: Pick 3 (four draws a day, with the
// "Sum It Up" and FIREBALL columns) and Lotto Texas (one draw a day, distinct numbers).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "bench/bench_main.h"
#include "bench/bench_support.h"
#include "engine/draw_rules.h"
#include "engine/results_file.h"
#include "store/database.h"
#include "store/draw_import.h"
#include "store/draw_store.h"
#include "store/schema.h"
#include "store/store_worker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

using quorvane::bench::Median;

using namespace quorvane;
using namespace quorvane::store;

constexpr int kRows = 100'000;

struct GeneratedFile {
    GameKind game;
    const char* fileName;
    int columns;
};

constexpr GeneratedFile kPick3{GameKind::Pick3, "pick3.csv", 9};
constexpr GeneratedFile kLotto{GameKind::LottoTexas, "lottotexas.csv", 10};

QByteArray GenerateRows(const GeneratedFile& kind, int rows = kRows) {
    std::mt19937 random(42);
    QByteArray text;
    const ResultsLayout& layout = ResultsLayoutOf(kind.game);
    std::chrono::sys_days day{CurrentEra(kind.game).firstDraw};
    for (int row = 0; row < rows; ++row) {
        const Date date{day};
        const std::size_t time = static_cast<std::size_t>(row % 4);
        text += QByteArray(layout.fileGameName.data(),
                           static_cast<qsizetype>(layout.fileGameName.size()));
        if (layout.drawnSeveralTimesADay) {
            const std::string_view name = DrawTimeName(kDrawTimesOfDay[time]);
            text += ' ' + QByteArray(name.data(), static_cast<qsizetype>(name.size()));
        }
        text += ',' + QByteArray::number(static_cast<unsigned>(date.month())) + ',' +
                QByteArray::number(static_cast<unsigned>(date.day())) + ',' +
                QByteArray::number(static_cast<int>(date.year()));
        if (kind.game == GameKind::Pick3) {
            int sum = 0;
            for (int i = 0; i < 3; ++i) {
                const int digit = static_cast<int>(random() % 10);
                sum += digit;
                text += ',' + QByteArray::number(digit);
            }
            text += ',' + (row % 2 ? QByteArray::number(sum) : QByteArray()) + ',' +
                    (row % 2 ? QByteArray() : QByteArray::number(static_cast<int>(random() % 10)));
            if (time == 3) {
                day += std::chrono::days{1};
            }
        } else {
            std::vector<int> pool(54);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), random);
            for (int i = 0; i < 6; ++i) {
                text += ',' + QByteArray::number(pool[static_cast<std::size_t>(i)]);
            }
            day += std::chrono::days{1};
        }
        text += "\r\n";
    }
    return text;
}

struct Setup {
    QTemporaryDir dir;
    QString error;

    Setup() {
        for (const GeneratedFile* kind : {&kPick3, &kLotto}) {
            QFile file(dir.filePath(QLatin1String(kind->fileName)));
            if (!file.open(QIODevice::WriteOnly) || file.write(GenerateRows(*kind)) < 0) {
                error = file.errorString();
            }
        }
    }
    QString File(const GeneratedFile& kind) const {
        return dir.filePath(QLatin1String(kind.fileName));
    }
    // A fresh, empty folder for one iteration's database.
    QString EmptyFolder(const char* name) const {
        QDir folder(dir.filePath(QLatin1String(name)));
        folder.removeRecursively();
        QDir().mkpath(folder.path());
        return folder.path();
    }
};

std::unique_ptr<Setup>& Shared() {
    static std::unique_ptr<Setup> setup;
    return setup;
}

// Seconds of each iteration, per benchmark name, for the closing comparison.
std::map<std::string, std::vector<double>> seconds;

void Quorvane(benchmark::State& state, const GeneratedFile& kind, const char* key) {
    Setup& setup = *Shared();
    for (auto _ : state) {
        const QString folder = setup.EmptyFolder("quorvane");
        QElapsedTimer clock;
        clock.start();
        QFile file(setup.File(kind));
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot read the file");
            return;
        }
        file.close();
        const std::vector<ResultsSource> sources{{setup.File(kind), setup.File(kind), {}}};
        DrawImportResult import;
        {
            // Closed inside the timing: closing checkpoints the journal into the file.
            Database database(folder);
            import =
                ImportResults(database, kind.game, sources, std::nullopt, std::int64_t{1} << 30);
        }
        if (!import.done || import.added != kRows || import.problemCount != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("import failed: ") + import.problem));
            return;
        }
        seconds[key].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.SetIterationTime(seconds[key].back());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void Sqlite3CommandLine(benchmark::State& state, const GeneratedFile& kind, const char* key) {
    Setup& setup = *Shared();
    QStringList columns;
    for (int i = 1; i <= kind.columns; ++i) {
        columns << QStringLiteral("c%1").arg(i);
    }
    // Quorvane's own schema, made by its own statements, then the file through a scratch table.
    QString schema = QStringLiteral("PRAGMA journal_mode = WAL;\nPRAGMA synchronous = NORMAL;\n");
    for (const Migration& step : Migrations()) {
        for (const QString& statement : step.statements) {
            schema += statement + QStringLiteral(";\n");
        }
    }
    const bool pick3 = kind.game == GameKind::Pick3;
    const QString numbers = pick3 ? QStringLiteral("c5 || '-' || c6 || '-' || c7")
                                  : QStringLiteral(
                                        "c5 || '-' || c6 || '-' || c7 || '-' || c8 || '-' || c9 "
                                        "|| '-' || c10");
    const QByteArray script =
        (schema + QStringLiteral(".mode csv\nCREATE TEMP TABLE results (%1);\n"
                                 ".import '%2' results\nBEGIN;\n"
                                 "INSERT INTO draws SELECT '%3', %7, %4, %5, NULL, NULL, '%6' "
                                 "FROM results;\nCOMMIT;\n"
                                 "SELECT count(*) FROM draws;\n")
                      .arg(columns.join(QLatin1String(", ")), setup.File(kind), GameCode(kind.game),
                           pick3 ? QStringLiteral("substr(c1, 8)") : QStringLiteral("''"), numbers,
                           QString::fromStdString(CurrentEra(kind.game).Id()),
                           QStringLiteral("printf('%04d-%02d-%02d', c4, c2, c3)")))
            .toUtf8();
    for (auto _ : state) {
        const QString folder = setup.EmptyFolder("sqlite3");
        QElapsedTimer clock;
        clock.start();
        QProcess sqlite3;
        sqlite3.start(
            QStringLiteral("sqlite3"),
            {QStringLiteral("-batch"), QDir(folder).filePath(QStringLiteral("cli.sqlite"))});
        sqlite3.write(script);
        sqlite3.closeWriteChannel();
        if (!sqlite3.waitForFinished(-1) || sqlite3.exitCode() != 0 ||
            !sqlite3.readAllStandardOutput().trimmed().endsWith(QByteArray::number(kRows))) {
            std::fprintf(stderr, "%s\n", sqlite3.readAllStandardError().constData());
            state.SkipWithError("sqlite3 failed");
            return;
        }
        seconds[key].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.SetIterationTime(seconds[key].back());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK_CAPTURE(Quorvane, pick3, kPick3, "Quorvane/pick3")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK_CAPTURE(Sqlite3CommandLine, pick3, kPick3, "Sqlite3CommandLine/pick3")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK_CAPTURE(Quorvane, lotto_texas, kLotto, "Quorvane/lotto_texas")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK_CAPTURE(Sqlite3CommandLine, lotto_texas, kLotto, "Sqlite3CommandLine/lotto_texas")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

qint64 ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return 0;
}

std::vector<std::string> gapLines;

// A 16 MB file imported on the store's worker while this thread runs an event loop.
void ImportOffTheEventLoop(benchmark::State& state, bool pick3Rows) {
    Setup& setup = *Shared();
    const std::int64_t kFileBytes = std::int64_t{16} << 20;
    QByteArray text =
        pick3Rows ? GenerateRows(kPick3, 520'000) : QByteArray("x\n").repeated(8 << 20);
    text.truncate(text.lastIndexOf('\n', kFileBytes - 1) + 1);
    const QString path = QDir(setup.dir.path()).filePath(QStringLiteral("large.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
    const qint64 size = text.size();
    text = QByteArray();
    for (auto _ : state) {
        const QString folder = setup.EmptyFolder("gap");
        auto worker = StoreWorker::For(folder);
        worker->Run([](Database&) {});  // opened before the clock starts
        const qint64 base = ResidentKb();
        qint64 peak = base;
        QEventLoop loop;
        QElapsedTimer clock;
        qint64 last = 0;
        qint64 longest = 0;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, clock.elapsed() - last);
            last = clock.elapsed();
            peak = std::max(peak, ResidentKb());
        });
        DrawImportResult import;
        const std::vector<ResultsSource> sources{{path, path, {}}};
        clock.start();
        tick.start();
        worker->Post([&](Database& database) {
            import = ImportResults(database, GameKind::Pick3, sources, std::nullopt,
                                   std::int64_t{1} << 30);
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        tick.stop();
        const double seconds = static_cast<double>(clock.elapsed()) / 1000;
        state.SetIterationTime(seconds);
        char line[256];
        std::snprintf(line, sizeof line,
                      "%s, %lld bytes: %.2f s, %d draws added, longest event-loop gap %lld ms "
                      "(goal < 100), peak memory +%.1f MB = %.2f x the file (goal < 3)",
                      pick3Rows ? "Pick 3 rows" : "one-character rows",
                      static_cast<long long>(size), seconds, import.added,
                      static_cast<long long>(longest), static_cast<double>(peak - base) / 1024,
                      static_cast<double>(peak - base) * 1024 / static_cast<double>(size));
        gapLines.emplace_back(line);
    }
}

BENCHMARK_CAPTURE(ImportOffTheEventLoop, one_character_rows_16mb, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(ImportOffTheEventLoop, pick3_rows_16mb, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.toolkit = BenchmarkProgram::Toolkit::Core,
            .setUp =
                [] {
                    Shared() = std::make_unique<Setup>();
                    if (!Shared()->error.isEmpty()) {
                        std::fprintf(stderr, "setup failed: %s\n", qPrintable(Shared()->error));
                        Shared().reset();
                        return false;
                    }
                    return true;
                },
            .tearDown =
                [] {
                    Shared().reset();
                    for (const std::string& line : gapLines) {
                        std::printf("%s\n", line.c_str());
                    }
                    for (const char* file : {"pick3", "lotto_texas"}) {
                        const double ours = Median(seconds[std::string("Quorvane/") + file]);
                        const double cli =
                            Median(seconds[std::string("Sqlite3CommandLine/") + file]);
                        if (ours > 0 && cli > 0) {
                            std::printf(
                                "%s, %d rows, median: Quorvane %.0f ms, sqlite3 .import %.0f ms, "
                                "speed ratio %.2f (goal >= 1.0)\n",
                                file, kRows, ours * 1000, cli * 1000, cli / ours);
                        }
                    }
                }};
}
