// The update check's keys of the settings file, the values they refuse, and the configuration
// a check makes of them.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "update/update_config.h"
#include "update/update_settings.h"

using namespace quorvane::update;
using namespace quorvane::platform;
using quorvane::platform::RefusedSetting;

// Qt Test runs each private slot as one test; a slot named X_data fills rows for X, and QFETCH and
// QTEST read that row's columns by name. All tests share dir_ and written_, so each file written
// stays in the directory until the test object is destroyed.
class UpdateSettingsTest : public QObject {
    Q_OBJECT

private:
    // QTemporaryDir makes a fresh directory when constructed and, by default, removes it with
    // everything in it when destroyed.
    QTemporaryDir dir_;

    // A new file each time: QSettings keeps what it read of a path and reads it again only when
    // its size or time stamp changed, which two same-sized files written within one second
    // do not show.
    int written_ = 0;

    // Writes content to the next numbered path and returns that path: the first call gives
    // Quorvane-1.conf, the second Quorvane-2.conf. The open and write results are not checked, so
    // a failed write would only show up as a read of defaults.
    QString Write(const QByteArray& content) {
        const QString path = dir_.filePath(QStringLiteral("Quorvane-%1.conf").arg(++written_));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

private slots:
    // The path lies under a subdirectory that is never created. The read must give every field its
    // default and refuse nothing; the last checks then hold the defaults themselves to a non-empty
    // server, a positive cap and time-out, and plain passwords off.
    void missingFileGivesTheDefaults() {
        QList<RefusedSetting> refused;
        const UpdateSettings read =
            ReadUpdateSettingsFrom(dir_.filePath("missing/Quorvane.conf"), &refused);
        // A default-constructed UpdateSettings is the reference for every default compared here.
        const UpdateSettings d;
        QCOMPARE(read.server, d.server);
        QCOMPARE(read.port, d.port);
        QCOMPARE(read.userName, d.userName);
        QCOMPARE(read.folder, d.folder);
        QCOMPARE(read.limits.requireTls, d.limits.requireTls);
        QCOMPARE(read.limits.connectTimeoutSeconds, d.limits.connectTimeoutSeconds);
        QCOMPARE(read.limits.lowSpeedBytesPerSecond, d.limits.lowSpeedBytesPerSecond);
        QCOMPARE(read.limits.lowSpeedSeconds, d.limits.lowSpeedSeconds);
        QCOMPARE(read.maxInstallerBytes, d.maxInstallerBytes);
        QCOMPARE(read.versionFileTimeoutSeconds, d.versionFileTimeoutSeconds);
        QCOMPARE(read.allowPlainPassword, d.allowPlainPassword);
        QVERIFY(refused.isEmpty());
        QVERIFY(!d.server.isEmpty());
        QVERIFY(d.maxInstallerBytes > 0);
        QVERIFY(d.versionFileTimeoutSeconds > 0);
        QVERIFY(!d.allowPlainPassword);
    }

    // One file sets all eleven keys under [General]; each value must land in its own field with
    // nothing refused.
    void everyKeyFillsItsField() {
        QList<RefusedSetting> refused;
        const UpdateSettings read = ReadUpdateSettingsFrom(
            Write("[General]\nUpdateServer=ftp.example.org\nUpdatePort=2121\n"
                  "UpdateUserName=jo\nUpdateFolder=/pub/q\nUpdateRequireTls=true\n"
                  "UpdateConnectTimeoutSeconds=5\nUpdateLowSpeedBytesPerSecond=10\n"
                  "UpdateLowSpeedSeconds=20\nUpdateMaxInstallerBytes=5000000000\n"
                  "UpdateVersionFileTimeoutSeconds=7\nUpdateAllowPlainPassword=1\n"),
            &refused);
        QCOMPARE(read.server, QString("ftp.example.org"));
        QCOMPARE(read.port, 2121);
        QCOMPARE(read.userName, QString("jo"));
        QCOMPARE(read.folder, QString("/pub/q"));
        // The file wrote "true" here and "1" for UpdateAllowPlainPassword, so both spellings must
        // read as yes.
        QCOMPARE(read.limits.requireTls, true);
        QCOMPARE(read.limits.connectTimeoutSeconds, 5);
        QCOMPARE(read.limits.lowSpeedBytesPerSecond, 10);
        QCOMPARE(read.limits.lowSpeedSeconds, 20);
        // 5000000000 is past 2147483647, the largest 32-bit int, so the cap has to be read as a
        // 64-bit number.
        QCOMPARE(read.maxInstallerBytes, std::int64_t{5000000000});
        QCOMPARE(read.versionFileTimeoutSeconds, 7);
        QCOMPARE(read.allowPlainPassword, true);
        QVERIFY(refused.isEmpty());
    }

    // A value its key may not take keeps the default and is named with what the file says.
    void refusedValuesKeepTheDefaults_data() {
        // Each row gives one line of the file, the key the single refusal must name, and the text
        // it must report as written.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::addRow("port not a number") << QByteArray("UpdatePort=ftp") << "UpdatePort"
                                           << "ftp";
        QTest::addRow("port zero") << QByteArray("UpdatePort=0") << "UpdatePort"
                                   << "0";
        QTest::addRow("port too high") << QByteArray("UpdatePort=65536") << "UpdatePort"
                                       << "65536";
        QTest::addRow("time-out not a number")
            << QByteArray("UpdateConnectTimeoutSeconds=soon") << "UpdateConnectTimeoutSeconds"
            << "soon";
        // 2147483648 is one more than the largest 32-bit int, so it is refused rather than cut
        // down to fit.
        QTest::addRow("time-out past int")
            << QByteArray("UpdateLowSpeedSeconds=2147483648") << "UpdateLowSpeedSeconds"
            << "2147483648";
        QTest::addRow("negative installer cap")
            << QByteArray("UpdateMaxInstallerBytes=-1") << "UpdateMaxInstallerBytes"
            << "-1";
        QTest::addRow("zero version-file time-out")
            << QByteArray("UpdateVersionFileTimeoutSeconds=0") << "UpdateVersionFileTimeoutSeconds"
            << "0";
        QTest::addRow("yes/no word")
            << QByteArray("UpdateAllowPlainPassword=maybe") << "UpdateAllowPlainPassword"
            << "maybe";
        QTest::addRow("yes/no number") << QByteArray("UpdateRequireTls=2") << "UpdateRequireTls"
                                       << "2";
        // In an INI file QSettings reads an unquoted comma as a list separator, so this comes back
        // as two strings; a list where one folder is expected must be refused.
        QTest::addRow("list") << QByteArray("UpdateFolder=/a,/b") << "UpdateFolder"
                              << "/a,/b";
    }
    void refusedValuesKeepTheDefaults() {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QList<RefusedSetting> refused;
        const UpdateSettings read =
            ReadUpdateSettingsFrom(Write(line + "\nUpdateUserName=jo\n"), &refused);
        const UpdateSettings d;
        // Exactly one refusal: the added UserName line must not produce one of its own.
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused[0].key, key);
        QCOMPARE(refused[0].written, written);
        QCOMPARE(read.port, d.port);
        QCOMPARE(read.folder, d.folder);
        QCOMPARE(read.limits.connectTimeoutSeconds, d.limits.connectTimeoutSeconds);
        QCOMPARE(read.limits.lowSpeedSeconds, d.limits.lowSpeedSeconds);
        QCOMPARE(read.limits.requireTls, d.limits.requireTls);
        QCOMPARE(read.maxInstallerBytes, d.maxInstallerBytes);
        QCOMPARE(read.versionFileTimeoutSeconds, d.versionFileTimeoutSeconds);
        QCOMPARE(read.allowPlainPassword, d.allowPlainPassword);
        QCOMPARE(read.userName, QString("jo"));  // the other keys are still read

        // The check's final message names each one with the default used.
        const UpdateConfig config = MakeUpdateConfig(read, refused, QString());
        QCOMPARE(config.ignored.size(), 1);
        // Only the start of the message is fixed, for example "The setting UpdatePort=0 "; the
        // words after it are not checked.
        QVERIFY(config.ignored[0].startsWith("The setting " + key + "=" + written + " "));
    }

