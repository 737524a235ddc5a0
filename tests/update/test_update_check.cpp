// The new-version check end to end, run from the main window's Actions > Look For New Version
// against a real FTP server on 127.0.0.1 (pyftpdlib, or a raw-socket server that misbehaves in
// ways pyftpdlib cannot): the messages the user sees, the files left in the Downloads and data
// folders, the commands the server received, and whether the program ended.

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/app_paths.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/screen_lock.h"
#include "platform/settings.h"
#include "tests/update/ftp_test_server.h"
#include "ui/main_window.h"
#include "update/password_store.h"

using quorvane::platform::MessageAnswer;
using quorvane::platform::MessageBoxes;
using quorvane::platform::MessageButtons;
using quorvane::platform::MessageIcon;
using quorvane::platform::MessageRequest;
using quorvane::platform::ProcessControl;
using quorvane::testing::FtpServerOptions;
using quorvane::testing::FtpTestServer;
namespace update = quorvane::update;

namespace {

// The user name both the test server accepts (StartServer) and the settings file names
// (WriteSettings), so the login succeeds only because both use this one value;
// passwordNeverRevealed also looks for "USER updater" in the trace.
const QString kUser = QStringLiteral("updater");
// The default for both what the password store answers and what the server accepts; check reuses
// the shared server only when a row's serverPassword equals this, and passwordNeverRevealed
// searches messages, trace and files for it.
const QString kPassword = QStringLiteral("Corr3ct-H0rse-Battery");
// The default installer: the file written on the server, the second line of the default version
// file, and the name expected in Downloads.
const QString kInstaller = QStringLiteral("QuorvaneSetup.exe");
// The title every expected message has unless it names another.
const QString kTitle = QStringLiteral("Quorvane");

// A message the check is expected to show. `text` is the exact text, or with `pattern` a
// regular expression; "{data}" and "{downloads}" stand for the folders of the run.
struct ExpectedMessage {
    // Exact text, or a regular expression when pattern is set; CompareMessages substitutes the
    // folder placeholders in either form before comparing.
    QString text{};
    // When true the text is searched for, not compared, with "." also matching line breaks; only a
    // leading ^ or trailing $ anchors it.
    bool pattern = false;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Compared exactly, even for patterns; only the text may be a regular expression.
    QString title = kTitle;
};

// The answer for a version file whose version is not newer, as the equal and older rows expect.
ExpectedMessage MostRecent() {
    return {QStringLiteral("You are currently running the most recent version of the software.")};
}
// The prompt the responder answers with answerYes_, since its text lacks "already exists".
ExpectedMessage Question() {
    return {QStringLiteral("A new version is now available. Do you want to download now?"), false,
            MessageIcon::Question, MessageButtons::YesNo, QStringLiteral("Download")};
}
// The success message; "{downloads}" is filled in by CompareMessages, and the CR LF pairs are part
// of the exact text.
ExpectedMessage Complete(const QString& name) {
    return {QStringLiteral("The new version of the software was downloaded into the "
                           "{downloads}/%1.\r\n\r\nYou will need to quit this program to install "
                           "this new version.")
                .arg(name),
            false, MessageIcon::Information, MessageButtons::Ok,
            QStringLiteral("Download Complete")};
}
// The completion message when neither a size nor a checksum could show the file whole.
ExpectedMessage CompleteUnchecked(const QString& name) {
    // Starts from the exact completion message and inserts a sentence before its last paragraph.
    ExpectedMessage message = Complete(name);
    // The search text occurs once in Complete's text, so one sentence is inserted, ahead of "You
    // will".
    message.text.replace(QStringLiteral("\r\n\r\nYou will"),
                         QStringLiteral("\r\n\r\nThe server did not give the file's size, so "
                                        "Quorvane could not check that the download is "
                                        "complete.\r\n\r\nYou will"));
    return message;
}
// Contains "already exists", so the responder answers it with replaceYes_, not answerYes_.
ExpectedMessage Replace(const QString& name) {
    return {QStringLiteral("The file %1 already exists in {downloads}. Replace it?").arg(name),
            false, MessageIcon::Question, MessageButtons::YesNo, QStringLiteral("Download")};
}
// Shown after No to the replace question; CompareFolders then expects the old file's bytes
// unchanged.
ExpectedMessage ReplaceDeclined(const QString& name) {
    return {QStringLiteral("Nothing was downloaded: the file %1 in {downloads} was left as it is.")
                .arg(name),
            false, MessageIcon::Information};
}
// The answer after Cancel is clicked while the progress window still reads "Checking for a new
// version...".
ExpectedMessage CheckCancelled() {
    return {QStringLiteral("The check for a new version was cancelled."), false,
            MessageIcon::Information};
}
// Expected when the sha256 line cannot be read, as in the row whose checksum has one hex digit too
// many.
ExpectedMessage ChecksumLineInvalid() {
    return {
        QStringLiteral("The version file's checksum line is not valid; nothing was downloaded."),
        false, MessageIcon::Exclamation};
}
// An exact message followed by the note on a setting that was ignored.
ExpectedMessage WithIgnored(ExpectedMessage message, const char* key, const char* value,
                            const char* usedDefault) {
    // Appends a note to an exact text. Example: WithIgnored(Complete("QuorvaneSetup.exe"),
    // "UpdateMaxInstallerBytes", "-1", "1073741824") ends "...\r\n\r\nThe setting
    // UpdateMaxInstallerBytes=-1 is not valid and was ignored; the default 1073741824 was used."
    message.text += QStringLiteral(
                        "\r\n\r\nThe setting %1=%2 is not valid and was ignored; the default %3 "
                        "was used.")
                        .arg(QLatin1String(key), QLatin1String(value), QLatin1String(usedDefault));
    return message;
}
// A pattern: the braces are escaped so CompareMessages finds "\\{data\\}" and puts in the escaped
// data path; "\S.*" needs some non-blank reason after "Error: ".
ExpectedMessage ReadError() {
    return {
        QStringLiteral("^Error reading version file: \\{data\\}/version\\.txt\r\nError: \\S.*$"),
        true, MessageIcon::Critical};
}
// A check that could not fetch the version file, saying why.
ExpectedMessage CheckFailed(const QString& why) {
    // `why` is a regular expression fragment, so callers escape dots; ".*" allows any text before
    // it, and with no $ more may follow.
    return {QStringLiteral("^The check for a new version could not be completed: .*") + why, true,
            MessageIcon::Exclamation};
}
// A download of the installer that failed, saying why.
ExpectedMessage DownloadFailed(const QString& why) {
    // As CheckFailed, for the installer download; an empty `why` matches any reason after the
    // prefix.
    return {QStringLiteral("^The new version could not be downloaded: .*") + why, true,
            MessageIcon::Exclamation};
}
// Unanchored pattern: any text containing "cancelled" with the Information icon matches.
ExpectedMessage Cancelled() {
    return {QStringLiteral("cancelled"), true, MessageIcon::Information};
}
// Unanchored pattern: any Exclamation message containing "invalid installer" matches.
ExpectedMessage InvalidInstaller() {
    return {QStringLiteral("invalid installer"), true, MessageIcon::Exclamation};
}

// Running and Silent use the pyftpdlib script, Raw the raw-socket one; NotRunning is started and
// then stopped at once, so its port has no listener.
enum class Server { Running, NotRunning, Silent, Raw };
// What the test does while the check runs, once the progress window shows: during the
// installer download (Cancel, KillServer, FileAppears) or while checking (CancelCheck,
// StartAgain: the menu command once more).
enum class During { Nothing, Cancel, KillServer, FileAppears, CancelCheck, StartAgain };
// What Prepare leaves at targetName in Downloads before the check: a small file with known bytes,
// or a symbolic link to Outside().
enum class AtTarget { Nothing, OlderFile, Symlink };

// One row of check_data. The rows use designated initializers, which must follow this declaration
// order, so reordering fields breaks the rows.
struct Scenario {
    // "{sha256}" stands for the installer's SHA-256 in hexadecimal.
    QByteArray versionFile = "1.1\r\nQuorvaneSetup.exe\r\n";
    // False: no version.txt is written on the server.
    bool versionFileOnServer = true;
    QString installerOnServer = kInstaller;  // empty: none
    // Also seeds the generator in Prepare, so a given size always yields the same installer bytes.
    int installerBytes = 300 * 1024;
    Server server = Server::Running;
    QStringList rawOptions{};  // raw_ftp_server.py's misbehaviour
    QString rawHost{};         // the raw server's address, 127.0.0.1 when empty
    // Bytes per second for pyftpdlib; any nonzero value gives the row its own server. The raw
    // server gets no throttle.
    int throttle = 0;
    // Set into the shared FixedPasswordStore by Prepare.
    QString password = kPassword;        // what the password store answers
    // Differing from kPassword gives the row its own server; an empty one is used with an empty
    // store password.
    QString serverPassword = kPassword;  // what the server accepts
    QString folder = QStringLiteral("/quorvane");
    QString serverSetting{};         // UpdateServer, "{port}" the server's; then UpdatePort=1
    bool allowPlainPassword = true;  // false: UpdateAllowPlainPassword is not written
    QVariantMap settings{};          // further entries of the settings file
    bool answerYes = true;           // to "A new version is now available..."
    bool replaceYes = true;          // to "The file ... already exists..."
    During during = During::Nothing;
    AtTarget atTarget = AtTarget::Nothing;
    QString targetName = kInstaller;  // where atTarget puts its file in Downloads
    // Makes Prepare run PlantTemporaryFiles; CompareFolders then expects exactly StaleFilesKept
    // besides the other files.
    bool staleFiles = false;          // temporary files of killed runs, and names only like them
    bool dataFolderExists = true;
    bool downloadsExists = true;
    // How often the menu command is chosen; messages is expected once per choice, in order.
    int checks = 1;
    // All messages one check shows, in order; check repeats the list for each of `checks`.
    QList<ExpectedMessage> messages{};  // of each check
    // Whether the program-end handler must run exactly once; false means it must not run.
    bool ends = false;
    // Empty: no installer may be in Downloads.
    QString arrives{};  // the file expected in Downloads, byte-identical to the server's ...
    // 0 means the whole file; otherwise CompareFolders compares with only this many leading bytes.
    int arrivesTruncatedTo = 0;  // ... or to this many of its first bytes
    // The check ran long: the window answered meanwhile and the progress window showed
    // "Checking for a new version...".
    bool slow = false;
    // False: the raw server's command log must be empty or missing.
    bool connects = true;     // raw server: false when no connection may be made at all
    // Compared with the uppercased first word of each logged command.
    QStringList neverSent{};  // raw server: commands it must not receive
};

// Installed once in initTestCase; because passwords_ is a shared pointer, Prepare changing
// `password` reaches the check without installing it again.
class FixedPasswordStore : public update::PasswordStore {
public:
    QString ReadUpdatePassword() override { return password; }
    QString password;
};

// A function-local static, so the plain-function message handler can reach it;
// passwordNeverRevealed clears it before use.
QStringList& TraceLines() {
    static QStringList lines;
    return lines;
}

// Keeps only messages of the update FTP category; while installed, every other message is dropped,
// as it does not call the previous handler.
void CaptureTrace(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QByteArray(context.category) == "quorvane.update.ftp") {
        TraceLines() << message;
    }
}

}  // namespace

