// The presentation table: the names and captions each game's windows, buttons and menu entries
// carry, and the names of the pick slots and bets.
#include <QtTest>
#include <set>
#include <string>

#include "engine/game_catalogue.h"
#include "ui/game_presentation.h"

using namespace quorvane;
using namespace quorvane::ui;

namespace {

// Copies by pointer and length, so the view needs no terminating NUL. The QByteArray result lets
// QCOMPARE print both sides readably when a check fails.
QByteArray Text(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Every check compares the presentation table with spelled-out strings. A renamed window, control
// or caption therefore fails here, before any widget is built.
class GamePresentationTest : public QObject {
    Q_OBJECT

private slots:
    // Gives one row per game kind, in the same order as kGameKinds. The address comparison
    // requires PresentationOf to return a reference into the same storage that GamePresentations
    // exposes. Handing back a copy, or reordering the table, would fail here.
    void rowsInGameKindOrder() {
        const auto all = GamePresentations();
        QCOMPARE(all.size(), kGameKinds.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            QCOMPARE(all[i].kind, kGameKinds[i]);
            QCOMPARE(&PresentationOf(kGameKinds[i]), &all[i]);
        }
    }

    // Each row's list holds nine names, in the order given by the comment below. names() builds
    // its actual list in exactly that order, so the two must change together.
    void names_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArrayList>("names");
        // game window, button name, button caption, Select game caption, How To Play menu
        // caption, title bar, heading, bets frame, how-to-play file
        auto row = [](GameKind kind, QByteArrayList names) {
            // The row tag is the first entry, the game window name, for example "frmCash5". A
            // failure message therefore names the game directly.
            QTest::newRow(names.front().constData()) << kind << names;
        };
        // Captions are compared byte for byte, spaces and '&' access-key markers included. For
        // example, the Cash-5 title bar carries two spaces before "Texas" while its heading has
        // one, and both are pinned as they stand.
        row(GameKind::AllOrNothing,
            {"frmAllOrNothing", "AllOrNothing", "All Or Nothing", "&All or Nothing",
             "&All or Nothing", "All or Nothing Texas Lottery Quorvane",
             "All or Nothing Texas Lottery Quorvane", "Frame2", "AllOrNothing.txt"});
        row(GameKind::Cash5,
            {"frmCash5", "Cash5", "Cash-5", "&Cash-5", "&Cash-5", "Cash-5  Texas Lottery Quorvane",
             "Cash-5 Texas Lottery Quorvane", "Frame2", "Cash5.txt"});
        row(GameKind::Daily4, {"frmDaily4", "Daily4", "Daily-4", "&Daily-4", "&Daily-4",
                               "Daily-4 Texas Lottery Quorvane", "Daily-4 Texas Lottery Quorvane",
                               "Frame3", "Daily4.txt"});
        row(GameKind::LottoTexas, {"frmLottoTexas", "LottoTexas", "Lotto Texas", "&Lotto Texas",
                                   "&Lotto Texas", "Lotto Texas Lottery  Quorvane",
                                   "Lotto Texas Lottery Quorvane", "Frame2", "LottoTexas.txt"});
        row(GameKind::MegaMillions,
            {"frmMegaMillions", "MegaMillions", "Mega Millions", "&Mega Millions", "&Mega Millions",
             "Mega Millions Texas Lottery Quorvane", "Mega Millions Texas Lottery Quorvane",
             "Frame2", "MegaMillions.txt"});
        // For Pick-3 and Powerball, the Select game captions mark the second letter ("P&ick-3",
        // "P&owerball"). Their How To Play captions mark the first letter, so the two menu
        // captions of one game differ.
        row(GameKind::Pick3,
            {"frmPick3", "Pick3", "Pick-3", "P&ick-3", "&Pick-3", "Pick3 Texas Lottery Quorvane",
             "Pick-3 Texas Lottery Quorvane", "Frame2", "Pick3.txt"});
        row(GameKind::PowerBall, {"frmPowerBall", "PowerBall", "Powerball", "P&owerball",
                                  "&Powerball", "PowerBall Texas Lottery Quorvane",
                                  "PowerBall Texas Lottery Quorvane", "Frame2", "Powerball.txt"});
        row(GameKind::TwoStep, {"frmTwoStep", "TwoStep", "Two-Step", "&Two Step", "&Two Step",
                                "Two-Step Texas Lottery Quorvane",
                                "Two- Step Texas Lottery Quorvane", "Frame3", "TwoStep.txt"});
    }
    // Reads the nine fields in the column order of names_data. Comparing whole lists reports every
    // mismatch against the expected row at once.
    void names() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArrayList, names);
        const GamePresentation& p = PresentationOf(kind);
        const QByteArrayList actual{p.gameWindowName,    p.buttonName,           p.buttonCaption,
                                    p.selectMenuCaption, p.howToPlayMenuCaption, p.gameWindowTitle,
                                    p.gameHeading,       p.betsFrameName,        p.howToPlayFile};
        QCOMPARE(actual, names);
    }

    // The extra ball's label and box are named exactly for the games that draw one.
    void extraBall_data() {
        // An empty list means the game draws no extra ball. Otherwise the list holds label name,
        // label caption and box name, in that order.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArrayList>("names");  // label, caption, box
        for (GameKind kind : {GameKind::AllOrNothing, GameKind::Cash5, GameKind::Daily4,
                              GameKind::LottoTexas, GameKind::Pick3}) {
            // The tags for these rows come from the table's own window names. They therefore read
            // the same as the tags in names_data, for example "frmDaily4".
            QTest::newRow(PresentationOf(kind).gameWindowName) << kind << QByteArrayList{};
        }
        // Mega Millions uses the label name "lblPowerBall", the same as Powerball. Only its
        // caption and box name differ.
        QTest::newRow("frmMegaMillions")
            << GameKind::MegaMillions
            << QByteArrayList{"lblPowerBall", "MegaBall #:", "txtMegaBall"};
        QTest::newRow("frmPowerBall")
            << GameKind::PowerBall
            << QByteArrayList{"lblPowerBall", "PowerBall #:", "txtPowerBall"};
        QTest::newRow("frmTwoStep")
            << GameKind::TwoStep << QByteArrayList{"lblBonusBall", "BonusBall #:", "txtBonusBall"};
    }
    void extraBall() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArrayList, names);
        const auto& ball = PresentationOf(kind).extraBall;
        // Ties the UI table to the engine catalogue. A game that gains or loses an extra ball in
        // Game() without a matching presentation entry fails here, whatever the data row says.
        QCOMPARE(ball.has_value(), Game(kind).extraBall.has_value());
        QCOMPARE(ball.has_value(), !names.isEmpty());
        // The optional is dereferenced only when present, so games without an extra ball stop
        // after the two presence checks.
        if (ball) {
            QCOMPARE((QByteArrayList{ball->labelName, ball->labelCaption, ball->boxName}), names);
        }
    }

    // Expected names are built from a rule rather than listed. One row is added per slot from 1 to
    // kMaxSlots.
    void slotNames_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("caption");
        QTest::addColumn<QByteArray>("box");
        // The words are indexed by slot minus one and used exactly as they stand. For example,
        // slot 4 expects "txtForthNumber" and slot 8 expects "txtEightNumber". The array holds 18
        // words, so this relies on kMaxSlots being at most 18.
        const char* boxes[] = {"First",   "Second",    "Third",    "Forth",    "Fifth",
                               "Sixth",   "Seventh",   "Eight",    "Ninth",    "Tenth",
                               "Eleven",  "Twelve",    "Thirteen", "Fourteen", "Fifteen",
                               "Sixteen", "Seventeen", "Eighteen"};
        // Only slots 1 to 3 take an ordinal word. Every later slot takes its number plus "th", for
        // example "12th".
        const char* ordinals[] = {"1st", "2nd", "3rd"};
        for (int slot = 1; slot <= kMaxSlots; ++slot) {
            QByteArray caption =
                slot <= 3 ? QByteArray(ordinals[slot - 1]) : QByteArray::number(slot) + "th";
            // Slots 5 and 7 carry two spaces before '#', all others one. Worked: slot 2 gives "2nd
            // #", slot 5 gives "5th  #", slot 12 gives "12th #".
            caption += (slot == 5 || slot == 7) ? "  #" : " #";
            QTest::addRow("slot %d", slot)
                << slot << caption << QByteArray("txt") + boxes[slot - 1] + "Number";
        }
    }
    void slotNames() {
        QFETCH(int, slot);
        QFETCH(QByteArray, caption);
        QFETCH(QByteArray, box);
        QCOMPARE(Text(SlotNameOf(slot).caption), caption);
        QCOMPARE(Text(SlotNameOf(slot).boxName), box);
        // Label names follow a plain number pattern rather than the box words. For example, slot 3
        // gives "lblNumber3".
        QCOMPARE(Text(SlotLabelName(slot)), "lblNumber" + QByteArray::number(slot));
    }

    // Zero, a negative slot and one past kMaxSlots all yield empty caption and box name rather
    // than failing. Callers may therefore look up any int without a range check.
    void slotNamesOutsideTheRowAreEmpty() {
        for (int slot : {0, -1, kMaxSlots + 1}) {
            QVERIFY(SlotNameOf(slot).caption.empty());
            QVERIFY(SlotNameOf(slot).boxName.empty());
        }
    }

    // All bet box names must be distinct. The label, caption and box name patterns are then
    // spot-checked.
    void betNames() {
        // The lambda is invoked immediately, so the set can be built in a loop and still be const.
        const std::set<std::string> boxes = [] {
            std::set<std::string> names;
            for (int bet = 1; bet <= kMaxBets; ++bet) {
                names.insert(BetBoxName(bet));
            }
            return names;
        }();
        // Equal names collapse in a std::set. A size below kMaxBets therefore means two bets share
        // a box name.
        QCOMPARE(boxes.size(), std::size_t{kMaxBets});
        QCOMPARE(Text(BetLabelName(1)), QByteArray("lblLotteryBet1"));
        // Bet 2 alone uses the "lblLotterBet" prefix, while bets 1 and 43 use "lblLotteryBet". The
        // test pins this exception, and the game window test checks the same name on the real
        // label.
        QCOMPARE(Text(BetLabelName(2)), QByteArray("lblLotterBet2"));
        QCOMPARE(Text(BetLabelName(43)), QByteArray("lblLotteryBet43"));
        QCOMPARE(Text(BetCaption(1)), QByteArray("Bet #1"));
        QCOMPARE(Text(BetCaption(43)), QByteArray("Bet #43"));
        QCOMPARE(Text(BetBoxName(7)), QByteArray("txtBet7"));
    }
};

// No QApplication is created, which suffices because these checks touch only the table and never a
// widget.
QTEST_APPLESS_MAIN(GamePresentationTest)
#include "test_game_presentation.moc"
