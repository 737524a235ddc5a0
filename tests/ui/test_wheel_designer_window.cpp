// The wheel designer window: numbers entered, a wheel built on the worker thread and read back
// from the window, the input problems reported before any work, Cancel, printing, and the built
// wheel's bets saved, exported, copied, checked, analysed and back-tested as a game's bets are.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <bit>
#include <iterator>
#include <memory>

#include "engine/draw_rules.h"
#include "engine/game_catalogue.h"
#include "engine/prize_rules.h"
#include "engine/wheel_analysis.h"
#include "engine/wheel_bounds.h"
#include "engine/wheel_designer_input.h"
#include "engine/wheel_exact.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_tables.h"
#include "platform/app_paths.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/save_file_dialog.h"
#include "platform/window_registry.h"
#include "store/database.h"
#include "store/draw_store.h"
#include "test_printing_support.h"
#include "ui/bet_tools_texts.h"
#include "ui/bets_print.h"
#include "ui/check_bets_window.h"
#include "ui/history_window.h"
#include "ui/play_library.h"
#include "ui/save_play.h"
#include "ui/wheel_designer_text.h"
#include "ui/wheel_designer_window.h"
#include "ui/wheel_facts_text.h"
#include "ui/wheel_facts_window.h"
#include "ui/wheel_smallest_texts.h"

// Q_DECLARE_METATYPE makes these engine types usable in QTest data columns, so addColumn and
// QFETCH can carry them; the data-driven tests below rely on all four.
Q_DECLARE_METATYPE(quorvane::GameKind)
Q_DECLARE_METATYPE(quorvane::WheelProblem)
Q_DECLARE_METATYPE(quorvane::WheelLowerBound)
Q_DECLARE_METATYPE(quorvane::BuiltWheel)

using namespace quorvane;
using namespace quorvane::store;
using namespace quorvane::platform;
using namespace quorvane::ui;
using namespace std::chrono_literals;

namespace {

// Finds a descendant by object name and returns null if there is none or it is not a T. Most
// callers dereference the result at once, so every name they pass must exist in the window.
template <typename T = QWidget>
T* Child(const QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The bets view's lines as numbers, one list per bet.
std::vector<std::vector<int>> BetsInView(const QWidget* window) {
    std::vector<std::vector<int>> bets;
    // Each non-empty line is split on '-' and each piece read with toInt. A piece that is not a
    // number becomes 0 and fails the later membership checks, so a malformed bet is caught there
    // rather than here.
    const QString text = Child<QPlainTextEdit>(window, "txtBets")->toPlainText();
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        std::vector<int> numbers;
        for (const QString& piece : line.split(QLatin1Char('-'))) {
            numbers.push_back(piece.toInt());
        }
        bets.push_back(numbers);
    }
    return bets;
}

// The buttons that act on the built wheel, Print first.
constexpr const char* kWheelTools[] = {"cmdPrint",   "WheelFacts", "CheckBets", "SavePlay",
                                       "ExportBets", "CopyBets",   "BackTest"};

// True only when every button in kWheelTools has the given enabled state. A mixed state returns
// false for both true and false, which is why callers can test either way.
bool WheelToolsEnabled(const QWidget* window, bool enabled) {
    return std::all_of(std::begin(kWheelTools), std::end(kWheelTools), [&](const char* name) {
        return Child<QPushButton>(window, name)->isEnabled() == enabled;
    });
}

// The numbers of one bet as the bets view shows it ("3-8-11-17-21").
QStringList BetNumbers(const std::string& bet) {
    // Only '-' separates the numbers and nothing is trimmed, so the result matches the view's text
    // exactly.
    return QString::fromStdString(bet).split(QLatin1Char('-'));
}

// A bet as the game's own bet box shows it: six numbers a line.
std::string AsGameShowsIt(const std::string& bet) {
    // A bet of six numbers or fewer keeps one line. For twelve numbers,
    // "1-2-3-4-5-6-7-8-9-10-11-12" becomes "1-2-3-4-5-6\r\n7-8-9-10-11-12"; every number past the
    // sixth goes on the second line.
    const QStringList numbers = BetNumbers(bet);
    QString text = numbers.mid(0, 6).join(QLatin1Char('-'));
    if (numbers.size() > 6) {
        text += QStringLiteral("\r\n") + numbers.mid(6).join(QLatin1Char('-'));
    }
    return text.toStdString();
}

// RFC 4180 text read back: rows of fields.
QList<QStringList> ReadCsv(const QString& text) {
    // The list starts with one empty row so the first field has somewhere to go. Each CR LF
    // outside quotes closes the current row and opens the next.
    QList<QStringList> rows{{}};
    QString field;
    bool quoted = false;
    const auto next = [&text](qsizetype i) { return i + 1 < text.size() ? text[i + 1] : QChar(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A doubled quote inside a quoted field stands for one literal quote. It is tested before
        // the toggle below, so "" does not end the field and reopen it.
        if (quoted && c == u'"' && next(i) == u'"') {
            field += c;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u',') {
            rows.last() << field;
            field.clear();
        } else if (!quoted && c == u'\r' && next(i) == u'\n') {
            rows.last() << field;
            field.clear();
            rows << QStringList{};
            ++i;
        } else {
            field += c;
        }
    }
    // The text is expected to end with CR LF; that final pair opens an empty row, which is dropped
    // here.
    rows.removeLast();  // after the last row's CR LF
    return rows;
}

// The game's shipped wheel's guarantee, to say whether the window should name it.
int ShippedGuarantee(GameKind kind, int drawn, std::size_t* bets) {
    // The shipped wheel is judged over the game's full slotCount numbers. The caller compares the
    // guarantee it gives for this drawn count with the match it asked for.
    const std::vector<std::uint64_t> masks = ShippedWheelMasks(kind);
    *bets = masks.size();
    return GuaranteedMatch(Game(kind).slotCount, masks, drawn);
}

}  // namespace

// Each test starts from a fresh window, a temporary data folder and a message-box responder that
// records instead of showing. Every hook init installs is reset in cleanup, so no test sees
// another's state.
class WheelDesignerWindowTest : public QObject {
    Q_OBJECT

private:
    // The window is recreated by init and destroyed first in cleanup.
    std::unique_ptr<WheelDesignerWindow> window_;
    // Every message box the window raises lands here, so a test can count them and read their text
    // and icon.
    QList<MessageRequest> messages_;
    // A temporary folder serves as the data folder, so saved plays and imported draws vanish with
    // the test.
    std::unique_ptr<QTemporaryDir> data_;

