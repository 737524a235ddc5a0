// Saved plays checked when their draw arrives: Texas time, Save Play's draw details starting
// at the next draw, the results in My Plays, and the notice after an import.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <ctime>
#include <memory>

#include "engine/draw_rules.h"
#include "platform/app_paths.h"
#include "platform/message_box.h"
#include "platform/window_registry.h"
#include "store/database.h"
#include "store/draw_store.h"
#include "ui/history_window.h"
#include "ui/my_plays_window.h"
#include "ui/play_library.h"
#include "ui/plays_drawn_notice.h"
#include "ui/save_play.h"
#include "ui/texas_clock.h"

namespace quorvane::ui {

using store::Database;
using store::DrawStore;
using store::SavedPlay;

using platform::MessageAnswer;
using platform::MessageBoxes;
using platform::MessageButtons;
using platform::MessageRequest;
using platform::OverrideDataFolder;
using platform::WindowRegistry;

namespace {

// Tuesday 2026-12-15, 1 p.m. in Texas (CST, UTC-6).
const QDateTime kNow(QDate(2026, 12, 15), QTime(19, 0), Qt::UTC);

// D turns a plain year, month and day into the engine's Date through DateOf, so the cases below
// can name draw days the way they read.
Date D(int y, int m, int d) {
    return DateOf(QDate(y, m, d));
}

// MakeDraw fills one results row; the era comes from EraOn for the game and that day, so each
// imported draw carries the era that EraOn gives its own date rather than one fixed value.
ResultsDraw MakeDraw(GameKind game, Date date, DrawTime time, std::vector<int> numbers) {
    ResultsDraw draw;
    draw.date = date;
    draw.time = time;
    draw.numbers = std::move(numbers);
    draw.era = EraOn(game, date);
    return draw;
}

// Play builds a saved play with one bet and a fixed savedAt, so cases differ only in game, bet and
// draw fields; an empty drawDate means the play names no draw, an empty drawTime suits games drawn
// once a draw day, and a drawCount of 3 is read by My Plays as three draws starting at drawDate.
SavedPlay Play(GameKind game, const char* bet, std::optional<QDate> drawDate,
               const QString& drawTime = {}, int drawCount = 1) {
    SavedPlay play;
    play.game = game;
    play.savedAt = QDateTime(QDate(2026, 12, 10), QTime(9, 0));
    play.drawDate = drawDate;
    play.drawTime = drawTime;
    play.drawCount = drawCount;
    play.bets = {bet};
    return play;
}

// Child looks a widget up by object name and type, returning null when there is none, which lets
// the tests check that a control is absent as well as present.
template <typename T>
T* Child(const QWidget* parent, const char* name) {
    return parent->findChild<T*>(QString::fromLatin1(name));
}

}  // namespace

class PlaysCheckedTest : public QObject {
    Q_OBJECT

private:
    // A new temporary folder per test, made in init and set as the data folder, so draws and plays
    // stored by one test are not seen by the next.
    std::unique_ptr<QTemporaryDir> data_;

    // Imports straight through the store, without the History window or any notice hooks; a
    // failing QVERIFY here records the failure and returns only from this helper, so the calling
    // test carries on.
    void ImportDraws(GameKind game, const std::vector<ResultsDraw>& draws) {
        Database database(data_->path());
        QVERIFY(DrawStore(database).Import(game, draws).done);
    }

    // Adds the play to the program's library; on failure it prints the library's reason and
    // returns -1, which is why every caller checks for an id above zero.
    std::int64_t Save(const SavedPlay& play) {
        QString problem;
        const auto id = PlayLibrary::Program().Add(play, problem);
        if (!id) {
            qWarning("%s", qPrintable(problem));
        }
        return id ? *id : -1;
    }

