// Installer download throughput: the check's FTP session (into a temporary file that is then
// renamed, as the check saves the installer) against the curl command-line client, both from
// the same pyftpdlib server on 127.0.0.1, for a 200 MB file. The goal is at least 0.9 of curl's
// throughput; the ratio of the medians is printed at the end.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_main.h"
#include "bench/bench_support.h"
#include "tests/update/ftp_test_server.h"
#include "update/ftp_download.h"
#include "update/pending_file.h"

namespace {

using quorvane::bench::Median;

using quorvane::testing::FtpServerOptions;
using quorvane::testing::FtpTestServer;
namespace update = quorvane::update;

constexpr qint64 kFileBytes = 200LL * 1000 * 1000;
constexpr qint64 kBlockBytes = 1 << 20;
const QString kUser = QStringLiteral("bench");
const QString kPassword = QStringLiteral("bench-password");
const QString kFileName = QStringLiteral("installer.bin");

// A served folder with the 200 MB file, a running server and a folder to download into; all
// removed again when the benchmarks end.
struct Setup {
    QTemporaryDir dir;
    FtpTestServer server;
    QString served;
    QString downloads;
    QString error;

    Setup() {
        served = dir.filePath(QStringLiteral("served/quorvane"));
        downloads = dir.filePath(QStringLiteral("downloads"));
        QDir().mkpath(served);
        QDir().mkpath(downloads);
        QFile file(QDir(served).filePath(kFileName));
        if (!file.open(QIODevice::WriteOnly)) {
            error = file.errorString();
            return;
        }
        QByteArray block(kBlockBytes, Qt::Uninitialized);
        QRandomGenerator random(1);
        for (qint64 written = 0; written < kFileBytes; written += block.size()) {
            random.fillRange(reinterpret_cast<quint32*>(block.data()),
                             block.size() / static_cast<qsizetype>(sizeof(quint32)));
            file.write(block.constData(), std::min<qint64>(block.size(), kFileBytes - written));
        }
        file.close();
        if (!server.Start({.root = dir.filePath(QStringLiteral("served")),
                           .userName = kUser,
                           .password = kPassword})) {
            error = server.Error();
        }
    }

    QString Target() const { return QDir(downloads).filePath(kFileName); }
};

std::unique_ptr<Setup>& Shared() {
    static std::unique_ptr<Setup> setup;
    return setup;
}

// Seconds of each iteration, per benchmark, for the closing comparison.
std::vector<double> sessionSeconds;
std::vector<double> curlSeconds;

bool Arrived(const Setup& setup) {
    return QFileInfo(setup.Target()).size() == kFileBytes;
}

void BM_FtpSessionDownload(benchmark::State& state) {
    Setup& setup = *Shared();
    update::UpdateServer server{.host = QStringLiteral("127.0.0.1"),
                                .port = setup.server.Port(),
                                .userName = kUser,
                                .password = kPassword,
                                .folder = QStringLiteral("/quorvane"),
                                .limits = {}};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        update::PendingFile file(setup.downloads);
        const update::FetchResult result =
            update::FTPDownload(server, kFileName, file, 2 * kFileBytes);
        if (!result.Succeeded() ||
            !file.Commit(kFileName, update::PendingFile::Existing::Replace) || !Arrived(setup)) {
            state.SkipWithError(qPrintable(QStringLiteral("download failed: ") + result.detail));
            return;
        }
        sessionSeconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.SetIterationTime(sessionSeconds.back());
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

void BM_CurlCommandLineDownload(benchmark::State& state) {
    Setup& setup = *Shared();
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/quorvane/%2")
                            .arg(QString::number(setup.server.Port()), kFileName);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QProcess curl;
        curl.start(QStringLiteral("curl"),
                   {QStringLiteral("-sS"), QStringLiteral("--user"), kUser + u':' + kPassword,
                    QStringLiteral("-o"), setup.Target(), url});
        if (!curl.waitForFinished(-1) || curl.exitCode() != 0 || !Arrived(setup)) {
            state.SkipWithError("curl failed");
            return;
        }
        curlSeconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        state.SetIterationTime(curlSeconds.back());
    }
    state.SetBytesProcessed(state.iterations() * kFileBytes);
}

BENCHMARK(BM_FtpSessionDownload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CurlCommandLineDownload)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

bool SetUp() {
    Shared() = std::make_unique<Setup>();
    if (!Shared()->error.isEmpty()) {
        std::fprintf(stderr, "setup failed: %s\n", qPrintable(Shared()->error));
        Shared().reset();
        return false;
    }
    return true;
}

void TearDown() {
    Shared().reset();
    const double session = Median(sessionSeconds);
    const double curl = Median(curlSeconds);
    if (session > 0 && curl > 0) {
        constexpr double kMegabyte = 1e6;
        std::printf("median throughput: FtpSession %.1f MB/s, curl %.1f MB/s, ratio %.2f\n",
                    static_cast<double>(kFileBytes) / session / kMegabyte,
                    static_cast<double>(kFileBytes) / curl / kMegabyte, curl / session);
    }
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.toolkit = BenchmarkProgram::Toolkit::Core, .setUp = SetUp, .tearDown = TearDown};
}