// Lets Scenario travel in a QVariant, as QTest::addColumn and QFETCH need.
Q_DECLARE_METATYPE(Scenario)

class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    // Redirects every folder and hook before the first check, so no test touches the real user
    // folders, keychain answer, dialogs or process end.
    void initTestCase() {
        QVERIFY(base_.isValid());
        // The test servers are Python scripts.
        QVERIFY(QFileInfo::exists(QStringLiteral("/usr/bin/python3")));
        // Settings and the Downloads folder come from the configuration folder.
        QDir(base_.path()).mkpath(QStringLiteral("config/Quorvane"));
        // Must be set before the Downloads folder or settings path is first asked for, both of
        // which the comparisons below confirm.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path(QStringLiteral("config"))));
        QFile userDirs(Path(QStringLiteral("config/user-dirs.dirs")));
        QVERIFY(userDirs.open(QIODevice::WriteOnly));
        // An XDG user-dirs line that puts Downloads inside base_.
        userDirs.write("XDG_DOWNLOAD_DIR=\"" + QFile::encodeName(Downloads()) + "\"\n");
        userDirs.close();
        // Proves the redirection took effect before any row writes files.
        QCOMPARE(quorvane::platform::DownloadsFolder(), Downloads());
        QCOMPARE(quorvane::platform::ProgramSettings::FilePath(), SettingsFile());
        // The data folder holds the check's temporary files; CompareFolders expects it empty or
        // absent after each row.
        quorvane::platform::OverrideDataFolder(Data());
        // Every check reads the update password from passwords_.
        update::OverridePasswordStore(passwords_);
        // Counts requests to end the program instead of ending the test.
        ProcessControl::SetEndHandler([this] { ++ends_; });
        // Records each message in shown_, in order, and answers without showing anything.
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            shown_ << request;
            // A YesNo question containing "already exists" is the replace question and takes
            // replaceYes_; any other takes answerYes_. Every non-question gets Ok.
            if (request.buttons == MessageButtons::YesNo) {
                const bool yes = request.text.contains(QStringLiteral("already exists"))
                                     ? replaceYes_
                                     : answerYes_;
                return yes ? MessageAnswer::Yes : MessageAnswer::No;
            }
            return MessageAnswer::Ok;
        });
    }

    // Stops the shared server, destroys the window, and resets the hooks whose handlers capture
    // `this`.
    void cleanupTestCase() {
        shared_.Stop();
        mainWindow_.reset();
        MessageBoxes::SetResponder({});
        ProcessControl::SetEndHandler({});
        update::OverridePasswordStore({});
        quorvane::platform::OverrideDataFolder({});
    }

    // Each row runs one full check; see Scenario for the fields.
    void check_data() {
        QTest::addColumn<Scenario>("scenario");
        // A newer version answered Yes downloads the installer, shows completion, and asks the
        // program to end once.
        QTest::addRow("newer, Yes") << Scenario{
            .messages = {Question(), Complete(kInstaller)}, .ends = true, .arrives = kInstaller};
        // Two checks, each answered No: Question is expected twice, no download and no end.
        QTest::addRow("newer, No, asked again")
            << Scenario{.answerYes = false, .checks = 2, .messages = {Question()}};
        // Per this row and the next, 1.0 and below count as the current version.
        QTest::addRow("equal version")
            << Scenario{.versionFile = "1.0\r\nQuorvaneSetup.exe\r\n", .messages = {MostRecent()}};
        QTest::addRow("older version")
            << Scenario{.versionFile = "0.9\r\nQuorvaneSetup.exe\r\n", .messages = {MostRecent()}};
        // "1.0 " with a trailing blank is expected to count as newer, so the version is compared
        // without trimming.
        QTest::addRow("newer by a trailing blank")
            << Scenario{.versionFile = "1.0 \r\nQuorvaneSetup.exe\r\n",
                        .answerYes = false,
                        .messages = {Question()}};
        // Expects the installer name read from the version file's bytes to be the name stored on
        // the server and created in Downloads.
        QTest::addRow("Windows-1252 installer name")
            << Scenario{.versionFile = "1.10\r\nSetup\xe9.exe\r\n",
                        .installerOnServer = QStringLiteral("Setup\u00e9.exe"),
                        .messages = {Question(), Complete(QStringLiteral("Setup\u00e9.exe"))},
                        .ends = true,
                        .arrives = QStringLiteral("Setup\u00e9.exe")};
        // The server still accepts kPassword, so the shared server is used and only the login
        // fails.
        QTest::addRow("wrong password")
            << Scenario{.password = QStringLiteral("not-the-password"),
                        .messages = {CheckFailed(QStringLiteral("refused the login"))}};
        // UpdateFolder names a folder the server lacks.
        QTest::addRow("missing folder") << Scenario{
            .folder = QStringLiteral("/elsewhere"),
            .messages = {CheckFailed(QStringLiteral("folder /elsewhere was not found"))}};
        // No version.txt in the folder, so the check fails before any question.
        QTest::addRow("missing version file")
            << Scenario{.versionFileOnServer = false,
                        .messages = {CheckFailed(QStringLiteral("no version file"))}};
        // The check succeeds and the Yes answer leads to a failed download; the dot is escaped
        // because the reason is a pattern.
        QTest::addRow("missing installer") << Scenario{
            .installerOnServer = {},
            .messages = {Question(), DownloadFailed(QStringLiteral(
                                         "installer QuorvaneSetup\\.exe was not found"))}};
        // StartServer stops the server right away, so its port refuses connections.
        QTest::addRow("server not running")
            << Scenario{.server = Server::NotRunning,
                        .messages = {CheckFailed(QStringLiteral("cannot connect"))}};
        // The silent server never answers; a 1-second connect timeout replaces the 5 seconds
        // WriteSettings writes, as scenario.settings are written last.
        QTest::addRow("server never answers")
            << Scenario{.server = Server::Silent,
                        .settings = {{QStringLiteral("UpdateConnectTimeoutSeconds"), 1}},
                        .messages = {CheckFailed(QStringLiteral("timed out"))}};
        // 1000 bytes a second stays under the 50000 low-speed floor for longer than 1 second, so
        // the transfer times out.
        QTest::addRow("installer transfer stalls")
            << Scenario{.throttle = 1000,
                        .settings = {{QStringLiteral("UpdateLowSpeedBytesPerSecond"), 50000},
                                     {QStringLiteral("UpdateLowSpeedSeconds"), 1}},
                        .messages = {Question(), DownloadFailed(QStringLiteral("timed out"))}};
        // pyftpdlib here offers no TLS, so requiring it fails the check.
        QTest::addRow("TLS required, server offers none")
            << Scenario{.settings = {{QStringLiteral("UpdateRequireTls"), true}},
                        .messages = {CheckFailed(QStringLiteral("secure connection"))}};
        // The LF-only file is expected to give a read error and then an invalid installer name.
        QTest::addRow("LF-only line ends")
            << Scenario{.versionFile = "1.1\nQuorvaneSetup.exe\n",
                        .messages = {ReadError(), InvalidInstaller()}};
        // CR-only line ends are expected to work like CR LF.
        QTest::addRow("CR-only line ends")
            << Scenario{.versionFile = "1.1\rQuorvaneSetup.exe\r",
                        .messages = {Question(), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};
        // No installer line: a read error, then the question is still asked (and answered No).
        QTest::addRow("single line, newer") << Scenario{
            .versionFile = "1.1\r\n", .answerYes = false, .messages = {ReadError(), Question()}};
        QTest::addRow("single line, same")
            << Scenario{.versionFile = "1.0", .messages = {ReadError(), MostRecent()}};
        // An empty file is expected to show two read errors and then count as not newer.
        QTest::addRow("empty version file")
            << Scenario{.versionFile = "", .messages = {ReadError(), ReadError(), MostRecent()}};
        // 24 bytes of version and name plus 65536 filler bytes make 65560 bytes, over the 65536
        // limit.
        QTest::addRow("version file over 64 KiB")
            << Scenario{.versionFile = "1.1\r\nQuorvaneSetup.exe\r\n" + QByteArray(64 * 1024, 'x'),
                        .messages = {CheckFailed(QStringLiteral("larger than 65536 bytes"))}};
        // The installer is 300 × 1024 = 307200 bytes, over the 100000 cap set here.
        QTest::addRow("installer over the cap") << Scenario{
            .settings = {{QStringLiteral("UpdateMaxInstallerBytes"), 100000}},
            .messages = {Question(), DownloadFailed(QStringLiteral("larger than 100000 bytes"))}};
        // Names the check must reject, each placed in the version file's second line.
        const QList<QByteArray> badNames{"../x", "/etc/x", "..\\x", "C:\\x", "C:x", "a/b", "", "..",
                                         "NUL", "com1.exe", "a\nb", "tab\there",
                                         QByteArray(300, 'a'),
                                         // shows as "Setuptxt.exe": U+202E reverses the rest
                                         "Setup\xe2\x80\xae"
                                         "exe.txt",
                                         "Setup\xe2\x80\x8b.exe",  // zero-width space
                                         ".quorvane"};
        for (const QByteArray& name : badNames) {
            // The row name shows only the first 20 bytes; each row expects InvalidInstaller alone,
            // and the server's file "x" is never downloaded.
            QTest::addRow("bad installer name \"%s\"", name.left(20).constData())
                << Scenario{.versionFile = "1.1\r\n" + name + "\r\n",
                            .installerOnServer = QStringLiteral("x"),
                            .messages = {InvalidInstaller()}};
        }
        // 4 MiB at 256 KiB a second takes about 16 seconds, long enough for the watch to see
        // partial bytes and stop the server; any failure reason matches.
        QTest::addRow("server killed mid-transfer")
            << Scenario{.installerBytes = 4 * 1024 * 1024,
                        .throttle = 256 * 1024,
                        .during = During::KillServer,
                        .messages = {Question(), DownloadFailed(QString())}};
        // Same timing as the previous row; the watch clicks Cancel once partial bytes appear.
        QTest::addRow("download cancelled") << Scenario{.installerBytes = 4 * 1024 * 1024,
                                                        .throttle = 256 * 1024,
                                                        .during = During::Cancel,
                                                        .messages = {Question(), Cancelled()}};
        // Yes to replace: the old file gives way to the whole installer.
        QTest::addRow("installer of the same name present, replaced")
            << Scenario{.atTarget = AtTarget::OlderFile,
                        .messages = {Question(), Replace(kInstaller), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};
        // No to replace: nothing downloads and the old file keeps its bytes.
        QTest::addRow("installer of the same name present, kept")
            << Scenario{.replaceYes = false,
                        .atTarget = AtTarget::OlderFile,
                        .messages = {Question(), Replace(kInstaller), ReplaceDeclined(kInstaller)}};
        // The link in Downloads is replaced by a real file; CompareFolders checks the link target
        // still holds its own bytes.
        QTest::addRow("symbolic link at the target")
            << Scenario{.atTarget = AtTarget::Symlink,
                        .messages = {Question(), Replace(kInstaller), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};
        // The Downloads folder may be the home folder: a server must not reach its dot-files.
        QTest::addRow("hidden installer name over a dot-file")
            << Scenario{.versionFile = "1.1\r\n.bashrc\r\n",
                        .installerOnServer = QStringLiteral(".bashrc"),
                        .atTarget = AtTarget::OlderFile,
                        .targetName = QStringLiteral(".bashrc"),
                        .messages = {InvalidInstaller()}};
        // 1 MiB at 256 KiB a second gives the watch time to write a file under the final name
        // mid-download; that file must survive.
        QTest::addRow("file appears at the target during the download") << Scenario{
            .installerBytes = 1024 * 1024,
            .throttle = 256 * 1024,
            .during = During::FileAppears,
            .messages = {Question(),
                         DownloadFailed(QStringLiteral("a file named QuorvaneSetup\\.exe appeared "
                                                       "in .*; it was left as it is"))}};
        // With no data folder the check fails, and CompareFolders checks it was not created.
        QTest::addRow("data folder missing") << Scenario{
            .dataFolderExists = false, .messages = {CheckFailed(QStringLiteral("data folder"))}};
        // With no Downloads folder the download fails, and it is not created either.
        QTest::addRow("Downloads folder missing") << Scenario{
            .downloadsExists = false,
            .messages = {Question(), DownloadFailed(QStringLiteral("Downloads folder"))}};

        // Servers that hold the check for as long as they like.
        QTest::addRow("version file drip-fed") << Scenario{
            .server = Server::Raw,
            .rawOptions = {QStringLiteral("--drip"), QStringLiteral("2")},
            .settings = {{QStringLiteral("UpdateVersionFileTimeoutSeconds"), 3}},
            .messages = {CheckFailed(QStringLiteral("did not arrive within 3 seconds"))},
            .slow = true};
        // The raw server goes silent after answering SIZE; the 3-second version-file timeout ends
        // the check.
        QTest::addRow("server stalls after SIZE") << Scenario{
            .server = Server::Raw,
            .rawOptions = {QStringLiteral("--stall-after-size")},
            .settings = {{QStringLiteral("UpdateVersionFileTimeoutSeconds"), 3}},
            .messages = {CheckFailed(QStringLiteral("did not arrive within 3 seconds"))},
            .slow = true};
        // The menu command is chosen again while the first check runs; the row still expects one
        // message and one watch action.
        QTest::addRow("menu command again while checking") << Scenario{
            .server = Server::Raw,
            .rawOptions = {QStringLiteral("--drip"), QStringLiteral("2")},
            .settings = {{QStringLiteral("UpdateVersionFileTimeoutSeconds"), 3}},
            .during = During::StartAgain,
            .messages = {CheckFailed(QStringLiteral("did not arrive within 3 seconds"))},
            .slow = true};
        // The drip-fed version file keeps the check busy until the watch clicks Cancel.
        QTest::addRow("check cancelled")
            << Scenario{.server = Server::Raw,
                        .rawOptions = {QStringLiteral("--drip"), QStringLiteral("2")},
                        .during = During::CancelCheck,
                        .messages = {CheckCancelled()},
                        .slow = true};

        // Whether the installer arrived whole.
        const QByteArray withChecksum = "1.1\r\nQuorvaneSetup.exe\r\nsha256:{sha256}\r\n";
        // The raw server does not answer SIZE.
        const QStringList noSize{QStringLiteral("--no-size")};
        // No SIZE, and the raw server cuts the transfer after 1000000 bytes.
        const QStringList truncatedNoSize{QStringLiteral("--no-size"), QStringLiteral("--truncate"),
                                          QStringLiteral("1000000")};
        // With no size, a matching checksum alone confirms the download.
        QTest::addRow("no size, checksum matches")
            << Scenario{.versionFile = withChecksum,
                        .server = Server::Raw,
                        .rawOptions = noSize,
                        .messages = {Question(), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};
        // 1000000 of 3000000 bytes arrive; the checksum shows the file incomplete and the row
        // expects it deleted.
        QTest::addRow("no size, truncated, checksum") << Scenario{
            .versionFile = withChecksum,
            .installerBytes = 3000000,
            .server = Server::Raw,
            .rawOptions = truncatedNoSize,
            .messages = {Question(),
                         DownloadFailed(QStringLiteral("does not match the checksum.*deleted"))}};
        // Neither size nor checksum: the shortened file is kept and the completion message says it
        // could not be checked.
        QTest::addRow("no size, truncated, no checksum")
            << Scenario{.installerBytes = 3000000,
                        .server = Server::Raw,
                        .rawOptions = truncatedNoSize,
                        .messages = {Question(), CompleteUnchecked(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller,
                        .arrivesTruncatedTo = 1000000};
        // SIZE announces 3000000 bytes, so the shortened transfer is expected to fail.
        QTest::addRow("size given, truncated")
            << Scenario{.installerBytes = 3000000,
                        .server = Server::Raw,
                        .rawOptions = {QStringLiteral("--truncate"), QStringLiteral("1000000")},
                        .messages = {Question(), DownloadFailed(QStringLiteral("broke off"))}};
        // A well-formed checksum of 64 zero digits, not the installer's.
        QTest::addRow("checksum does not match") << Scenario{
            .versionFile = "1.1\r\nQuorvaneSetup.exe\r\nsha256:" + QByteArray(64, '0') + "\r\n",
            .messages = {Question(),
                         DownloadFailed(QStringLiteral("does not match the checksum"))}};
        // The trailing 0 makes 65 hex digits.
        QTest::addRow("checksum line malformed")
            << Scenario{.versionFile = "1.1\r\nQuorvaneSetup.exe\r\nsha256:{sha256}0\r\n",
                        .messages = {ChecksumLineInvalid()}};

        // Credentials.
        QTest::addRow("line break in the password")
            << Scenario{.server = Server::Raw,
                        .password = QStringLiteral("secret\r\nDELE victim"),
                        .messages = {CheckFailed(
                            QStringLiteral("stored update password holds a control character"))},
                        .connects = false};
        // The user name from the settings, not the store, holds CR LF; again nothing may reach the
        // server.
        QTest::addRow("line break in the user name") << Scenario{
            .server = Server::Raw,
            .settings = {{QStringLiteral("UpdateUserName"),
                          QStringLiteral("updater\r\nDELE victim")}},
            .messages = {CheckFailed(QStringLiteral("UpdateUserName holds a control character"))},
            .connects = false};
        // No UpdateAllowPlainPassword entry and a raw server without TLS: the stored password is
        // refused, and PASS must never appear in the log.
        QTest::addRow("password stored, server without TLS")
            << Scenario{.server = Server::Raw,
                        .allowPlainPassword = false,
                        .messages = {CheckFailed(
                            QStringLiteral("does not offer a secure connection, so the stored "
                                           "password was not sent"))},
                        .neverSent = {QStringLiteral("PASS")}};
        // With an empty password and an empty password accepted, the plain connection is expected
        // to download normally.
        QTest::addRow("no password, server without TLS")
            << Scenario{.server = Server::Raw,
                        .password = QString(),
                        .serverPassword = QString(),
                        .allowPlainPassword = false,
                        .messages = {Question(), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};

        // Killed runs' temporary files.
        QTest::addRow("stale temporary files removed")
            << Scenario{.versionFile = "1.0\r\nQuorvaneSetup.exe\r\n",
                        .staleFiles = true,
                        .messages = {MostRecent()}};

        // Settings and server addresses.
        QTest::addRow("negative installer cap ignored") << Scenario{
            .settings = {{QStringLiteral("UpdateMaxInstallerBytes"), -1}},
            .messages = {Question(), WithIgnored(Complete(kInstaller), "UpdateMaxInstallerBytes",
                                                 "-1", "1073741824")},
            .ends = true,
            .arrives = kInstaller};
        // "maybe" is not read as yes or no, so the default false applies and the stored password
        // is withheld, with the note at the end.
        QTest::addRow("unreadable yes/no setting ignored") << Scenario{
            .settings = {{QStringLiteral("UpdateAllowPlainPassword"), QStringLiteral("maybe")}},
            .messages = {CheckFailed(QStringLiteral(
                "stored password was not sent.*UpdateAllowPlainPassword=maybe is not "
                "valid and was ignored; the default false was used\\.$"))}};
        // The address carries the real port and UpdatePort is 1, so success shows the port in the
        // address wins.
        QTest::addRow("host:port in UpdateServer")
            << Scenario{.serverSetting = QStringLiteral("127.0.0.1:{port}"),
                        .messages = {Question(), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};
        // The raw server listens on ::1 and UpdateServer carries the port in brackets.
        QTest::addRow("[IPv6]:port in UpdateServer")
            << Scenario{.server = Server::Raw,
                        .rawHost = QStringLiteral("::1"),
                        .serverSetting = QStringLiteral("[::1]:{port}"),
                        .messages = {Question(), Complete(kInstaller)},
                        .ends = true,
                        .arrives = kInstaller};
        // 99999 is above 65535, so the address is rejected before connecting.
        QTest::addRow("port out of range in UpdateServer")
            << Scenario{.serverSetting = QStringLiteral("127.0.0.1:99999"),
                        .messages = {CheckFailed(QStringLiteral(
                            "UpdateServer \\(127\\.0\\.0\\.1:99999\\) is not a valid server "
                            "address"))}};
        // The raw server answers commands, but its data port takes no connections.
        QTest::addRow("data connection refused")
            << Scenario{.server = Server::Raw,
                        .rawOptions = {QStringLiteral("--data-port-closed")},
                        .messages = {CheckFailed(QStringLiteral(
                            "the update server 127\\.0\\.0\\.1 answered, but the data "
                            "connection for the transfer could not be opened"))}};
    }

    // Prepares folders and store, picks or starts a server, writes settings, runs the checks with
    // a watch timer, then compares messages, end count, folders and, for the raw server, its
    // commands.
    void check() {
        QFETCH(Scenario, scenario);
        shown_.clear();
        ends_ = 0;
        // Prepare recreates the FTP root before any server starts, so the shared server serves
        // this row's files too.
        Prepare(scenario);
        // Plain cases share one server; the others get a server of their own.
        FtpTestServer own;
        // Only pyftpdlib at full speed with the default password can be shared; the others use
        // `own`, stopped when it goes out of scope at the end of the row.
        const bool plain = scenario.server == Server::Running && scenario.throttle == 0 &&
                           scenario.serverPassword == kPassword;
        FtpTestServer& server = plain ? shared_ : own;
        // The shared server starts with the first plain row and keeps running until
        // cleanupTestCase.
        if (!server.IsRunning()) {
            QVERIFY2(StartServer(server, scenario), qPrintable(server.Error()));
        }
        // Comes after the start, because the port is known only then.
        WriteSettings(scenario, server.Port());

        // Runs in the window's event loop while the check runs: so it fires only if the
        // window answers meanwhile.
        QTimer watch;
        int ticks = 0;
        bool sawChecking = false;
        int duringSteps = 0;
        // Each tick looks for the progress window and performs the row's During action at most
        // once.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            ++ticks;
            // No visible progress window: nothing to check yet.
            QProgressDialog* progress = ProgressWindow();
            if (progress == nullptr) {
                return;
            }
            const bool checking =
                progress->labelText() == QStringLiteral("Checking for a new version...");
            sawChecking = sawChecking || checking;
            const bool whileChecking =
                scenario.during == During::CancelCheck || scenario.during == During::StartAgain;
            // Actions while checking wait for the checking label; the others wait until a .part
            // file in Downloads holds bytes, so they happen mid-transfer.
            const bool now = whileChecking ? checking : PartialBytes() > 0;
            // duringSteps > 0 keeps the action to one.
            if (scenario.during == During::Nothing || duringSteps > 0 || !now) {
                return;
            }
            ++duringSteps;
            if (scenario.during == During::Cancel || scenario.during == During::CancelCheck) {
                // The first push button in the progress window is taken as its Cancel button.
                auto* cancel = progress->findChild<QPushButton*>();
                QVERIFY(cancel != nullptr);
                QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
                // The button must carry an accessible name.
                QVERIFY(!cancel->accessibleName().isEmpty());
                cancel->click();
            } else if (scenario.during == During::StartAgain) {
                // Re-enters the menu command from inside the running check's event loop.
                LookForNewVersion();
            } else if (scenario.during == During::FileAppears) {
                // Writes under the final name while the download is still in its .part file.
                WriteFile(QDir(Downloads()).filePath(kInstaller), "appeared meanwhile");
            } else {
                // KillServer: only rows with a nonzero throttle use it, so `server` is `own` here,
                // never the shared one.
                server.Stop();
            }
        });
        // Every 10 ms.
        watch.start(10);

        // The results are read right after this loop, so each trigger is expected to return with
        // its check and messages finished.
        for (int run = 0; run < scenario.checks; ++run) {
            LookForNewVersion();
        }
        watch.stop();

        // Each check must show the full messages list again.
        QList<ExpectedMessage> expected;
        for (int run = 0; run < scenario.checks; ++run) {
            expected << scenario.messages;
        }
        CompareMessages(expected);
        // Exactly one end request for rows that download, none otherwise.
        QCOMPARE(ends_, scenario.ends ? 1 : 0);
        // Proves the action really happened, not only that the outcome looked right.
        QCOMPARE(duringSteps, scenario.during == During::Nothing ? 0 : 1);
        // The progress window must be closed or hidden once the check is over.
        QVERIFY(ProgressWindow() == nullptr);
        // Slow rows prove the window kept answering (ticks ran) and showed the checking label.
        if (scenario.slow) {
            QVERIFY(ticks > 0);
            QVERIFY(sawChecking);
        }
        // Also checks nothing was written outside the expected files.
        CompareFolders(scenario);
        // Only the raw server writes a command log.
        if (scenario.server == Server::Raw) {
            CompareCommands(scenario);
        }
    }

    // The password reaches the server only: never a message, the trace or a file.
    void passwordNeverRevealed() {
        // Turns on debug messages for the update FTP category, which CaptureTrace then collects.
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.update.ftp.debug=true"));
        // The previous handler is kept to be restored after both runs.
        const QtMessageHandler previous = qInstallMessageHandler(&CaptureTrace);
        TraceLines().clear();
        shown_.clear();
        ends_ = 0;
        // First the right password (download, one end), then a wrong one (login refused); each run
        // gets its own server accepting kPassword.
        for (const QString& password : {kPassword, QStringLiteral("Wr0ng-Secret-Typed")}) {
            const Scenario scenario{.password = password};
            Prepare(scenario);
            FtpTestServer server;
            QVERIFY2(StartServer(server, scenario), qPrintable(server.Error()));
            WriteSettings(scenario, server.Port());
            LookForNewVersion();
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QStringLiteral("quorvane.update.ftp.debug=false"));

        // Only the first run downloads and asks to end.
        QCOMPARE(ends_, 1);
        QVERIFY(TraceLines().contains(QStringLiteral("USER updater")));
        QVERIFY(TraceLines().contains(QStringLiteral("PASS ****")));
        QVERIFY(TraceLines().contains(QStringLiteral("230 Login successful.")));
        // One connection for each fetch: version file and installer, then the refused version file.
        QCOMPARE(TraceLines().filter(QRegularExpression(QStringLiteral("^220 "))).size(), 3);
        // Each password must be absent from the trace, every message text and title, and every
        // file under base_, hidden ones included.
        for (const QString& password : {kPassword, QStringLiteral("Wr0ng-Secret-Typed")}) {
            for (const QString& line : std::as_const(TraceLines())) {
                QVERIFY2(!line.contains(password), qPrintable(line));
            }
            for (const MessageRequest& request : std::as_const(shown_)) {
                QVERIFY(!request.text.contains(password) && !request.title.contains(password));
            }
            // Covers settings, data folder, Downloads (with the downloaded installer) and the
            // server root; the raw server's log lives in logs_ and is not searched.
            QDirIterator files(base_.path(), QDir::Files | QDir::Hidden,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                QVERIFY2(!file.readAll().contains(password.toUtf8()), qPrintable(file.fileName()));
            }
        }
    }

    // Without a reachable keychain the password is empty, and asking does not hang.
    void keychainUnavailableGivesEmptyPassword() {
        // Points D-Bus at a socket path inside base_ that nothing listens on, and restores the old
        // address afterwards.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                "unix:path=" + QFile::encodeName(Path(QStringLiteral("no-bus"))));
        // Waits at most 3 seconds for the keychain, so an unreachable bus cannot hold the test
        // long.
        update::KeychainPasswordStore keychain(std::chrono::seconds(3));
        QCOMPARE(keychain.ReadUpdatePassword(), QString());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }

private:
    // Chooses Actions > Look For New Version in the main window.
    void LookForNewVersion() {
        // The window is made once and reused by every later check; it gets no screen lock.
        if (!mainWindow_) {
            mainWindow_ = std::make_unique<quorvane::ui::MainWindow>(
                std::unique_ptr<quorvane::platform::ScreenLock>());
        }
        // Found by object name; QVERIFY failing here only leaves this helper.
        auto* entry = mainWindow_->findChild<QAction*>(QStringLiteral("mnuLookForNewVersion"));
        QVERIFY(entry != nullptr);
        entry->trigger();
    }

    // All test folders live under base_, so they vanish with it.
    QString Path(const QString& relative) const { return QDir(base_.path()).filePath(relative); }
    QString Data() const { return Path(QStringLiteral("data")); }
    QString Downloads() const { return Path(QStringLiteral("Downloads")); }
    QString FtpRoot() const { return Path(QStringLiteral("ftp")); }
    QString Outside() const { return Path(QStringLiteral("outside.bin")); }
    QString SettingsFile() const { return Path(QStringLiteral("config/Quorvane/Quorvane.conf")); }
    // Kept in logs_, outside base_, so CompareFolders' listing of base_ and the password scan
    // never see it.
    QString ServerLog() const {
        return QDir(logs_.path()).filePath(QStringLiteral("commands.log"));
    }

    // Removes the whole tree, then recreates it empty only when `exists`.
    static void Recreate(const QString& path, bool exists) {
        QDir(path).removeRecursively();
        if (exists) {
            QDir().mkpath(path);
        }
    }

    // A failed QVERIFY or QCOMPARE only returns from this helper; the failure is still recorded.
    // Opening WriteOnly truncates an existing file.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Resets answers, store password and every folder so no row sees another's files, then lays
    // out the server folder and Downloads.
    void Prepare(const Scenario& scenario) {
        answerYes_ = scenario.answerYes;
        replaceYes_ = scenario.replaceYes;
        // Reaches the check through the shared store installed in initTestCase.
        passwords_->password = scenario.password;
        Recreate(Data(), scenario.dataFolderExists);
        Recreate(Downloads(), scenario.downloadsExists);
        Recreate(FtpRoot(), true);
        // Outside() and the log are removed so a symlink row and CompareCommands see only this
        // row's files.
        QFile::remove(Outside());
        QFile::remove(ServerLog());
        const QString folder = QDir(FtpRoot()).filePath(QStringLiteral("quorvane"));
        QDir().mkpath(folder);
        // Filled below; no byte stays uninitialised.
        QByteArray installer(scenario.installerBytes, Qt::Uninitialized);
        // Seeded by the size: 300 × 1024 seeds 307200, so rows of the same size get identical
        // installers.
        QRandomGenerator generator(static_cast<quint32>(scenario.installerBytes));
        for (char& byte : installer) {
            byte = static_cast<char>(generator.bounded(256));
        }
        if (!scenario.installerOnServer.isEmpty()) {
            WriteFile(QDir(folder).filePath(scenario.installerOnServer), installer);
        }
        if (scenario.versionFileOnServer) {
            QByteArray versionFile = scenario.versionFile;
            // Puts the installer's SHA-256 in lowercase hex where "{sha256}" stands; rows without
            // the placeholder are left unchanged.
            versionFile.replace(
                "{sha256}",
                QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex());
            WriteFile(QDir(folder).filePath(QStringLiteral("version.txt")), versionFile);
        }
        // Planted after Downloads and data were recreated, so only these stale files exist.
        if (scenario.staleFiles) {
            PlantTemporaryFiles();
        }
        const QString target = QDir(Downloads()).filePath(scenario.targetName);
        // Written under targetName, which the dot-file row sets to ".bashrc".
        if (scenario.atTarget == AtTarget::OlderFile) {
            WriteFile(target, "an older installer");
        } else if (scenario.atTarget == AtTarget::Symlink) {
            WriteFile(Outside(), "not to be overwritten");
            // QFile::link makes `target` a link to Outside(), whose bytes CompareFolders later
            // checks.
            QVERIFY(QFile::link(Outside(), target));
        }
    }

    // Files named as the check names its temporary files, left by runs that were killed two
    // days ago, with a fresh one and names and links that only look like them.
    void PlantTemporaryFiles() const {
        // Two days old; New123 alone gets the current time.
        const QDateTime old = QDateTime::currentDateTime().addDays(-2);
        // Writes the file, then reopens it to set its modification time.
        const auto plant = [&](const QString& path, bool isOld) {
            WriteFile(path, "partial installer");
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(isOld ? old : QDateTime::currentDateTime(),
                                     QFileDevice::FileModificationTime));
        };
        const QDir downloads(Downloads());
        // A genuine old temporary file in Downloads and one in data; both must be gone afterwards,
        // as CompareFolders expects data empty.
        plant(downloads.filePath(QStringLiteral(".quorvane-download-Ab12Cd.part")), true);
        plant(QDir(Data()).filePath(QStringLiteral(".quorvane-download-Zz99Yy.part")), true);
        // Plants the files of StaleFilesKept but the link; every one but New123 is old.
        for (const QString& kept : StaleFilesKept()) {
            if (!kept.contains(QStringLiteral("Link"))) {
                plant(downloads.filePath(kept),
                      kept != QStringLiteral(".quorvane-download-New123.part"));
            }
        }
        // An old link of the right name, to an old file that is no temporary file.
        QVERIFY(QFile::link(downloads.filePath(QStringLiteral("old-target.txt")),
                            downloads.filePath(QStringLiteral(".quorvane-download-Link01.part"))));
    }

    // What PlantTemporaryFiles puts in Downloads that the check must leave alone.
    static QStringList StaleFilesKept() {
        // Each differs from a genuine old temporary file: too fresh, a link, another name, a
        // suffix after .part, a prefix before the dot, or three characters instead of six between
        // the dashes and .part.
        return {QStringLiteral(".quorvane-download-New123.part"),  // fresh: maybe a running check
                QStringLiteral(".quorvane-download-Link01.part"),
                QStringLiteral("old-target.txt"),
                QStringLiteral(".quorvane-download-Ab12Cd.part.bak"),
                QStringLiteral("x.quorvane-download-Ab12Cd.part"),
                QStringLiteral(".quorvane-download-Ab1.part")};
    }

    // host and log are passed for every server, but Start uses them only for the raw one.
    bool StartServer(FtpTestServer& server, const Scenario& scenario) {
        FtpServerOptions options{.root = FtpRoot(),
                                 .userName = kUser,
                                 .password = scenario.serverPassword,
                                 .throttleBytesPerSecond = scenario.throttle,
                                 .silent = scenario.server == Server::Silent,
                                 .raw = scenario.server == Server::Raw,
                                 .rawOptions = scenario.rawOptions,
                                 .host = scenario.rawHost,
                                 .log = ServerLog()};
        // Error() on the server says why it did not come up.
        if (!server.Start(options)) {
            return false;
        }
        // The port is still passed to WriteSettings.
        if (scenario.server == Server::NotRunning) {
            server.Stop();  // its port is now closed
        }
        return true;
    }

    // Writes the settings file from scratch: the server address, the plain-password permission,
    // user, folder, timeouts, then the row's own entries, which override the defaults written
    // before them.
    void WriteSettings(const Scenario& scenario, int port) const {
        // Removing the file first keeps earlier rows' entries out.
        QFile::remove(SettingsFile());
        QSettings file(SettingsFile(), QSettings::IniFormat);
        if (scenario.serverSetting.isEmpty()) {
            file.setValue(QStringLiteral("UpdateServer"), QStringLiteral("127.0.0.1"));
            file.setValue(QStringLiteral("UpdatePort"), port);
        } else {
            QString address = scenario.serverSetting;
            file.setValue(QStringLiteral("UpdateServer"),
                          address.replace(QStringLiteral("{port}"), QString::number(port)));
            file.setValue(QStringLiteral("UpdatePort"), 1);  // the port in the address wins
        }
        // Left out entirely, not written as false, when the row forbids plain passwords.
        if (scenario.allowPlainPassword) {
            file.setValue(QStringLiteral("UpdateAllowPlainPassword"), true);
        }
        // Must match the server's user, kUser.
        file.setValue(QStringLiteral("UpdateUserName"), kUser);
        file.setValue(QStringLiteral("UpdateFolder"), scenario.folder);
        // 5-second connect and low-speed limits keep failing rows short unless a row overrides
        // them.
        file.setValue(QStringLiteral("UpdateConnectTimeoutSeconds"), 5);
        file.setValue(QStringLiteral("UpdateLowSpeedSeconds"), 5);
        // Written last, so they override any entry above.
        for (auto entry = scenario.settings.begin(); entry != scenario.settings.end(); ++entry) {
            file.setValue(entry.key(), entry.value());
        }
    }

    // A hidden progress window counts as closed.
    static QProgressDialog* ProgressWindow() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("dlgDownloadProgress") &&
                widget->isVisible()) {
                return qobject_cast<QProgressDialog*>(widget);
            }
        }
        return nullptr;
    }

    // The bytes of the installer received so far (in the file not yet given its name).
    qint64 PartialBytes() const {
        // Counts every file ending ".part", hidden ones included, so planted stale files would
        // count too.
        qint64 bytes = 0;
        for (const QFileInfo& file : QDir(Downloads()).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (file.fileName().endsWith(QStringLiteral(".part"))) {
                bytes += file.size();
            }
        }
        return bytes;
    }

    // Checks the count first, printing all texts shown on failure, then text, icon, buttons and
    // title of each message in order.
    void CompareMessages(const QList<ExpectedMessage>& expected) const {
        QStringList texts;
        for (const MessageRequest& request : shown_) {
            texts << request.text;
        }
        // Each expected message is compared with the shown message at the same position.
        QVERIFY2(shown_.size() == expected.size(), qPrintable(texts.join(QStringLiteral(" | "))));
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const ExpectedMessage& want = expected[i];
            const MessageRequest& got = shown_[i];
            if (want.pattern) {
                QString pattern = want.text;
                // Placeholders appear escaped in a pattern, so the escaped form is replaced by the
                // escaped path; "\\{data\\}/version\\.txt" becomes the escaped data path followed
                // by "/version\.txt".
                pattern.replace(QStringLiteral("\\{data\\}"), QRegularExpression::escape(Data()))
                    .replace(QStringLiteral("\\{downloads\\}"),
                             QRegularExpression::escape(Downloads()));
                // Matches anywhere in the text; only ^ and $ anchor it.
                const QRegularExpression match(pattern,
                                               QRegularExpression::DotMatchesEverythingOption);
                QVERIFY2(match.match(got.text).hasMatch(), qPrintable(got.text));
            } else {
                QString text = want.text;
                text.replace(QStringLiteral("{data}"), Data())
                    .replace(QStringLiteral("{downloads}"), Downloads());
                // Placeholders are replaced by the plain paths before the exact comparison.
                QCOMPARE(got.text, text);
            }
            QCOMPARE(got.icon, want.icon);
            QCOMPARE(got.buttons, want.buttons);
            QCOMPARE(got.title, want.title);
        }
    }

    // Checks that the data folder is left empty or still absent, that Downloads holds exactly the
    // expected names with the expected bytes, and that base_ holds nothing new.
    void CompareFolders(const Scenario& scenario) const {
        const QDir::Filters all =
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        // An existing data folder must be empty: no temporary file may remain there, old or new.
        if (scenario.dataFolderExists) {
            QCOMPARE(QDir(Data()).entryList(all), QStringList());
        } else {
            QVERIFY(!QFileInfo::exists(Data()));
        }
        // A missing Downloads must not have been created.
        if (!scenario.downloadsExists) {
            QVERIFY(!QFileInfo::exists(Downloads()));
            return;
        }
        // An arrived installer wins over a target file, which wins over a file that appeared.
        // Example: the dot-file row has no arrival and OlderFile, so only ".bashrc" is expected,
        // still "an older installer".
        QStringList left;
        if (!scenario.arrives.isEmpty()) {
            left << scenario.arrives;
        } else if (scenario.atTarget != AtTarget::Nothing) {
            left << scenario.targetName;
        } else if (scenario.during == During::FileAppears) {
            left << kInstaller;
        }
        if (scenario.staleFiles) {
            left << StaleFilesKept();
        }
        // Both lists are sorted, so only the names count, not their order.
        QStringList found = QDir(Downloads()).entryList(all);
        found.sort();
        left.sort();
        QCOMPARE(found, left);
        // The arrived file must be a real file, not a link, with the server's bytes.
        if (!scenario.arrives.isEmpty()) {
            const QString arrived = QDir(Downloads()).filePath(scenario.arrives);
            QVERIFY(!QFileInfo(arrived).isSymLink());
            QFile got(arrived);
            QFile sent(QDir(FtpRoot()).filePath(QStringLiteral("quorvane/") + scenario.arrives));
            QVERIFY(got.open(QIODevice::ReadOnly) && sent.open(QIODevice::ReadOnly));
            QByteArray expected = sent.readAll();
            // Example: 3000000 bytes sent, the first 1000000 expected; the check before truncating
            // proves the cut shortens the file.
            if (scenario.arrivesTruncatedTo > 0) {
                QVERIFY(expected.size() > scenario.arrivesTruncatedTo);
                expected.truncate(scenario.arrivesTruncatedTo);
            }
            QVERIFY(got.readAll() == expected);
        } else if (scenario.atTarget == AtTarget::OlderFile) {
            QFile kept(QDir(Downloads()).filePath(scenario.targetName));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("an older installer"));
        } else if (scenario.during == During::FileAppears) {
            QFile appeared(QDir(Downloads()).filePath(kInstaller));
            QVERIFY(appeared.open(QIODevice::ReadOnly));
            QCOMPARE(appeared.readAll(), QByteArray("appeared meanwhile"));
        }
        // The link's target must keep its bytes whatever happened at the link.
        if (scenario.atTarget == AtTarget::Symlink) {
            QFile outside(Outside());
            QVERIFY(outside.open(QIODevice::ReadOnly));
            QCOMPARE(outside.readAll(), QByteArray("not to be overwritten"));
        }
        // Nothing was written anywhere else, whatever the server named.
        QStringList expectedBase{QStringLiteral("Downloads"), QStringLiteral("config"),
                                 QStringLiteral("data"), QStringLiteral("ftp")};
        // Only the symlink row creates outside.bin, beside base_'s four folders.
        if (scenario.atTarget == AtTarget::Symlink) {
            expectedBase << QStringLiteral("outside.bin");
        }
        if (!scenario.dataFolderExists) {
            expectedBase.removeOne(QStringLiteral("data"));
        }
        // Names sorted by QDir::Name, which puts "Downloads" before the lower-case names.
        QCOMPARE(QDir(base_.path()).entryList(all, QDir::Name), expectedBase);
    }

    // The commands the raw server received: none at all when it must not be reached, otherwise
    // none of those the scenario forbids (the server logs PASS without its argument).
    void CompareCommands(const Scenario& scenario) const {
        // A missing log leaves `commands` empty.
        QFile log(ServerLog());
        QStringList commands;
        if (log.open(QIODevice::ReadOnly)) {
            commands = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        }
        // For rows that must never connect, the log must be missing or empty.
        if (!scenario.connects) {
            QCOMPARE(commands, QStringList());
            return;
        }
        QVERIFY(!commands.isEmpty());
        for (const QString& line : std::as_const(commands)) {
            // The command is the first word, uppercased.
            const QString verb = line.section(u' ', 0, 0).toUpper();
            QVERIFY2(!scenario.neverSent.contains(verb), qPrintable(line));
            // No raw row may ever make the server receive DELE, which the injected user name and
            // password rows try to smuggle in.
            QVERIFY2(verb != QStringLiteral("DELE"), qPrintable(line));
        }
    }

    // Holds config, data, Downloads, ftp and perhaps outside.bin; everything is removed with it.
    QTemporaryDir base_;
    // Apart from base_, so the command log shows in no listing of base_.
    QTemporaryDir logs_;
    // Lives across rows; started by the first plain row, stopped in cleanupTestCase.
    FtpTestServer shared_;
    // Made by the first LookForNewVersion and kept across rows.
    std::unique_ptr<quorvane::ui::MainWindow> mainWindow_;
    // The same object the update code holds, so Prepare's changes apply at once.
    std::shared_ptr<FixedPasswordStore> passwords_ = std::make_shared<FixedPasswordStore>();
    // Every message the check asked for, in order; cleared at the start of each row.
    QList<MessageRequest> shown_;
    // How often the program asked to end; check expects 0 or 1.
    int ends_ = 0;
    // The responder's answer to the new-version question.
    bool answerYes_ = true;
    bool replaceYes_ = true;
};

// Makes the QApplication the main window and progress dialogs need.
QTEST_MAIN(UpdateCheckTest)
#include "test_update_check.moc"