    // The game is chosen by item data, which holds the GameKind as an int. The guarantee is set
    // last because the offered guarantees follow the game and the count of numbers typed.
    void Enter(GameKind kind, const QString& numbers, const QString& guarantee) {
        auto* game = Child<QComboBox>(window_.get(), "cboGame");
        game->setCurrentIndex(game->findData(static_cast<int>(kind)));
        auto* box = Child<QLineEdit>(window_.get(), "txtNumbers");
        box->clear();
        // Typing with keyClicks runs the window's text-edited handling as a user's typing would.
        // Setting the text directly might skip that handling.
        QTest::keyClicks(box, numbers);
        Child<QComboBox>(window_.get(), "cboGuarantee")->setCurrentText(guarantee);
    }

    // Enters and builds a small wheel with a fixed seed; true once it is shown.
    bool Build(GameKind kind, const QString& numbers, const QString& guarantee) {
        // Uses the same limits as buildsAProvenWheel, so a wheel built here is found in the same
        // way.
        window_->SetSearchLimits(7, 60s, 20'000);
        Enter(kind, numbers, guarantee);
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        // qWaitFor processes events while it polls, so the worker's result can reach the window.
        // Success also needs no message box and at least one bet shown.
        return QTest::qWaitFor([this] { return !window_->IsBuilding(); }, 60000) &&
               messages_.isEmpty() && !window_->Bets().empty();
    }

    // Serves the designer and the tool windows it opens, since the button is looked up under the
    // window passed in.
    void Click(QWidget* window, const char* name) {
        QTest::mouseClick(Child<QPushButton>(window, name), Qt::LeftButton);
    }

private slots:
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        QVERIFY(data_->isValid());
        // The program library is closed before the data folder changes, so no library from an
        // earlier test stays open across the change.
        PlayLibrary::CloseProgramLibrary();
        OverrideDataFolder(data_->path());
        RegisterHistoryWindow();
        // Save Play gets empty default details instead of asking, so the test never blocks on a
        // dialog.
        SetPlayDetailsAsker([](QWidget*, GameKind) { return PlayDetails{}; });
        messages_.clear();
        // Each request is recorded. YesNo questions are answered Yes so confirmations go ahead,
        // and every other box is answered Ok.
        MessageBoxes::SetResponder([this](const MessageRequest& request) {
            messages_ << request;
            return request.buttons == MessageButtons::YesNo ? MessageAnswer::Yes
                                                            : MessageAnswer::Ok;
        });
        window_ = std::make_unique<WheelDesignerWindow>();
        window_->show();
    }

    void cleanup() {
        // The window goes first, while its responders are still installed. Then every hook set by
        // init or a test is set back to empty.
        window_.reset();
        WindowRegistry::Instance().Clear();
        MessageBoxes::SetResponder({});
        SetSaveFileChooser({});
        SaveFileDialogs::SetResponder({});
        SetPlayDetailsAsker({});
        PlayLibrary::CloseProgramLibrary();
    }

    void offersOnlyTheLottoStyleGames() {
        auto* game = Child<QComboBox>(window_.get(), "cboGame");
        QStringList names;
        for (int i = 0; i < game->count(); ++i) {
            names << game->itemText(i);
        }
        for (const GameSpec& spec : GameCatalogue::All()) {
            // A game appears in the list exactly when its catalogue entry has repeatsAllowed
            // false. The check runs both ways for every catalogue game.
            QCOMPARE(names.contains(ToQString(spec.gameName)), !spec.repeatsAllowed);
        }
    }

    // A wheel handed over (a game window's smaller wheel) is shown only when it has the
    // guarantee; one that lacks it, or one handed over during a build, changes nothing.
    void showsAKnownWheelOnlyWithItsGuarantee() {
        const std::vector<int> numbers{3, 8, 12, 20, 27, 33, 41};
        // Bets of 5 over 7 numbers: {0..4} and {2..6} leave {0,1,5,6} meeting each in 2 only.
        const std::vector<std::uint64_t> weak{0x1f, 0x7c};
        // Asked for 3 if 4, the weak pair fails: drawing the four favourites at indexes 0, 1, 5
        // and 6 meets each bet in only 2. The wheel is refused, nothing is shown and the tools
        // stay off.
        QVERIFY(!window_->ShowKnownWheel(GameKind::Cash5, numbers, {3, 4}, weak));
        QVERIFY(window_->Bets().empty());
        QVERIFY(!Child<QPushButton>(window_.get(), "WheelFacts")->isEnabled());

        // Asked for 2 if 4, each bet leaves out only 2 of the 7 numbers, so any 4 drawn meet each
        // bet in at least 2. The wheel is accepted, and the result counts the C(7,4) = 35 drawn
        // sets it checked.
        QVERIFY(window_->ShowKnownWheel(GameKind::Cash5, numbers, {2, 4}, weak));
        QCOMPARE(window_->Kind(), GameKind::Cash5);
        QCOMPARE(window_->WheelNumbers(), numbers);
        // Bit i of a mask picks the i-th favourite. Bits 0 to 4 give 3-8-12-20-27, and bits 2 to 6
        // give 12-20-27-33-41.
        QCOMPARE(window_->Bets(), (BetList{"3-8-12-20-27", "12-20-27-33-41"}));
        QCOMPARE(Child<QLineEdit>(window_.get(), "txtNumbers")->text(),
                 QStringLiteral("3 8 12 20 27 33 41"));
        QCOMPARE(Child<QComboBox>(window_.get(), "cboGuarantee")->currentText(),
                 QStringLiteral("2 if 4"));
        QVERIFY(Child<QPlainTextEdit>(window_.get(), "txtResult")
                    ->toPlainText()
                    .startsWith(QLatin1String("2 bets, proven: every 4-subset checked (35 sets")));
        QVERIFY(Child<QPushButton>(window_.get(), "WheelFacts")->isEnabled());

        // During a build nothing is replaced.
        window_->SetSearchLimits(7, 60s, 0);
        Enter(GameKind::LottoTexas, QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"),
              QStringLiteral("4 if 6"));
        Click(window_.get(), "cmdBuild");
        QVERIFY(window_->IsBuilding());
        QVERIFY(!window_->ShowKnownWheel(GameKind::Cash5, numbers, {2, 4}, weak));
        QCOMPARE(window_->Kind(), GameKind::LottoTexas);
        // The build is cancelled and awaited, so the test ends with no worker running.
        Click(window_.get(), "cmdCancel");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 30000);
    }

