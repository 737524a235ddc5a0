// The how-to-play windows and the help window: layout, first and later openings, the files
// they read (missing, empty, unreadable, malformed) and the web link.
#include <sys/stat.h>
#include <unistd.h>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "platform/app_paths.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "platform/window_registry.h"
#include "richtext/rtf_reader.h"
#include "ui/info_window.h"

using namespace quorvane::ui;
using namespace quorvane::richtext;
using namespace quorvane::platform;

namespace {

const QString kMain = QStringLiteral("frmMain");

// The eight how-to-play windows: window name, file.
const QList<QPair<QString, QString>> kHowToPlay = {
    {"frmHowToPlayAllOrNothing", "AllOrNothing.txt"},
    {"frmHowToPlayCash5", "Cash5.txt"},
    {"frmHowToPlayDaily4", "Daily4.txt"},
    {"frmHowToPlayLottoTexas", "LottoTexas.txt"},
    {"frmHowToPlayMegaMillions", "MegaMillions.txt"},
    {"frmHowToPlayPick3", "Pick3.txt"},
    {"frmHowToPlayPowerball", "Powerball.txt"},
    {"frmHowToPlayTwoStep", "TwoStep.txt"},
};

// Lets the layout table give every position and size in twips; PxRect turns the four values into
// the pixel rectangle the widgets are compared with.
QRect Twips(int x, int y, int w, int h) {
    return PxRect(x, y, w, h);
}

}  // namespace

// Derives from QObject and carries Q_OBJECT because QDesktopServices calls the openUrl slot by its
// name, so that slot must keep its name and its QUrl parameter.
class InfoWindowsTest : public QObject {
    Q_OBJECT

public slots:
    // Stands in for the system's browser.
    void openUrl(const QUrl& url) { opened_ << url; }

private:
    // Stands in for the program's data folder for the whole run; init empties it before each test
    // function, and it is deleted when the test object goes away.
    QTemporaryDir data_;
    // Every message box request in the order it was made; init clears it after the main window is
    // shown, so each test counts only its own messages.
    QList<MessageRequest> messages_;
    // URLs handed to QDesktopServices, in order; any entry means a link would have opened.
    QList<QUrl> opened_;
    // Counts the runs of the main window's factory; a value of 1 after several Show calls shows
    // the registry reuses the existing main window.
    int mainCreated_ = 0;

    // Path in the overridden data folder, the place the windows look for the player's own copy of
    // a file.
    QString DataPath(const QString& name) const { return QDir(data_.path()).filePath(name); }

