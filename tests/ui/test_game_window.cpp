// The game window of the eight games: its controls, the load steps, Let Me Pick and Quick Pick,
// the nesting of waiting Let Me Pick runs, Back to Main and Exit.
#include <QAccessible>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>
#include <set>

#include "engine/pick_filling.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "tests/ui/test_game_window_support.h"
#include "ui/game_layout.h"
#include "ui/game_presentation.h"
#include "ui/game_window.h"
#include "ui/selection_wait.h"

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace quorvane::ui::testing;

namespace {

// The lookup is repeated each time because cleanup clears the registry and init registers fresh
// windows. A pointer kept from another test would no longer name a live window.
QWidget* MainWindow() {
    return WindowRegistry::Instance().Find(kMainWindowName);
}

// A number of the game's list for selection `k`, varied so that repeats occur too.
int NumberFor(GameKind kind, int k) {
    const GameSpec& game = Game(kind);
    // Worked, for a list from 0 to 9: k=1 gives 7, k=2 gives 14%10=4 and k=6 gives (42+2)%10=4
    // again. Later selections therefore repeat earlier numbers, exercising games that allow
    // repeats.
    return game.lowest + (k * 7 + k / 3) % (game.highest - game.lowest + 1);
}

// Returns an empty string when Qt has no accessibility interface for the widget. A name check then
// fails instead of dereferencing null.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

// Drives the real game windows through the window registry. Let Me Pick runs wait for selections,
// so scenarios are queued as Steps and run one step at a time.
class GameWindowTest : public QObject {
    Q_OBJECT

private:
    // Counts calls of the end handler installed in init. Tests can then assert that Exit or EndNow
    // asked the program to end exactly once.
    int ends_ = 0;

    // Queues the selections that fill slots `first` to `last` in `kind`'s window, each checked.
    void SelectInto(Steps& steps, GameKind kind, int first, int last) {
        // Each selection takes two steps: the click, then a separate check. The waiting run
        // therefore gets its turn to take the selection before the slot is inspected.
        for (int k = first; k <= last; ++k) {
            steps.Then([kind, k] {
                // The window is reopened by OpenGame in every click step. This is because Back to
                // Main may have hidden it between queued steps.
                QWidget* window = OpenGame(kind);
                QVERIFY(ClickNumber(window, NumberFor(kind, k)));
            });
            steps.Then([kind, k, last] {
                // The check step only looks the window up by name, so it sees the window exactly
                // as the run left it.
                QWidget* window =
                    WindowRegistry::Instance().Find(ToQString(PresentationOf(kind).gameWindowName));
                QCOMPARE(SlotBox(window, k)->text(), QString::number(NumberFor(kind, k)));
                // A taken selection must leave the list with no selection and no current row.
                // Otherwise the same entry would be taken again.
                QVERIFY(FavouriteList(window)->selectedItems().isEmpty());
                QCOMPARE(FavouriteList(window)->currentRow(), -1);
                // The next box must still be empty, which proves that one click fills one slot.
                // The last slot of the batch is skipped because k+1 may lie beyond the game's
                // slots.
                if (k < last) {
                    QVERIFY(SlotBox(window, k + 1)->text().isEmpty());
                }
            });
        }
    }

    // The bets must equal what ExpectedBets derives from the slot texts. The bets frame therefore
    // shows bets built only from what the slots hold.
    static void VerifyBetsShown(QWidget* window, GameKind kind) {
        QVERIFY(!IsShown(window, "Frame1"));
        QVERIFY(IsShown(window, ToQString(PresentationOf(kind).betsFrameName)));
        QCOMPARE(BetTexts(window, kind), ExpectedBets(kind, SlotTexts(window, kind)));
    }

    // QTRY_VERIFY spins the event loop while it polls, which lets the queued steps and waiting
    // runs advance. A scenario taking more than 20 seconds fails.
    static void RunScenario(Steps& steps) {
        steps.Run();
        QTRY_VERIFY_WITH_TIMEOUT(steps.Done(), 20000);
    }

private slots:
    // GameKind is registered once so that it can serve as a data column type and be read with
    // QFETCH.
    void initTestCase() {
        InstallFontSubstitutions();
        qRegisterMetaType<GameKind>();
    }

