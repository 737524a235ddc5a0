// The FTP session over libcurl against a pyftpdlib server on 127.0.0.1: one logged-in
// connection for folder changes, existence checks and downloads, with the size cap, the
// progress hook that can cancel, and a trace without the password.
#include <curl/curl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "net/ftp_session.h"
#include "tests/update/ftp_test_server.h"

using quorvane::net::FtpSession;
using quorvane::testing::FtpServerOptions;
using quorvane::testing::FtpTestServer;

namespace {

// Used both to start the server and by Connect, so the login succeeds unless a test passes another
// password.
const QString kUser = QStringLiteral("reader");
const QString kPassword = QStringLiteral("s3cret-word");

}  // namespace

class FtpSessionTest : public QObject {
    Q_OBJECT

private:
    // Holds the served folder tree. Together with the server and the expected bytes, it is set up
    // once in initTestCase and shared by every test.
    QTemporaryDir root_;
    FtpTestServer server_;
    QByteArray content_;

    // Only configures the session; no connection exists until Open is called.
    void Connect(FtpSession& session, const QString& password = kPassword) {
        session.SetServer(QStringLiteral("127.0.0.1"), server_.Port());
        session.SetUserName(kUser);
        session.SetPassword(password);
        session.SetLimits({.connectTimeoutSeconds = 5, .lowSpeedSeconds = 10});
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("pub/nested")));
        // 300 KiB is 307200 bytes. Since 251 does not divide 1024, the repeating pattern shifts
        // from one block to the next.
        content_.resize(300 * 1024);
        for (qsizetype i = 0; i < content_.size(); ++i) {
            content_[i] = static_cast<char>(i % 251);  // a pattern: a lost or repeated block shows
        }
        QFile file(root_.filePath(QStringLiteral("pub/nested/data.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content_);
        file.close();
        QVERIFY2(server_.Start({.root = root_.path(), .userName = kUser, .password = kPassword}),
                 qPrintable(server_.Error()));
    }

    void downloadsOverOneSession() {
        FtpSession session;
        Connect(session);
        QVERIFY(session.Open());
        QVERIFY(session.ChangeFolder(QStringLiteral("/pub/nested")));
        QVERIFY(session.FileExists(QStringLiteral("data.bin")));
        QVERIFY(!session.FileExists(QStringLiteral("other.bin")));
        QByteArray received;
        std::int64_t lastTotal = 0;
        // Negative totals are skipped, so lastTotal keeps the last known size. Returning true lets
        // the transfer continue.
        session.SetProgress([&](std::int64_t, std::int64_t total) {
            if (total >= 0) {
                lastTotal = total;
            }
            return true;
        });
        // The byte cap equals the file size, so the file exactly at the cap is allowed, unlike the
        // 1000-byte row in failures.
        const bool ok = session.Download(
            QStringLiteral("data.bin"),
            [&](std::span<const char> bytes) {
                received.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
                return true;
            },
            content_.size());
        QVERIFY2(ok, qPrintable(session.LastErrorText()));
        QCOMPARE(session.LastResult(), 0);
        QCOMPARE(received, content_);
        QCOMPARE(lastTotal, content_.size());
        session.Close();
        // A second Close must not fail or crash after the first.
        session.Close();  // closing twice is harmless
    }

    // Each row fails the session in a different way. The result column is the libcurl code that
    // LastResult must report.
    void failures_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("result");
        QTest::newRow("wrong password")
            << "wrong"
            << "/pub/nested" << qint64{1 << 20} << false << int{CURLE_LOGIN_DENIED};
        QTest::newRow("missing folder") << kPassword << "/pub/none" << qint64{1 << 20} << false
                                        << int{CURLE_REMOTE_ACCESS_DENIED};
        QTest::newRow("larger than allowed")
            << kPassword << "/pub/nested" << qint64{1000} << false << int{CURLE_FILESIZE_EXCEEDED};
        QTest::newRow("cancelled") << kPassword << "/pub/nested" << qint64{1 << 20} << true
                                   << int{CURLE_ABORTED_BY_CALLBACK};
    }
    void failures() {
        QFETCH(QString, password);
        QFETCH(QString, folder);
        QFETCH(qint64, maxBytes);
        QFETCH(bool, cancel);
        FtpSession session;
        Connect(session, password);
        qint64 received = 0;
        // The comma operator installs the progress hook, then yields Download's result. && stops
        // at the first failing step, so a failure at Open or ChangeFolder skips the rest.
        const bool ok = session.Open() && session.ChangeFolder(folder) &&
                        (session.SetProgress([&](std::int64_t, std::int64_t) { return !cancel; }),
                         session.Download(
                             QStringLiteral("data.bin"),
                             [&](std::span<const char> bytes) {
                                 received += static_cast<qint64>(bytes.size());
                                 return true;
                             },
                             maxBytes));
        QVERIFY(!ok);
        QTEST(session.LastResult(), "result");
        QVERIFY(!session.LastErrorText().isEmpty());
        // The receiver never gets more than the cap, so a 1000-byte cap delivers at most 1000
        // bytes.
        QVERIFY(received <= maxBytes);
    }

    void traceHidesThePassword() {
        FtpSession session;
        Connect(session);
        QStringList trace;
        session.SetTrace([&](std::string_view line) {
            trace << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        });
        QVERIFY(session.Open());
        // The PASS command appears in the trace with its argument masked, and the real password
        // text appears nowhere in it.
        QVERIFY(trace.join(QString()).contains(QStringLiteral("PASS ****")));
        QVERIFY(!trace.join(QString()).contains(kPassword));
    }
};

QTEST_GUILESS_MAIN(FtpSessionTest)
#include "test_ftp_session.moc"