    // The Result cell of My Plays for play `id`.
    QString ResultOf(const MyPlaysWindow* window, std::int64_t id) {
        auto* table = Child<QTableWidget>(window, "PlaysTable");
        // SelectPlay returns false when the play's row is not in the table; that case yields a
        // marker text so the failed comparison shows which play was missing. The const_cast is
        // needed because selecting changes the window while the helper takes a const pointer.
        if (!const_cast<MyPlaysWindow*>(window)->SelectPlay(id)) {
            return QStringLiteral("<not listed>");
        }
        const int row = table->currentRow();
        // Result is the table's last column, as the header check at the end of myPlaysShowsResults
        // confirms, so the selected row's last cell is read.
        return table->item(row, table->columnCount() - 1)->text();
    }

private slots:
    // Runs before each test: the library is closed before the data folder is pointed at the new
    // temporary folder.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid());
        PlayLibrary::CloseProgramLibrary();
        OverrideDataFolder(data_->path());
        // The clock is pinned to kNow, Tuesday 1 p.m. in Texas, so next-draw defaults and waiting
        // results do not depend on when the suite runs.
        SetClockForTests([] { return kNow; });
        // Every message box is answered Ok without showing, so no dialog stops the test.
        MessageBoxes::SetResponder([](const MessageRequest&) { return MessageAnswer::Ok; });
        // Registration lets WindowRegistry::Show create My Plays by kMyPlaysWindowName.
        RegisterMyPlaysWindow();
    }

    // Runs after each test: removes any notice left open, clears registered windows, and drops the
    // message, file chooser and clock hooks so the next test starts from real defaults.
    void cleanup() {
        delete PlaysDrawnNotifier::Program().Notice();
        WindowRegistry::Instance().Clear();
        MessageBoxes::SetResponder({});
        HistoryWindow::SetOpenFileChooser({});
        SetClockForTests({});
        PlayLibrary::CloseProgramLibrary();
    }

    // Texas dates and minutes whatever zone the moment is written in, and whatever zone this
    // computer is in: the machine's zone is set to Tokyo, where it is already the next day.
    void texasTime_data() {
        // moment is the instant given to TexasTimeAt; date and minute are the Texas day and minute
        // since midnight it should give.
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("minute");
        // 04:12 UTC on 12-16 less six hours of CST is 22:12 on 12-15; the summer row, 03:12 UTC on
        // 07-01, less five hours of CDT, is also 22:12, on 06-30.
        QTest::newRow("winter, UTC") << QDateTime(QDate(2026, 12, 16), QTime(4, 12), Qt::UTC)
                                     << QDate(2026, 12, 15) << 22 * 60 + 12;
        QTest::newRow("summer, UTC") << QDateTime(QDate(2026, 7, 1), QTime(3, 12), Qt::UTC)
                                     << QDate(2026, 6, 30) << 22 * 60 + 12;
        // 13:00 in Tokyo (UTC+9) is 04:00 UTC, which is 22:00 of the day before in Texas.
        QTest::newRow("Tokyo's afternoon")
            << QDateTime(QDate(2026, 12, 16), QTime(13, 0), QTimeZone("Asia/Tokyo"))
            << QDate(2026, 12, 15) << 22 * 60;
        // The empty moment is replaced in texasTime by a local-time moment, so this row checks the
        // machine's own zone being read.
        QTest::newRow("machine time in Tokyo") << QDateTime() << QDate(2026, 12, 15) << 22 * 60;
    }
    void texasTime() {
        QFETCH(QDateTime, moment);
        QFETCH(QDate, date);
        QFETCH(int, minute);
        // TZ is saved and set to Tokyo, and tzset makes the C library reread it; it is put back
        // before any QCOMPARE, since a failed comparison returns at once and would leave the rest
        // of the suite in Tokyo time.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Asia/Tokyo");
        tzset();
        // An invalid moment stands for 1 p.m. on 2026-12-16 on this computer's clock.
        const TexasTime texas =
            TexasTimeAt(moment.isValid() ? moment : QDateTime(QDate(2026, 12, 16), QTime(13, 0)));
        qputenv("TZ", zone);
        tzset();
        QCOMPARE(QDateOf(texas.date), date);
        QCOMPARE(texas.minute, minute);
        // 10 p.m. on Tuesday in Texas: Cash Five's draw of the same Texas day is next.
        if (minute == 22 * 60) {
            const auto next = NextDraw(GameKind::Cash5, texas);
            QVERIFY(next);
            QCOMPARE(QDateOf(next->date), QDate(2026, 12, 15));
        }
    }