    // Every test starts with the main window shown, a zero end count and freshly registered
    // windows. The end handler captures this, so it writes into ends_ of the running test object.
    void init() {
        ends_ = 0;
        ProcessControl::SetEndHandler([this] { ++ends_; });
        RegisterTestWindows();
        WindowRegistry::Instance().Show(kMainWindowName);
    }

    // Every test must leave no run waiting, even one that ended the program mid-run. Clearing the
    // registry makes the next test open new windows.
    void cleanup() {
        QCOMPARE(SelectionWait::WaitingCount(), 0);
        WindowRegistry::Instance().Clear();
    }

    void loadStepsAndControls_data() { AddGameRows(); }
    void loadStepsAndControls() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        // The main window is hidden first, so the checks below see only the game window OpenGame
        // shows.
        WindowRegistry::Instance().Hide(kMainWindowName);
        QWidget* window = OpenGame(kind);
        QVERIFY(window);
        QCOMPARE(window->objectName(), ToQString(PresentationOf(game.kind).gameWindowName));
        QCOMPARE(window->windowTitle(), ToQString(PresentationOf(game.kind).gameWindowTitle));
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->palette().color(QPalette::Window), kCyan);
        auto* title = Child<QLabel>(window, "lblTitle");
        QVERIFY(title);
        QCOMPARE(title->text(), ToQString(PresentationOf(game.kind).gameHeading));
        QCOMPARE(title->palette().color(QPalette::WindowText), kRed);
        QCOMPARE(title->font().pointSizeF(), 24.0);
        QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QVERIFY(!Child<QLabel>(window, "Picture1")->pixmap().isNull());

        // Load steps: picking frame shown, bets frame, list and prompt hidden, all empty.
        QVERIFY(IsShown(window, "Frame1"));
        QVERIFY(!IsShown(window, ToQString(PresentationOf(game.kind).betsFrameName)));
        QVERIFY(!IsShown(window, "lstAvailableNumbers"));
        QVERIFY(!IsShown(window, "lblSelectNumber"));
        QListWidget* list = FavouriteList(window);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(list->selectedItems().isEmpty());
        QStringList expectedEntries;
        // The list must hold every number from lowest to highest inclusive, in order and in plain
        // decimal.
        for (int number = game.lowest; number <= game.highest; ++number) {
            expectedEntries << QString::number(number);
        }
        QStringList entries;
        for (int row = 0; row < list->count(); ++row) {
            entries << list->item(row)->text();
        }
        QCOMPARE(entries, expectedEntries);

        for (int slot = 1; slot <= kMaxSlots; ++slot) {
            auto* label = Child<QLabel>(window, ToQString(SlotLabelName(slot)));
            QLineEdit* box = SlotBox(window, slot);
            // Boxes and labels exist only up to the game's slot count, and both exist or neither
            // does. For example, All or Nothing has no slot 16.
            QCOMPARE(box != nullptr, slot <= game.slotCount);
            QCOMPARE(label != nullptr, slot <= game.slotCount);
            if (box) {
                QCOMPARE(label->text(), ToQString(SlotNameOf(slot).caption));
                // The label is the box's buddy, and the box's accessible name equals the label
                // caption, so the box is named by its label.
                QCOMPARE(label->buddy(), box);
                QCOMPARE(AccessibleName(box), ToQString(SlotNameOf(slot).caption));
                QVERIFY(box->text().isEmpty());
            }
        }
        for (int bet = 1; bet <= kMaxBets; ++bet) {
            auto* label = Child<QLabel>(window, ToQString(BetLabelName(bet)));
            QWidget* box = Child(window, ToQString(BetBoxName(bet)));
            QCOMPARE(box != nullptr, bet <= game.betCount);
            if (box) {
                QCOMPARE(label->text(), QStringLiteral("Bet #%1").arg(bet));
                QCOMPARE(label->buddy(), box);
                QCOMPARE(AccessibleName(box), QStringLiteral("Bet #%1").arg(bet));
                // Exactly one of the two widget types holds. Games with two-line bets get a
                // QPlainTextEdit, all others a QLineEdit.
                QCOMPARE(qobject_cast<QPlainTextEdit*>(box) != nullptr, game.twoLineBets);
                QCOMPARE(qobject_cast<QLineEdit*>(box) != nullptr, !game.twoLineBets);
                QVERIFY(BetText(window, bet).isEmpty());
            }
        }
        // Checked for every game, so each game must have at least two bets and bet 2's label must
        // carry the name BetLabelName gives it.
        QVERIFY(Child(window, "lblLotterBet2"));
        QVERIFY(!Child(window, "lblLotteryBet2"));