    // Truncate makes a second write replace the content rather than extend it; a failed QVERIFY
    // here returns only from this helper, not from the calling test.
    void WriteData(const QString& name, const QByteArray& bytes) {
        QFile file(DataPath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Looks the main window up by name on each call, since init registers a new one for every
    // test.
    QWidget* Main() const { return WindowRegistry::Instance().Find(kMain); }

    // Shows the help window for the first time and waits until its page has loaded.
    static QWidget* ShowHelpLoaded() {
        // The spy is attached after Show, so it counts the signal once wait runs the event loop;
        // after 120 seconds without it the result is nullptr, which callers check with QVERIFY.
        QWidget* w = WindowRegistry::Instance().Show("frmHelp");
        QSignalSpy loaded(qobject_cast<InfoWindow*>(w), &InfoWindow::helpPageLoaded);
        return loaded.wait(120'000) ? w : nullptr;
    }

    // Finds the Close Window button by its object name, the same in every info window.
    static QPushButton* CloseButton(QWidget* window) {
        return window->findChild<QPushButton*>("CloseWindow");
    }

    // How-to-play windows hold a QPlainTextEdit and the help window a QTextBrowser named
    // RichTextBox1, so the plain editor is tried first and the browser is the fallback.
    static QString TextOf(QWidget* window) {
        if (auto* box = window->findChild<QPlainTextEdit*>()) {
            return box->toPlainText();
        }
        return window->findChild<QTextBrowser*>("RichTextBox1")->toPlainText();
    }

    // Registers the windows anew, as the program does at start with these settings.
    void SetWebSite(const QString& address) {
        // Only the web site address differs from default settings; registering again is what lets
        // windows created after this call pick the new address up.
        ProgramSettings settings;
        settings.webSiteAddress = address;
        RegisterInfoWindows(settings);
    }

private slots:
    // Runs once before all tests; every hook set here lasts until cleanupTestCase.
    void initTestCase() {
        QVERIFY(data_.isValid());
        OverrideDataFolder(data_.path());
        // Answering Ok at once keeps any message from blocking a test, and the recorded requests
        // let tests check text, icon, buttons and title.
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return MessageAnswer::Ok;
        });
        // Each scheme the link tests use is routed here, so neither web addresses nor the refused
        // file and mailto addresses reach the desktop.
        QDesktopServices::setUrlHandler("http", this, "openUrl");
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("file", this, "openUrl");
        QDesktopServices::setUrlHandler("mailto", this, "openUrl");
    }

    // Runs before every test function and every data row; the main window is shown before
    // messages_ is cleared so each test starts with it visible and no messages recorded.
    void init() {
        WindowRegistry::Instance().Clear();
        mainCreated_ = 0;
        WindowRegistry::Instance().Register(kMain, [this] {
            ++mainCreated_;
            return new QWidget;
        });
        RegisterInfoWindows(ProgramSettings{});
        WindowRegistry::Instance().Show(kMain);
        messages_.clear();
        opened_.clear();
        // System lists special files such as the named pipe the unreadable-file test makes, and
        // Hidden lists dot files, so nothing from an earlier row survives.
        const auto everything =
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot;
        for (const QString& name : QDir(data_.path()).entryList(everything)) {
            QFileInfo info(DataPath(name));
            // A folder left by the folder row of unreadableFile is removed with all its contents;
            // QFile::remove alone would leave it.
            if (info.isDir()) {
                QDir(info.filePath()).removeRecursively();
            } else {
                QFile::remove(info.filePath());
            }
        }
    }

    // Unsetting the handlers keeps QDesktopServices from calling this object after it is
    // destroyed; an empty responder drops the lambda that captures this.
    void cleanupTestCase() {
        WindowRegistry::Instance().Clear();
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("file");
        QDesktopServices::unsetUrlHandler("mailto");
        MessageBoxes::SetResponder({});
    }

    // Every how-to-play window and the help window must be registered by init alone, before any
    // Show.
    void registersEveryWindow() {
        for (const auto& [name, file] : kHowToPlay) {
            QVERIFY2(WindowRegistry::Instance().IsRegistered(name), qPrintable(name));
        }
        QVERIFY(WindowRegistry::Instance().IsRegistered("frmHelp"));
    }

    // Nine rows: the eight how-to-play windows and the help window, each with caption, title text,
    // text control name and four expected rectangles.
    void layout_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("textControl");
        QTest::addColumn<QRect>("titleRect");
        QTest::addColumn<QRect>("textRect");
        QTest::addColumn<QRect>("closeRect");
        QTest::addColumn<QRect>("linkRect");
        // All how-to-play windows share the four sizes and differ only in positions; for example,
        // All or Nothing's title at (600, 120) becomes Twips(600, 120, 12975, 735). The title is
        // the game name after the shared prefix.
        const auto row = [](const char* window, const char* caption, const char* game,
                            const char* control, QPoint title, QPoint text, QPoint close,
                            QPoint link) {
            QTest::newRow(window) << QString(window) << QString(caption)
                                  << QString("How to play Texas Lottery ") + game
                                  << QString(control) << Twips(title.x(), title.y(), 12975, 735)
                                  << Twips(text.x(), text.y(), 12855, 2775)
                                  << Twips(close.x(), close.y(), 1575, 855)
                                  << Twips(link.x(), link.y(), 5670, 315);
        };
        // All or Nothing's caption has two blanks before the game name and its text control is
        // txtAllOrNothing, while the other seven rows expect the name txtCash5.
        row("frmHowToPlayAllOrNothing", "How to Play Texas Lottery  All or Nothing",
            "All or Nothing", "txtAllOrNothing", {600, 120}, {600, 1320}, {6000, 4200},
            {4680, 5520});
        row("frmHowToPlayCash5", "How To Play Texas Lottery Cash-5", "Cash-5", "txtCash5",
            {840, 480}, {1080, 1440}, {6480, 4440}, {4560, 5520});
        row("frmHowToPlayDaily4", "How To Play Texas Lottery Daily-4", "Daily-4", "txtCash5",
            {840, 240}, {720, 1320}, {6000, 4440}, {4080, 5640});
        row("frmHowToPlayLottoTexas", "How To Play Texas Lottery Lotto Texas", "Lotto Texas",
            "txtCash5", {0, 0}, {480, 960}, {5760, 3960}, {3840, 5160});
        row("frmHowToPlayMegaMillions", "How To Play Texas Lottery Mega Millions", "Mega Millions",
            "txtCash5", {840, 240}, {1320, 1200}, {6840, 4200}, {4920, 5520});
        row("frmHowToPlayPick3", "How to Play Texas Lottery Pick-3", "Pick-3", "txtCash5",
            {1080, 240}, {720, 1440}, {6480, 4680}, {4680, 6240});
        row("frmHowToPlayPowerball", "How To Play Texas Lottery Powerball", "Powerball", "txtCash5",
            {360, 120}, {960, 960}, {6240, 4080}, {4440, 5280});
        row("frmHowToPlayTwoStep", "How to Play Texas Lottery Two Step", "Two Step", "txtCash5",
            {1200, 240}, {720, 1320}, {6360, 4320}, {4560, 5520});
        // The help row has a text area of 25815 by 8055 twips and a title equal to its caption.
        QTest::newRow("frmHelp") << QString("frmHelp") << QString("Texas Lottery Quorvane Help")
                                 << QString("Texas Lottery Quorvane Help")
                                 << QString("RichTextBox1") << Twips(6720, 840, 12975, 735)
                                 << Twips(600, 2400, 25815, 8055) << Twips(12840, 11280, 1575, 855)
                                 << Twips(10800, 12600, 5670, 315);
    }