    // The draw details start at the next draw; every new control is named for screen readers
    // and reached with Tab.
    void saveDialogStartsAtTheNextDraw() {
        // The Pick-3 dialog has a DrawTime list but no TicketMultiplier, which only the Mega
        // Millions dialog below has.
        SavePlayDialog pick3(GameKind::Pick3);
        auto* forDraw = Child<QCheckBox>(&pick3, "ForDraw");
        auto* date = Child<QDateEdit>(&pick3, "DrawDate");
        auto* time = Child<QComboBox>(&pick3, "DrawTime");
        auto* count = Child<QSpinBox>(&pick3, "DrawCount");
        QVERIFY(forDraw && date && time && count);
        QVERIFY(!Child<QComboBox>(&pick3, "TicketMultiplier"));
        // At 1 p.m. on 12-15 the default is the same day with Evening selected.
        QCOMPARE(date->date(), QDate(2026, 12, 15));
        QCOMPARE(time->currentText(), QStringLiteral("Evening"));  // 1 p.m.: Evening is next
        QCOMPARE(count->maximum(), 24);
        // The draw time and count must each have a screen reader name, take Tab focus, and stay
        // disabled while ForDraw is unchecked.
        for (QWidget* control : std::initializer_list<QWidget*>{time, count}) {
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY(control->focusPolicy() & Qt::TabFocus);
            QVERIFY(!control->isEnabled());
        }
        // With ForDraw unchecked, Details gives no draw date, so the play would be saved without
        // one.
        QVERIFY(!pick3.Details().drawDate);
        forDraw->setChecked(true);
        QVERIFY(time->isEnabled() && count->isEnabled());
        time->setCurrentIndex(time->findText(QStringLiteral("Night")));
        count->setValue(3);
        // After checking ForDraw, Details takes the default date together with the chosen Night
        // time and count of 3.
        const PlayDetails details = pick3.Details();
        QCOMPARE(details.drawDate, std::optional<QDate>(QDate(2026, 12, 15)));
        QCOMPARE(details.drawTime, QStringLiteral("Night"));
        QCOMPARE(details.drawCount, 3);

        // Lotto Texas has no draw time list, and its default date is 12-16, a day later than the
        // Pick-3 and Mega Millions defaults.
        SavePlayDialog lotto(GameKind::LottoTexas);
        QVERIFY(!Child<QComboBox>(&lotto, "DrawTime"));
        QCOMPARE(Child<QDateEdit>(&lotto, "DrawDate")->date(), QDate(2026, 12, 16));

        SavePlayDialog mega(GameKind::MegaMillions);
        auto* multiplier = Child<QComboBox>(&mega, "TicketMultiplier");
        QVERIFY(multiplier);
        QVERIFY(!multiplier->accessibleName().isEmpty());
        QCOMPARE(Child<QDateEdit>(&mega, "DrawDate")->date(), QDate(2026, 12, 15));  // Tuesday
        Child<QCheckBox>(&mega, "ForDraw")->setChecked(true);
        // The multiplier stays empty until one is chosen; choosing "3x" gives 3, and Mega Millions
        // gives an empty draw time.
        QVERIFY(!mega.Details().multiplier);
        multiplier->setCurrentIndex(multiplier->findText(QStringLiteral("3x")));
        QCOMPARE(mega.Details().multiplier, std::optional<int>(3));
        QCOMPARE(mega.Details().drawTime, QString());
    }