    void listAndBoxFollowEachOther() {
        // Commas, semicolons and spaces all separate numbers, and the list selects each number the
        // box holds.
        Enter(GameKind::Cash5, QStringLiteral("4, 9;30"), QStringLiteral("2 if 2"));
        auto* list = Child<QListWidget>(window_.get(), "lstNumbers");
        QStringList selected;
        for (const QListWidgetItem* item : list->selectedItems()) {
            selected << item->text();
        }
        // Sorting is by text, so "30" comes before "4" and "9".
        selected.sort();
        QCOMPARE(selected, (QStringList{"30", "4", "9"}));
        // The list's rows start at the game's lowest number, so row 12 - lowest is the number 12.
        // Selecting it rewrites the box in ascending order and updates the count.
        list->item(12 - Game(GameKind::Cash5).lowest)->setSelected(true);
        QCOMPARE(Child<QLineEdit>(window_.get(), "txtNumbers")->text(), QString("4 9 12 30"));
        QCOMPARE(Child<QLabel>(window_.get(), "lblCount")->text(), QString("4 numbers chosen"));
        // Only guarantees that the count allows are offered: no m above 4 numbers.
        auto* guarantee = Child<QComboBox>(window_.get(), "cboGuarantee");
        for (int i = 0; i < guarantee->count(); ++i) {
            QVERIFY(guarantee->itemText(i).endsWith(QLatin1String("if 2")) ||
                    guarantee->itemText(i).endsWith(QLatin1String("if 3")) ||
                    guarantee->itemText(i).endsWith(QLatin1String("if 4")));
        }
    }