    // The password lives in the keychain: a password written into the file is never taken.
    void passwordNeverComesFromTheFile() {
        // Three password-like keys; none of them may reach server.password.
        const QByteArray lines =
            "UpdatePassword=secret\nPassword=secret\nUpdateServerPassword=secret\n";
        const UpdateConfig config =
            MakeUpdateConfig(ReadUpdateSettingsFrom(Write(lines)), {}, QString());
        QVERIFY(config.server.password.isEmpty());
        // The third argument, the keychain password, is the only source the configuration takes a
        // password from.
        QCOMPARE(
            MakeUpdateConfig(ReadUpdateSettingsFrom(Write(lines)), {}, "stored").server.password,
            QString("stored"));
    }

    // A port of 0 in a valid row means the text gave no port.
    void serverAddress_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addRow("host") << "ftp.example.org" << true << "ftp.example.org" << 0;
        QTest::addRow("host:port") << "ftp.example.org:2121" << true << "ftp.example.org" << 2121;
        QTest::addRow("[IPv6]") << "[::1]" << true << "::1" << 0;
        QTest::addRow("[IPv6]:port") << "[::1]:990" << true << "::1" << 990;
        // Without brackets, a text holding several colons is taken whole as the host, with no port
        // split off.
        QTest::addRow("bare IPv6") << "fe80::1" << true << "fe80::1" << 0;
        QTest::addRow("port 0") << "host:0" << false << QString() << 0;
        QTest::addRow("port too high") << "host:65536" << false << QString() << 0;
        QTest::addRow("empty port") << "host:" << false << QString() << 0;
        QTest::addRow("word port") << "host:ftp" << false << QString() << 0;
        QTest::addRow("empty") << "" << false << QString() << 0;
        // A user name, a path, a blank or a line break in the text each make the whole address
        // invalid.
        QTest::addRow("user in front") << "jo@host" << false << QString() << 0;
        QTest::addRow("path") << "host/dir" << false << QString() << 0;
        QTest::addRow("blank") << "my host" << false << QString() << 0;
        QTest::addRow("line break") << "host\r\nx" << false << QString() << 0;
    }
    void serverAddress() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        // An empty optional means the text is refused, so host and port are checked only when an
        // address comes back.
        const std::optional<ServerAddress> address = ParseServerAddress(text);
        QCOMPARE(address.has_value(), valid);
        if (address) {
            QTEST(address->host, "host");
            QTEST(address->port, "port");
        }
    }

    // A port in UpdateServer wins over UpdatePort; a stored password needs TLS unless plain
    // passwords are allowed; a control character in the credentials stops the check.
    void configuration_data() {
        // password is the keychain value handed to MakeUpdateConfig; refused tells whether
        // config.refusal should be non-empty, which stops the check.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("requireTls");
        QTest::addColumn<bool>("tlsForPassword");
        QTest::addColumn<bool>("refused");
        QTest::addRow("UpdatePort") << QByteArray("UpdateServer=h\nUpdatePort=2121\n") << ""
                                    << "h" << 2121 << false << false << false;
        QTest::addRow("port in UpdateServer")
            << QByteArray("UpdateServer=h:990\nUpdatePort=2121\n") << ""
            << "h" << 990 << false << false << false;
        // Rows with no port in either key expect 21. A password with neither TLS nor plain
        // passwords allowed turns TLS on and marks tlsForPassword to say the password is the
        // reason.
        QTest::addRow("password needs TLS") << QByteArray("UpdateServer=h\n") << "pw"
                                            << "h" << 21 << true << true << false;
        // The file already asks for TLS, so TLS is on but tlsForPassword stays false.
        QTest::addRow("TLS asked for anyway")
            << QByteArray("UpdateServer=h\nUpdateRequireTls=true\n") << "pw"
            << "h" << 21 << true << false << false;
        QTest::addRow("plain password allowed")
            << QByteArray("UpdateServer=h\nUpdateAllowPlainPassword=true\n") << "pw"
            << "h" << 21 << false << false << false;
        // "h:x" is not a valid address, so the host stays empty, the port falls back to 21 and a
        // refusal is set.
        QTest::addRow("bad server")
            << QByteArray("UpdateServer=h:x\n") << "" << QString() << 21 << false << false << true;
        // The address is fine and plain passwords are allowed, yet the line break in the password
        // alone must set a refusal.
        QTest::addRow("line break in the password")
            << QByteArray("UpdateServer=h\nUpdateAllowPlainPassword=true\n") << "a\nb"
            << "h" << 21 << false << false << true;
    }
    void configuration() {
        QFETCH(QByteArray, content);
        QFETCH(QString, password);
        // No refusals from reading are passed in, so any refusal in the result comes from
        // MakeUpdateConfig itself.
        const UpdateConfig config =
            MakeUpdateConfig(ReadUpdateSettingsFrom(Write(content)), {}, password);
        QTEST(config.server.host, "host");
        QTEST(config.server.port, "port");
        QTEST(config.server.limits.requireTls, "requireTls");
        QTEST(config.tlsForPassword, "tlsForPassword");
        QTEST(!config.refusal.isEmpty(), "refused");
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication with no GUI; the .moc include is
// needed because this .cpp declares a Q_OBJECT class.
QTEST_GUILESS_MAIN(UpdateSettingsTest)
#include "test_update_settings.moc"