    // Each play's Result: won, lost, waiting, no draw held, not downloaded, no draw date, for
    // a game drawn once a draw day and one drawn four times a day, and a Multi-Draw ticket.
    void myPlaysShowsResults() {
        // History holds Lotto Texas draws on 12-12 and 12-14 only. The bet 3-14-22-1-2-7 matches
        // 3, 14 and 22 on 12-12 for $3; on 12-14 it matches 1, 2 and 3, so the three-draw case has
        // two checked draws, $6 won against $2 cost, and the third draw, 12-16, is still ahead.
        ImportDraws(GameKind::LottoTexas, {MakeDraw(GameKind::LottoTexas, D(2026, 12, 12),
                                                    DrawTime::Once, {3, 14, 22, 35, 41, 50}),
                                           MakeDraw(GameKind::LottoTexas, D(2026, 12, 14),
                                                    DrawTime::Once, {1, 2, 3, 4, 5, 6})});
        // Only the Pick-3 Morning draw of 12-15, 5-1-6, is stored, so the Day play reads as not
        // downloaded and the Evening play, after 1 p.m., as waiting.
        ImportDraws(GameKind::Pick3,
                    {MakeDraw(GameKind::Pick3, D(2026, 12, 15), DrawTime::Morning, {5, 1, 6})});
        struct Case {
            SavedPlay play;
            QString result;
        };
        const std::vector<Case> cases{
            {Play(GameKind::LottoTexas, "3-14-22-1-2-7", QDate(2026, 12, 12)),
             "1 winning bet, $3; cost $1, net $2"},
            {Play(GameKind::LottoTexas, "7-8-9-10-11-12", QDate(2026, 12, 12)),
             "0 winning bets, $0; cost $1, net -$1"},
            {Play(GameKind::LottoTexas, "1-2-3-4-5-6", QDate(2026, 12, 16)),
             "Waiting for the draw of 2026-12-16"},
            {Play(GameKind::LottoTexas, "1-2-3-4-5-6", QDate(2026, 12, 13)),
             "No draw in the history for 2026-12-13: no draw was held"},
            {Play(GameKind::LottoTexas, "1-2-3-4-5-6", QDate(2026, 12, 9)),
             "No draw in the history for 2026-12-09: not downloaded"},
            {Play(GameKind::LottoTexas, "1-2-3-4-5-6", std::nullopt), "No draw date: not checked"},
            {Play(GameKind::LottoTexas, "3-14-22-1-2-7", QDate(2026, 12, 12), {}, 3),
             "2 of 3 draws checked: 2 winning bets, $6; cost $2, net $4; Waiting for the draw "
             "of 2026-12-16"},
            {Play(GameKind::Pick3, "5-1-6", QDate(2026, 12, 15), "Morning"),
             "Exact order: 1 winning bet, $500; cost $1, net $499; Any order: 1 winning bet, "
             "$80; cost $1, net $79"},
            {Play(GameKind::Pick3, "9-9-8", QDate(2026, 12, 15), "Morning"),
             "Exact order: 0 winning bets, $0; cost $1, net -$1; Any order: 0 winning bets, $0; "
             "cost $1, net -$1"},
            {Play(GameKind::Pick3, "5-1-6", QDate(2026, 12, 15), "Day"),
             "No draw in the history for 2026-12-15 Day: not downloaded"},
            {Play(GameKind::Pick3, "5-1-6", QDate(2026, 12, 15), "Evening"),
             "Waiting for the draw of 2026-12-15 Evening"},
        };
        // All plays are saved before My Plays opens, so the window lists every case.
        std::vector<std::int64_t> ids;
        for (const Case& c : cases) {
            ids.push_back(Save(c.play));
            QVERIFY(ids.back() > 0);
        }
        // Show creates the window through the registered factory and returns a QWidget, hence the
        // cast.
        auto* window =
            static_cast<MyPlaysWindow*>(WindowRegistry::Instance().Show(kMyPlaysWindowName));
        QVERIFY(window);
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QCOMPARE(ResultOf(window, ids[i]), cases[i].result);
        }
        // The last column's header must be Result, the column ResultOf reads.
        auto* table = Child<QTableWidget>(window, "PlaysTable");
        QCOMPARE(table->horizontalHeaderItem(table->columnCount() - 1)->text(),
                 QStringLiteral("Result"));
    }

    // An import through the Draw History window that brings the draws of saved plays: one
    // notice lists them, read by screen readers, and opens My Plays; My Plays shows the new
    // result at once; importing again tells nothing.
    void noticeAfterImport() {
        // Three plays are saved while no draw is stored: Lotto on 12-12, Lotto on 12-16, and
        // Pick-3 Morning on 12-15.
        const std::int64_t lotto =
            Save(Play(GameKind::LottoTexas, "3-14-22-1-2-7", QDate(2026, 12, 12)));
        const std::int64_t later =
            Save(Play(GameKind::LottoTexas, "1-2-3-4-5-6", QDate(2026, 12, 16)));
        const std::int64_t pick3 =
            Save(Play(GameKind::Pick3, "6-1-5", QDate(2026, 12, 15), "Morning"));
        QVERIFY(lotto > 0 && later > 0 && pick3 > 0);
        auto* plays =
            static_cast<MyPlaysWindow*>(WindowRegistry::Instance().Show(kMyPlaysWindowName));
        // My Plays is open before the import, so the check after it shows the row updates without
        // reopening the window.
        QCOMPARE(ResultOf(plays, lotto),
                 QStringLiteral("No draw in the history for 2026-12-12: not downloaded"));

        // Each row gives the game, then month, day and year, then the six numbers.
        const QString file = data_->filePath(QStringLiteral("lottotexas.csv"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write("Lotto Texas,12,12,2026,3,14,22,35,41,50\n");
        }
        // The chooser returns the written file, and clicking cmdImportFile runs the History
        // window's own import path, which is the one that brings up the notice.
        HistoryWindow::SetOpenFileChooser([file] { return QStringList{file}; });
        HistoryWindow history(data_->path());
        history.ShowGame(GameKind::LottoTexas);
        QTest::mouseClick(Child<QPushButton>(&history, "cmdImportFile"), Qt::LeftButton);

        // The notice holds only the 12-12 Lotto play: the 12-16 play is still waiting and no
        // Pick-3 draw is stored yet.
        PlaysDrawnNotice* notice = PlaysDrawnNotifier::Program().Notice();
        QVERIFY(notice);
        QCOMPARE(notice->Text(),
                 QStringLiteral("Lotto Texas, drawn 2026-12-12: 1 winning bet, $3"));
        QVERIFY(notice->accessibleDescription().contains(notice->Text()));
        QVERIFY(!notice->accessibleName().isEmpty());
        // As a screen reader reads it: the window's description, and the label read as it shows.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(notice);
        QVERIFY(read && read->text(QAccessible::Description).contains(notice->Text()));
        QAccessibleInterface* label =
            QAccessible::queryAccessibleInterface(Child<QLabel>(notice, "lblDrawnPlays"));
        QVERIFY(label && label->text(QAccessible::Name) == notice->Text());
        // The label takes Tab focus so keyboard users can reach the message.
        QVERIFY(Child<QLabel>(notice, "lblDrawnPlays")->focusPolicy() & Qt::TabFocus);
        QCOMPARE(ResultOf(plays, lotto), QStringLiteral("1 winning bet, $3; cost $1, net $2"));

        // The Pick-3 draw, straight through the hook: any order wins $80 for 6-1-5 against 5-1-6.
        const GameKind pick3Game = GameKind::Pick3;
        // BeforeImport takes a snapshot for the games listed, here one game given as pointer and
        // count; AfterImport compares against it and returns a line for each play whose draw has
        // newly arrived.
        const DrawnPlaysSnapshot before =
            PlaysDrawnNotifier::Program().BeforeImport({&pick3Game, 1});
        ImportDraws(GameKind::Pick3,
                    {MakeDraw(GameKind::Pick3, D(2026, 12, 15), DrawTime::Morning, {5, 1, 6})});
        // 6-1-5 against the draw 5-1-6 loses in exact order and wins $80 in any order; the notice
        // line gives prizes without cost or net.
        QCOMPARE(PlaysDrawnNotifier::Program().AfterImport(before),
                 QStringList{"Pick-3, drawn 2026-12-15 Morning: Exact order: 0 winning bets, $0; "
                             "Any order: 1 winning bet, $80"});
        // Nothing new: no notice.
        const DrawnPlaysSnapshot again =
            PlaysDrawnNotifier::Program().BeforeImport({&pick3Game, 1});
        QVERIFY(PlaysDrawnNotifier::Program().AfterImport(again).isEmpty());

        // The notice from the first import is still open; hiding My Plays and clicking OpenMyPlays
        // must show it again.
        notice = PlaysDrawnNotifier::Program().Notice();
        QVERIFY(notice);
        WindowRegistry::Instance().Hide(kMyPlaysWindowName);
        QTest::mouseClick(Child<QPushButton>(notice, "OpenMyPlays"), Qt::LeftButton);
        QWidget* shown = WindowRegistry::Instance().Find(kMyPlaysWindowName);
        QVERIFY(shown && shown->isVisible());
    }

    // A saved play's draw corrected by a later file, the change accepted: My Plays shows the
    // result against the new draw and says that the draw changed; a play of another draw of
    // the same game does not.
    void changedDrawShowsNewResult() {
        // Yes/No questions are answered Yes, which accepts the changed draw in the second import;
        // other boxes still get Ok.
        MessageBoxes::SetResponder([](const MessageRequest& request) {
            return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes
                                                            : MessageAnswer::Ok;
        });
        // Both plays have the same bet, on 12-12 and 12-09, so only the changed draw's play should
        // differ.
        const std::int64_t drawn =
            Save(Play(GameKind::LottoTexas, "3-14-22-1-2-7", QDate(2026, 12, 12)));
        const std::int64_t other =
            Save(Play(GameKind::LottoTexas, "3-14-22-1-2-7", QDate(2026, 12, 9)));
        QVERIFY(drawn > 0 && other > 0);
        const QString file = data_->filePath(QStringLiteral("lottotexas.csv"));
        // The file is truncated before each write so each import sees only the given rows, and a
        // new History window runs each import.
        const auto importFile = [&](const QByteArray& rows) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(rows);
            out.close();
            HistoryWindow::SetOpenFileChooser([file] { return QStringList{file}; });
            HistoryWindow history(data_->path());
            history.ShowGame(GameKind::LottoTexas);
            QTest::mouseClick(Child<QPushButton>(&history, "cmdImportFile"), Qt::LeftButton);
        };
        // Both draws carry 3, 14 and 22, so each play first wins $3.
        importFile(
            "Lotto Texas,12,9,2026,3,14,22,35,41,50\n"
            "Lotto Texas,12,12,2026,3,14,22,35,41,50\n");
        auto* plays =
            static_cast<MyPlaysWindow*>(WindowRegistry::Instance().Show(kMyPlaysWindowName));
        QCOMPARE(ResultOf(plays, drawn), QStringLiteral("1 winning bet, $3; cost $1, net $2"));

        // The second file keeps 12-09 but replaces 12-12 with numbers sharing none with the bet.
        importFile(
            "Lotto Texas,12,9,2026,3,14,22,35,41,50\n"
            "Lotto Texas,12,12,2026,30,31,32,33,34,35\n");
        // The 12-12 play now loses $1 and notes the change; the 12-09 play, whose draw did not
        // change, stays at $3 with no note.
        QCOMPARE(ResultOf(plays, drawn),
                 QStringLiteral("0 winning bets, $0; cost $1, net -$1 (the draw of 2026-12-12 "
                                "changed in a later import)"));
        QCOMPARE(ResultOf(plays, other), QStringLiteral("1 winning bet, $3; cost $1, net $2"));
    }

    // docs/my-plays-results.png and docs/plays-drawn-notice.png, under Xvfb.
    void screenshots() {
        // Runs only when a folder is given, so ordinary runs write no images.
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set");
        }
        ImportDraws(GameKind::LottoTexas, {MakeDraw(GameKind::LottoTexas, D(2026, 12, 12),
                                                    DrawTime::Once, {3, 14, 22, 35, 41, 50})});
        // A three-draw play with four bets and a note, to fill the screenshot with a longer row.
        SavedPlay office = Play(GameKind::LottoTexas, "3-14-22-1-2-7", QDate(2026, 12, 12), {}, 3);
        office.note = QStringLiteral("Office pool");
        office.bets = {"3-14-22-1-2-7", "3-14-35-41-9-10", "5-6-7-8-9-11", "22-35-41-50-1-2"};
        QVERIFY(Save(office) > 0);
        QVERIFY(Save(Play(GameKind::Pick3, "5-1-6", QDate(2026, 12, 15), "Evening")) > 0);
        QVERIFY(Save(Play(GameKind::Pick3, "5-1-6", QDate(2026, 12, 15), "Day")) > 0);
        QVERIFY(Save(Play(GameKind::Cash5, "1-2-3-4-5", QDate(2026, 12, 13))) > 0);
        QVERIFY(Save(Play(GameKind::TwoStep, "1-2-3-4", std::nullopt)) > 0);
        // The Pick-3 Day draw is imported between the snapshot and AfterImport, so the notice
        // lists the Day play; the returned lines are not needed, only the notice.
        const GameKind pick3 = GameKind::Pick3;
        const DrawnPlaysSnapshot before = PlaysDrawnNotifier::Program().BeforeImport({&pick3, 1});
        ImportDraws(GameKind::Pick3,
                    {MakeDraw(GameKind::Pick3, D(2026, 12, 15), DrawTime::Day, {6, 1, 5})});
        auto* plays =
            static_cast<MyPlaysWindow*>(WindowRegistry::Instance().Show(kMyPlaysWindowName));
        // Fixed positions keep the two windows apart in the captured images.
        plays->move(40, 40);
        PlaysDrawnNotifier::Program().AfterImport(before);
        PlaysDrawnNotice* notice = PlaysDrawnNotifier::Program().Notice();
        QVERIFY(notice);
        notice->move(60, 560);
        // Both windows must be exposed, then 100 ms more before grabbing.
        QVERIFY(QTest::qWaitForWindowExposed(plays) && QTest::qWaitForWindowExposed(notice));
        QTest::qWait(100);
        QVERIFY(plays->grab().save(QDir(folder).filePath(QStringLiteral("my-plays-results.png"))));
        QVERIFY(
            notice->grab().save(QDir(folder).filePath(QStringLiteral("plays-drawn-notice.png"))));
    }
};

}  // namespace quorvane::ui

// QTEST_MAIN makes main, which creates the application object and runs every private slot as a
// test.
QTEST_MAIN(quorvane::ui::PlaysCheckedTest)
#include "test_plays_checked.moc"
