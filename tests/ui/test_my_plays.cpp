// Saved plays in the windows: the game window's Save Play keeps every game's bets exactly as
// shown (typed changes, two-line bets, the extra ball) across a restart; saving twice makes two
// plays; My Plays lists them, opens a play in a viewer of its own that changes neither the play
// nor a game window (nor its waiting Let Me Pick run), checks, back-tests, prints, exports and
// copies a play through the game window's code, and deletes one only after Yes; a database
// that cannot be used is named and the window still works.

#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "engine/bet_reading.h"
#include "engine/draw_rules.h"
#include "platform/app_paths.h"
#include "platform/bets_printer.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/save_file_dialog.h"
#include "store/database.h"
#include "store/draw_store.h"
#include "tests/ui/event_loop_gaps.h"
#include "tests/ui/test_game_window_support.h"
#include "tests/ui/test_printing_support.h"
#include "ui/bets_print.h"
#include "ui/check_bets_window.h"
#include "ui/game_presentation.h"
#include "ui/game_window.h"
#include "ui/history_window.h"
#include "ui/my_plays_window.h"
#include "ui/play_library.h"
#include "ui/play_viewer.h"
#include "ui/save_play.h"
#include "ui/selection_wait.h"

using namespace quorvane;
using namespace quorvane::store;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

Q_DECLARE_METATYPE(quorvane::platform::MessageAnswer)

namespace {

// The note every save gets unless a test sets other details; it holds a comma, double quotes and a
// non-ASCII letter, so the stored note, the list's note column and the delete question are each
// checked to carry such text unchanged.
const QString kNote = QStringLiteral("Office pool, \"Ana\" \u00e9 Bo");

// What the game window shows, as Save Play is given it.
struct WindowContents {
    // Slot texts in slot order, converted to std::string one by one.
    PickSlots picks;
    // The bet box texts as ToBetList turns them into a list; nothing here reads or trims them.
    BetList bets;
    // The extra ball box's raw text, spaces included; it stays empty for a game whose spec has no
    // extra ball.
    std::string extraBall;
};

// Collects what the window shows, before Save Play is clicked, so that the play found after a
// restart can be compared field by field; the extra ball box is looked up by the presentation's
// box name only when the game's spec has an extra ball.
WindowContents Shown(const QWidget* window, GameKind kind) {
    WindowContents shown;
    for (const QString& text : SlotTexts(window, kind)) {
        shown.picks.push_back(text.toStdString());
    }
    shown.bets = ToBetList(BetTexts(window, kind));
    if (Game(kind).extraBall) {
        shown.extraBall =
            Child<QLineEdit>(window, ToQString(PresentationOf(kind).extraBall->boxName))
                ->text()
                .toStdString();
    }
    return shown;
}

// Types `text` over bet `bet` of the window, as the player would edit the box.
void TypeBet(QWidget* window, int bet, const QString& text) {
    // Single-line games have a QLineEdit for the bet and two-line games a QPlainTextEdit; a box of
    // any other type is left untouched.
    QWidget* box = Child(window, ToQString(BetBoxName(bet)));
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        // Clearing with Select All and Delete, then typing, goes through key events, so the window
        // handles the change as a player's edit rather than a programmatic setText.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // Texts use "\r\n" between lines: "1-2-3-4\r\n5-x-7" types "1-2-3-4", presses Return, then
        // types "5-x-7"; an empty text splits into one empty line, so the box is only emptied.
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(edit, Qt::Key_Return);
            }
            QTest::keyClicks(edit, lines[i]);
        }
    }
}

QStringList Row(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        cells << (item ? item->text() : QStringLiteral("<none>"));
    }
    return cells;
}

// RFC 4180 read back by the test's own reader: rows of fields.
QList<QStringList> ReadCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote adds one literal quote and skips its twin, while a
            // lone quote only ends the quoted part; commas and CRLF stay in the field, so a
            // two-line bet remains one field.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << field;
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return rows;
}

QTableWidget* PlaysTable(const QWidget* window) {
    return Child<QTableWidget>(window, QStringLiteral("PlaysTable"));
}

}  // namespace

// Each test starts from an empty temporary data folder and has message boxes and the play details
// dialog answered by recorders, all installed in init and removed in cleanup.
class MyPlaysTest : public QObject {
    Q_OBJECT

private:
    // A fresh folder per test; resetting the pointer in init deletes the previous QTemporaryDir
    // and, with it, the previous test's files.
    std::unique_ptr<QTemporaryDir> data_;
    // Every message box request, in order, as the responder receives it in place of showing a box.
    QList<MessageRequest> messages_;
    // The answer the responder gives to Yes/No questions; any other kind of box is answered Ok.
    MessageAnswer answer_ = MessageAnswer::Yes;
    // What the details asker returns; an empty value acts as a cancelled Save Play dialog.
    std::optional<PlayDetails> details_;
    // How many times the details asker was called since init.
    int asked_ = 0;