        // Each frame has its own Back to Main and Exit button, seven buttons in all.
        const std::pair<const char*, const char*> buttons[] = {{"IWillPick", "Let Me Pick"},
                                                               {"QuickPick", "Quick Pick"},
                                                               {"MainForm", "Back to Main"},
                                                               {"Exit", "Exit"},
                                                               {"Printer", "Print"},
                                                               {"ReturnToMain", "Back to Main"},
                                                               {"Quit", "Exit"}};
        for (const auto& [name, plain] : buttons) {
            auto* button = Child<QPushButton>(window, name);
            QVERIFY2(button, name);
            // Captions carry '&' access-key markers, which are stripped before comparing. The
            // accessible name must equal the caption without the marker.
            QCOMPARE(button->text().remove(QLatin1Char('&')), QString::fromLatin1(plain));
            QCOMPARE(AccessibleName(button), QString::fromLatin1(plain));
        }
        // Let Me Pick belongs to the picking frame and Quit to the bets frame. This is why each
        // frame's buttons appear or disappear with their frame.
        QCOMPARE(Child<QPushButton>(window, "IWillPick")->parentWidget()->objectName(), "Frame1");
        QCOMPARE(Child<QPushButton>(window, "Quit")->parentWidget()->objectName(),
                 ToQString(PresentationOf(game.kind).betsFrameName));