    // Checks name, caption, icon, cyan background, title label, text control, close button and
    // link for one window, then clicks the link.
    void layout() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, textControl);
        QFETCH(QRect, titleRect);
        QFETCH(QRect, textRect);
        QFETCH(QRect, closeRect);
        QFETCH(QRect, linkRect);
        // Set before Show so the window is built from settings that carry this address, which the
        // final click must open unchanged.
        SetWebSite("https://quorvane.example/more");
        QWidget* w = WindowRegistry::Instance().Show(window);
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        QCOMPARE(w->windowTitle(), caption);
        // A null pixmap at 32 pixels would mean no icon was set.
        QVERIFY(!w->windowIcon().pixmap(32).isNull());  // the program icon from the resources
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0, 255, 255));
        QVERIFY(w->autoFillBackground());

        auto* label = w->findChild<QLabel*>("lblTitle");
        QVERIFY(label);
        QCOMPARE(label->text(), title);
        QCOMPARE(label->geometry(), titleRect);
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(label->font().pointSizeF(), 24.0);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));

        QWidget* text = w->findChild<QWidget*>(textControl);
        QVERIFY(text);
        QCOMPARE(text->geometry(), textRect);
        QCOMPARE(text->accessibleName(), title);
        // The text control decides the branch: a plain editor always shows both scroll bars, never
        // wraps, and its window's outer size is fixed; the help window's browser is read-only and
        // its window opens maximized.
        if (auto* box = qobject_cast<QPlainTextEdit*>(text)) {
            QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
            // How-to-play windows take the outer size 15000 x 6480 twips.
            QCOMPARE(w->frameGeometry().size(), PxSize(15000, 6480));
        } else {
            auto* view = qobject_cast<QTextBrowser*>(text);
            QVERIFY(view);
            QVERIFY(view->isReadOnly());
            QVERIFY(w->isMaximized());
        }

        QPushButton* close = CloseButton(w);
        QVERIFY(close);
        QCOMPARE(close->text(), QString("Close Window"));
        QCOMPARE(close->accessibleName(), QString("Close Window"));
        QCOMPARE(close->geometry(), closeRect);

        auto* link = w->findChild<QLabel*>("HyperLink1");
        QVERIFY(link);
        QCOMPARE(link->text(), QString("Visit Brisklane for Affordable Software!"));
        QCOMPARE(link->accessibleName(), link->text());
        QCOMPARE(link->toolTip(), QString("Visit or Website for Additional Affordable Software"));
        QCOMPARE(link->geometry(), linkRect);
        // The click goes to the label's centre, and exactly one URL, the configured address, must
        // be recorded.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(opened_, QList<QUrl>{QUrl("https://quorvane.example/more")});
    }

    // One row per how-to-play window, each with its own file name.
    void howToPlayOpenings_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        for (const auto& [window, file] : kHowToPlay) {
            QTest::newRow(qPrintable(window)) << window << file;
        }
    }

    // The first Show reads the file and hides the main window; closing brings the main window
    // back; a later Show reuses the window without reading again.
    void howToPlayOpenings() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        // Written before the first Show, because that opening is the only one that reads the file.
        WriteData(file, "First line\r\nSecond line\r\n");
        QWidget* w = WindowRegistry::Instance().Show(window);
        QVERIFY(w->isVisible());
        QVERIFY(!Main()->isVisible());  // hidden by the first opening
        // Each CR LF is one line break.
        QCOMPARE(TextOf(w), QString("First line\nSecond line\n"));
        // Two line breaks make three blocks, the last one empty: "First line", "Second line" and
        // "".
        QCOMPARE(w->findChild<QPlainTextEdit*>()->document()->blockCount(), 3);
        QVERIFY(messages_.isEmpty());

        QTest::mouseClick(CloseButton(w), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QVERIFY(Main()->isVisible());

        // Later openings: the same window and text; the file is not read again and the main
        // window stays visible.
        WriteData(file, "Changed\r\n");
        // The registry returns the same widget, not a new one, after the close.
        QCOMPARE(WindowRegistry::Instance().Show(window), w);
        QVERIFY(w->isVisible());
        QVERIFY(Main()->isVisible());
        QCOMPARE(TextOf(w), QString("First line\nSecond line\n"));
        // Showing and hiding the main window never made the registry create a second one.
        QCOMPARE(mainCreated_, 1);
    }

    void closeBoxReturnsToMain_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("how to play") << QString("frmHowToPlayPick3");
        QTest::newRow("help") << QString("frmHelp");
    }

    // Closing through the window's close box, not the button, must behave the same for both kinds
    // of window.
    void closeBoxReturnsToMain() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::Instance().Show(window);
        QVERIFY(!Main()->isVisible());
        // close returns true only when the close event is accepted; the window must still be
        // registered afterwards.
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QVERIFY(Main()->isVisible());
        QCOMPARE(WindowRegistry::Instance().Find(window), w);  // hidden, not destroyed
    }

    // Four rows: Windows-1252 bytes, UTF-8, UTF-8 with a byte-order mark that must not be shown,
    // and ASCII whose bare line feeds and tabs pass through unchanged.
    void textEncodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("windows-1252") << QByteArray(
                                             "\x93"
                                             "Caf\xe9\x94 \x80 5\r\n")
                                      << QString::fromUtf8("“Café” € 5\n");
        QTest::newRow("utf-8") << QByteArray(
                                      "\xe2\x80\x9c"
                                      "Caf\xc3\xa9\xe2\x80\x9d\r\n")
                               << QString::fromUtf8("“Café”\n");
        QTest::newRow("utf-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbfN\xc3\xba\r\n") << QString::fromUtf8("Nú\n");
        QTest::newRow("ascii, bare line feeds and tabs")
            << QByteArray("a\tb\nc\n") << QString("a\tb\nc\n");
    }

    // Each row's bytes go into Cash5.txt, and the Cash-5 window must show exactly the expected
    // text, with CR LF turned into a single line feed.
    void textEncodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        WriteData("Cash5.txt", bytes);
        QCOMPARE(TextOf(WindowRegistry::Instance().Show("frmHowToPlayCash5")), shown);
    }

    // An installed copy under the XDG data folders serves when the player has none; the
    // player's own copy wins; with neither, the missing file is reported.
    void installedCopies_data() {
        // Six rows: Pick-3 and help, each with only an installed copy, with both copies, and with
        // neither.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("own");
        const QList<std::pair<QString, QString>> windows{{"frmHowToPlayPick3", "Pick3.txt"},
                                                         {"frmHelp", "LotteryHelp.RTF"}};
        for (const auto& [window, file] : windows) {
            // Row names are built as Latin-1 bytes, which newRow takes as a C string.
            const QByteArray name = window.toLatin1();
            QTest::newRow((name + ", installed only").constData())
                << window << file << true << false;
            QTest::newRow((name + ", own copy wins").constData()) << window << file << true << true;
            QTest::newRow((name + ", neither").constData()) << window << file << false << false;
        }
    }

    // A temporary folder under a quorvane subfolder plays the system data folder, and
    // XDG_DATA_DIRS points at it only while the window opens.
    void installedCopies() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(bool, installed);
        QFETCH(bool, own);
        // The help window reads RTF and the text windows read plain text, so the content lambda
        // wraps the same words either way; content("own copy") gives "own copy\r\n" for Pick3.txt.
        const bool rich = file.endsWith(".RTF");
        const auto content = [rich](const char* words) {
            return rich ? QByteArray("{\\rtf1\\ansi ") + words + "\\par}"
                        : QByteArray(words) + "\r\n";
        };
        QTemporaryDir system;
        QVERIFY(system.isValid());
        QVERIFY(QDir(system.path()).mkpath("quorvane"));
        if (installed) {
            QFile copy(QDir(system.path()).filePath("quorvane/" + file));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(content("installed copy"));
        }
        if (own) {
            WriteData(file, content("own copy"));
        }
        // The variable is changed only around Show, because that is when the file is looked up,
        // and put back at once so later tests see the earlier value.
        const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", system.path().toUtf8());
        QWidget* shown = WindowRegistry::Instance().Show(window);
        qputenv("XDG_DATA_DIRS", savedDirs);

        // With neither copy there is one "File does not exist." message and nothing more to check.
        if (!installed && !own) {
            QCOMPARE(messages_.size(), 1);
            QCOMPARE(messages_[0].text, QString("File does not exist."));
            return;
        }
        QCOMPARE(messages_.size(), 0);
        // QTRY waits for the help page, which loads after Show returns; trimmed drops the line
        // break or paragraph end after the words.
        QTRY_COMPARE(TextOf(shown).trimmed(),
                     own ? QString("own copy") : QString("installed copy"));
        // Nothing is copied into the player's folder.
        QCOMPARE(QFileInfo::exists(DataPath(file)), own);
    }

    // Nine rows, all with an empty data folder from init, so no window finds its file.
    void missingFile_data() {
        QTest::addColumn<QString>("window");
        for (const auto& [window, file] : kHowToPlay) {
            QTest::newRow(qPrintable(window)) << window;
        }
        QTest::newRow("frmHelp") << QString("frmHelp");
    }

    // The first Show reports the missing file once, with the Exclamation icon, an Ok button and
    // the title Error, yet still opens the window and hides the main one.
    void missingFile() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::Instance().Show(window);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("File does not exist."));
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages_[0].buttons, MessageButtons::Ok);
        QCOMPARE(messages_[0].title, QString("Error"));
        QVERIFY(w->isVisible());  // opens all the same, empty
        QVERIFY(!Main()->isVisible());
        QCOMPARE(TextOf(w), QString());
        // Only the help window has this browser; it stays hidden when there is no document to
        // show.
        if (auto* view = w->findChild<QTextBrowser*>("RichTextBox1")) {
            QVERIFY(!view->isVisible());  // no empty page without a document
        }
        QTest::mouseClick(CloseButton(w), Qt::LeftButton);
        QVERIFY(Main()->isVisible());
        // Not looked for again.
        WindowRegistry::Instance().Show(window);
        // Still one message after the second Show: a later opening does not look for the file
        // again.
        QCOMPARE(messages_.size(), 1);
    }

    // A file of zero bytes is not missing, so it opens with empty text and no message.
    void emptyFile() {
        WriteData("Pick3.txt", {});
        QWidget* w = WindowRegistry::Instance().Show("frmHowToPlayPick3");
        QVERIFY(messages_.isEmpty());
        QCOMPARE(TextOf(w), QString());
    }

    // Two windows, four kinds each: a folder, a named pipe, a file one byte over the size limit (1
    // MB for help, 4 MB for text) and a file without read permission, each with the reason the
    // message must give.
    void unreadableFile_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        for (const QString& window : {QString("frmHowToPlayDaily4"), QString("frmHelp")}) {
            const QString file = window == "frmHelp" ? "LotteryHelp.RTF" : "Daily4.txt";
            QTest::newRow(qPrintable(window + " folder")) << window << file << "folder"
                                                          << "it is a folder";
            QTest::newRow(qPrintable(window + " pipe")) << window << file << "pipe"
                                                        << "it is not a regular file";
            QTest::newRow(qPrintable(window + " too large"))
                << window << file << "large"
                << (window == "frmHelp" ? "it is larger than 1 MB" : "it is larger than 4 MB");
            QTest::newRow(qPrintable(window + " no permission")) << window << file << "denied"
                                                                 << "Permission denied";
        }
    }

    // Each row puts something unreadable at the file's path, then expects one message naming the
    // path and the reason, a visible window and empty text.
    void unreadableFile() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString path = DataPath(file);
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "pipe") {
            // A named pipe exists at the path but is not a regular file.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == "large") {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // One byte over the limit: 1 × 1024 × 1024 + 1 = 1,048,577 bytes for help, 4,194,305
            // for Daily-4.
            QVERIFY(big.resize((window == "frmHelp" ? 1 : 4) * 1024 * 1024 + 1));
        } else {
            // Removing read permission keeps nothing from the superuser, so that row cannot fail
            // as expected.
            if (geteuid() == 0) {
                QSKIP("the superuser may read any file");
            }
            // Owner write alone leaves no read permission; the content is irrelevant since the
            // file is never read.
            WriteData(file, "{\\rtf1 text}");
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        }
        QWidget* w = WindowRegistry::Instance().Show(window);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text,
                 QString("The file \"%1\" cannot be read: %2.").arg(path, reason));
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        QCOMPARE(messages_[0].title, QString("Error"));
        QVERIFY(w->isVisible());
        QCOMPARE(TextOf(w), QString());
    }

    // A first opening maximizes the window and shows the page; after the window is restored,
    // resized and closed, the next opening keeps that size and the old page.
    void helpWindow() {
        WriteData("LotteryHelp.RTF", R"({\rtf1\ansi Quorvane {\b help} page\par second\par})");
        QWidget* w = ShowHelpLoaded();
        QVERIFY(w);
        QVERIFY(messages_.isEmpty());
        QVERIFY(w->isMaximized());
        QVERIFY(!Main()->isVisible());
        auto* view = w->findChild<QTextBrowser*>("RichTextBox1");
        QVERIFY(view->isVisible());
        // The bold group's braces and control word leave only its text, and each \par is a line
        // break, with none after the last paragraph.
        QCOMPARE(view->toPlainText(), QString("Quorvane help page\nsecond"));

        // Restored to a smaller size and closed: the next opening keeps that size.
        w->showNormal();
        // A restored window resized to 500 by 400 must open at that size next time rather than
        // maximized again.
        w->resize(500, 400);
        QTest::mouseClick(CloseButton(w), Qt::LeftButton);
        QVERIFY(Main()->isVisible());
        WriteData("LotteryHelp.RTF", R"({\rtf1 changed})");
        // The help window's later openings leave the main window as it is, so it is hidden here as
        // the main window's own command would.
        WindowRegistry::Instance().Hide(kMain);  // as the main window's Help command does
        QCOMPARE(WindowRegistry::Instance().Show("frmHelp"), w);
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->size(), QSize(500, 400));
        QCOMPARE(view->toPlainText(), QString("Quorvane help page\nsecond"));
    }

    // Plain text and an empty file are both refused as not RTF, unlike the empty text file in
    // emptyFile; the third row opens 5000 groups after the header.
    void helpFileNotRtf_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain text")
            << QByteArray("Help text") << "it is not a Rich Text Format document";
        QTest::newRow("empty") << QByteArray() << "it is not a Rich Text Format document";
        QTest::newRow("too deep") << QByteArray("{\\rtf1") + QByteArray(5000, '{')
                                  << "its groups are nested too deeply";
    }

    // helpPageLoaded is still emitted when the page is refused, so ShowHelpLoaded returns; the
    // view is then empty and hidden and one Error message names the file and the reason.
    void helpFileNotRtf() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        WriteData("LotteryHelp.RTF", bytes);
        QWidget* w = ShowHelpLoaded();
        QVERIFY(w);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text, QString("The file \"%1\" cannot be read: %2.")
                                        .arg(DataPath("LotteryHelp.RTF"), reason));
        QCOMPARE(messages_[0].title, QString("Error"));
        QVERIFY(w->isVisible());
        auto* view = w->findChild<QTextBrowser*>("RichTextBox1");
        QVERIFY(view->document()->isEmpty());
        QVERIFY(!view->isVisible());
    }

    // A page cut off before its closing braces shows the text read, with no message.
    void helpFileCutOffShowsItsText() {
        // Both the bold group and the outer group lack their closing braces.
        WriteData("LotteryHelp.RTF", "{\\rtf1 Help {\\b text");
        QWidget* w = ShowHelpLoaded();
        QVERIFY(w);
        QVERIFY(messages_.isEmpty());
        auto* view = w->findChild<QTextBrowser*>("RichTextBox1");
        QVERIFY(view->isVisible());
        QCOMPARE(view->toPlainText(), QString("Help text"));
    }

    // The page is loaded in slices with the event loop running between them: a zero-interval timer
    // must fire more than once before helpPageLoaded, and some sample must show part of the page.
    void largeHelpPageKeepsTheWindowAnswering() {
        // A page that takes many slices to read and lay out: a timer keeps firing while it
        // loads, and the page grows in the view meanwhile.
        QByteArray rtf = "{\\rtf1\\ansi ";
        // Whole paragraphs are added until the page reaches 300,000 bytes, then "The end." closes
        // it.
        for (int i = 0; rtf.size() < 300 * 1000; ++i) {
            rtf += QByteArray("Paragraph ") + QByteArray::number(i) +
                   " with {\\b bold} and {\\i italic} words.\\par\n";
        }
        rtf += "The end.}";
        WriteData("LotteryHelp.RTF", rtf);
        QWidget* w = WindowRegistry::Instance().Show("frmHelp");
        auto* view = w->findChild<QTextBrowser*>("RichTextBox1");
        bool loaded = false;
        connect(qobject_cast<InfoWindow*>(w), &InfoWindow::helpPageLoaded, this,
                [&loaded] { loaded = true; });
        int ticksWhileLoading = 0;
        QList<int> shownAtTicks;
        QTimer ticker;
        // A zero-interval timer fires whenever the event loop is free, so each tick records how
        // many blocks the view has while loading is still under way.
        connect(&ticker, &QTimer::timeout, this, [&] {
            if (!loaded) {
                ++ticksWhileLoading;
                shownAtTicks << view->document()->blockCount();
            }
        });
        ticker.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(loaded, 120'000);
        ticker.stop();
        QVERIFY(messages_.isEmpty());
        // More than one tick means loading gave control back to the event loop at least twice.
        QVERIFY(ticksWhileLoading > 1);
        QVERIFY(view->toPlainText().endsWith("The end."));
        const int whole = view->document()->blockCount();
        // A sample above 1 and below the final count shows the view held part of the page before
        // it was complete.
        QVERIFY(std::any_of(shownAtTicks.begin(), shownAtTicks.end(),
                            [whole](int shown) { return shown > 1 && shown < whole; }));
    }

    void helpPageTooTallIsShownInPart() {
        // Each paragraph as far apart as a page allows: whole, the page would be taller than
        // the layout can count, which used to hang the window.
        QByteArray rtf = "{\\rtf1\\sb2147483647\\sa2147483647 ";
        // Ten thousand paragraphs, each with the spacing set above and below, would make a page
        // far taller than the layout can measure.
        for (int i = 0; i < 10'000; ++i) {
            rtf += "x\\par ";
        }
        rtf += "}";
        WriteData("LotteryHelp.RTF", rtf);
        QWidget* w = ShowHelpLoaded();
        QVERIFY(w);
        // One Exclamation message names the file and says only its beginning is shown.
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_[0].text,
                 QString("Only the beginning of the file \"%1\" is shown: it is too long to show "
                         "all of it.")
                     .arg(DataPath("LotteryHelp.RTF")));
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        const QTextDocument* page = w->findChild<QTextBrowser*>("RichTextBox1")->document();
        // Part of the page is kept: more than 1000 and fewer than 10,000 paragraphs, and its
        // height stays within kMaxRtfDocumentHeight.
        QVERIFY(page->blockCount() > 1000);
        QVERIFY(page->blockCount() < 10'000);
        QVERIFY(page->size().height() <= kMaxRtfDocumentHeight);
    }

    // Eighteen rows: eight text files and the help file from the English folder and from es/.
    void shippedFiles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("folder");  // "" for the English files, "es/" for the Spanish
        for (const QString& folder : {QString(), QStringLiteral("es/")}) {
            for (const auto& [window, file] : kHowToPlay) {
                QTest::newRow(qPrintable(folder + file)) << window << file << folder;
            }
            QTest::newRow(qPrintable(folder + "LotteryHelp.RTF"))
                << QString("frmHelp") << QString("LotteryHelp.RTF") << folder;
        }
    }

    // Each file comes from the source tree named by QUORVANE_SOURCE_DIR and is copied into the
    // data folder before its window's first opening.
    void shippedFiles() {
        QFETCH(QString, window);
        QFETCH(QString, file);
        QFETCH(QString, folder);
        const bool spanish = !folder.isEmpty();
        QFile shipped(
            QDir(qEnvironmentVariable("QUORVANE_SOURCE_DIR")).filePath("data/" + folder + file));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        WriteData(file, bytes);
        QWidget* w =
            window == "frmHelp" ? ShowHelpLoaded() : WindowRegistry::Instance().Show(window);
        QVERIFY(w);
        QVERIFY(messages_.isEmpty());
        const QString shown = TextOf(w);
        // More than 500 characters shown means the window displayed the file, not an empty or stub
        // page.
        QVERIFY(shown.size() > 500);
        if (window == "frmHelp") {
            // The help file is only checked for two phrases in its language; the encoding checks
            // below apply to text files.
            QVERIFY(shown.contains(spanish ? "Yo elijo" : "Let Me Pick"));
            QVERIFY(shown.contains(spanish ? "Al azar" : "Quick Pick"));
            return;
        }
        // Windows-1252 text with CR LF line ends throughout.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        // Together with the line before, equal counts mean there is no lone CR and no lone LF.
        QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
        // The English texts keep to ASCII, which every code page reads alike; the Spanish ones
        // use only the letters Windows-1252 and Latin-1 share (accents, eñe, ¿ and ¡).
        if (!spanish) {
            QVERIFY(std::all_of(bytes.begin(), bytes.end(), [](char c) { return c > 0; }));
        } else {
            // Bytes 0x80 through 0x9f are the range where the Windows-1252 and Latin-1 readings
            // differ, so none may appear.
            QVERIFY(std::none_of(bytes.begin(), bytes.end(), [](char c) {
                return static_cast<unsigned char>(c) >= 0x80 &&
                       static_cast<unsigned char>(c) < 0xa0;
            }));
        }
        // With that range absent, decoding the bytes as Latin-1 and turning CR LF into LF must
        // give exactly what the window shows.
        QCOMPARE(shown, QString::fromLatin1(bytes).replace("\r\n", "\n"));
        QVERIFY(!shown.contains("Texas Lottery Commission"));
    }

    // Nine addresses; an empty expected URL means nothing opens and a message appears instead.
    void links_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");  // empty: nothing opened, a message instead
        QTest::newRow("https") << "https://brisklane.example/software"
                               << "https://brisklane.example/software";
        QTest::newRow("http") << "http://brisklane.example/"
                              << "http://brisklane.example/";
        QTest::newRow("bare host") << "www.example.com"
                                   << "https://www.example.com";
        QTest::newRow("bare host and page") << "brisklane.example/more"
                                            << "https://brisklane.example/more";
        QTest::newRow("bare host and port") << "brisklane.example:8080/x"
                                            << "https://brisklane.example:8080/x";
        QTest::newRow("blanks around") << "  www.example.com "
                                       << "https://www.example.com";
        // file and mailto addresses are refused for the web site link, as is an empty address.
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("mail") << "mailto:jo@example.com"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    // The address comes from settings; clicking the link either opens the expected URL with no
    // message or opens nothing and shows one Exclamation message that names the address.
    void links() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        SetWebSite(address);
        QWidget* w = WindowRegistry::Instance().Show("frmHowToPlayTwoStep");
        // Two Step's file is missing in the empty data folder, so Show leaves one message that
        // must not count.
        messages_.clear();  // the missing how-to-play file's
        auto* link = w->findChild<QLabel*>("HyperLink1");
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        if (opened.isEmpty()) {
            QVERIFY(opened_.isEmpty());
            QCOMPARE(messages_.size(), 1);
            // The message quotes the address; an empty address appears as a pair of quotes.
            QVERIFY(messages_[0].text.contains(address.isEmpty() ? "\"\"" : address));
            QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        } else {
            QCOMPARE(opened_, QList<QUrl>{QUrl(opened)});
            QVERIFY(messages_.isEmpty());
        }
    }

    // Links inside the help page open web and mail targets; a file URL and a relative link do
    // nothing.
    void helpPageLinks_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web") << QString("https://quorvane.example/guide") << true;
        QTest::newRow("mail") << QString("mailto:help@quorvane.example") << true;
        QTest::newRow("local file") << QString("file:///etc/passwd") << false;
        QTest::newRow("relative") << QString("other.html") << false;
    }

    // A one-field RTF page links the word "link" to the target; the field must become an anchor
    // with that exact href.
    void helpPageLinks() {
        QFETCH(QString, target);
        QFETCH(bool, opens);
        // The target is put between quotes in the field instruction, and the page is written as
        // Latin-1 bytes.
        WriteData("LotteryHelp.RTF",
                  QString(R"({\rtf1 {\field{\*\fldinst HYPERLINK "%1"}{\fldrslt link}}})")
                      .arg(target)
                      .toLatin1());
        QWidget* w = ShowHelpLoaded();
        QVERIFY(w);
        auto* view = w->findChild<QTextBrowser*>("RichTextBox1");
        QCOMPARE(view->document()->firstBlock().begin().fragment().charFormat().anchorHref(),
                 target);
        // Emitting anchorClicked stands for a click on the anchor without needing its place on
        // screen.
        emit view->anchorClicked(QUrl(target));
        QCOMPARE(opened_, opens ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
        QCOMPARE(view->toPlainText(), QString("link"));  // the view never navigates away
    }
};

// QTEST_MAIN builds the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(InfoWindowsTest)
#include "test_info_windows.moc"