    // Clicks Save Play in `window`; the new play's id, nullopt when none was added.
    std::optional<std::int64_t> SaveShown(QWidget* window) {
        QString problem;
        // Lists before and after the click; if either listing fails, the helper returns nullopt
        // instead of guessing.
        const auto before = PlayLibrary::Program().List(problem);
        if (!Click(window, "SavePlay")) {
            return std::nullopt;
        }
        const auto after = PlayLibrary::Program().List(problem);
        // Exactly one new play must appear: a cancelled or failed save leaves the count unchanged,
        // and nullopt tells the caller nothing was added.
        if (!before || !after || after->size() != before->size() + 1) {
            return std::nullopt;
        }
        // The list is newest first (listsPlays checks this), so the front is the play this click
        // added.
        return after->front().id;  // the newest
    }

    MyPlaysWindow* ShowMyPlays() {
        // Show returns a plain widget; the cast holds because init registers the My Plays window
        // under this name.
        return static_cast<MyPlaysWindow*>(WindowRegistry::Instance().Show(kMyPlaysWindowName));
    }

    // Saves a Quick Pick play of `kind` with the details given; the play's id.
    std::optional<std::int64_t> SaveQuickPick(GameKind kind) {
        // Quick Pick fills every bet, so the save has bets to keep without any typing.
        QWidget* window = OpenGame(kind);
        if (!Click(window, "QuickPick")) {
            return std::nullopt;
        }
        return SaveShown(window);
    }

private slots:
    void initTestCase() {
        InstallFontSubstitutions();
        // GameKind must be a registered metatype to serve as a QFETCH column.
        qRegisterMetaType<GameKind>();
    }

