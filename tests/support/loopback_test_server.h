#pragma once

// What the loopback test servers share: each is a Python script, run by /usr/bin/python3 (where
// Debian's server modules are), that binds a free port of the loopback address, prints it on its
// first line of output (tests/support/loopback_server.py) and serves until it is killed.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quorvane::testing {

class LoopbackTestServer {
public:
    LoopbackTestServer() = default;
    LoopbackTestServer(const LoopbackTestServer&) = delete;
    LoopbackTestServer& operator=(const LoopbackTestServer&) = delete;
    ~LoopbackTestServer() { Stop(); }

    // Ends the server at once, as a crash would.
    void Stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    bool IsRunning() const { return process_.state() == QProcess::Running; }
    int Port() const { return port_; }
    QString Error() const { return error_; }

    // The file at `path` in the source tree (e.g. "tests/update/ftp_server.py"): under ctest
    // from QUORVANE_SOURCE_DIR, otherwise from where this header is (__FILE__). With ccache's
    // base folder set, __FILE__ is relative to the build folder, which is one of the folders
    // above the program's own.
    static QString SourceFile(const QString& path) {
        const QString source = qEnvironmentVariable("QUORVANE_SOURCE_DIR");
        if (!source.isEmpty()) {
            return QDir(source).filePath(path);
        }
        return QDir::cleanPath(SupportFolder() + QStringLiteral("/../../") + path);
    }

protected:
    // Runs `script` with `arguments` and reads the port it serves on; false (see Error) when it
    // did not come up.
    bool StartScript(const QString& script, const QStringList& arguments) {
        Stop();
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start(QStringLiteral("/usr/bin/python3"), QStringList{script} << arguments);
        constexpr int kStartMilliseconds = 10000;
        constexpr int kPollMilliseconds = 50;
        QElapsedTimer waited;
        waited.start();
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning &&
               waited.elapsed() < kStartMilliseconds) {
            process_.waitForReadyRead(kPollMilliseconds);
        }
        bool ok = false;
        port_ = process_.readLine().trimmed().toInt(&ok);
        if (!ok) {
            error_ = QString::fromLocal8Bit(process_.readAllStandardError());
            Stop();
        }
        return ok;
    }

private:
    // tests/support, found from __FILE__.
    static QString SupportFolder() {
        const QString here = QStringLiteral(__FILE__);
        if (QFileInfo(here).isAbsolute()) {
            return QFileInfo(here).path();
        }
        for (QDir build(QCoreApplication::applicationDirPath()); !build.isRoot(); build.cdUp()) {
            if (const QFileInfo found(build.filePath(here)); found.exists()) {
                return found.path();
            }
        }
        return QFileInfo(here).path();
    }

    QProcess process_;
    int port_ = 0;
    QString error_;
};

}  // namespace quorvane::testing
