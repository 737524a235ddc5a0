// Downloading a game's results files in the Draw History window against HTTPS servers on
// 127.0.0.1 with throwaway certificate authorities: what is imported, the message the player
// sees, and that no temporary file is left, for a good download and every way one fails.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <map>

#include <sys/stat.h>

#include "engine/results_file.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/window_registry.h"
#include "store/database.h"
#include "store/draw_store.h"
#include "tests/net/https_test_server.h"
#include "ui/history_settings.h"
#include "ui/history_window.h"
#include "ui/results_import.h"

using namespace quorvane;
using namespace quorvane::store;
using namespace quorvane::platform;
using platform::MessageAnswer;
using platform::MessageBoxes;
using platform::MessageIcon;
using platform::MessageRequest;
using quorvane::testing::HttpsTestServer;
using quorvane::testing::TestCertificates;

namespace {

// Names the two test servers and their authorities: the same name goes to Start for a server and
// to AuthorityFile for the CA file that settings point at, and only kTrusted's authority file is
// ever written into HistoryCaFile.
const QString kTrusted = QStringLiteral("trusted");
const QString kStranger = QStringLiteral("stranger");

// Server picks which running server builds the relative addresses of a row; During says whether
// the progress watcher in download presses the dialog's button once it sees the dialog.
enum class Server { Trusted, Stranger };
enum class During { Nothing, Cancel };

// One row of download_data. The defaults describe a Lotto Texas download from the trusted server
// whose authority is trusted, with a 1 MiB cap and a 30-second low-speed limit, that ends in one
// exclamation message and stores nothing; rows override only what they test.
struct Scenario {
    GameKind game = GameKind::LottoTexas;
    QStringList paths{};  // on the server; "http:..." is taken as a whole address
    Server server = Server::Trusted;
    bool trustTestAuthority = true;  // the CA-file setting points at the trusted authority
    // Written to HistoryMaxFileBytes: 1 << 20 is 1,048,576 bytes, well above the fixtures, while
    // the cap rows use 64.
    qint64 maxBytes = 1 << 20;
    int lowSpeedSeconds = 30;
    During during = During::Nothing;
    // Names in the server's folder; download sums DrawsIn over them, so an empty list means the
    // database must end with no draws for the game.
    QStringList importedFiles{};  // fixture files whose draws end up in the database
    // Matched as a regular expression, so rows escape dots and parentheses, as the no-address and
    // 404-after-a-good-file rows do.
    QString message{};            // a regular expression the message must match
    MessageIcon icon = MessageIcon::Exclamation;
};

// Fixtures are found under the source tree named by QUORVANE_SOURCE_DIR, so the tests depend on
// that variable being set.
QString FixturePath(const QString& name) {
    return QDir(qEnvironmentVariable("QUORVANE_SOURCE_DIR"))
        .filePath(QStringLiteral("tests/engine/fixtures/results/") + name);
}

// An unreadable file gives an empty array rather than failing, which is why callers check for
// emptiness or for a positive draw count.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The draws the importer makes of a file of the server's folder.
int DrawsIn(GameKind game, const QByteArray& bytes) {
    // Expected counts come from parsing the served bytes with ReadResultsFile rather than from
    // fixed numbers, so they follow the fixtures and the parser.
    return static_cast<int>(
        ReadResultsFile(game, std::string_view(bytes.constData(), std::size_t(bytes.size())))
            .draws.size());
}

// Only the two games the download rows use are mapped; any game other than Pick 3 gets the Lotto
// Texas key.
QString SettingKey(GameKind game) {
    return game == GameKind::Pick3 ? QStringLiteral("HistoryAddressPick3")
                                   : QStringLiteral("HistoryAddressLottoTexas");
}

}  // namespace

// Lets the Scenario column carry the struct through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Scenario)

class HistoryDownloadTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once: certificates must exist before either server starts, since Start takes them, and
    // the fixture folder must be filled before the servers serve it.
    void initTestCase() {
        QVERIFY2(certificates_.Make(), qPrintable(certificates_.Error()));
        QVERIFY(root_.isValid());
        // The server's folder: the fixtures, and a Morning file made from the Evening one.
        for (const char* name : {"lottotexas.csv", "pick3evening.csv"}) {
            QVERIFY(
                QFile::copy(FixturePath(QLatin1String(name)), root_.filePath(QLatin1String(name))));
        }
        QFile morning(root_.filePath(QStringLiteral("pick3morning.csv")));
        QVERIFY(morning.open(QIODevice::WriteOnly));
        morning.write(ReadAll(root_.filePath(QStringLiteral("pick3evening.csv")))
                          .replace("Evening", "Morning"));
        morning.close();
        // Both servers serve the same folder; the rows differ only in whose certificate the
        // download has to verify.
        QVERIFY2(trusted_.Start(root_.path(), certificates_, kTrusted),
                 qPrintable(trusted_.Error()));
        QVERIFY2(stranger_.Start(root_.path(), certificates_, kStranger),
                 qPrintable(stranger_.Error()));
        // Replaces real message boxes for the whole run: each request is recorded for the checks,
        // Yes/No questions are answered Yes and everything else Ok, so no test blocks on a dialog.
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return request.buttons == platform::MessageButtons::YesNo ? MessageAnswer::Yes
                                                                      : MessageAnswer::Ok;
        });
    }

    // An empty responder puts message boxes back before the servers stop.
    void cleanupTestCase() {
        MessageBoxes::SetResponder({});
        trusted_.Stop();
        stranger_.Stop();
    }

    // Every way a download can end: each row gives the addresses, the limits, what the player does
    // during the transfer and the message and draws expected.
    void download_data() {
        QTest::addColumn<Scenario>("scenario");
        const QString imported = QStringLiteral("new draws imported");
        QTest::newRow("one file") << Scenario{.paths = {"lottotexas.csv"},
                                              .importedFiles = {"lottotexas.csv"},
                                              .message = imported,
                                              .icon = MessageIcon::Information};
        // The row names tie the chunked/ and stall/ path prefixes to a reply sent in chunks and to
        // a stalled reply; the file behind them is the same fixture.
        QTest::newRow("a file per draw time, one sent in chunks")
            << Scenario{.game = GameKind::Pick3,
                        .paths = {"pick3morning.csv", "chunked/pick3evening.csv"},
                        .importedFiles = {"pick3morning.csv", "pick3evening.csv"},
                        .message = imported,
                        .icon = MessageIcon::Information};
        // Both certificate rows expect the same message: one talks to the server whose certificate
        // the trusted authority did not sign, the other leaves HistoryCaFile empty.
        const QString certificate = QStringLiteral("certificate could not be verified");
        QTest::newRow("certificate of another authority") << Scenario{
            .paths = {"lottotexas.csv"}, .server = Server::Stranger, .message = certificate};
        QTest::newRow("test authority not trusted without the setting") << Scenario{
            .paths = {"lottotexas.csv"}, .trustTestAuthority = false, .message = certificate};
        // missing.csv is never written to the server's folder, so the server answers 404.
        QTest::newRow("404") << Scenario{.paths = {"missing.csv"},
                                         .message = QStringLiteral("answered with error 404")};
        // importedFiles is empty although the Morning file downloads fine, so the check requires
        // that one failed file leaves every file of the game unimported.
        QTest::newRow("404 after a good file: nothing imported")
            << Scenario{.game = GameKind::Pick3,
                        .paths = {"pick3morning.csv", "missing.csv"},
                        .message = QStringLiteral("missing\\.csv .*error 404")};
        // The fixture is bigger than 64 bytes; this row and the next reach the cap with and
        // without the size announced.
        QTest::newRow("over the cap, size announced")
            << Scenario{.paths = {"lottotexas.csv"},
                        .maxBytes = 64,
                        .message = QStringLiteral("larger than 64 bytes")};
        QTest::newRow("over the cap, sent in chunks")
            << Scenario{.paths = {"chunked/lottotexas.csv"},
                        .maxBytes = 64,
                        .message = QStringLiteral("larger than 64 bytes")};
        // With a 2-second low-speed limit the stalled reply ends the transfer quickly.
        QTest::newRow("server stalls") << Scenario{
            .paths = {"stall/lottotexas.csv"},
            .lowSpeedSeconds = 2,
            .message = QStringLiteral("did not answer in time or the transfer stalled")};
        // A 60-second limit keeps the stall from ending the transfer before the watcher, which
        // polls every 50 ms, presses Cancel.
        QTest::newRow("cancelled") << Scenario{.paths = {"stall/lottotexas.csv"},
                                               .lowSpeedSeconds = 60,
                                               .during = During::Cancel,
                                               .message = QStringLiteral("cancelled"),
                                               .icon = MessageIcon::Information};
        // No paths means an empty address list, and the message must name the game and its setting
        // exactly.
        QTest::newRow("no address, its setting named") << Scenario{
            .paths = {},
            .message = QStringLiteral("No results-file address is set for Lotto Texas \\(setting "
                                      "HistoryAddressLottoTexas\\)\\. Nothing was downloaded\\.")};
        // Port 9 is never contacted if the address is refused for its scheme before any transfer.
        QTest::newRow("not https")
            << Scenario{.paths = {"http://127.0.0.1:9/lottotexas.csv"},
                        .message = QStringLiteral("not a secure https:// address")};
    }

    // Writes the row's settings, opens the window on a fresh data folder, clicks Download and
    // checks the one message, the stored draw count and that no temporary download file is left.
    void download() {
        QFETCH(Scenario, scenario);
        QTemporaryDir data;
        QVERIFY(data.isValid());
        const HttpsTestServer& server = scenario.server == Server::Trusted ? trusted_ : stranger_;
        QStringList addresses;
        for (const QString& path : scenario.paths) {
            addresses << (path.startsWith(QLatin1String("http")) ? path : server.Address(path));
        }
        {
            QSettings settings(platform::SettingsFilePath(), QSettings::IniFormat);
            settings.clear();
            settings.setValue(SettingKey(scenario.game), addresses);
            settings.setValue(
                QStringLiteral("HistoryCaFile"),
                scenario.trustTestAuthority ? certificates_.AuthorityFile(kTrusted) : QString());
            settings.setValue(QStringLiteral("HistoryMaxFileBytes"), scenario.maxBytes);
            settings.setValue(QStringLiteral("HistoryLowSpeedSeconds"), scenario.lowSpeedSeconds);
            settings.sync();
        }
        messages_.clear();

        // A new temporary data folder per row, so the database starts empty and the count compared
        // below is only this row's import.
        ui::HistoryWindow window(data.path());
        window.ShowGame(scenario.game);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The click does not return until the message has been answered, so the progress dialog
        // can only be seen by this timer firing while the download waits.
        bool sawProgress = false;
        QTimer watch;
        watch.setInterval(50);
        connect(&watch, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(widget);
                if (progress == nullptr || !progress->isVisible() ||
                    progress->objectName() != QStringLiteral("dlgDownloadProgress")) {
                    continue;
                }
                sawProgress = true;
                if (scenario.during == During::Cancel) {
                    // The dialog's first push button is taken as its cancel button; the timer
                    // stops after one click so Cancel is pressed once.
                    auto* cancel = progress->findChild<QPushButton*>();
                    QVERIFY(cancel != nullptr);
                    cancel->click();
                    watch.stop();
                }
            }
        });
        watch.start();
        auto* download = window.findChild<QPushButton*>(QStringLiteral("cmdDownload"));
        QVERIFY(download != nullptr && download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);
        // Stopped again after the click, for rows that never showed a dialog.
        watch.stop();

        QCOMPARE(messages_.size(), 1);
        const MessageRequest& shown = messages_.first();
        QVERIFY2(QRegularExpression(scenario.message).match(shown.text).hasMatch(),
                 qPrintable(shown.text));
        QCOMPARE(shown.icon, scenario.icon);
        // Only cancel rows must have seen the dialog: a fast download may end before the first 50
        // ms tick.
        if (scenario.during == During::Cancel) {
            QVERIFY(sawProgress);
        }

        int expected = 0;
        for (const QString& name : scenario.importedFiles) {
            expected += DrawsIn(scenario.game, ReadAll(root_.filePath(name)));
        }
        // Without this, a fixture that parsed to no draws would let the count comparison pass with
        // nothing imported.
        QVERIFY(scenario.importedFiles.isEmpty() || expected > 0);
        Database database(data.path());
        QVERIFY(database.IsOpen());
        QCOMPARE(DrawStore(database).Count(scenario.game), expected);
        // Hidden files are listed too, so a leftover temporary file is caught whatever its name
        // after the quorvane-download- prefix.
        const QStringList left =
            QDir(data.path())
                .entryList({QStringLiteral("quorvane-download-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    // A certificate file that is not a regular file is refused before libcurl opens it: a pipe
    // would block the download for good.
    void caFileThatIsNotARegularFile_data() {
        // kind is "pipe", "folder", or a path the CA file is made a link to; reason is the text
        // the message must give.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pipe") << "pipe"
                              << "it is not a regular file";
        QTest::newRow("link to /dev/zero") << "/dev/zero"
                                           << "it is not a regular file";
        QTest::newRow("folder") << "folder"
                                << "it is a folder";
    }
    void caFileThatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir data;
        QTemporaryDir folder;
        QVERIFY(data.isValid() && folder.isValid());
        // The CA path is made in its own temporary folder, so each row starts with nothing at that
        // name.
        const QString caFile = folder.filePath(QStringLiteral("ca.pem"));
        if (kind == QLatin1String("pipe")) {
            // A FIFO with no writer, the case the comment above says would block the download.
            QVERIFY(::mkfifo(QFile::encodeName(caFile).constData(), 0600) == 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(caFile));
        } else {
            // A symbolic link from ca.pem to the given path, here a device that never ends.
            QVERIFY(QFile::link(kind, caFile));
        }
        {
            QSettings settings(platform::SettingsFilePath(), QSettings::IniFormat);
            settings.clear();
            settings.setValue(SettingKey(GameKind::LottoTexas),
                              trusted_.Address(QStringLiteral("lottotexas.csv")));
            settings.setValue(QStringLiteral("HistoryCaFile"), caFile);
            settings.sync();
        }
        messages_.clear();
        // The window is not shown and no progress is watched, since the file is refused before any
        // transfer.
        ui::HistoryWindow window(data.path());
        window.ShowGame(GameKind::LottoTexas);
        auto* download = window.findChild<QPushButton*>(QStringLiteral("cmdDownload"));
        QVERIFY(download != nullptr && download->isEnabled());
        QTest::mouseClick(download, Qt::LeftButton);
        QCOMPARE(messages_.size(), 1);
        const QString& text = messages_.first().text;
        // The message must give the path in native separators, the setting's name and the reason,
        // and end by saying nothing was imported.
        QVERIFY2(text.contains(QStringLiteral("the certificate file %1 (setting HistoryCaFile) "
                                              "cannot be read (%2).")
                                   .arg(QDir::toNativeSeparators(caFile), reason)) &&
                     text.endsWith(QStringLiteral("Nothing was imported.")),
                 qPrintable(text));
        QCOMPARE(messages_.first().icon, MessageIcon::Exclamation);
        Database database(data.path());
        QVERIFY(database.IsOpen());
        QCOMPARE(DrawStore(database).Count(GameKind::LottoTexas), 0);
    }

    // Get Latest Results with the server holding every game's files (seventeen: four for each
    // game drawn four times a day), Powerball's missing: the seven other games are imported
    // and the summary gives Powerball's one reason.
    void latestResultsOfEveryGame() {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        // key is both the setting name and the start of the served file name; timeInFixture is the
        // draw-time word in the fixture's lines that gets replaced.
        struct GameFiles {
            GameKind game;
            const char* key;
            const char* fixture;
            const char* timeInFixture;  // "" for a game drawn once a draw day
        };
        // Eight games: three with a draw time give four files each and five give one, 3 × 4 + 5 =
        // 17 files, the count checked below.
        const GameFiles games[] = {
            {GameKind::AllOrNothing, "HistoryAddressAllOrNothing", "allornothingday.csv", "Day"},
            {GameKind::Cash5, "HistoryAddressCash5", "cashfive.csv", ""},
            {GameKind::Daily4, "HistoryAddressDaily4", "daily4morning.csv", "Morning"},
            {GameKind::LottoTexas, "HistoryAddressLottoTexas", "lottotexas.csv", ""},
            {GameKind::MegaMillions, "HistoryAddressMegaMillions", "megamillions.csv", ""},
            {GameKind::Pick3, "HistoryAddressPick3", "pick3evening.csv", "Evening"},
            {GameKind::PowerBall, "HistoryAddressPowerball", "powerball.csv", ""},
            {GameKind::TwoStep, "HistoryAddressTwoStep", "texastwostep.csv", ""},
        };
        QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("latest")));
        std::map<GameKind, int> expected;
        int files = 0;
        {
            QSettings settings(platform::SettingsFilePath(), QSettings::IniFormat);
            settings.clear();
            settings.setValue(QStringLiteral("HistoryCaFile"),
                              certificates_.AuthorityFile(kTrusted));
            for (const GameFiles& game : games) {
                const QByteArray fixture = ReadAll(FixturePath(QLatin1String(game.fixture)));
                QVERIFY(!fixture.isEmpty());
                QStringList addresses;
                // A game drawn once a day gets one empty time, so the loop runs once, nothing is
                // renamed and the file name has no suffix.
                const QStringList times = *game.timeInFixture == '\0'
                                              ? QStringList{QString()}
                                              : QStringList{"Morning", "Day", "Evening", "Night"};
                for (const QString& time : times) {
                    QByteArray text = fixture;
                    if (!time.isEmpty()) {
                        // Each line's name holds the draw time: "Pick 3 Evening," at its start.
                        QList<QByteArray> lines = text.split('\n');
                        for (QByteArray& line : lines) {
                            const int comma = int(line.indexOf(','));
                            QByteArray name = line.left(comma);
                            name.replace(game.timeInFixture, time.toLatin1());
                            line = name + line.mid(comma);
                        }
                        text = lines.join('\n');
                    }
                    // For example "latest/HistoryAddressPick3night.csv", or
                    // "latest/HistoryAddressCash5.csv" for a game drawn once a day.
                    const QString name = QStringLiteral("latest/%1%2.csv")
                                             .arg(QLatin1String(game.key), time.toLower());
                    QFile file(root_.filePath(name));
                    QVERIFY(file.open(QIODevice::WriteOnly));
                    file.write(text);
                    ++files;
                    // Powerball's files are still written and counted, but its addresses all point
                    // at latest/gone.csv, which does not exist, so each answers 404 and its
                    // expected count stays 0.
                    const bool failing = game.game == GameKind::PowerBall;
                    addresses << trusted_.Address(failing ? QStringLiteral("latest/gone.csv")
                                                          : name);
                    if (!failing) {
                        expected[game.game] += DrawsIn(game.game, text);
                    }
                }
                settings.setValue(QLatin1String(game.key), addresses);
            }
            settings.sync();
        }
        QCOMPARE(files, 17);
        messages_.clear();

        ui::HistoryWindow window(data.path());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* latest = window.findChild<QPushButton*>(QStringLiteral("cmdGetLatest"));
        QVERIFY(latest != nullptr && latest->isEnabled());
        QTest::mouseClick(latest, Qt::LeftButton);

        // One summary for the whole run: a first line plus one line per game, nine lines for eight
        // games.
        QCOMPARE(messages_.size(), 1);
        const QString& summary = messages_.first().text;
        const QStringList lines = summary.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 1 + 8);
        QCOMPARE(summary.count(QStringLiteral("failed")), 1);
        QVERIFY2(summary.contains(QRegularExpression(QStringLiteral("Powerball: failed\\..*404"))),
                 qPrintable(summary));
        Database database(data.path());
        QVERIFY(database.IsOpen());
        for (const GameFiles& game : games) {
            // The map gives 0 for Powerball, which was never added, so its database count must be
            // 0.
            QCOMPARE(DrawStore(database).Count(game.game), expected[game.game]);
            if (game.game != GameKind::PowerBall) {
                QVERIFY(expected[game.game] > 0);
                const QString name = platform::ToQString(Game(game.game).gameName);
                QVERIFY2(summary.contains(QStringLiteral("%1: %2 new draws, 0 changed.")
                                              .arg(name)
                                              .arg(expected[game.game])),
                         qPrintable(summary));
            }
        }
    }

    // The update after start-up takes only the overdue games and asks nothing: a changed draw
    // waits, marked in the window, until the player answers it there.
    void overdueGamesAreUpdatedAskingNothing() {
        QTemporaryDir data;
        QVERIFY(data.isValid());
        {
            QSettings settings(platform::SettingsFilePath(), QSettings::IniFormat);
            settings.clear();
            settings.setValue(QStringLiteral("HistoryCaFile"),
                              certificates_.AuthorityFile(kTrusted));
            // Turns the automatic update on, which the window shows as a checked box below.
            settings.setValue(QLatin1String(ui::kUpdateAfterStartKey), true);
            // Every address setting in the table points at a missing file first; then Lotto Texas
            // gets the real one. Cash-5 is up to date and skipped, so the other six games fail,
            // the six failures counted below.
            for (const platform::SettingRow<ui::HistorySettings>& row :
                 ui::HistorySettingsTable()) {
                if (QLatin1String(row.key).startsWith(QLatin1String("HistoryAddress"))) {
                    settings.setValue(QLatin1String(row.key),
                                      trusted_.Address(QStringLiteral("gone.csv")));
                }
            }
            settings.setValue(QStringLiteral("HistoryAddressLottoTexas"),
                              trusted_.Address(QStringLiteral("lottotexas.csv")));
            settings.sync();
        }
        // Lotto Texas holds another version of the file's first draw; Cash-5 is up to date.
        {
            Database database(data.path());
            QVERIFY(database.IsOpen());
            // A Lotto Texas line in the results layout of name, month, day, year and numbers; per
            // the comment above, the same draw as the fixture's first one with other numbers.
            const QByteArray rows = "Lotto Texas,11,14,1992,1,2,3,4,5,6\n";
            const ResultsReading lotto = ReadResultsFile(
                GameKind::LottoTexas, std::string_view(rows.constData(), std::size_t(rows.size())));
            QVERIFY(DrawStore(database).Import(GameKind::LottoTexas, lotto.draws).done);
            // Cash-5's one draw is dated today, so the game is not overdue and must not appear in
            // the summary.
            const Date today = ui::Today();
            const QByteArray cash = "Cash Five," + QByteArray::number(unsigned(today.month())) +
                                    ',' + QByteArray::number(unsigned(today.day())) + ',' +
                                    QByteArray::number(int(today.year())) + ",1,2,3,4,5\n";
            const ResultsReading cash5 = ReadResultsFile(
                GameKind::Cash5, std::string_view(cash.constData(), std::size_t(cash.size())));
            QCOMPARE(cash5.draws.size(), std::size_t(1));
            QVERIFY(DrawStore(database).Import(GameKind::Cash5, cash5.draws).done);
        }
        messages_.clear();
        ui::HistoryWindow window(data.path());
        QVERIFY(window.findChild<QCheckBox*>(QStringLiteral("chkUpdateAfterStart"))->isChecked());
        // Called directly; messages_ must stay empty because this update asks nothing, leaving the
        // changed draw waiting.
        const QString summary = window.UpdateOverdueGames();
        QVERIFY(messages_.isEmpty());
        QVERIFY2(!summary.contains(QStringLiteral("Cash-5")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Lotto Texas: 6 new draws, 1 changed (waiting")),
                 qPrintable(summary));
        QCOMPARE(summary.count(QStringLiteral("failed")), 6);

        // The window was never shown, so isHidden is checked rather than isVisible, which would be
        // false for every child of a hidden window.
        window.ShowGame(GameKind::LottoTexas);
        auto* marked = window.findChild<QLabel*>(QStringLiteral("lblWaitingChanges"));
        auto* review = window.findChild<QPushButton*>(QStringLiteral("cmdReviewChanges"));
        QVERIFY(!marked->isHidden() && !review->isHidden());
        QVERIFY2(
            marked->text().startsWith(QStringLiteral("1 changed draw of Lotto Texas found by the "
                                                     "automatic update waits")),
            qPrintable(marked->text()));
        // The responder answers the question Yes, so the file's version replaces the stored
        // 1-2-3-4-5-6 and the mark and button are hidden again.
        review->click();  // answered Yes
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.first().text.contains(QStringLiteral("stored 1-2-3-4-5-6")));
        QVERIFY(marked->isHidden() && review->isHidden());
        Database database(data.path());
        QString problem;
        const auto stored = DrawStore(database).Draws(GameKind::LottoTexas, problem);
        QVERIFY(stored && !stored->empty());
        QCOMPARE(stored->back().numbers, (std::vector<int>{13, 16, 22, 29, 32, 36}));
    }

    // The player edits the settings file by hand: one address, or several separated by commas.
    void addressesFromTheSettingsFile_data() {
        // line is one raw key line of the settings file; addresses is what AddressesOf must return
        // for Lotto Texas.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("one address")
            << QByteArray("HistoryAddressLottoTexas=https://a.example/lotto.csv")
            << QStringList{"https://a.example/lotto.csv"};
        // An unquoted comma in a QSettings INI value reads back as a list, so two addresses come
        // back as two entries, the space after the comma dropped.
        QTest::newRow("two addresses")
            << QByteArray(
                   "HistoryAddressLottoTexas=https://a.example/1.csv, https://b.example/2.csv")
            << QStringList{"https://a.example/1.csv", "https://b.example/2.csv"};
        // Without the game's key, the default address under kLotteryGamesAddress is used.
        QTest::newRow("no key: the lottery's file")
            << QByteArray("HistoryCaFile=/tmp/ca.pem")
            << QStringList{QLatin1String(ui::kLotteryGamesAddress) +
                           QStringLiteral("Lotto_Texas/Winning_Numbers/lottotexas.csv")};
        // A player's own address on the lottery's former host is used as written.
        QTest::newRow("the former host, as written")
            << QByteArray(
                   "HistoryAddressLottoTexas=https://www.txlottery.org/export/sites/lottery/"
                   "Games/Lotto_Texas/Winning_Numbers/lottotexas.csv")
            << QStringList{
                   "https://www.txlottery.org/export/sites/lottery/Games/Lotto_Texas/"
                   "Winning_Numbers/lottotexas.csv"};
    }
    void addressesFromTheSettingsFile() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, addresses);
        QTemporaryDir folder;
        // Keys under [General] are the keys outside any group when QSettings reads an INI file.
        QFile file(folder.filePath(QStringLiteral("Quorvane.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + line + "\n");
        file.close();
        const ui::HistorySettings settings = ui::ReadHistorySettingsFrom(file.fileName());
        QCOMPARE(settings.AddressesOf(GameKind::LottoTexas), addresses);
    }

    // Every game has the lottery's https addresses on its current host, one per draw time where
    // it is drawn several times a day.
    void defaultAddresses() {
        // The default addresses must be on this https host; every game's addresses must start with
        // this prefix.
        const QUrl games(QLatin1String(ui::kLotteryGamesAddress));
        QCOMPARE(games.scheme(), QStringLiteral("https"));
        QCOMPARE(games.host(), QStringLiteral("www.texaslottery.com"));
        const ui::HistorySettings settings;
        QSet<QString> all;
        for (GameKind game : kGameKinds) {
            const QStringList& addresses = settings.AddressesOf(game);
            // Four addresses for a game drawn several times a day, one otherwise.
            QCOMPARE(addresses.size(), ResultsLayoutOf(game).drawnSeveralTimesADay ? 4 : 1);
            for (const QString& address : addresses) {
                QVERIFY(address.startsWith(QLatin1String(ui::kLotteryGamesAddress)));
                QVERIFY(address.endsWith(QLatin1String(".csv")));
                all.insert(address);
            }
        }
        // 4 × 3 + 5 = 17 distinct addresses means no two games, and no two draw times, share a
        // file.
        QCOMPARE(all.size(), 4 * 3 + 5);
        const QStringList& pick3 = settings.AddressesOf(GameKind::Pick3);
        // The order of draw times runs from morning, first, to night, last.
        QVERIFY(pick3.first().endsWith(QLatin1String("/Pick_3/Winning_Numbers/pick3morning.csv")));
        QVERIFY(pick3.last().endsWith(QLatin1String("/Pick_3/Winning_Numbers/pick3night.csv")));
    }

private:
    // certificates_ are made before the servers start; root_ is the folder both servers serve for
    // every test; messages_ is filled by the responder and cleared before each check.
    TestCertificates certificates_;
    QTemporaryDir root_;
    HttpsTestServer trusted_;
    HttpsTestServer stranger_;
    QList<MessageRequest> messages_;
};

// Makes the application object the windows need and runs every private slot as a test.
QTEST_MAIN(HistoryDownloadTest)
#include "test_history_download.moc"
