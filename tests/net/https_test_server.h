#pragma once

// A loopback HTTPS server (https_server.py beside this file) and the throwaway certificate
// authorities it is tested with, made by openssl in a temporary folder. The server is started on
// a free port of 127.0.0.1 and stopped by Stop or when the object goes away.

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/loopback_test_server.h"

namespace quorvane::testing {

// Two certificate authorities, each with a certificate for 127.0.0.1 and localhost that it
// signed: "trusted" is the one the program under test is pointed at, "stranger" is not.
class TestCertificates {
public:
    // Makes the authorities and certificates; false (see Error) when openssl failed.
    bool Make() {
        if (!folder_.isValid()) {
            error_ = QStringLiteral("no temporary folder");
            return false;
        }
        QFile extension(Path(QStringLiteral("server.ext")));
        if (!extension.open(QIODevice::WriteOnly) ||
            extension.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0) {
            error_ = extension.errorString();
            return false;
        }
        extension.close();
        return MakeAuthority(QStringLiteral("trusted")) &&
               MakeAuthority(QStringLiteral("stranger"));
    }

    // The authority's certificate, for the program's CA-file setting.
    QString AuthorityFile(const QString& authority) const {
        return Path(authority + QStringLiteral("-ca.pem"));
    }
    // The server certificate the authority signed, and its key.
    QString ServerCertificate(const QString& authority) const {
        return Path(authority + QStringLiteral("-server.pem"));
    }
    QString ServerKey(const QString& authority) const {
        return Path(authority + QStringLiteral("-server.key"));
    }
    QString Error() const { return error_; }

private:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    bool Run(const QStringList& arguments) {
        QProcess openssl;
        openssl.setProcessChannelMode(QProcess::MergedChannels);
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            error_ = QString::fromLocal8Bit(openssl.readAll()) + openssl.errorString();
            return false;
        }
        return true;
    }

    bool MakeAuthority(const QString& name) {
        const QStringList ecKey{
            QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
        return Run(QStringList{QStringLiteral("req"), QStringLiteral("-x509")}
                   << ecKey
                   << QStringList{QStringLiteral("-keyout"), Path(name + "-ca.key"),
                                  QStringLiteral("-out"), AuthorityFile(name),
                                  QStringLiteral("-days"), QStringLiteral("2"),
                                  QStringLiteral("-subj"), "/CN=Quorvane test CA " + name}) &&
               Run(QStringList{QStringLiteral("req")}
                   << ecKey
                   << QStringList{QStringLiteral("-keyout"), ServerKey(name),
                                  QStringLiteral("-out"), Path(name + "-server.csr"),
                                  QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")}) &&
               Run({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                    Path(name + "-server.csr"), QStringLiteral("-CA"), AuthorityFile(name),
                    QStringLiteral("-CAkey"), Path(name + "-ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                    ServerCertificate(name), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), Path(QStringLiteral("server.ext"))});
    }

    QTemporaryDir folder_;
    QString error_;
};

class HttpsTestServer : public LoopbackTestServer {
public:
    // Serves `root` with the certificate `authority` of `certificates` signed; false (see Error)
    // when the server did not come up.
    bool Start(const QString& root, const TestCertificates& certificates,
               const QString& authority) {
        return StartScript(SourceFile(QStringLiteral("tests/net/https_server.py")),
                           {QStringLiteral("--root"), root, QStringLiteral("--cert"),
                            certificates.ServerCertificate(authority), QStringLiteral("--key"),
                            certificates.ServerKey(authority)});
    }

    // "https://127.0.0.1:<port>/<path>"
    QString Address(const QString& path) const {
        return QStringLiteral("https://127.0.0.1:%1/%2").arg(Port()).arg(path);
    }
};

}  // namespace quorvane::testing