        // The extra ball: its own label and red box in the bets frame, where the game has one.
        for (const GameSpec& other : GameCatalogue::All()) {
            // Games without an extra ball add nothing to check.
            if (!other.extraBall) {
                continue;
            }
            auto* box =
                Child<QLineEdit>(window, ToQString(PresentationOf(other.kind).extraBall->boxName));
            // Another game's extra ball box must be absent. The test goes by box name because Mega
            // Millions and Powerball share the label name "lblPowerBall".
            const bool own = other.kind == kind;
            QCOMPARE(box != nullptr, own);
            if (own) {
                auto* label = Child<QLabel>(
                    window, ToQString(PresentationOf(other.kind).extraBall->labelName));
                QCOMPARE(label->text(),
                         ToQString(PresentationOf(other.kind).extraBall->labelCaption));
                QCOMPARE(label->buddy(), box);
                QCOMPARE(AccessibleName(box), label->text());
                QCOMPARE(box->palette().color(QPalette::Text), kRed);
                QCOMPARE(box->parentWidget()->objectName(),
                         ToQString(PresentationOf(game.kind).betsFrameName));
            }
        }
    }

    // A few positions the families fix, in twips.
    void layoutFamilies() {
        QWidget* pick3 = OpenGame(GameKind::Pick3);
        // Worked: Pick-3 slot 1 sits 360 twips from the left and 960 twips from the top, and
        // measures 1215 by 495. PxRect converts these twips into the pixel geometry compared.
        QCOMPARE(SlotBox(pick3, 1)->geometry(), PxRect(360, 960, 1215, 495));
        QCOMPARE(Child(pick3, "txtBet10")->geometry(), PxRect(13320, 960, 1215, 495));
        QCOMPARE(Child(pick3, "lblLotteryBet10")->geometry().topLeft(), PxPoint(13320, 600));
        QCOMPARE(Child(pick3, "Frame1")->geometry(), PxRect(5160, 1440, 15495, 4095));
        QWidget* cash5 = OpenGame(GameKind::Cash5);
        // Cash-5 fits 13 boxes on a row. Slot 14 wraps back to x=360 on the next row, 1080 twips
        // lower (2040 minus 960).
        QCOMPARE(SlotBox(cash5, 13)->geometry().topLeft(), PxPoint(17760, 960));
        QCOMPARE(SlotBox(cash5, 14)->geometry().topLeft(), PxPoint(360, 2040));
        QCOMPARE(Child(cash5, "txtBet42")->geometry(), PxRect(15240, 8160, 2655, 495));
        QWidget* daily4 = OpenGame(GameKind::Daily4);
        // Daily-4's bets 17 and 18 are not level, at tops of 2160 and 2040. Both positions are
        // pinned exactly.
        QCOMPARE(Child(daily4, "txtBet18")->geometry().topLeft(), PxPoint(19080, 2040));
        QCOMPARE(Child(daily4, "txtBet17")->geometry().topLeft(), PxPoint(16800, 2160));
        QWidget* twoStep = OpenGame(GameKind::TwoStep);
        QCOMPARE(Child(twoStep, "txtBonusBall")->geometry(), PxRect(2400, 4320, 1575, 495));
        QWidget* allOrNothing = OpenGame(GameKind::AllOrNothing);
        QVERIFY(!SlotBox(allOrNothing, 16));
        // All or Nothing's bet boxes are 975 twips tall against the 495 of the one-line boxes
        // elsewhere. This leaves room for the two lines of its bets.
        QCOMPARE(Child(allOrNothing, "txtBet43")->geometry(), PxRect(240, 11160, 2775, 975));
        QCOMPARE(Child(allOrNothing, "Printer")->geometry(), PxRect(12240, 11400, 1455, 735));
    }

    void quickPickShowsBets_data() { AddGameRows(); }
    // Quick Pick with nothing chosen must fill every slot and show the bets and, where the game
    // has one, the extra ball.
    void quickPickShowsBets() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        VerifyBetsShown(window, kind);
        const QStringList picks = SlotTexts(window, kind);
        std::set<int> distinct;
        for (const QString& text : picks) {
            bool ok = false;
            const int number = text.toInt(&ok);
            QVERIFY2(ok && number >= game.lowest && number <= game.highest, qPrintable(text));
            // The text must equal the number printed back, so "07" or " 7" would fail even though
            // toInt accepts them.
            QCOMPARE(text, QString::number(number));
            distinct.insert(number);
        }
        // Only for games that forbid repeats, the distinct numbers must fill every slot.
        if (!game.repeatsAllowed) {
            QCOMPARE(static_cast<int>(distinct.size()), game.slotCount);
        }
        for (const QString& bet : BetTexts(window, kind)) {
            // Splitting on '-' or CRLF must give numbersPerBet parts. For example, "1-2-3" splits
            // into 3 parts, and a two-line bet is split at its line break as well.
            QCOMPARE(bet.split(QRegularExpression("-|\r\n")).size(), game.numbersPerBet);
            QCOMPARE(bet.contains(QLatin1String("\r\n")), game.twoLineBets);
        }
        if (game.extraBall) {
            const auto* box =
                Child<QLineEdit>(window, ToQString(PresentationOf(game.kind).extraBall->boxName));
            QVERIFY(box->isVisible());
            bool ok = false;
            const int ball = box->text().toInt(&ok);
            QVERIFY(ok && ball >= game.extraBall->lowest && ball <= game.extraBall->highest);
        }
    }

    void letMePickFillsSlotAfterSlot_data() { AddGameRows(); }
    // Exactly one run must be waiting after Let Me Pick, and the selections must then fill the
    // slots in order until the run shows the bets.
    void letMePickFillsSlotAfterSlot() {
        QFETCH(GameKind, kind);
        QWidget* window = OpenGame(kind);
        const int slotCount = Game(kind).slotCount;
        Steps steps;
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        steps.Then([window] {
            QVERIFY(IsShown(window, "lstAvailableNumbers"));
            QVERIFY(IsShown(window, "lblSelectNumber"));
            QCOMPARE(SelectionWait::WaitingCount(), 1);
        });
        SelectInto(steps, kind, 1, slotCount);
        RunScenario(steps);
        QCOMPARE(SelectionWait::WaitingCount(), 0);
        VerifyBetsShown(window, kind);
        for (int k = 1; k <= slotCount; ++k) {
            QCOMPARE(SlotBox(window, k)->text(), QString::number(NumberFor(kind, k)));
        }
        // Once the run has finished, the test accepts either a still-visible number list or a
        // hidden picking frame.
        QVERIFY(IsShown(window, "lstAvailableNumbers") || !Child(window, "Frame1")->isVisible());
    }

    // The keyboard and an accessibility client select entries as the mouse does.
    void keyboardAndAccessibleSelection() {
        QWidget* window = OpenGame(GameKind::Pick3);
        QListWidget* list = FavouriteList(window);
        Steps steps;
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        steps.Then([list] {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);  // with no current entry: the first entry
        });
        // Typing "7" uses the list's keyboard search to reach entry "7", which the waiting run
        // then takes into slot 2.
        steps.Then([list] { QTest::keyClicks(list, "7"); });
        steps.Then([window, list] {
            QCOMPARE(SlotBox(window, 1)->text(), QStringLiteral("0"));
            QCOMPARE(SlotBox(window, 2)->text(), QStringLiteral("7"));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
            QVERIFY(face && face->tableInterface());
            // Row 4 is the entry "4", since the Pick-3 list starts at "0", as slot 1 shows. The
            // selection requested through the accessibility table must reach slot 3.
            QVERIFY(face->tableInterface()->selectRow(4));
        });
        steps.Then([window] {
            QCOMPARE(SlotBox(window, 3)->text(), QStringLiteral("4"));
            // Three slots are filled here, so the run is still waiting when Quick Pick and then
            // Back to Main are pressed.
            QVERIFY(Click(window, "QuickPick"));
        });
        steps.Then([window] { QVERIFY(Click(window, "ReturnToMain")); });
        // The program ends while the run still waits. cleanup's zero waiting count shows that
        // ending releases the run.
        steps.Then([] { ProcessControl::EndNow(); });
        RunScenario(steps);
        QCOMPARE(ends_, 1);
    }

    // After Back to Main the run keeps waiting; showing the game again continues it.
    void backToMainDuringRunContinuesLater() {
        const GameKind kind = GameKind::LottoTexas;
        QWidget* window = OpenGame(kind);
        Steps steps;
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        SelectInto(steps, kind, 1, 2);
        // Back to Main hides the window after slot 2 with the run still waiting. The reopened
        // window must keep its slots and carry on from slot 3.
        steps.Then([window] { QVERIFY(Click(window, "MainForm")); });
        steps.Then([window, kind] {
            QVERIFY(!window->isVisible());
            QVERIFY(MainWindow()->isVisible());
            QCOMPARE(SelectionWait::WaitingCount(), 1);
            QCOMPARE(OpenGame(kind), window);
            QVERIFY(IsShown(window, "Frame1"));
            QVERIFY(IsShown(window, "lstAvailableNumbers"));
            QCOMPARE(SlotBox(window, 2)->text(), QString::number(NumberFor(kind, 2)));
            QVERIFY(SlotBox(window, 3)->text().isEmpty());
        });
        SelectInto(steps, kind, 3, Game(kind).slotCount);
        RunScenario(steps);
        VerifyBetsShown(window, kind);
    }

    // Quick Pick keeps the chosen numbers, fills the rest and shows the bets; the run waits on
    // and, after Back to Main, fills the emptied slots until its selections are used up.
    void quickPickWhileRunWaits() {
        const GameKind kind = GameKind::Pick3;
        QWidget* window = OpenGame(kind);
        Steps steps;
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        SelectInto(steps, kind, 1, 2);
        // Quick Pick is pressed after two chosen slots. It must keep them, fill slots 3 to 10
        // itself and leave the run waiting.
        steps.Then([window] { QVERIFY(Click(window, "QuickPick")); });
        steps.Then([window, kind] {
            VerifyBetsShown(window, kind);
            QCOMPARE(SlotBox(window, 1)->text(), QString::number(NumberFor(kind, 1)));
            QCOMPARE(SlotBox(window, 2)->text(), QString::number(NumberFor(kind, 2)));
            for (int k = 3; k <= 10; ++k) {
                QVERIFY(!SlotBox(window, k)->text().isEmpty());
            }
            QCOMPARE(SelectionWait::WaitingCount(), 1);
            // Back to Main from the bets frame empties all slots, as the next step checks, while
            // the run keeps waiting.
            QVERIFY(Click(window, "ReturnToMain"));
        });
        steps.Then([window, kind] {
            QVERIFY(!window->isVisible());
            QCOMPARE(OpenGame(kind), window);
            QCOMPARE(SlotTexts(window, kind), QStringList(10, QString()));
            QVERIFY(IsShown(window, "Frame1"));
        });
        // Eight selections are left to the run: it finishes with slots 9 and 10 empty.
        SelectInto(steps, kind, 1, 8);
        RunScenario(steps);
        // The run counts its selections rather than empty slots. Of its ten it took two before
        // Quick Pick, so it finishes after eight more and shows the bets with slots 9 and 10
        // empty.
        QCOMPARE(SelectionWait::WaitingCount(), 0);
        VerifyBetsShown(window, kind);
        QVERIFY(SlotBox(window, 9)->text().isEmpty());
        QVERIFY(SlotBox(window, 10)->text().isEmpty());
    }

    // A second run in the same window lies inside the first and takes the selections; when it
    // has shown the bets, the first run waits again.
    void letMePickInsideWaitingRun() {
        const GameKind kind = GameKind::Daily4;
        QWidget* window = OpenGame(kind);
        Steps steps;
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        SelectInto(steps, kind, 1, 3);
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        // The second Let Me Pick adds a run inside the first, so two runs now wait.
        steps.Then([] { QCOMPARE(SelectionWait::WaitingCount(), 2); });
        // The inner run begins at the first empty slot, 4, and finishes when slot 10 is filled. It
        // shows the bets, and only the outer run then waits.
        SelectInto(steps, kind, 4, 10);
        steps.Then([window, kind] {
            VerifyBetsShown(window, kind);
            QCOMPARE(SelectionWait::WaitingCount(), 1);
            QVERIFY(Click(window, "ReturnToMain"));
        });
        steps.Then([kind] { OpenGame(kind); });
        // The first run had seven selections left.
        SelectInto(steps, kind, 1, 7);
        RunScenario(steps);
        // Worked: the outer run took 3 of its 10 selections, so after Back to Main emptied the
        // slots it fills slots 1 to 7 and stops, leaving slot 8 empty.
        QCOMPARE(SelectionWait::WaitingCount(), 0);
        VerifyBetsShown(window, kind);
        QVERIFY(SlotBox(window, 8)->text().isEmpty());
    }

    // Runs in two games' windows: the later run takes the selections; a selection in the
    // earlier run's list stays selected and is taken once the later run has finished.
    void runsInTwoWindows() {
        QWidget* pick3 = OpenGame(GameKind::Pick3);
        Steps steps;
        steps.Then([pick3] { QVERIFY(Click(pick3, "IWillPick")); });
        SelectInto(steps, GameKind::Pick3, 1, 2);
        steps.Then([pick3] { QVERIFY(Click(pick3, "MainForm")); });
        // Let Me Pick in the Two-Step window starts the later run. The Pick-3 run, with two slots
        // filled, keeps waiting behind it.
        steps.Then([] { QVERIFY(Click(OpenGame(GameKind::TwoStep), "IWillPick")); });
        SelectInto(steps, GameKind::TwoStep, 1, 4);
        steps.Then([pick3] {
            QCOMPARE(SelectionWait::WaitingCount(), 2);
            QCOMPARE(OpenGame(GameKind::Pick3), pick3);
            // This selection is made in the Pick-3 list while the Two-Step run is the later one,
            // so it is not taken yet.
            QVERIFY(ClickNumber(pick3, NumberFor(GameKind::Pick3, 3)));
        });
        steps.Then([pick3] {
            QVERIFY(SlotBox(pick3, 3)->text().isEmpty());
            QCOMPARE(FavouriteList(pick3)->selectedItems().size(), 1);
        });
        SelectInto(steps, GameKind::TwoStep, 5, 10);
        steps.Then([pick3] {
            VerifyBetsShown(OpenGame(GameKind::TwoStep), GameKind::TwoStep);
            QCOMPARE(SelectionWait::WaitingCount(), 1);
            // Once Two-Step's run shows its bets, the Pick-3 run takes the pending selection into
            // slot 3 and clears the list's selection.
            QCOMPARE(SlotBox(pick3, 3)->text(), QString::number(NumberFor(GameKind::Pick3, 3)));
            QVERIFY(FavouriteList(pick3)->selectedItems().isEmpty());
        });
        SelectInto(steps, GameKind::Pick3, 4, 10);
        RunScenario(steps);
        VerifyBetsShown(pick3, GameKind::Pick3);
    }

    // Exit and Quit end the program at once, also while runs wait in several windows; the runs
    // stop waiting and build nothing.
    void exitDuringRuns_data() {
        QTest::addColumn<bool>("fromBetsFrame");
        QTest::newRow("Exit") << false;
        QTest::newRow("Quit") << true;
    }
    // Both windows have a waiting run with one slot filled. Quick Pick shows Mega Millions' bets
    // frame so that its Quit button can be clicked.
    void exitDuringRuns() {
        QFETCH(bool, fromBetsFrame);
        QWidget* cash5 = OpenGame(GameKind::Cash5);
        QWidget* megaMillions = OpenGame(GameKind::MegaMillions);
        Steps steps;
        steps.Then([cash5] { QVERIFY(Click(cash5, "IWillPick")); });
        SelectInto(steps, GameKind::Cash5, 1, 1);
        steps.Then([megaMillions] { QVERIFY(Click(megaMillions, "IWillPick")); });
        SelectInto(steps, GameKind::MegaMillions, 1, 1);
        if (fromBetsFrame) {
            steps.Then([megaMillions] { QVERIFY(Click(megaMillions, "QuickPick")); });
        }
        steps.Then([megaMillions, fromBetsFrame, this] {
            QCOMPARE(SelectionWait::WaitingCount(), 2);
            QVERIFY(Click(megaMillions, fromBetsFrame ? "Quit" : "Exit"));
            // The end count is checked right after the click, so ending must happen within the
            // click itself, not on a later event.
            QCOMPARE(ends_, 1);
        });
        RunScenario(steps);
        QCOMPARE(ends_, 1);
        QCOMPARE(SelectionWait::WaitingCount(), 0);
        // Cash-5's run never shows its bets, and its slot 2 stays empty. The released runs take no
        // further selections.
        QVERIFY(!IsShown(cash5, "Frame2"));
        // Mega Millions' bets frame is shown only when Quick Pick showed it before Quit.
        QCOMPARE(IsShown(megaMillions, "Frame2"), fromBetsFrame);
        QCOMPARE(SlotBox(cash5, 2)->text(), QString());
    }

    // A selection made while no run waits stays selected; the next run takes it at once.
    void preselectedEntryTakenAtOnce() {
        const GameKind kind = GameKind::AllOrNothing;
        QWidget* window = OpenGame(kind);
        Steps first;
        first.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        SelectInto(first, kind, 1, Game(kind).slotCount);
        RunScenario(first);
        // The first run has finished. Back to Main empties the slots, and reopening shows the list
        // again without any run waiting.
        QVERIFY(Click(window, "ReturnToMain"));
        OpenGame(kind);
        QVERIFY(IsShown(window, "lstAvailableNumbers"));
        // Clicking 17 with no run waiting only selects the entry. Slot 1 stays empty until the
        // next Let Me Pick takes it at once.
        QVERIFY(ClickNumber(window, 17));
        QCOMPARE(FavouriteList(window)->selectedItems().size(), 1);
        QVERIFY(SlotBox(window, 1)->text().isEmpty());

        Steps second;
        second.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        second.Then([window] {
            QCOMPARE(SlotBox(window, 1)->text(), QStringLiteral("17"));
            QVERIFY(SlotBox(window, 2)->text().isEmpty());
        });
        SelectInto(second, kind, 2, Game(kind).slotCount);
        RunScenario(second);
        VerifyBetsShown(window, kind);
        // All or Nothing's bets are two lines, so each must hold exactly one CRLF.
        for (int bet = 1; bet <= Game(kind).betCount; ++bet) {
            QCOMPARE(BetText(window, bet).count(QLatin1String("\r\n")), 1);
        }
    }

    void backToMainFromBets_data() { AddGameRows(); }
    // Back to Main from the bets frame empties slots and bets and returns to the picking frame
    // without the list. The extra ball box alone keeps its text.
    void backToMainFromBets() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        QWidget* window = OpenGame(kind);
        QVERIFY(Click(window, "QuickPick"));
        QString ball;
        if (game.extraBall) {
            ball = Child<QLineEdit>(window, ToQString(PresentationOf(game.kind).extraBall->boxName))
                       ->text();
            QVERIFY(!ball.isEmpty());
        }
        QVERIFY(Click(window, "ReturnToMain"));
        QVERIFY(!window->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(OpenGame(kind), window);
        QVERIFY(IsShown(window, "Frame1"));
        QVERIFY(!IsShown(window, ToQString(PresentationOf(game.kind).betsFrameName)));
        QVERIFY(!IsShown(window, "lstAvailableNumbers"));
        QCOMPARE(SlotTexts(window, kind), QStringList(game.slotCount, QString()));
        QCOMPARE(BetTexts(window, kind), QStringList(game.betCount, QString()));
        if (game.extraBall) {
            QCOMPARE(
                Child<QLineEdit>(window, ToQString(PresentationOf(game.kind).extraBall->boxName))
                    ->text(),
                ball);
        }
    }

    // The access keys: each reaches the button of the frame that is shown (a button pressed by
    // its key clicks a moment later).
    void accessKeys() {
        const GameKind kind = GameKind::MegaMillions;
        QWidget* window = OpenGame(kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Alt+Q presses Quick Pick, whose click lands a moment later, so QTRY waits for the bets
        // frame.
        QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
        QTRY_VERIFY(IsShown(window, "Frame2"));
        VerifyBetsShown(window, kind);
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);  // the bets frame's Back to Main
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(SlotTexts(window, kind), QStringList(Game(kind).slotCount, QString()));
        QCOMPARE(OpenGame(kind), window);
        QVERIFY(IsShown(window, "Frame1"));
        QVERIFY(QTest::qWaitForWindowActive(window));
        // The value is typed directly into the box, so the test can show that the picking frame's
        // Back to Main keeps slot contents, unlike the bets frame's.
        SlotBox(window, 1)->setText("5");
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);  // the picking frame's Back to Main
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(SlotBox(window, 1)->text(), QStringLiteral("5"));
        OpenGame(kind);
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Alt+E reaches Exit of the picking frame, which is the frame shown after reopening.
        QTest::keyClick(window, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(ends_, 1);
    }

    // Back to Main from the picking frame, and the close box, keep everything.
    void backToMainFromPicking_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("MainForm") << false;
        QTest::newRow("close box") << true;
    }
    void backToMainFromPicking() {
        QFETCH(bool, closeBox);
        QWidget* window = OpenGame(GameKind::PowerBall);
        WindowRegistry::Instance().Hide(kMainWindowName);
        // A non-number in slot 18 is kept as typed, so neither Back to Main nor the close box
        // checks slot contents.
        SlotBox(window, 1)->setText("12");
        SlotBox(window, 18)->setText("x");
        if (closeBox) {
            // The close event is refused, so close() returns false. The window is nevertheless no
            // longer visible, and the main window shows, as with Back to Main.
            QVERIFY(window->close() == false);
        } else {
            QVERIFY(Click(window, "MainForm"));
        }
        QVERIFY(!window->isVisible());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(OpenGame(GameKind::PowerBall), window);
        QCOMPARE(SlotBox(window, 1)->text(), QStringLiteral("12"));
        QCOMPARE(SlotBox(window, 18)->text(), QStringLiteral("x"));
        QVERIFY(IsShown(window, "Frame1"));
    }

    // Under Xvfb, with QUORVANE_SCREENSHOT_DIR set: pictures of both frames of every game.
    void screenshots_data() { AddGameRows(); }
    void screenshots() {
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set");
        }
        QFETCH(GameKind, kind);
        QWidget* window = OpenGame(kind);
        // Plain Xvfb has no window manager to maximise the window: give it the screen.
        window->setWindowState(Qt::WindowNoState);
        window->setGeometry(window->screen()->availableGeometry());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString stem = QDir(folder).filePath(
            QStringLiteral("game-%1-").arg(ToQString(PresentationOf(kind).gameWindowName).mid(3)));
        Steps steps;
        steps.Then([window] { QVERIFY(Click(window, "IWillPick")); });
        // The two numbers above the lowest fill slots 1 and 2, so the picking picture shows a run
        // under way.
        steps.Then([window, kind] { QVERIFY(ClickNumber(window, Game(kind).lowest + 1)); });
        steps.Then([window, kind] { QVERIFY(ClickNumber(window, Game(kind).lowest + 2)); });
        steps.Then([window, kind, stem] {
            QCOMPARE(SlotBox(window, 2)->text(), QString::number(Game(kind).lowest + 2));
            // The short wait lets the window repaint before it is grabbed.
            QTest::qWait(50);
            QVERIFY(window->grab().save(stem + "pick.png"));
            QVERIFY(Click(window, "QuickPick"));
            QTest::qWait(50);
            QVERIFY(window->grab().save(stem + "bets.png"));
            QVERIFY(Click(window, "ReturnToMain"));
        });
        // EndNow releases the run that is still waiting, as cleanup's check requires.
        steps.Then([] { ProcessControl::EndNow(); });
        RunScenario(steps);
    }
};

// Unlike the table test, a QApplication is created here because the tests build and show real
// widgets.
QTEST_MAIN(GameWindowTest)
#include "test_game_window.moc"