    void init() {
        // A handler that does nothing is installed for each test and removed again in cleanup.
        ProcessControl::SetEndHandler([] {});
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid());
        // The library is closed before the data folder changes, so the next Program() opens the
        // database in this test's folder, not the last one's.
        PlayLibrary::CloseProgramLibrary();
        OverrideDataFolder(data_->path());
        messages_.clear();
        answer_ = MessageAnswer::Yes;
        // Default details for every save; tests that want other details assign details_ before
        // saving.
        details_ = PlayDetails{kNote, QDate(2026, 12, 16)};
        asked_ = 0;
        // Records each request; only Yes/No questions get answer_, every other box gets Ok.
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return request.buttons == MessageButtons::YesNo ? answer_ : MessageAnswer::Ok;
        });
        // Ignores the parent and game and counts calls, so tests can tell whether Save Play asked
        // at all.
        SetPlayDetailsAsker([this](QWidget*, GameKind) {
            ++asked_;
            return details_;
        });
        // Windows are registered before the first Show, since Show finds them by name.
        RegisterTestWindows();
        RegisterMyPlaysWindow();
        RegisterHistoryWindow();
        WindowRegistry::Instance().Show(kMainWindowName);
    }

    void cleanup() {
        // Windows are cleared first; a Let Me Pick wait still counted after that makes the test
        // fail here.
        WindowRegistry::Instance().Clear();
        QCOMPARE(SelectionWait::WaitingCount(), 0);
        MessageBoxes::SetResponder({});
        SetPlayDetailsAsker({});
        ProcessControl::SetEndHandler({});
        // Closed last, so no connection stays open on the folder that the next init removes.
        PlayLibrary::CloseProgramLibrary();
    }

    // Every game: Quick Pick, a bet typed over and the extra ball box typed, saved, and after
    // a restart read back exactly as the window shows them.
    void savesBetsAsShown_data() { AddGameRows(); }
    void savesBetsAsShown() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        // Both texts hold an unreadable token and odd spacing, so the saved bet can match only if
        // the text is stored exactly as shown, not as read numbers.
        const QString typed = game.twoLineBets ? QStringLiteral("1-2-3-4\r\n5-x-7") : "09 - 7-y";
        TypeBet(window, 2, typed);
        // Confirms the key presses produced exactly the intended text before it is saved.
        QCOMPARE(BetText(window, 2), typed);
        if (game.extraBall) {
            auto* ball =
                Child<QLineEdit>(window, ToQString(PresentationOf(game.kind).extraBall->boxName));
            ball->clear();
            // The leading space is typed on purpose: after a restart the play must still hold "
            // 4", untrimmed.
            QTest::keyClicks(ball, QStringLiteral(" 4"));
        }
        const WindowContents shown = Shown(window, kind);
        // The first bet, filled by Quick Pick, contains CRLF exactly when the game has two-line
        // bets; this shows the collected bets keep the line break.
        QCOMPARE(game.twoLineBets, shown.bets.front().find("\r\n") != std::string::npos);

        const auto id = SaveShown(window);
        QVERIFY(id);
        // One Save Play click asks for details once and shows one Information message that names
        // the game.
        QCOMPARE(asked_, 1);
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_.front().icon, MessageIcon::Information);
        QVERIFY2(messages_.front().text.contains(ToQString(game.gameName)),
                 qPrintable(messages_.front().text));
        // The window is as it was.
        QCOMPARE(BetText(window, 2), typed);
        QVERIFY(IsShown(window, ToQString(PresentationOf(game.kind).betsFrameName)));

        // Dropping the library's connection makes Find open the file again and read the play from
        // it.
        PlayLibrary::CloseProgramLibrary();  // a restart
        QString problem;
        const auto play = PlayLibrary::Program().Find(*id, problem);
        QVERIFY2(play, qPrintable(problem));
        QCOMPARE(play->game, kind);
        QCOMPARE(play->picks, shown.picks);
        QCOMPARE(play->bets, shown.bets);
        QCOMPARE(play->extraBall, game.extraBall ? std::string(" 4") : std::string());
        QCOMPARE(play->note, kNote);
        QCOMPARE(play->drawDate, std::optional<QDate>(QDate(2026, 12, 16)));
        // savedAt must be within 600 seconds of now, either side, which allows for clock slack on
        // a slow run.
        QVERIFY(qAbs(play->savedAt.secsTo(QDateTime::currentDateTime())) < 600);
    }

    // Two clicks with unchanged bets must add two plays with distinct ids, both listed under
    // Cash-5.
    void savingTwiceMakesTwoPlays() {
        QWidget* window = OpenGame(GameKind::Cash5);
        QVERIFY(Click(window, "QuickPick"));
        const auto first = SaveShown(window);
        const auto second = SaveShown(window);
        QVERIFY(first && second);
        QVERIFY(*first != *second);
        QTableWidget* table = PlaysTable(ShowMyPlays());
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(Row(table, 0).mid(0, 1), QStringList{"Cash-5"});
        QCOMPARE(Row(table, 1).mid(0, 1), QStringList{"Cash-5"});
    }

    void cancelledSaveKeepsNothing() {
        // With no details returned, SaveQuickPick yields nullopt, no message is shown, and the
        // list stays empty.
        details_.reset();
        QVERIFY(!SaveQuickPick(GameKind::Pick3));
        QCOMPARE(asked_, 1);
        QVERIFY(messages_.isEmpty());
        QString problem;
        const auto plays = PlayLibrary::Program().List(problem);
        QVERIFY(plays && plays->empty());
    }

    void dialogGivesNoteAndDrawDate() {
        // Each control must have an accessible name; the note is trimmed, and a draw date is given
        // only while ForDraw is checked, the date edit being disabled until then.
        SavePlayDialog dialog(GameKind::PowerBall);
        auto* note = Child<QLineEdit>(&dialog, QStringLiteral("PlayNote"));
        auto* forDraw = Child<QCheckBox>(&dialog, QStringLiteral("ForDraw"));
        auto* date = Child<QDateEdit>(&dialog, QStringLiteral("DrawDate"));
        QVERIFY(note && forDraw && date);
        for (QWidget* control : std::initializer_list<QWidget*>{note, forDraw, date}) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QTest::keyClicks(note, QStringLiteral("  for Friday "));
        QCOMPARE(dialog.Details().note, QStringLiteral("for Friday"));
        QVERIFY(!dialog.Details().drawDate);
        QVERIFY(!date->isEnabled());
        forDraw->setChecked(true);
        QVERIFY(date->isEnabled());
        date->setDate(QDate(2027, 1, 2));
        QCOMPARE(dialog.Details().drawDate, std::optional<QDate>(QDate(2027, 1, 2)));
        QCOMPARE(note->maxLength(), SavePlayDialog::kNoteLength);
    }

    // The list: newest first, with the game, when saved, the draw date, the bets filled and
    // the note; it follows plays saved while it is open.
    void listsPlays() {
        // An empty note and no draw date, so the older row's draw date and note cells must be
        // empty.
        details_ = PlayDetails{QString(), std::nullopt};
        QVERIFY(SaveQuickPick(GameKind::Pick3));
        MyPlaysWindow* plays = ShowMyPlays();
        QTableWidget* table = PlaysTable(plays);
        QCOMPARE(table->rowCount(), 1);
        details_ = PlayDetails{kNote, QDate(2026, 12, 19)};
        QWidget* window = OpenGame(GameKind::LottoTexas);
        QVERIFY(Click(window, "QuickPick"));
        // Typing an empty text clears bet 3, so the filled count below is betCount - 1.
        TypeBet(window, 3, QString());  // an emptied box is not a bet
        const auto id = SaveShown(window);
        QVERIFY(id);
        QString problem;
        const auto saved = PlayLibrary::Program().Find(*id, problem);
        QVERIFY(saved);

        // The window was opened before the second save and still shows two rows, so it follows
        // saves made while open.
        QCOMPARE(table->rowCount(), 2);
        const QStringList newest = Row(table, 0);
        QCOMPARE(newest.at(0), QStringLiteral("Lotto Texas"));
        // The saved time column shows savedAt to the minute, without seconds.
        QCOMPARE(newest.at(1), saved->savedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        QCOMPARE(newest.mid(2, 3),
                 (QStringList{"2026-12-19",
                              QString::number(Game(GameKind::LottoTexas).betCount - 1), kNote}));
        QCOMPARE(Row(table, 1).at(0), QStringLiteral("Pick-3"));
        QCOMPARE(
            Row(table, 1).mid(2, 3),
            (QStringList{QString(), QString::number(Game(GameKind::Pick3).betCount), QString()}));
        // The status label begins with the count of plays listed.
        QVERIFY(Child<QLabel>(plays, QStringLiteral("lblPlaysStatus"))
                    ->text()
                    .startsWith(QLatin1String("2 ")));
    }

    void deleteAsksFirst_data() {
        // MessageAnswer is a data column only because of Q_DECLARE_METATYPE at the top.
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("Yes deletes") << MessageAnswer::Yes;
        QTest::newRow("No keeps") << MessageAnswer::No;
    }
    void deleteAsksFirst() {
        QFETCH(MessageAnswer, answer);
        const auto kept = SaveQuickPick(GameKind::Daily4);
        const auto target = SaveQuickPick(GameKind::MegaMillions);
        QVERIFY(kept && target);
        MyPlaysWindow* plays = ShowMyPlays();
        // The viewer is opened first, so the test also sees whether deleting closes it.
        QVERIFY(plays->SelectPlay(*target));
        QVERIFY(Click(plays, "OpenPlay"));
        QVERIFY(plays->ViewerOf(*target));
        messages_.clear();
        answer_ = answer;
        QVERIFY(Click(plays, "DeletePlay"));

        QCOMPARE(messages_.size(), 1);
        const MessageRequest& question = messages_.front();
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        // The question names the game and the play's note, so the player can tell which play will
        // go.
        QVERIFY2(question.text.contains(QLatin1String("Mega Millions play saved")) &&
                     question.text.contains(kNote),
                 qPrintable(question.text));
        const bool deleted = answer == MessageAnswer::Yes;
        QCOMPARE(PlaysTable(plays)->rowCount(), deleted ? 1 : 2);
        // QTRY polls, since the viewer may close only after events run; with No it must stay open.
        QTRY_COMPARE(plays->ViewerOf(*target) == nullptr, deleted);

        PlayLibrary::CloseProgramLibrary();  // a restart
        QString problem;
        // After a restart the target is gone only after Yes, and the other play always remains.
        QCOMPARE(PlayLibrary::Program().Find(*target, problem).has_value(), !deleted);
        QVERIFY(PlayLibrary::Program().Find(*kept, problem));
        if (deleted) {
            // After a delete the selection moves to the remaining play.
            QCOMPARE(plays->SelectedPlay(), kept);  // the next play is selected
        }
    }

    // The viewer shows the play as saved, cannot edit it, and leaves the play and a game
    // window with a waiting Let Me Pick run as they were.
    void viewerShowsPlayAndDisturbsNothing() {
        const GameKind kind = GameKind::TwoStep;
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        // The typed bet has an unreadable part, so the viewer must show the stored text, not a
        // reading of it.
        TypeBet(window, 1,
                Game(kind).twoLineBets ? QStringLiteral("1-2-3-4\r\nnot a bet") : "1-2-x-4");
        const auto id = SaveShown(window);
        QVERIFY(id);
        QString problem;
        const auto saved = PlayLibrary::Program().Find(*id, problem);
        QVERIFY(saved);

        // Another game window waits in a Let Me Pick run with one number taken.
        QWidget* waiting = OpenGame(GameKind::Cash5);
        MyPlaysWindow* plays = nullptr;
        PlayViewer* viewer = nullptr;
        QStringList slotsBefore;
        Steps steps;
        // IWillPick starts the run, and clicking 7 takes a number while the run is still waiting.
        steps.Then([waiting] { QVERIFY(Click(waiting, "IWillPick")); });
        steps.Then([waiting] { QVERIFY(ClickNumber(waiting, 7)); });
        steps.Then([&] {
            // Opening My Plays and the viewer happens while the run waits; its slots are recorded
            // for comparison.
            QCOMPARE(SelectionWait::WaitingCount(), 1);
            slotsBefore = SlotTexts(waiting, GameKind::Cash5);
            plays = ShowMyPlays();
            QVERIFY(plays->SelectPlay(*id));
            QVERIFY(Click(plays, "OpenPlay"));
            viewer = plays->ViewerOf(*id);
            QVERIFY(viewer && viewer->isVisible());
            // Opening the same play again must reuse its viewer, not open a second window.
            QVERIFY(Click(plays, "OpenPlay"));  // the same viewer again
            QCOMPARE(plays->ViewerOf(*id), viewer);
        });
        steps.Then([&] {
            // The viewer left the waiting run and its slots exactly as they were.
            QCOMPARE(SelectionWait::WaitingCount(), 1);
            QCOMPARE(SlotTexts(waiting, GameKind::Cash5), slotsBefore);
            // The run still accepts clicks: 9 lands in slot box 2, checked in the next step.
            QVERIFY(ClickNumber(waiting, 9));  // the run goes on
        });
        steps.Then([&] {
            QCOMPARE(SlotBox(waiting, 2)->text(), QStringLiteral("9"));
            // Ending the run leaves no wait behind for cleanup's zero count.
            ProcessControl::EndNow();  // ends the run
        });
        steps.Run();
        QTRY_VERIFY_WITH_TIMEOUT(steps.Done(), 20000);
        QVERIFY(viewer);

        auto* bets = Child<QTableWidget>(viewer, QStringLiteral("PlayBets"));
        QCOMPARE(bets->rowCount(), Game(kind).betCount);
        for (int row = 0; row < bets->rowCount(); ++row) {
            // Each row has the bet caption and the saved bet with CRLF shown as "\n", and the bet
            // cell is not editable.
            QCOMPARE(bets->item(row, 0)->text(), ToQString(BetCaption(row + 1)));
            QCOMPARE(bets->item(row, 1)->text(),
                     QString::fromStdString(saved->bets[static_cast<std::size_t>(row)])
                         .replace(QLatin1String("\r\n"), QLatin1String("\n")));
            QVERIFY(!(bets->item(row, 1)->flags() & Qt::ItemIsEditable));
        }
        QCOMPARE(Child<QLabel>(viewer, QStringLiteral("lblNote"))->text(), kNote);
        QCOMPARE(Child<QLabel>(viewer, QStringLiteral("lblDrawDate"))->text(),
                 QStringLiteral("2026-12-16"));
        // The viewer shows the extra ball trimmed, here "4"-like text from " 4"-like input, though
        // the stored value keeps its spaces.
        QCOMPARE(Child<QLabel>(viewer, QStringLiteral("lblExtraBall"))->text(),
                 QString::fromStdString(saved->extraBall).trimmed());
        QVERIFY(viewer->windowTitle().contains(QLatin1String("Two Step play saved")));
        // A screen reader reads every control.
        for (QWidget* control : viewer->findChildren<QWidget*>()) {
            if (qobject_cast<QPushButton*>(control) || qobject_cast<QTableWidget*>(control)) {
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            }
        }
        // Closing the viewer changes neither the stored play nor the bets shown in the game
        // window.
        QVERIFY(viewer->close());
        QCOMPARE(PlayLibrary::Program().Find(*id, problem), saved);
        QCOMPARE(ToBetList(BetTexts(window, kind)), saved->bets);
    }

    // Another program holds the database while My Plays opens: the list is read on the
    // store's worker, the windows keep handling events (here: the timer that lets the lock
    // go), and the play is listed once the lock is over.
    void lockedDatabaseKeepsWindowsResponsive() {
        const auto id = SaveQuickPick(GameKind::Cash5);
        QVERIFY(id);
        // The next Program() opens the file afresh, after the other connection holds the lock.
        PlayLibrary::CloseProgramLibrary();  // the next use opens the file afresh, as at start
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
            other.setDatabaseName(data_->filePath(QLatin1String(Database::kFileName)));
            QVERIFY(other.open());
            QSqlQuery query(other);
            // EXCLUSIVE locking mode plus BEGIN EXCLUSIVE keeps the lock while the connection
            // stays open; the DELETE is rolled back by the timer, so the draws are unchanged.
            QVERIFY(query.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
            QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(query.exec(QStringLiteral("DELETE FROM draws")));
            // The lambda uses query and other by reference; the Elapsed check below confirms it
            // fired while ShowMyPlays was still in this block.
            QTimer::singleShot(800, this, [&] {
                query.exec(QStringLiteral("ROLLBACK"));
                query.finish();
                other.close();  // an exclusive locking mode keeps the lock while open
            });
            // Measures the whole Show: Elapsed is its total time and Longest the longest gap
            // without event handling.
            testing::EventLoopGaps gaps;
            MyPlaysWindow* plays = ShowMyPlays();
            gaps.Stop();
            // At least 700 ms shows Show waited through the lock; a longest gap under 500 ms shows
            // events kept being handled meanwhile.
            QVERIFY2(gaps.Elapsed() >= 700, qPrintable(QString::number(gaps.Elapsed())));
            QVERIFY2(gaps.Longest() < 500, qPrintable(QString::number(gaps.Longest())));
            // On failure, the status label text says why the play is not listed.
            QVERIFY2(
                plays->SelectPlay(*id),
                qPrintable(plays->findChild<QLabel*>(QStringLiteral("lblPlaysStatus"))->text()));
        }
        // Removed after the QSqlDatabase and query have left their scope; Qt warns about
        // connections still in use.
        QSqlDatabase::removeDatabase("other");
    }

    // Check on a play: its first bet's numbers as the draw win the top prize; a draw that
    // cannot be read is named.
    void checksPlay() {
        const GameKind kind = GameKind::Cash5;
        const auto id = SaveQuickPick(kind);
        QVERIFY(id);
        QWidget* game = OpenGame(kind);
        const QStringList shownBefore = BetTexts(game, kind);
        QString problem;
        const auto saved = PlayLibrary::Program().Find(*id, problem);
        MyPlaysWindow* plays = ShowMyPlays();
        QVERIFY(plays->SelectPlay(*id));
        // Check opens a Check Bets window titled after the saved play, separate from the Cash-5
        // game window.
        QVERIFY(Click(plays, "CheckPlay"));
        auto* check = plays->findChild<CheckBetsWindow*>();
        QVERIFY(check && check->isVisible());
        QVERIFY2(check->windowTitle().contains(QLatin1String("Cash-5 play saved")),
                 qPrintable(check->windowTitle()));
        auto* draw = Child<QLineEdit>(check, QStringLiteral("txtDrawLine"));
        // "x" makes the draw unreadable: one message names it and no result is kept.
        QTest::keyClicks(draw, QStringLiteral("1 2 3 x 5"));
        messages_.clear();
        QVERIFY(Click(check, "CheckDraw"));
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.front().text.contains(QLatin1String("'x' is not a number")),
                 qPrintable(messages_.front().text));
        QVERIFY(!check->Result());

        draw->clear();
        // The play's first bet used as the draw must give Bet #1 a "matches 5" result.
        QTest::keyClicks(draw, QString::fromStdString(saved->bets.front()));
        QVERIFY(Click(check, "CheckDraw"));
        QVERIFY(check->Result());
        auto* results = Child<QTableWidget>(check, QStringLiteral("tblCheckResults"));
        QVERIFY(results->rowCount() > 0);
        QCOMPARE(results->item(0, 0)->text(), QStringLiteral("Bet #1"));
        QVERIFY2(results->item(0, 2)->text().startsWith(QLatin1String("matches 5")),
                 qPrintable(results->item(0, 2)->text()));
        // The game window's bets are not the ones checked and stay as they were.
        QCOMPARE(BetTexts(game, kind), shownBefore);
    }

    // Back-test in the viewer shows the Draw History window back-testing the saved bets.
    void backTestsPlay() {
        const GameKind kind = GameKind::Cash5;
        const auto id = SaveQuickPick(kind);
        QVERIFY(id);
        QString problem;
        const auto saved = PlayLibrary::Program().Find(*id, problem);
        QVERIFY(saved);
        {
            // One past draw: the numbers of the play's first bet.
            Database database(data_->path());
            ResultsDraw draw;
            // One draw on 2026-12-14 with the first bet's numbers; EraOn must give a rules era for
            // that date or the import cannot be built.
            draw.date = std::chrono::year{2026} / 12 / 14;
            draw.numbers = ReadBetText(Game(kind), saved->bets.front()).numbers;
            draw.era = EraOn(kind, draw.date);
            QVERIFY(draw.era);
            QVERIFY(DrawStore(database).Import(kind, std::vector<ResultsDraw>{draw}).done);
        }
        MyPlaysWindow* plays = ShowMyPlays();
        QVERIFY(plays->SelectPlay(*id));
        QVERIFY(Click(plays, "OpenPlay"));
        QVERIFY(Click(plays->ViewerOf(*id), "BackTestPlay"));
        QWidget* history = WindowRegistry::Instance().Find(kHistoryWindowName);
        QVERIFY(history && history->isVisible());
        const QString origin = Child<QLabel>(history, QStringLiteral("lblBetsShown"))->text();
        QVERIFY2(origin.contains(QLatin1String("Cash-5 play saved")), qPrintable(origin));
        auto* tiers = Child<QTableWidget>(history, QStringLiteral("tblBackTestTiers"));
        QVERIFY(tiers->rowCount() > 0);
        // The top tier, Match 5, is hit once: by the single imported draw.
        QCOMPARE(tiers->item(0, 0)->text(), QStringLiteral("Match 5"));
        QCOMPARE(tiers->item(0, 1)->text(), QStringLiteral("1"));
    }

    // Print in the viewer prints the page the game window prints of the same bets (here, with
    // no printer set up, saved as a PDF file).
    void printsAsGameWindowPrints() {
        const GameKind kind = GameKind::AllOrNothing;
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        // A two-line text typed over bet 4 must appear on both printed pages.
        TypeBet(window, 4, QStringLiteral("typed\r\nover"));
        const auto id = SaveShown(window);
        QVERIFY(id);
        QString chosen;
        // The chooser returns whatever chosen holds at call time, so each print goes to the path
        // set just before it.
        SetSaveFileChooser([&chosen](const QString&) { return chosen; });
        chosen = QDir(data_->path()).filePath(QStringLiteral("game.pdf"));
        QVERIFY(Click(window, "Printer"));
        MyPlaysWindow* plays = ShowMyPlays();
        QVERIFY(plays->SelectPlay(*id));
        QVERIFY(Click(plays, "OpenPlay"));
        chosen = QDir(data_->path()).filePath(QStringLiteral("play.pdf"));
        QVERIFY(Click(plays->ViewerOf(*id), "PrintPlay"));
        SetSaveFileChooser({});

        const QStringList game = PdfLines(QDir(data_->path()).filePath(QStringLiteral("game.pdf")));
        // The page has more lines than bets and includes the typed text, so the comparison is not
        // between two empty pages.
        QVERIFY(game.size() > Game(kind).betCount);
        QVERIFY(game.join(u'\n').contains(QLatin1String("typed")));
        QCOMPARE(PdfLines(chosen), game);
    }

    // Export writes the CSV of the play as saved, read back here; a two-line bet keeps its
    // line break; an unreadable bet keeps its text with empty numbers.
    void exportsCsv_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QStringList>("bets");
        QTest::addColumn<QString>("extraBall");
        QTest::addColumn<QList<QStringList>>("rows");  // after the header: from "Bet" on
        // Bet 2 is unreadable and keeps its text with empty number cells; the blank bet 3 has no
        // row; the extra ball " 7" is written as "7".
        QTest::newRow("Powerball")
            << GameKind::PowerBall << QStringList{"5-10-15-20-25", "3-9-x", " ", "1-2-3-4-70"}
            << " 7"
            << QList<QStringList>{{"1", "5-10-15-20-25", "5", "10", "15", "20", "25", "7"},
                                  {"2", "3-9-x", "", "", "", "", "", "7"},
                                  {"4", "1-2-3-4-70", "", "", "", "", "", "7"}};
        // The empty second bet "\r\n" has no row; the first bet's two lines give twelve numbers in
        // one row.
        QTest::newRow("All or Nothing, two lines")
            << GameKind::AllOrNothing << QStringList{"1-2-3-4-5-6\r\n7-8-9-10-11-12", "\r\n"} << ""
            << QList<QStringList>{{"1", "1-2-3-4-5-6\r\n7-8-9-10-11-12", "1", "2", "3", "4", "5",
                                   "6", "7", "8", "9", "10", "11", "12"}};
    }
    void exportsCsv() {
        QFETCH(GameKind, kind);
        QFETCH(QStringList, bets);
        QFETCH(QString, extraBall);
        QFETCH(QList<QStringList>, rows);
        // The play is added straight to the library; its note with quotes and a line break tests
        // the CSV quoting.
        SavedPlay play;
        play.game = kind;
        play.savedAt = QDateTime(QDate(2026, 12, 15), QTime(12, 0, 5));
        play.note = QStringLiteral("Pool, \"Ana\"\nline 2");
        play.drawDate = QDate(2026, 12, 16);
        play.bets = ToBetList(bets);
        play.extraBall = extraBall.toStdString();
        QString problem;
        const auto id = PlayLibrary::Program().Add(play, problem);
        QVERIFY2(id, qPrintable(problem));
        const QString path = QDir(data_->path()).filePath(QStringLiteral("bets.csv"));
        // Every save dialog answers with path, so the export goes there without a dialog.
        SaveFileDialogs::SetResponder([path](const SaveFileRequest&) {
            return SaveFileAnswer{path, 0};
        });
        MyPlaysWindow* plays = ShowMyPlays();
        QVERIFY(plays->SelectPlay(*id));
        QVERIFY(Click(plays, "ExportPlay"));
        SaveFileDialogs::SetResponder({});
        QVERIFY(messages_.isEmpty());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file has no UTF-8 byte order mark and ends with CRLF, which ReadCsv needs to keep
        // the last row.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QStringList> read = ReadCsv(QString::fromUtf8(bytes));
        QCOMPARE(read.size(), rows.size() + 1);
        const GameSpec& game = Game(kind);
        // The header follows the spec: numbersPerBet "Number k" columns, then the extra ball's
        // name when the game has one.
        QStringList header{"Game", "Date saved", "Draw date", "Note", "Bet", "Bet as shown"};
        for (int k = 1; k <= game.numbersPerBet; ++k) {
            header << QStringLiteral("Number %1").arg(k);
        }
        if (game.extraBall) {
            header << ToQString(game.extraBall->ballName);
        }
        QCOMPARE(read.front(), header);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList expected =
                QStringList{ToQString(game.gameName), "2026-12-15 12:00", "2026-12-16", play.note} +
                rows[i];
            QCOMPARE(read[i + 1], expected);
        }
    }

    // A file that cannot be written is named with the reason, and nothing is left behind.
    void exportFailureIsNamed() {
        const auto id = SaveQuickPick(GameKind::Cash5);
        QVERIFY(id);
        // The folder does not exist, so the file cannot be created.
        const QString path =
            QDir(data_->path()).filePath(QStringLiteral("no such folder/bets.csv"));
        SaveFileDialogs::SetResponder([path](const SaveFileRequest&) {
            return SaveFileAnswer{path, 0};
        });
        MyPlaysWindow* plays = ShowMyPlays();
        QVERIFY(plays->SelectPlay(*id));
        messages_.clear();
        QVERIFY(Click(plays, "ExportPlay"));
        SaveFileDialogs::SetResponder({});
        QCOMPARE(messages_.size(), 1);
        // The message shows the path with native separators and says the export failed; no file is
        // left.
        QVERIFY2(messages_.front().text.contains(QDir::toNativeSeparators(path)) &&
                     messages_.front().text.contains(QLatin1String("could not be exported")),
                 qPrintable(messages_.front().text));
        QVERIFY(!QFileInfo::exists(path));
    }

    // Export as PDF is the printed page; Copy puts one bet per line on the clipboard.
    void exportsPdfAndCopies() {
        const GameKind kind = GameKind::MegaMillions;
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        // Leading and trailing spaces and an unreadable token show that Copy trims each bet but
        // keeps its text.
        TypeBet(window, 2, QStringLiteral(" 1-2-x "));
        const auto id = SaveShown(window);
        QVERIFY(id);
        QString problem;
        const auto saved = PlayLibrary::Program().Find(*id, problem);
        QVERIFY(saved);
        const QString printed = QDir(data_->path()).filePath(QStringLiteral("printed.pdf"));
        // The reference page is printed straight from the saved bets, for comparing the viewer's
        // PDF export.
        QVERIFY(PrintBetsToPdf(kind, saved->bets, printed));

        MyPlaysWindow* plays = ShowMyPlays();
        QVERIFY(plays->SelectPlay(*id));
        QVERIFY(Click(plays, "OpenPlay"));
        PlayViewer* viewer = plays->ViewerOf(*id);
        // The upper-case .PDF suffix still gives the PDF export, whose lines must match the
        // reference page.
        const QString path = QDir(data_->path()).filePath(QStringLiteral("bets.PDF"));
        SaveFileDialogs::SetResponder([path](const SaveFileRequest&) {
            return SaveFileAnswer{path, 0};
        });
        QVERIFY(Click(viewer, "ExportPlay"));
        SaveFileDialogs::SetResponder({});
        QCOMPARE(PdfLines(path), PdfLines(printed));

        QVERIFY(Click(viewer, "CopyPlay"));
        QStringList expected;
        for (const std::string& bet : saved->bets) {
            expected << QString::fromStdString(bet).trimmed();
        }
        // After the bets comes the Mega Ball line with the stored extra ball untrimmed; the final
        // empty item comes from the text's trailing newline.
        expected << "Mega Ball: " + QString::fromStdString(saved->extraBall) << QString();
        QCOMPARE(QApplication::clipboard()->text().split(u'\n'), expected);
    }

    // A database that cannot be used: My Plays says why, lists nothing and stays usable; Save
    // Play names the problem and the game window keeps its bets.
    void unusableDatabaseIsNamed() {
        // 4096 'z' bytes are not an SQLite file, so opening it fails with SQLite's "is not a
        // database".
        QFile file(QDir(data_->path()).filePath(QStringLiteral("quorvane.sqlite")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'z'));
        file.close();

        MyPlaysWindow* plays = ShowMyPlays();
        QCOMPARE(PlaysTable(plays)->rowCount(), 0);
        const QString status = Child<QLabel>(plays, QStringLiteral("lblPlaysStatus"))->text();
        QVERIFY2(status.contains(QLatin1String("is not a database")), qPrintable(status));
        // Opening My Plays shows the problem once as a message and also in the status label.
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_.front().text.contains(QLatin1String("is not a database")));
        // With nothing listed, Open is disabled, but Close still works.
        QVERIFY(!Child<QPushButton>(plays, QStringLiteral("OpenPlay"))->isEnabled());
        QVERIFY(Click(plays, "CloseMyPlays"));
        QVERIFY(!plays->isVisible());

        messages_.clear();
        QWidget* window = OpenGame(GameKind::Pick3);
        QVERIFY(Click(window, "QuickPick"));
        const QStringList bets = BetTexts(window, GameKind::Pick3);
        // Save Play fails: nullopt, one Exclamation message naming the reason, and the bets shown
        // stay as they were.
        QVERIFY(!SaveShown(window));
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_.front().icon, MessageIcon::Exclamation);
        QVERIFY2(messages_.front().text.contains(QLatin1String("could not be saved")) &&
                     messages_.front().text.contains(QLatin1String("is not a database")),
                 qPrintable(messages_.front().text));
        QCOMPARE(BetTexts(window, GameKind::Pick3), bets);
    }

    // docs/my-plays.png and docs/play-viewer.png, under Xvfb.
    void screenshots() {
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        // Skipped unless a folder for the pictures is given in the environment.
        if (folder.isEmpty()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set");
        }
        details_ = PlayDetails{QStringLiteral("Office pool"), QDate(2026, 12, 16)};
        QVERIFY(SaveQuickPick(GameKind::LottoTexas));
        details_ = PlayDetails{QString(), std::nullopt};
        QVERIFY(SaveQuickPick(GameKind::Pick3));
        details_ = PlayDetails{QStringLiteral("Friday, with Ana"), QDate(2026, 12, 18)};
        // Three plays, one with no note or date, so the list shows filled and empty cells; the
        // Powerball play is selected.
        const auto shown = SaveQuickPick(GameKind::PowerBall);
        QVERIFY(shown);
        MyPlaysWindow* plays = ShowMyPlays();
        plays->move(40, 40);
        QVERIFY(plays->SelectPlay(*shown));
        QVERIFY(QTest::qWaitForWindowExposed(plays));
        // A short wait after exposure lets the window paint before grab.
        QTest::qWait(100);
        QVERIFY(plays->grab().save(QDir(folder).filePath(QStringLiteral("my-plays.png"))));
        QVERIFY(Click(plays, "OpenPlay"));
        PlayViewer* viewer = plays->ViewerOf(*shown);
        QVERIFY(viewer && QTest::qWaitForWindowExposed(viewer));
        QTest::qWait(100);
        QVERIFY(viewer->grab().save(QDir(folder).filePath(QStringLiteral("play-viewer.png"))));
    }
};

QTEST_MAIN(MyPlaysTest)
#include "test_my_plays.moc"
