// The start sequence, the main window, the About box and the settings they show.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include "engine/game_catalogue.h"
#include "platform/controls.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/window_registry.h"
#include "ui/about_box.h"
#include "ui/application.h"
#include "ui/game_presentation.h"
#include "ui/main_window.h"

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace std::chrono_literals;

namespace {

// Returns the first top-level widget with this object name, or nullptr; hidden windows still
// count, so nullptr means no such widget exists.
QWidget* TopLevel(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// Object names of a menu's actions in menu order; a separator is an action too and adds an empty
// name.
QStringList EntryNames(const QMenu* menu) {
    QStringList names;
    for (const QAction* action : menu->actions()) {
        names << action->objectName();
    }
    return names;
}

// Action texts in menu order, access-key ampersands included, so captions are compared exactly as
// written.
QStringList EntryCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        captions << action->text();
    }
    return captions;
}

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

private:
    // Set in init from the registry's Show of the main window and used by each test after that.
    MainWindow* main_ = nullptr;
    // How many times the end handler ran during the current test.
    int ends_ = 0;
    // Filled by the probe factories, one name per call, so a test can check which window was last
    // asked for.
    QStringList shown_;  // windows that the registry was asked to show, in order

    // Registers a factory for name that logs the name into shown_ and builds an empty widget with
    // that object name, so a test sees which window was requested without building the real one.
    void RegisterWindowProbe(const QString& name) {
        WindowRegistry::Instance().Register(name, [this, name] {
            shown_ << name;
            auto* window = new QWidget;
            window->setObjectName(name);
            return window;
        });
    }

