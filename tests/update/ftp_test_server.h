#pragma once

// A loopback FTP server (pyftpdlib, see ftp_server.py beside this file) for the update tests
// and the download benchmark, or with `raw` the raw-socket server (raw_ftp_server.py) that
// misbehaves as its options say. Started on a free port of 127.0.0.1 (or of `host`), stopped by
// Stop or when the object goes away (tests/support/loopback_test_server.h).

#include <QString>
#include <QStringList>

#include "tests/support/loopback_test_server.h"

namespace quorvane::testing {

struct FtpServerOptions {
    QString root;  // the user's home folder on the server
    QString userName = QStringLiteral("updater");
    QString password;
    int throttleBytesPerSecond = 0;  // 0: as fast as it goes
    bool silent = false;             // accepts connections but never answers
    bool raw = false;                // raw_ftp_server.py instead of pyftpdlib
    QStringList rawOptions{};        // raw_ftp_server.py's options, e.g. "--no-size"
    QString host{};                  // raw only: the address to listen on (127.0.0.1 when empty)
    QString log{};                   // raw only: the file that records the commands received
};

class FtpTestServer : public LoopbackTestServer {
public:
    // Starts the server; false (see Error) when it did not come up.
    bool Start(const FtpServerOptions& options) {
        QStringList arguments{QStringLiteral("--root"),     options.root,
                              QStringLiteral("--user"),     options.userName,
                              QStringLiteral("--password"), options.password};
        if (options.raw) {
            arguments << options.rawOptions;
            if (!options.host.isEmpty()) {
                arguments << QStringLiteral("--host") << options.host;
            }
            if (!options.log.isEmpty()) {
                arguments << QStringLiteral("--log") << options.log;
            }
        } else {
            arguments << QStringLiteral("--throttle")
                      << QString::number(options.throttleBytesPerSecond);
            if (options.silent) {
                arguments << QStringLiteral("--silent");
            }
        }
        return StartScript(SourceFile(options.raw ? QStringLiteral("tests/update/raw_ftp_server.py")
                                                  : QStringLiteral("tests/update/ftp_server.py")),
                           arguments);
    }
};

}  // namespace quorvane::testing