    void buildsAProvenWheel_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("match");
        QTest::addColumn<int>("drawn");
        // Each row gives a game, favourites within its range, and a guarantee whose drawn count
        // the game allows.
        QTest::newRow("Cash Five, 9 numbers, 3 if 4")
            << GameKind::Cash5 << "3 8 11 17 21 26 29 33 35" << 3 << 4;
        QTest::newRow("Powerball, 8 numbers, 3 if 3")
            << GameKind::PowerBall << "5 10 15 20 25 30 35 69" << 3 << 3;
        QTest::newRow("Two Step, 9 numbers, 2 if 3")
            << GameKind::TwoStep << "1 4 7 10 13 16 19 22 35" << 2 << 3;
        QTest::newRow("Lotto Texas, 18 numbers, 3 if 6")
            << GameKind::LottoTexas << "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 33 54" << 3 << 6;
        QTest::newRow("All or Nothing, 15 numbers, 10 if 12")
            << GameKind::AllOrNothing << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 24" << 10 << 12;
    }
    void buildsAProvenWheel() {
        QFETCH(GameKind, kind);
        QFETCH(QString, numbers);
        QFETCH(int, match);
        QFETCH(int, drawn);
        const GameSpec& game = Game(kind);
        window_->SetSearchLimits(7, 60s, 20'000);
        Enter(kind, numbers, QStringLiteral("%1 if %2").arg(match).arg(drawn));
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 60000);
        // The first message's text goes into the failure output. value(0) gives an empty request
        // when there is none.
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.value(0).text));

        // The bets as shown: each a bet of the game over the favourites, together giving the
        // guarantee when every subset is counted.
        std::vector<int> favourites;
        // The favourites are parsed from the same text that was typed, in the same order.
        for (const QString& piece : numbers.split(QLatin1Char(' '))) {
            favourites.push_back(piece.toInt());
        }
        const std::vector<std::vector<int>> bets = BetsInView(window_.get());
        QVERIFY(!bets.empty());
        std::vector<std::uint64_t> masks;
        for (const std::vector<int>& bet : bets) {
            QCOMPARE(static_cast<int>(bet.size()), game.numbersPerBet);
            std::uint64_t mask = 0;
            for (int number : bet) {
                const auto at = std::find(favourites.begin(), favourites.end(), number);
                QVERIFY2(at != favourites.end(), qPrintable(QString::number(number)));
                // Each number of a bet sets the bit of its index among the favourites. A number
                // that is not a favourite fails the test at once.
                mask |= std::uint64_t{1} << (at - favourites.begin());
            }
            // A number repeated in a bet would set the same bit twice. The popcount would then
            // fall short of numbersPerBet.
            QCOMPARE(std::popcount(mask), game.numbersPerBet);
            masks.push_back(mask);
        }
        const int v = static_cast<int>(favourites.size());
        // The guarantee is checked again independently of the window, over every drawn set of the
        // v favourites.
        QVERIFY(GuaranteedMatch(v, masks, drawn) >= match);

        const QString result = Child<QPlainTextEdit>(window_.get(), "txtResult")->toPlainText();
        const QString count = QStringLiteral("%1 bets").arg(bets.size());
        QVERIFY2(result.startsWith(count +
                                   QStringLiteral(", proven: every %1-subset checked").arg(drawn)),
                 qPrintable(result));
        // No built wheel can have fewer bets than the bound, and the result must name that bound.
        // The "bet" prefix matches "bets" as well.
        const WheelLowerBound bound = LowerBoundOf(v, game.numbersPerBet, match, drawn);
        QVERIFY(bound.bets <= bets.size());
        QVERIFY2(result.contains(QStringLiteral("Lower bound: %1 bet").arg(bound.bets)),
                 qPrintable(result));
        // The cost is the game's play price times the number of bets, formatted as the window
        // formats money.
        const Cents cost = PrizeRulesOf(kind).playPrice * static_cast<Cents>(bets.size());
        QVERIFY2(result.contains(QStringLiteral("Cost of one play: ") +
                                 QString::fromStdString(FormatCents(cost))),
                 qPrintable(result));
        std::size_t shippedBets = 0;
        // The shipped wheel is named only when the favourites fill the game's slotCount and that
        // wheel meets the match for this drawn count. The && means ShippedGuarantee runs only in
        // the first case, so shippedBets stays 0 otherwise.
        const bool shipped =
            v == game.slotCount && ShippedGuarantee(kind, drawn, &shippedBets) >= match;
        QCOMPARE(result.contains(QStringLiteral("The shipped wheel for %1 numbers: %2 bets")
                                     .arg(v)
                                     .arg(shippedBets)),
                 shipped);

        auto* extra = Child<QLineEdit>(window_.get(), "txtExtraBall");
        // For a game with an extra ball, the box is shown and filled with a ball in the game's
        // range. For any other game it is hidden.
        if (game.extraBall) {
            QVERIFY(extra->isVisible());
            const int ball = extra->text().toInt();
            QVERIFY2(ball >= game.extraBall->lowest && ball <= game.extraBall->highest,
                     qPrintable(extra->text()));
        } else {
            QVERIFY(!extra->isVisible());
        }
        QVERIFY(Child<QPushButton>(window_.get(), "cmdPrint")->isEnabled());
    }

    void badInputIsReportedBeforeAnyWork_data() {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("guarantee");
        QTest::addColumn<QString>("message");
        // Every row uses the same game, whose numbers run from 1 to 54 and which draws 6. Each row
        // names one fault in either the numbers or the guarantee.
        QTest::newRow("too few") << "1 2 3 4 5"
                                 << "2 if 2"
                                 << "5 numbers, fewer than the 6 of one bet";
        QTest::newRow("out of range") << "1 2 3 4 5 55"
                                      << "2 if 2"
                                      << "55 is outside 1-54";
        QTest::newRow("repeat") << "1 2 3 12 4 5 12"
                                << "2 if 2"
                                << "12 twice";
        QTest::newRow("not a number") << "1 2 x3 4 5 6"
                                      << "2 if 2"
                                      << "'x3' is not a number";
        QTest::newRow("impossible guarantee") << "1 2 3 4 5 6 7 8 9 10"
                                              << "3 if 7"
                                              << "3 if 7 is impossible: the game draws 6 numbers";
        QTest::newRow("not a guarantee") << "1 2 3 4 5 6 7 8 9 10"
                                         << "three"
                                         << "\"three\" is not a guarantee";
        // 6 if 6 over 30 numbers needs every one of the C(30,6) = 593,775 six-number sets as a
        // bet. Only the message's opening words are compared, so the count it quotes is left free.
        QTest::newRow("refused size")
            << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30"
            << "6 if 6"
            << "the wheel would need at least";
    }
    void badInputIsReportedBeforeAnyWork() {
        QFETCH(QString, numbers);
        QFETCH(QString, guarantee);
        QFETCH(QString, message);
        Enter(GameKind::LottoTexas, numbers, guarantee);
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        // IsBuilding is checked straight after the click with no event wait. This proves the input
        // was refused before any worker started.
        QVERIFY(!window_->IsBuilding());
        QCOMPARE(messages_.size(), 1);
        // contains rather than equality lets the message add words around the named problem.
        QVERIFY2(messages_[0].text.contains(message), qPrintable(messages_[0].text));
        QCOMPARE(messages_[0].icon, MessageIcon::Exclamation);
        QVERIFY(Child<QPlainTextEdit>(window_.get(), "txtBets")->toPlainText().isEmpty());
        QVERIFY(Child<QPushButton>(window_.get(), "cmdBuild")->isEnabled());
    }

    // The engine's refusals as the player reads them.
    void refusalsInWords_data() {
        QTest::addColumn<WheelProblem>("problem");
        QTest::addColumn<QString>("text");
        // Each call builds a request of v numbers, bets of k and guarantee t if m. It adds a row
        // with the problem WheelRefusal finds and the expected wording.
        const auto refusal = [](const char* name, int v, int k, int t, int m, const char* text) {
            WheelRequest request;
            request.numberCount = v;
            request.betSize = k;
            request.guarantee = {t, m};
            QTest::newRow(name) << WheelRefusal(request) << QString::fromUtf8(text);
        };
        refusal("fewer numbers than a bet", 4, 6, 2, 3, "4 numbers, fewer than the 6 of one bet");
        refusal("one number", 1, 6, 2, 3, "1 number, fewer than the 6 of one bet");
        // One number above the limit of 30 is refused.
        refusal("too many numbers", 31, 6, 2, 3, "31 numbers, more than the 30 a wheel may have");
        refusal("no match", 10, 5, 0, 3,
                "0 if 3 is no guarantee: a bet must match at least 1 number");
        refusal("match above drawn", 10, 5, 4, 3,
                "4 if 3 is impossible: a bet cannot match more numbers than are drawn");
        refusal("match above bet", 10, 3, 4, 5, "4 if 5 is impossible: a bet holds only 3 numbers");
        refusal("drawn above numbers", 6, 6, 2, 7,
                "2 if 7 is impossible with 6 numbers: at most 6 of them can be drawn");
        refusal("too many bets", 30, 6, 5, 5,
                "the wheel would need at least 23,755 bets, more than the 5,000 a wheel may have");
        // The count quoted is C(30,12) = 86,493,225, the number of 12-number draws from 30.
        refusal("too many draws to follow", 30, 12, 6, 12,
                "6 if 12 with 30 numbers has 86,493,225 sets of 12 drawn numbers to cover, more "
                "than the 16,777,216 the designer can follow");
        // The game-aware check refuses a drawn count above the 6 the game draws, even when the
        // request itself would be possible.
        QTest::newRow("more drawn than the game draws")
            << GuaranteeProblem(Game(GameKind::LottoTexas), 18, {3, 7})
            << QStringLiteral("3 if 7 is impossible: the game draws 6 numbers");
        // A problem built field by field tests the wording alone, with no engine search. Limits
        // are printed with thousands separators.
        WheelProblem search;
        search.fault = WheelFault::SearchTooManyBets;
        search.limit = 5000;
        QTest::newRow("search needs too many bets")
            << search << QStringLiteral("the wheel would need more than 5,000 bets");
        search.limit = 4000;
        // The same problem is reused, so its fault stays and its limit is now 4,000. A nonzero
        // proofLimit adds the second clause about checks.
        search.proofLimit = 10'000'000'000;
        QTest::newRow("search needs too long a proof")
            << search
            << QStringLiteral(
                   "the wheel would need more than 4,000 bets, and proving it more than "
                   "10,000,000,000 checks of a set of drawn numbers against a bet");
        WheelProblem failed;
        failed.fault = WheelFault::ProofFailed;
        failed.guarantee = {3, 5};
        failed.count = 1234;
        QTest::newRow("proof failed") << failed
                                      << QStringLiteral(
                                             "the wheel found leaves 1,234 sets of 5 drawn numbers "
                                             "without 3 matches; it is not returned");
        // A default problem means no fault and gives empty text.
        QTest::newRow("no problem") << WheelProblem{} << QString();
    }
    void refusalsInWords() {
        QFETCH(WheelProblem, problem);
        QFETCH(QString, text);
        QCOMPARE(WheelProblemText(problem), text);
    }

    void lowerBoundReasonsInWords_data() {
        QTest::addColumn<WheelLowerBound>("bound");
        QTest::addColumn<QString>("text");
        // Each row takes parameters where a different bound wins. Only the reason
        // LowerBoundReasonText gives is compared.
        QTest::newRow("C(15,6,3)")
            << LowerBoundOf(15, 6, 3, 3) << QStringLiteral("Schönheim bound");
        QTest::newRow("18 in 5s, 2 if 4")
            << LowerBoundOf(18, 5, 2, 4) << QStringLiteral("Turán bound");
        QTest::newRow("15 in 12s, 10 if 12")
            << LowerBoundOf(15, 12, 10, 12) << QStringLiteral("union bound on the complements");
        QTest::newRow("18 in 6s, 3 if 5")
            << LowerBoundOf(18, 6, 3, 5) << QStringLiteral("counting bound");
        QTest::newRow("one bet is enough")
            << LowerBoundOf(8, 6, 2, 4) << QStringLiteral("at least one bet");
        // As the two rows show, the fields are the bets, the bound's kind, whether it was taken on
        // the complements, and the match and drawn of a weaker guarantee it came from. Zeros mean
        // no weaker guarantee, as in the rows below.
        QTest::newRow("of a weaker guarantee on the complements")
            << WheelLowerBound{7, BoundKind::Counting, true, 2, 4}
            << QStringLiteral("counting bound on the complements (from 2 if 4)");
        QTest::newRow("of a weaker guarantee") << WheelLowerBound{3, BoundKind::Union, false, 1, 3}
                                               << QStringLiteral("union bound (from 1 if 3)");
    }
    void lowerBoundReasonsInWords() {
        QFETCH(WheelLowerBound, bound);
        QFETCH(QString, text);
        QCOMPARE(LowerBoundReasonText(bound), text);
    }

    void searchEndsInWords_data() {
        QTest::addColumn<BuiltWheel>("built");
        QTest::addColumn<QString>("text");
        BuiltWheel built;
        built.status = WheelStatus::Built;
        // The bet values do not matter; only their count of 14 appears in the text.
        built.bets.assign(14, 0);
        built.lowerBound = {6, BoundKind::Counting, false, 0, 0};
        built.budgetEnded = true;
        built.timeBudget = 10s;
        QTest::newRow("time budget") << built
                                     << QStringLiteral(
                                            "The 10 s time budget ended the search at 14 bets; no "
                                            "wheel has fewer than 6 bets (counting bound).");
        // A budget under a whole second is printed in milliseconds: 1500 ms rather than 1.5 s.
        built.timeBudget = 1500ms;
        QTest::newRow("time budget in ms")
            << built
            << QStringLiteral(
                   "The 1500 ms time budget ended the search at 14 bets; no wheel has "
                   "fewer than 6 bets (counting bound).");
        // budgetEnded is still set, so when both flags hold the moves wording replaces the time
        // wording.
        built.endedByMoves = true;
        built.moveBudget = 200'000;
        QTest::newRow("move budget")
            << built
            << QStringLiteral(
                   "The budget of 200,000 moves ended the search at 14 bets; no wheel "
                   "has fewer than 6 bets (counting bound).");
        BuiltWheel fewest;
        fewest.status = WheelStatus::Built;
        fewest.bets.assign(7, 0);
        fewest.lowerBound = {7, BoundKind::Schonheim, false, 0, 0};
        // Reaching the bound replaces the budget sentence with "the fewest possible".
        fewest.reachedLowerBound = true;
        QTest::newRow("the fewest possible") << fewest
                                             << QStringLiteral(
                                                    "7 bets, the fewest possible: no wheel has "
                                                    "fewer than 7 bets (Schönheim bound).");
        // With one bet the text uses the singular, "1 bet", in both places.
        fewest.bets.assign(1, 0);
        fewest.lowerBound = {1, BoundKind::OneBet, false, 0, 0};
        QTest::newRow("one bet")
            << fewest
            << QStringLiteral(
                   "1 bet, the fewest possible: no wheel has fewer than 1 bet (at least one bet).");
    }
    void searchEndsInWords() {
        QFETCH(BuiltWheel, built);
        QFETCH(QString, text);
        QCOMPARE(SearchEndText(built), text);
    }

    // The guarantee box's items hold their guarantees; a typed one is read from its text.
    void guaranteeBoxHoldsTheGuarantees() {
        Enter(GameKind::Cash5, QStringLiteral("1 2 3 4 5 6 7 8 9"), QStringLiteral("2 if 2"));
        auto* box = Child<QComboBox>(window_.get(), "cboGuarantee");
        QCOMPARE(box->count(), 10);  // 1 + 2 + 3 + 4 for 2 to 5 drawn
        for (int i = 0; i < box->count(); ++i) {
            // The match is held under Qt::UserRole and the drawn count under UserRole + 1. The
            // label built from them must equal the item's text, so text and data cannot drift
            // apart.
            const WheelGuarantee held{box->itemData(i, Qt::UserRole).toInt(),
                                      box->itemData(i, Qt::UserRole + 1).toInt()};
            QCOMPARE(box->itemText(i), GuaranteeLabel(held));
        }
        // The last item is the strongest guarantee, the bet size for both match and drawn, here 5
        // if 5.
        QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("5 if 5"));
    }

    void cancelStopsTheBuildAndShowsNothing() {
        // A 600 s budget and 22 numbers at 4 if 6 keep the search running far longer than the wait
        // before Cancel.
        window_->SetSearchLimits(3, 600s, 0);
        Enter(GameKind::LottoTexas, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
              "4 if 6");
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        // IsBuilding is already true on return from the click, so the build begins within the
        // click's handling.
        QVERIFY(window_->IsBuilding());
        auto* cancel = Child<QPushButton>(window_.get(), "cmdCancel");
        QVERIFY(cancel->isEnabled());
        QVERIFY(!Child<QPushButton>(window_.get(), "cmdBuild")->isEnabled());
        // The window keeps handling events while the worker searches. The greedy start weighs
        // every bet of 22 numbers first, which takes about 40 s under AddressSanitizer.
        QTRY_VERIFY_WITH_TIMEOUT(
            Child<QLabel>(window_.get(), "lblStatus")->text().startsWith("Searching"), 150000);
        // Cancel is pressed only after the status shows the search under way. This tests stopping
        // a running search, not one that never started.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 30000);
        // A cancelled build raises no message box.
        QVERIFY(messages_.isEmpty());
        QCOMPARE(Child<QLabel>(window_.get(), "lblStatus")->text(),
                 QString("Cancelled; no wheel was built."));
        QVERIFY(Child<QPlainTextEdit>(window_.get(), "txtBets")->toPlainText().isEmpty());
        QVERIFY(window_->Bets().empty());
        QVERIFY(WheelToolsEnabled(window_.get(), false));
        QVERIFY(Child<QPushButton>(window_.get(), "cmdBuild")->isEnabled());
    }

    // A build cancelled after a wheel was shown leaves that wheel, its game and its extra ball
    // to the tools, whatever game was chosen since.
    void cancelledBuildKeepsTheWheelShown() {
        // A wheel is built first, so a wheel is on show when the second build starts.
        QVERIFY(Build(GameKind::PowerBall, "5 10 15 20 25 30 35 69", "3 if 3"));
        const BetList bets = window_->Bets();
        const ShownPlay before = window_->CurrentPlay();
        window_->SetSearchLimits(3, 600s, 0);
        Enter(GameKind::LottoTexas, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
              "4 if 6");
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        QVERIFY(window_->IsBuilding());
        // The tools are off while any build runs, even with an earlier wheel still on show.
        QVERIFY(WheelToolsEnabled(window_.get(), false));
        Click(window_.get(), "cmdCancel");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 30000);
        // After the cancel the earlier wheel's tools come back, and CurrentPlay still holds its
        // game and extra ball, not the game entered since.
        QVERIFY(WheelToolsEnabled(window_.get(), true));
        QCOMPARE(window_->Bets(), bets);
        const ShownPlay after = window_->CurrentPlay();
        QCOMPARE(after.kind, GameKind::PowerBall);
        QCOMPARE(after.bets, before.bets);
        QCOMPARE(after.extraBall, before.extraBall);
        QVERIFY(!after.extraBall.empty());
    }

    void closingWhileBuildingEndsTheWorker() {
        // The long budget means only the destructor's stop can end the worker within the test's
        // time.
        window_->SetSearchLimits(3, 600s, 0);
        Enter(GameKind::LottoTexas, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
              "4 if 6");
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        QVERIFY(window_->IsBuilding());
        window_.reset();  // must join the worker without waiting out the budget
    }

    void printsEveryBetPastTheGamesCount() {
        QTemporaryDir folder;
        const QString path = folder.filePath("wheel.pdf");
        // Print asks this chooser for its PDF path, and the test answers with a file in its own
        // folder.
        SetSaveFileChooser([&path](const QString&) { return path; });
        window_->SetSearchLimits(5, 60s, 20'000);
        // 18 numbers in bets of 5 guaranteeing 5 if 5 is far more than Cash Five's 42 bets.
        Enter(GameKind::Cash5, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", "4 if 5");
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 60000);
        const BetList bets = window_->Bets();
        // More than 42 bets proves the print does not stop at the game's usual count of bets.
        QVERIFY2(bets.size() > 42, qPrintable(QString::number(bets.size())));
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdPrint"), Qt::LeftButton);
        QVERIFY(QFileInfo::exists(path));
        const QStringList lines = testing::PdfLines(path);
        QCOMPARE(lines.first().trimmed(), ToQString(Game(GameKind::Cash5).printHeader));
        // The page holds one header line and then one line per bet, numbered from 1.
        QCOMPARE(lines.size(), static_cast<int>(bets.size()) + 1);
        const int last = static_cast<int>(bets.size());
        QCOMPARE(lines.last().simplified(),
                 QStringLiteral("Bet # %1: %2").arg(last).arg(QString::fromStdString(bets.back())));
        QCOMPARE(lines[1].simplified(),
                 QStringLiteral("Bet # 1: %1").arg(QString::fromStdString(bets.front())));

        // Exported as a PDF file: the same page, every bet on it.
        const QString exported = folder.filePath("exported.pdf");
        // Export asks through the save-file dialog responder instead. The same path shape is
        // answered, here a .pdf name.
        SaveFileDialogs::SetResponder([&exported](const SaveFileRequest&) {
            return SaveFileAnswer{exported, 0};
        });
        QTest::mouseClick(Child<QPushButton>(window_.get(), "ExportBets"), Qt::LeftButton);
        // The exported PDF's text must equal the printed one line for line.
        QCOMPARE(testing::PdfLines(exported), lines);
    }

    // Each tool takes the built wheel's bets, game and extra ball, with the favourites as the
    // picks: Save Play stores them, Copy and Export write them, Check Bets checks them, Wheel
    // Facts counts them and Back-test plays them against the history.
    void wheelToolsTakeTheBuiltWheel_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("guarantee");
        // The rows cover a plain game, one with an extra ball, and one whose bets run past six
        // numbers and so take two lines.
        QTest::newRow("Cash Five") << GameKind::Cash5 << "3 8 11 17 21 26 29 33 35"
                                   << "3 if 4";
        QTest::newRow("Powerball, its extra ball")
            << GameKind::PowerBall << "5 10 15 20 25 30 35 69"
            << "3 if 3";
        QTest::newRow("All or Nothing, two-line bets")
            << GameKind::AllOrNothing << "1 2 3 5 7 8 10 13 14 16 19 21 23 24"
            << "11 if 12";
    }
    void wheelToolsTakeTheBuiltWheel() {
        QFETCH(GameKind, kind);
        QFETCH(QString, numbers);
        QFETCH(QString, guarantee);
        const GameSpec& game = Game(kind);
        // Before any build every tool is off.
        QVERIFY(WheelToolsEnabled(window_.get(), false));
        QVERIFY(Build(kind, numbers, guarantee));
        QVERIFY(WheelToolsEnabled(window_.get(), true));
        const BetList& bets = window_->Bets();
        const int count = static_cast<int>(bets.size());
        const QString extra = Child<QLineEdit>(window_.get(), "txtExtraBall")->text();
        // The extra ball box is empty exactly when the game has no extra ball.
        QCOMPARE(extra.isEmpty(), !game.extraBall);
        BetList shown;  // as the game's window shows them
        std::transform(bets.begin(), bets.end(), std::back_inserter(shown), AsGameShowsIt);
        // Only a game of two-line bets gets a CR LF in its shown form, since only its bets have
        // more than six numbers.
        QCOMPARE(game.twoLineBets, shown.front().find("\r\n") != std::string::npos);

        // Save Play: a new play of the game with every bet, the ball and the favourites.
        Click(window_.get(), "SavePlay");
        // Save Play's one message is an Information box confirming the save.
        QCOMPARE(messages_.size(), 1);
        QCOMPARE(messages_.front().icon, MessageIcon::Information);
        PlayLibrary::CloseProgramLibrary();  // read back as after a restart
        QString problem;
        // List and Find report failure through problem, which goes into the failure output.
        const auto plays = PlayLibrary::Program().List(problem);
        QVERIFY2(plays && plays->size() == 1, qPrintable(problem));
        const auto play = PlayLibrary::Program().Find(plays->front().id, problem);
        QVERIFY2(play, qPrintable(problem));
        QCOMPARE(play->game, kind);
        QCOMPARE(play->bets, shown);
        QCOMPARE(play->extraBall, extra.toStdString());
        // The picks are the favourites as typed, in the same order.
        PickSlots picks;
        for (const QString& number : numbers.split(QLatin1Char(' '))) {
            picks.push_back(number.toStdString());
        }
        QCOMPARE(play->picks, picks);

        // Copy: one bet a line, then the extra ball.
        Click(window_.get(), "CopyBets");
        // The clipboard holds each bet in the view's one-line form, then the ball line for a game
        // with one. The final newline leaves an empty last piece after the split.
        QStringList lines;
        for (const std::string& bet : bets) {
            lines << QString::fromStdString(bet);
        }
        if (game.extraBall) {
            lines << ToQString(game.extraBall->ballName) + QStringLiteral(": ") + extra;
        }
        lines << QString();
        QCOMPARE(QApplication::clipboard()->text().split(QLatin1Char('\n')), lines);

        // Export: a CSV row per bet, the bet as the game shows it, its numbers and the ball.
        const QString path = QDir(data_->path()).filePath(QStringLiteral("wheel.csv"));
        SaveFileDialogs::SetResponder([path](const SaveFileRequest&) {
            return SaveFileAnswer{path, 0};
        });
        Click(window_.get(), "ExportBets");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QStringList> rows = ReadCsv(QString::fromUtf8(file.readAll()));
        // There is a header row, unchecked here, and then one row per bet.
        QCOMPARE(rows.size(), count + 1);
        for (int i = 0; i < count; ++i) {
            // Each row has the game's name, three empty fields, the 1-based bet number and the bet
            // as the game shows it. A two-line bet's CR LF survives inside that quoted field.
            QStringList expected{ToQString(game.gameName),
                                 "",
                                 "",
                                 "",
                                 QString::number(i + 1),
                                 QString::fromStdString(shown[static_cast<std::size_t>(i)])};
            // The bet's numbers follow one per field, then the extra ball when the game has one.
            expected << BetNumbers(bets[static_cast<std::size_t>(i)]);
            if (game.extraBall) {
                expected << extra;
            }
            QCOMPARE(rows[i + 1], expected);
        }

        // Check Bets: bet 1's numbers drawn, with the ball drawn for the wheel, win in full.
        Click(window_.get(), "CheckBets");
        auto* check = window_->findChild<CheckBetsWindow*>();
        QVERIFY(check && check->isVisible());
        // The draw is bet 1's numbers separated by spaces, with the wheel's extra ball after them,
        // so bet 1 matches every number.
        QString draw = BetNumbers(bets.front()).join(QLatin1Char(' '));
        if (game.extraBall) {
            draw += QLatin1Char(' ') + extra;
        }
        QTest::keyClicks(Child<QLineEdit>(check, "txtDrawLine"), draw);
        Click(check, "CheckDraw");
        QVERIFY(check->Result());
        auto* results = Child<QTableWidget>(check, "tblCheckResults");
        QCOMPARE(results->item(0, 0)->text(), QStringLiteral("Bet #1"));
        // Column 2 must begin with a match of all numbersPerBet numbers.
        QVERIFY2(results->item(0, 2)->text().startsWith(
                     QStringLiteral("matches %1").arg(game.numbersPerBet)),
                 qPrintable(results->item(0, 2)->text()));

        // Wheel Facts: the facts of these bets.
        Click(window_.get(), "WheelFacts");
        auto* facts = window_->findChild<WheelFactsWindow*>();
        QVERIFY(facts && facts->isVisible());
        // The expected line comes from the engine analysing the same bets. The label is polled
        // because it may be filled only after the window opens.
        const QString line = FactsLineText(AnalyseBetTexts(kind, bets));
        QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(facts, "lblFactsLine")->text(), line, 30000);

        // Back-test: one past draw holding bet 1, the wheel's bets played in it.
        {
            // The braces end the Database before Back-test opens the history window.
            Database database(data_->path());
            ResultsDraw past;
            past.date = std::chrono::year{2026} / 12 / 14;
            // A game drawn several times a day needs a draw time, and Evening is used; other games
            // take Once.
            past.time =
                ResultsLayoutOf(kind).drawnSeveralTimesADay ? DrawTime::Evening : DrawTime::Once;
            for (const QString& number : BetNumbers(bets.front())) {
                past.numbers.push_back(number.toInt());
            }
            if (game.extraBall) {
                past.extraBall = extra.toInt();
            }
            // The draw needs the game's era on that date, and the import must report done before
            // the back-test can find it.
            past.era = EraOn(kind, past.date);
            QVERIFY(past.era);
            QVERIFY(DrawStore(database).Import(kind, std::vector<ResultsDraw>{past}).done);
        }
        Click(window_.get(), "BackTest");
        // The history window is found through the registry by the name registered in init.
        QWidget* history = WindowRegistry::Instance().Find(kHistoryWindowName);
        QVERIFY(history && history->isVisible());
        const QString origin = Child<QLabel>(history, "lblBetsShown")->text();
        // The bets label must name the source: this many bets from the designer's wheel of this
        // game.
        QVERIFY2(origin.contains(QStringLiteral("the %1 bets of the %2 wheel built in the Wheel "
                                                "Designer")
                                     .arg(count)
                                     .arg(ToQString(game.gameName))),
                 qPrintable(origin));
        const QString summary = Child<QLabel>(history, "lblBackTestSummary")->text();
        // The summary counts every wheel bet played in the single imported draw.
        QVERIFY2(summary.contains(QStringLiteral("%1 bets played in each of 1 draws").arg(count)),
                 qPrintable(summary));
        QCOMPARE(messages_.size(), 1);  // only Save Play's
    }

    // The Wheel Facts and Check Bets windows follow a new wheel of their game and close for a
    // wheel of another game.
    void toolWindowsFollowTheWheel() {
        QVERIFY(Build(GameKind::Cash5, "3 8 11 17 21 26 29 33 35", "3 if 4"));
        Click(window_.get(), "WheelFacts");
        Click(window_.get(), "CheckBets");
        auto* facts = window_->findChild<WheelFactsWindow*>();
        auto* check = window_->findChild<CheckBetsWindow*>();
        QVERIFY(facts && check);
        QTest::keyClicks(Child<QLineEdit>(check, "txtDrawLine"), "3 8 11 17 21");
        Click(check, "CheckDraw");
        QVERIFY(check->Result());

        QVERIFY(Build(GameKind::Cash5, "3 8 11 17 21 26 29 33 35", "2 if 2"));
        // A new wheel of the same game keeps the same Check Bets window but clears its earlier
        // result. Wheel Facts moves to the new bets.
        QCOMPARE(window_->findChild<CheckBetsWindow*>(), check);
        QVERIFY(!check->Result());
        QTRY_COMPARE_WITH_TIMEOUT(Child<QLabel>(facts, "lblFactsLine")->text(),
                                  FactsLineText(AnalyseBetTexts(GameKind::Cash5, window_->Bets())),
                                  30000);

        // A wheel of another game closes both tool windows.
        QVERIFY(Build(GameKind::PowerBall, "5 10 15 20 25 30 35 69", "3 if 3"));
        QVERIFY(!window_->findChild<CheckBetsWindow*>());
        QVERIFY(!window_->findChild<WheelFactsWindow*>());
    }

    // Prove Smallest on a wheel the exhaustive search settles at once: the result ends with
    // the proof's line for the size shown (one bet fewer is impossible), the wheel shown still
    // gives the guarantee, and the button is spent.
    void proveSmallestSaysTheWheelIsSmallest() {
        // Without a SAT solver in the build there is no exhaustive search to run.
        if (!wheel::ExactSolverAvailable()) {
            QSKIP("this build has no SAT solver");
        }
        QVERIFY(Build(GameKind::PowerBall, "5 10 15 20 25 30 35 40", "3 if 3"));
        auto* prove = Child<QPushButton>(window_.get(), "cmdProveSmallest");
        QVERIFY(prove->isEnabled());
        Click(window_.get(), "cmdProveSmallest");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 60000);
        QVERIFY(messages_.isEmpty());
        const std::size_t bets = window_->Bets().size();
        const QString result = Child<QPlainTextEdit>(window_.get(), "txtResult")->toPlainText();
        // The last line must name one bet fewer than the wheel shown, the size the proof rules
        // out.
        QVERIFY2(result.endsWith(QStringLiteral("The smallest possible: no wheel with %1 bets has "
                                                "this guarantee (proven by exhaustive search).")
                                     .arg(bets - 1)),
                 qPrintable(result));
        const std::vector<std::vector<int>> shown = BetsInView(window_.get());
        QCOMPARE(shown.size(), bets);
        std::vector<std::uint64_t> masks;
        const std::vector<int> favourites{5, 10, 15, 20, 25, 30, 35, 40};
        for (const std::vector<int>& bet : shown) {
            std::uint64_t mask = 0;
            for (int number : bet) {
                const auto at = std::find(favourites.begin(), favourites.end(), number);
                QVERIFY(at != favourites.end());
                mask |= std::uint64_t{1} << (at - favourites.begin());
            }
            masks.push_back(mask);
        }
        // The wheel still on show must still give 3 if 3 over the 8 favourites.
        QVERIFY(GuaranteedMatch(8, masks, 3) >= 3);
        // Once the proof is done, Prove Smallest stays off while the wheel tools stay on.
        QVERIFY(!prove->isEnabled());
        QVERIFY(WheelToolsEnabled(window_.get(), true));
    }

    // Cancel during an exhaustive search that its hour's budget would not end: it stops
    // promptly and the wheel shown stays.
    void cancelDuringProofKeepsTheWheel() {
        if (!wheel::ExactSolverAvailable()) {
            QSKIP("this build has no SAT solver");
        }
        QVERIFY(Build(GameKind::PowerBall, "1 2 3 4 5 6 7 8 9 10", "3 if 3"));
        const BetList bets = window_->Bets();
        // An hour's budget means only Cancel can end this proof within the test.
        window_->SetProofBudget(std::chrono::hours(1));
        Click(window_.get(), "cmdProveSmallest");
        QVERIFY(window_->IsBuilding());
        QVERIFY(!Child<QPushButton>(window_.get(), "cmdBuild")->isEnabled());
        // The 300 ms pause lets the proof get under way before Cancel is pressed.
        QTest::qWait(300);
        Click(window_.get(), "cmdCancel");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 30000);
        QCOMPARE(window_->Bets(), bets);
        QCOMPARE(Child<QLabel>(window_.get(), "lblStatus")->text(),
                 QString::fromUtf8(texts::kProofCancelled));
        QVERIFY(Child<QPushButton>(window_.get(), "cmdBuild")->isEnabled());
        // A cancelled proof has not settled the wheel, so Prove Smallest is offered again.
        QVERIFY(Child<QPushButton>(window_.get(), "cmdProveSmallest")->isEnabled());
    }

    // Under Xvfb, with QUORVANE_SCREENSHOT_DIR set: the result of Prove Smallest.
    void screenshotOfTheProof() {
        // Without a folder, or without a solver, there is nothing to picture.
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty() || !wheel::ExactSolverAvailable()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set, or no SAT solver");
        }
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QVERIFY(Build(GameKind::LottoTexas, "4 9 13 22 27 31 38 45 52", "3 if 3"));
        Click(window_.get(), "cmdProveSmallest");
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 60000);
        // The short wait lets pending repaints finish before the window is grabbed.
        QTest::qWait(50);
        QVERIFY(window_->grab().save(QDir(folder).filePath("wheel-designer-smallest.png")));
    }

    // Under Xvfb, with QUORVANE_SCREENSHOT_DIR set: a picture of a built Powerball wheel.
    void screenshot() {
        const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            QSKIP("QUORVANE_SCREENSHOT_DIR is not set");
        }
        // This build uses a larger move budget than the tests' 20,000.
        window_->SetSearchLimits(11, 60s, 50'000);
        Enter(GameKind::PowerBall, "3 8 11 17 21 26 29 33 38 44 52 61", "3 if 4");
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTest::mouseClick(Child<QPushButton>(window_.get(), "cmdBuild"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!window_->IsBuilding(), 60000);
        QTest::qWait(50);
        QVERIFY(window_->grab().save(QDir(folder).filePath("wheel-designer.png")));
    }

    void everyControlIsNamedAndReachable() {
        // A combo box's own parts (its edit line, its popup list) are named by the box.
        const auto insideCombo = [](const QWidget* widget) {
            for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
                if (qobject_cast<const QComboBox*>(up)) {
                    return true;
                }
            }
            return false;
        };
        for (QWidget* child : window_->findChildren<QWidget*>()) {
            // Only widgets reached by Tab must be named, and a combo box's inner parts are exempt.
            if ((child->focusPolicy() & Qt::TabFocus) && !insideCombo(child)) {
                QVERIFY2(!child->objectName().isEmpty(), child->metaObject()->className());
                QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
            }
        }
        // These core controls must exist and carry an accessible name.
        for (const char* name : {"cboGame", "lstNumbers", "txtNumbers", "cboGuarantee", "cmdBuild",
                                 "cmdCancel", "prgBuild", "txtResult", "txtBets", "cmdClose"}) {
            QWidget* control = Child(window_.get(), name);
            QVERIFY2(control, name);
            QVERIFY2(!control->accessibleName().isEmpty(), name);
        }
        // The wheel's tools, none usable before a wheel is built.
        for (const char* name : kWheelTools) {
            auto* button = Child<QPushButton>(window_.get(), name);
            QVERIFY2(button, name);
            QVERIFY2(!button->accessibleName().isEmpty(), name);
            QVERIFY2(!button->isEnabled(), name);
        }
        // No two captions share an access key.
        QMap<QChar, QString> keys;
        for (const QWidget* child : window_->findChildren<QWidget*>()) {
            QString caption;
            if (const auto* button = qobject_cast<const QPushButton*>(child)) {
                caption = button->text();
            } else if (const auto* label = qobject_cast<const QLabel*>(child)) {
                caption = label->text();
            }
            // "&&" is a literal ampersand and is removed before looking for the access-key marker.
            // A trailing "&" with no letter after it is ignored.
            const qsizetype at = caption.remove(QStringLiteral("&&")).indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < caption.size()) {
                // Keys are compared in lower case, so "&S" and "&s" on two captions count as a
                // clash.
                const QChar key = caption[at + 1].toLower();
                QVERIFY2(!keys.contains(key),
                         qPrintable(keys.value(key) + QStringLiteral(" and ") + caption));
                keys.insert(key, caption);
            }
        }
        // At least 15 captions must carry an access key.
        QVERIFY(keys.size() >= 15);
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init before
// and cleanup after. The .moc include is needed because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(WheelDesignerWindowTest)
#include "test_wheel_designer_window.moc"