private slots:
    // The real program windows are registered first, then every game window and the help window
    // under the same names as probes, so showing one of them runs a probe.
    void init() {
        ends_ = 0;
        shown_.clear();
        // The end handler only counts requests, so the exit tests keep running inside the test
        // process.
        ProcessControl::SetEndHandler([this] { ++ends_; });
        RegisterProgramWindows(ProgramSettings::Load());
        for (const GameSpec& game : GameCatalogue::All()) {
            RegisterWindowProbe(ToQString(PresentationOf(game.kind).gameWindowName));
        }
        RegisterWindowProbe("frmHelp");
        main_ = static_cast<MainWindow*>(WindowRegistry::Instance().Show(kMainWindowName));
    }

    void cleanup() {
        // Every test ends with an empty registry and no end handler, so the next init starts over.
        WindowRegistry::Instance().Clear();
        ProcessControl::SetEndHandler({});
    }

    void startSequenceShowsTitleThenMain() {
        // Starts again with only the real windows, since RunStartSequence shows the title screen
        // and the main window itself.
        WindowRegistry::Instance().Clear();
        RegisterProgramWindows(ProgramSettings::Load());
        bool titleVisibleDuringPause = false;
        bool mainHiddenDuringPause = false;
        // A zero-delay timer fires while RunStartSequence's pause runs the event loop, so it
        // samples the windows while the title screen is up.
        QTimer::singleShot(0, [&] {
            QWidget* title = TopLevel("Titlefrm");
            titleVisibleDuringPause = title && title->isVisible();
            QWidget* main = WindowRegistry::Instance().Find(kMainWindowName);
            mainHiddenDuringPause = !main || !main->isVisible();
        });
        // A 1500 ms pause keeps this test short; the real pause length is checked in
        // titlePauseLastsEightSeconds.
        MainWindow* main = RunStartSequence(ProgramSettings::Load(), 1500ms);
        QVERIFY(titleVisibleDuringPause);
        QVERIFY(mainHiddenDuringPause);
        // Widgets queued with deleteLater are only deleted when posted DeferredDelete events are
        // sent; sending them here lets TopLevel tell a destroyed title screen from a hidden one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(TopLevel("Titlefrm"), nullptr);  // destroyed, not hidden
        QVERIFY(main->isVisible());
        QCOMPARE(main->windowTitle(), QString("Texas Lottery Quorvane"));
    }

    void titleScreenTexts() {
        WindowRegistry::Instance().Clear();
        RegisterProgramWindows(ProgramSettings::Load());
        QString author, title, version;
        // A QVERIFY inside the lambda only leaves the lambda; the compares after RunStartSequence
        // catch texts that were never read.
        QTimer::singleShot(0, [&] {
            QWidget* screen = TopLevel("Titlefrm");
            QVERIFY(screen);
            author = screen->findChild<QLabel*>("Author")->text();
            title = screen->findChild<QLabel*>("ProgramTitle")->text();
            version = screen->findChild<QLabel*>("Version")->text();
            QVERIFY(screen->findChild<QLabel*>("lblNotice")->text().contains("2023"));
            QVERIFY(screen->windowFlags().testFlag(Qt::FramelessWindowHint));
        });
        RunStartSequence(ProgramSettings::Load(), 1500ms);
        QCOMPARE(author, ProgramSettings::Load().authorLine);
        QCOMPARE(title, QString("Texas Lottery Quorvane"));
        QCOMPARE(version, QString("Version 1.0"));
    }

    void titlePauseLastsEightSeconds() {
        WindowRegistry::Instance().Clear();
        RegisterProgramWindows(ProgramSettings::Load());
        QElapsedTimer elapsed;
        elapsed.start();
        // The real pause; the upper bound allows for a slow machine yet still catches a pause far
        // longer than the constant.
        RunStartSequence(ProgramSettings::Load(), kTitlePause);
        QVERIFY(elapsed.elapsed() >= 8000);
        QVERIFY(elapsed.elapsed() < 15000);
    }

    void menuBar_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("menuName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("entryNames");
        QTest::addColumn<QStringList>("entryCaptions");

        // The Select game captions; the How To Play list differs only at indices 5 and 6, where
        // Pick-3 and Powerball both take P as their key.
        const QStringList games{"&All or Nothing", "&Cash-5", "&Daily-4",   "&Lotto Texas",
                                "&Mega Millions",  "P&ick-3", "P&owerball", "&Two Step"};
        QStringList play = games;
        play[5] = "&Pick-3";
        play[6] = "&Powerball";
        QTest::newRow("File") << 0 << "MnuFile"
                              << "&File" << QStringList{"mnuExit"} << QStringList{"&Exit"};
        QTest::newRow("Select game")
            << 1 << "mnuSelect"
            << "&Select game"
            << QStringList{"mnuAllorNothing", "mnuCash5", "mnuDaily4",    "mnuLottoTexas",
                           "mnuMegaMillions", "mnuPick3", "mnuPowerball", "mnuTwoStep"}
            << games;
        QTest::newRow("How To Play")
            << 2 << "mnuActions"
            << "&How To Play Texas Lottery Games"
            << QStringList{"mnuPlayAllOrNothing", "mnuPlayCash5",        "mnuPlayDaily4",
                           "mnuPlayLottoTexas",   "mnuPlayMegaMillions", "mnuPlayPick3",
                           "mnuPlayPowerball",    "mnuPlayTwoStep"}
            << play;
        QTest::newRow("Actions")
            << 3 << "mnuActions"
            << "&Actions"
            << QStringList{"mnuLookForNewVersion", "mnuLockScreen",    "mnuDrawHistory",
                           "mnuMyPlays",           "mnuWheelDesigner", "mnuGetLatestResults",
                           "mnuLanguage"}
            << QStringList{
                   "&Look For New Version", "L&ock Screen",        "Draw &History", "My &Plays",
                   "Wheel &Designer",       "Get Latest &Results", "Lan&guage"};
        QTest::newRow("About") << 4 << "mnuAbout"
                               << "About" << QStringList{} << QStringList{};
        QTest::newRow("Help") << 5 << "mnuHelp"
                              << "Help" << QStringList{} << QStringList{};
    }

    void menuBar() {
        QFETCH(int, position);
        QFETCH(QString, menuName);
        QFETCH(QString, caption);
        QFETCH(QStringList, entryNames);
        QFETCH(QStringList, entryCaptions);

        const QList<QAction*> top = main_->menuBar()->actions();
        // Six entries on the bar; the rows with empty lists are About and Help, which the else
        // branch treats as commands without a menu.
        QCOMPARE(top.size(), 6);
        QAction* action = top.at(position);
        QCOMPARE(action->text(), caption);
        if (QMenu* menu = action->menu()) {
            QCOMPARE(menu->objectName(), menuName);
            QCOMPARE(EntryNames(menu), entryNames);
            QCOMPARE(EntryCaptions(menu), entryCaptions);
        } else {
            QCOMPARE(action->objectName(), menuName);  // a command on the bar itself
            QVERIFY(entryNames.isEmpty());
        }
    }

    void gameButtonsInCatalogueOrder() {
        // Each button must lie to the right of the one before, which fixes catalogue order from
        // left to right; starting at -1 lets the first button sit at x 0.
        auto* frame = main_->findChild<QWidget*>("Frame1");
        QVERIFY(frame);
        int previousX = -1;
        for (const GameSpec& game : GameCatalogue::All()) {
            auto* button =
                frame->findChild<QPushButton*>(ToQString(PresentationOf(game.kind).buttonName));
            QVERIFY2(button, PresentationOf(game.kind).buttonName);
            QCOMPARE(button->text(), ToQString(PresentationOf(game.kind).buttonCaption));
            QVERIFY(button->x() > previousX);
            previousX = button->x();
        }
        QVERIFY(frame->findChild<QPushButton*>("Exit"));
        // Pictures are numbered from 1, one per game kind, and each must hold a loaded pixmap.
        for (std::size_t k = 1; k <= kGameKinds.size(); ++k) {
            auto* picture = main_->findChild<QLabel*>(QString("Picture%1").arg(k));
            QVERIFY(picture);
            QVERIFY(!picture->pixmap().isNull());
        }
    }

    void gameChoiceHidesMainAndShowsGame_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("button") << false;
        QTest::newRow("Select game") << true;
    }

    void gameChoiceHidesMainAndShowsGame() {
        QFETCH(bool, fromMenu);
        for (const GameSpec& game : GameCatalogue::All()) {
            const QString window = ToQString(PresentationOf(game.kind).gameWindowName);
            // The main window is shown again before each game, since every choice hides it.
            main_->show();
            if (fromMenu) {
                QMenu* select = main_->menuBar()->findChild<QMenu*>("mnuSelect");
                // The Select game entries follow GameKind order, so the kind's integer value
                // indexes its action.
                select->actions().at(static_cast<int>(game.kind))->trigger();
            } else {
                main_->findChild<QPushButton*>(ToQString(PresentationOf(game.kind).buttonName))
                    ->click();
            }
            QVERIFY(!main_->isVisible());
            QVERIFY(WindowRegistry::Instance().Find(window)->isVisible());
            // The last name logged must be this game's window, so the probe built for this choice
            // is the one shown.
            QCOMPARE(shown_.last(), window);
        }
    }

    void helpHidesMainAndShowsHelp() {
        main_->menuBar()->findChild<QAction*>("mnuHelp")->trigger();
        QVERIFY(!main_->isVisible());
        QVERIFY(WindowRegistry::Instance().Find("frmHelp")->isVisible());
    }

    void aboutBoxIsOneModelessBox() {
        QAction* about = main_->menuBar()->findChild<QAction*>("mnuAbout");
        about->trigger();
        auto* box = qobject_cast<AboutBox*>(WindowRegistry::Instance().Find(kAboutBoxName));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        // No modal widget is active and the main window stays enabled, so the box blocks nothing
        // else.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(main_->isEnabled());
        QCOMPARE(box->windowTitle(), QString("About Texas Lottery Quorvane"));
        // The About box writes two spaces after Version, unlike the title screen.
        QCOMPARE(box->findChild<QLabel*>("Version")->text(), QString("Version  1.0"));
        QVERIFY(box->findChild<QLabel*>("lblCredit")
                    ->text()
                    .contains(ProgramSettings::Load().authorLine));
        QVERIFY(!box->findChild<QLabel*>("Comments")->text().isEmpty());

        auto* ok = box->findChild<QPushButton*>("OkButton");
        QCOMPARE(ok->text(), QString("&OK"));
        // A marker written into a label and read back after OK and a second trigger shows the same
        // box is hidden and shown again, not built anew.
        box->findChild<QLabel*>("ProductName")->setText("marker");  // survives hiding
        ok->click();
        QVERIFY(!box->isVisible());
        about->trigger();
        QCOMPARE(WindowRegistry::Instance().Find(kAboutBoxName), box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->findChild<QLabel*>("ProductName")->text(), QString("marker"));
    }

    void exitCommandsEndTheProgram_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Exit button") << "button";
        QTest::newRow("File > Exit") << "menu";
        QTest::newRow("close box") << "close";
        QTest::newRow("Exit with the About box open") << "about";
    }

    void exitCommandsEndTheProgram() {
        QFETCH(QString, how);
        // The about case opens the box first and then falls through to the Exit button, to check
        // that an open About box does not stop the end.
        if (how == "about") {
            main_->menuBar()->findChild<QAction*>("mnuAbout")->trigger();
        }
        if (how == "menu") {
            main_->menuBar()->findChild<QAction*>("mnuExit")->trigger();
        } else if (how == "close") {
            main_->close();
        } else {
            main_->findChild<QPushButton*>("Exit")->click();
        }
        // Exactly one end request for each route, counted by the handler set in init.
        QCOMPARE(ends_, 1);
        QVERIFY(ProcessControl::EndRequested());
    }

    // The windows show the settings read at start, whatever the file says later.
    void windowsKeepStartSettings() {
        WindowRegistry::Instance().Clear();
        // Settings built in code rather than loaded, then a different author line written to the
        // file, so any window that read the file after start would show the other text.
        ProgramSettings atStart;
        atStart.authorLine = "Jo Player";
        RegisterProgramWindows(atStart);
        {
            // The QSettings object is scoped so it writes the value to the file when it is
            // destroyed, before the start sequence runs.
            QSettings file(ProgramSettings::FilePath(), QSettings::IniFormat);
            file.setValue("AuthorLine", "Someone Else");
        }
        QString titleAuthor;
        QTimer::singleShot(
            0, [&] { titleAuthor = TopLevel("Titlefrm")->findChild<QLabel*>("Author")->text(); });
        RunStartSequence(atStart, 1500ms);
        // Deletes the written file so later tests do not load the value written here.
        QFile::remove(ProgramSettings::FilePath());
        QCOMPARE(titleAuthor, QString("Jo Player"));
        // The About box is built after the file changed and must still show the settings given at
        // start.
        auto* box = WindowRegistry::Instance().Show(kAboutBoxName);
        QCOMPARE(box->findChild<QLabel*>("lblCredit")->text(), QString("Written by Jo Player"));
    }
};

QTEST_MAIN(ShellTest)
#include "test_shell.moc"
