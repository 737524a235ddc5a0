// Checking bets after the draw: typed draws read or refused with the problem's values, each
// game's tiers against hand-made draws, the play's totals, and a cross-check against a
// separately written prize evaluator over random draws. The sentences are tested in
// tests/ui/test_result_texts.cpp.

#include <QList>
#include <QTest>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/bet_checking.h"
#include "engine/draw_reading.h"
#include "engine/prize_rules.h"
#include "engine_test_support.h"
#include "prize_brute_force.h"

using namespace quorvane;
using quorvane::test::Signature;
using quorvane::test::SplitAt;
using quorvane::test::Text;

namespace {

// Tests the reading of typed draws, play balls and multipliers, the money formatting and order
// counting, and CheckPlay on one bet and on whole plays. Each test pairs a _data function of named
// rows with a body that compares the problem through test::Signature. That is a short text such as
// "count 5/6" or "out-of-range 55 1-54", and an empty expected text means no problem. Checks start
// from a PreparedPlay built from bet texts and the play's ball, plus a Draw usually read through
// ReadGoodDraw, and yield per-bet outcomes for each way of playing and one StyleTotals per way.
// agreesWithBruteForce drives CheckPlay over random plays and draws and requires every outcome and
// total to equal the separate evaluator, with and without CheckDetail::TotalsOnly.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// An empty column gives no pieces at all, whatever SplitAt would make of empty text, so a row can
// pass zero boxes.
std::vector<std::string> Pieces(const QByteArray& joined) {
    return joined.isEmpty() ? std::vector<std::string>{} : SplitAt(View(joined), '|');
}

// QList prints its elements when QCOMPARE fails, unlike std::vector.
QList<int> AsList(const std::vector<int>& numbers) {
    return QList<int>(numbers.begin(), numbers.end());
}

// Fixture draws are expected to read. An unreadable one aborts the run through qFatal with its
// problem, rather than letting a check run on an empty draw.
Draw ReadGoodDraw(GameKind kind, const QByteArray& line) {
    const ReadDraw read = ReadDrawLine(Game(kind), View(line));
    if (!read.Readable()) {
        qFatal("test draw '%s' unreadable: %s", line.constData(),
               test::Signature(read.problem).constData());
    }
    return read.draw;
}

}  // namespace

class TestBetChecking : public QObject {
    Q_OBJECT

private slots:
    void readsDrawLine_data();
    void readsDrawLine();
    void readsDrawFields_data();
    void readsDrawFields();
    void readsPlayExtraBall_data();
    void readsPlayExtraBall();
    void readsMultiplier_data();
    void readsMultiplier();
    void formatsCents_data();
    void formatsCents();
    void countsOrders_data();
    void countsOrders();
    void prizeTablesNameSourceAndDate_data();
    void prizeTablesNameSourceAndDate();
    void checksOneBet_data();
    void checksOneBet();
    void summarisesPlay_data();
    void summarisesPlay();
    void refusesUnusableDrawOrPlay_data();
    void refusesUnusableDrawOrPlay();
    void agreesWithBruteForce_data();
    void agreesWithBruteForce();
};

// ---------------------------------------------------------------------------------------------
// Typed draws

void TestBetChecking::readsDrawLine_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QList<int>>("numbers");
    // The expected extra ball, compared through value_or(-1).
    QTest::addColumn<int>("ball");  // -1: none
    QTest::addColumn<QByteArray>("problem");

    // A good row expects no problem text. The ball defaults to -1 for games without an extra ball.
    const auto good = [](const char* name, GameKind kind, const char* line, QList<int> numbers,
                         int ball = -1) {
        QTest::newRow(name) << kind << QByteArray(line) << numbers << ball << QByteArray();
    };
    // A refused line is also expected to leave the draw empty: no numbers and no ball.
    const auto bad = [](const char* name, GameKind kind, const char* line, const char* problem) {
        QTest::newRow(name) << kind << QByteArray(line) << QList<int>{} << -1
                            << QByteArray(problem);
    };
    const QList<int> lotto{3, 14, 22, 35, 41, 50};
    good("dashes", GameKind::LottoTexas, "3-14-22-35-41-50", lotto);
    good("blanks", GameKind::LottoTexas, "3 14 22 35 41 50", lotto);
    good("commas", GameKind::LottoTexas, "3,14,22,35,41,50", lotto);
    // Blanks, commas, semicolons, dashes, tabs and a line break all separate numbers, and blanks
    // around the line are ignored.
    good("mixed separators", GameKind::LottoTexas, " 3, 14; 22 - 35\t 41,50 ", lotto);
    good("leading zero", GameKind::LottoTexas, "03-14-22-35-41-50", lotto);
    good("line break", GameKind::LottoTexas, "3-14-22\r\n35-41-50", lotto);
    // Numbers are kept in typed order, not sorted.
    good("order kept", GameKind::LottoTexas, "50 3 41 14 35 22", {50, 3, 41, 14, 35, 22});
    // The number after the main numbers is the extra ball, whether written plainly, after '+' or
    // after '/'.
    good("powerball last", GameKind::PowerBall, "5 16 27 48 69 26", {5, 16, 27, 48, 69}, 26);
    good("powerball plus", GameKind::PowerBall, "5-16-27-48-69 + 26", {5, 16, 27, 48, 69}, 26);
    // The extra ball may equal one of the main numbers: 5 is read once as a number and once as the
    // ball.
    good("ball equals a number", GameKind::PowerBall, "5 16 27 48 69 / 5", {5, 16, 27, 48, 69}, 5);
    good("two step bonus", GameKind::TwoStep, "2 9 17 33 9", {2, 9, 17, 33}, 9);
    good("mega ball highest", GameKind::MegaMillions, "1,2,3,69,70,24", {1, 2, 3, 69, 70}, 24);
    good("pick3 run of digits", GameKind::Pick3, "516", {5, 1, 6});
    good("pick3 repeats", GameKind::Pick3, "7-7-7", {7, 7, 7});
    good("daily4 zeros", GameKind::Daily4, "0 0 1 0", {0, 0, 1, 0});
    good("all or nothing", GameKind::AllOrNothing, "1 3 5 7 9 11 13 15 17 19 21 24",
         {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 24});

    bad("empty", GameKind::LottoTexas, "", "no-numbers");
    bad("separators only", GameKind::LottoTexas, " , - ", "no-numbers");
    // Count problems give the number found, then the number needed.
    bad("too few", GameKind::LottoTexas, "3-14-22-35-41", "count 5/6");
    bad("too many", GameKind::LottoTexas, "3-14-22-35-41-50-7", "count 7/6");
    bad("above range", GameKind::LottoTexas, "3-14-22-35-41-55", "out-of-range 55 1-54");
    bad("zero", GameKind::LottoTexas, "0-14-22-35-41-50", "out-of-range 0 1-54");
    // A number too long to fit is reported cut short with "...", not as an overflow.
    bad("huge", GameKind::LottoTexas, "3 14 22 35 41 99999999999",
        "out-of-range 999999999... 1-54");
    bad("repeat", GameKind::LottoTexas, "3-14-22-35-41-14", "repeat 14");
    // Pieces that are not plain digits are named as typed: a letter O, a word, or a decimal point.
    bad("letter O for zero", GameKind::LottoTexas, "3-14-22-35-41-5O", "not-a-number '5O'");
    bad("word", GameKind::LottoTexas, "three 14 22 35 41 50", "not-a-number 'three'");
    bad("fraction", GameKind::LottoTexas, "3.5 14 22 35 41 50", "not-a-number '3.5'");
    // A piece that is not a number is reported before the count, so "3 x" gives not-a-number
    // rather than "count 2/6".
    bad("letters before count", GameKind::LottoTexas, "3 x", "not-a-number 'x'");
    // For games with an extra ball, the count problem also states how many main numbers come
    // before the ball.
    bad("powerball missing", GameKind::PowerBall, "5 16 27 48 69", "count 5/6 then 5 Powerball");
    bad("powerball out of range", GameKind::PowerBall, "5 16 27 48 69 27",
        "ball Powerball: out-of-range 27 1-26");
    bad("white ball out of range", GameKind::PowerBall, "5 16 27 48 70 26", "out-of-range 70 1-69");
    bad("white ball repeat", GameKind::PowerBall, "5 16 16 48 69 26", "repeat 16");
    bad("mega ball out of range", GameKind::MegaMillions, "1 2 3 4 5 25",
        "ball Mega Ball: out-of-range 25 1-24");
    // Six numbers against five expected are refused by count, not read as four numbers and a ball
    // with one extra.
    bad("two step too many", GameKind::TwoStep, "1 2 3 4 5 6", "count 6/5 then 4 Bonus Ball");
    bad("pick3 digit out of range", GameKind::Pick3, "5 1 10", "out-of-range 10 0-9");
    bad("pick3 run too long", GameKind::Pick3, "5167", "out-of-range 5167 0-9");
    bad("pick3 too few", GameKind::Pick3, "5 1", "count 2/3");
    bad("daily4 too many", GameKind::Daily4, "1 2 3 4 5", "count 5/4");
    bad("pick3 letters", GameKind::Pick3, "a1b", "not-a-number 'a1b'");
}

void TestBetChecking::readsDrawLine() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, line);
    QFETCH(QList<int>, numbers);
    QFETCH(int, ball);
    QFETCH(QByteArray, problem);

    // The problem, numbers and ball are compared in every row, so refused reads must leave the
    // draw empty.
    const ReadDraw read = ReadDrawLine(Game(kind), View(line));
    QCOMPARE(Signature(read.problem), problem);
    QCOMPARE(AsList(read.draw.numbers), numbers);
    QCOMPARE(read.draw.extraBall.value_or(-1), ball);
    // A line that reads must also pass DrawProblem, so reading never accepts a draw the separate
    // validity check would refuse.
    if (read.Readable()) {
        QCOMPARE(Signature(DrawProblem(Game(kind), read.draw)), QByteArray());
    }
}

void TestBetChecking::readsDrawFields_data() {
    QTest::addColumn<GameKind>("kind");
    // One text per number box; the ball has its own box.
    QTest::addColumn<QByteArray>("boxes");  // number boxes joined by '|'
    QTest::addColumn<QByteArray>("ballBox");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("ball");
    QTest::addColumn<QByteArray>("problem");

    QTest::newRow("lotto") << GameKind::LottoTexas << QByteArray("3|14|22|35|41|50") << QByteArray()
                           << QList<int>{3, 14, 22, 35, 41, 50} << -1 << QByteArray();
    // Blanks inside a box and leading zeros, as in "069", are accepted.
    QTest::newRow("powerball blanks")
        << GameKind::PowerBall << QByteArray("5| 16 |27|48|069") << QByteArray(" 26")
        << QList<int>{5, 16, 27, 48, 69} << 26 << QByteArray();
    // Pick3 has no extra ball, so the "x" in its ball box is ignored without a problem.
    QTest::newRow("pick3 repeats") << GameKind::Pick3 << QByteArray("6|6|5") << QByteArray("x")
                                   << QList<int>{6, 6, 5} << -1 << QByteArray();
    const auto bad = [](const char* name, GameKind kind, const char* boxes, const char* ballBox,
                        const char* problem) {
        QTest::newRow(name) << kind << QByteArray(boxes) << QByteArray(ballBox) << QList<int>{}
                            << -1 << QByteArray(problem);
    };
    // Box problems name the box counting from 1, so the second box is "number 2".
    bad("empty box", GameKind::LottoTexas, "3| |22|35|41|50", "", "number 2: empty");
    bad("letter", GameKind::LottoTexas, "3|x|22|35|41|50", "", "number 2: not-a-number 'x'");
    bad("out of range", GameKind::LottoTexas, "3|14|22|35|41|60", "",
        "number 6: out-of-range 60 1-54");
    // A game with an extra ball refuses an empty ball box; other box problems are prefixed "ball
    // Powerball:".
    bad("ball empty", GameKind::PowerBall, "5|16|27|48|69", "", "ball Powerball: empty");
    bad("ball letter", GameKind::PowerBall, "5|16|27|48|69", "b",
        "ball Powerball: not-a-number 'b'");
    bad("ball range", GameKind::PowerBall, "5|16|27|48|69", "30",
        "ball Powerball: out-of-range 30 1-26");
    // Five boxes for a six-number game are refused by count.
    bad("box count", GameKind::LottoTexas, "3|14|22|35|41", "", "count 5/6");
    bad("repeat", GameKind::LottoTexas, "3|14|22|35|41|14", "", "repeat 14");
}

void TestBetChecking::readsDrawFields() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, boxes);
    QFETCH(QByteArray, ballBox);
    QFETCH(QList<int>, numbers);
    QFETCH(int, ball);
    QFETCH(QByteArray, problem);

    const std::vector<std::string> texts = Pieces(boxes);
    const ReadDraw read = ReadDrawFields(Game(kind), texts, View(ballBox));
    QCOMPARE(Signature(read.problem), problem);
    QCOMPARE(AsList(read.draw.numbers), numbers);
    QCOMPARE(read.draw.extraBall.value_or(-1), ball);
}

void TestBetChecking::readsPlayExtraBall_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");  // -1: none
    QTest::addColumn<QByteArray>("problem");

    QTest::newRow("powerball") << GameKind::PowerBall << QByteArray(" 26 ") << 26 << QByteArray();
    QTest::newRow("two step") << GameKind::TwoStep << QByteArray("35") << 35 << QByteArray();
    QTest::newRow("empty") << GameKind::PowerBall << QByteArray("") << -1
                           << QByteArray("play ball Powerball: empty");
    QTest::newRow("letter") << GameKind::MegaMillions << QByteArray("x") << -1
                            << QByteArray("play ball Mega Ball: not-a-number 'x'");
    QTest::newRow("range") << GameKind::PowerBall << QByteArray("27") << -1
                           << QByteArray("play ball Powerball: out-of-range 27 1-26");
    // A game without an extra ball ignores the play-ball text entirely, so any text gives no value
    // and no problem.
    QTest::newRow("no extra ball")
        << GameKind::LottoTexas << QByteArray("anything") << -1 << QByteArray();
}

void TestBetChecking::readsPlayExtraBall() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QByteArray, problem);

    const ReadNumber read = ReadPlayExtraBall(Game(kind), View(text));
    QCOMPARE(Signature(read.problem), problem);
    QCOMPARE(read.value.value_or(-1), value);
}

void TestBetChecking::readsMultiplier_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");  // -1: none
    QTest::addColumn<QByteArray>("problem");

    const auto row = [](const char* name, GameKind kind, const char* text, int value,
                        const char* problem = "") {
        // problem defaults to empty, so accepted rows omit it.
        QTest::newRow(name) << kind << QByteArray(text) << value << QByteArray(problem);
    };
    row("plain", GameKind::MegaMillions, "3", 3);
    // An 'x' or 'X' may come before or after the number, and blanks around it are ignored.
    row("x after", GameKind::MegaMillions, "10x", 10);
    row("X after, blanks", GameKind::MegaMillions, " 5X ", 5);
    row("x before", GameKind::MegaMillions, "x2", 2);
    // Blank text means no multiplier typed: no value and no problem.
    row("not typed", GameKind::MegaMillions, "  ", -1);
    // Only the game's own multipliers are accepted, and the problem lists them. 7 and 1 are
    // refused even though they are numbers.
    row("not a multiplier", GameKind::MegaMillions, "7", -1,
        "not-its-multiplier 7 Mega Millions 2 3 4 5 10");
    row("one", GameKind::MegaMillions, "1x", -1, "not-its-multiplier 1 Mega Millions 2 3 4 5 10");
    // Text without a number, including 'x' alone, is a different problem from a number that is not
    // one of the game's multipliers.
    row("letters", GameKind::MegaMillions, "abc", -1, "not-a-multiplier 'abc'");
    row("x alone", GameKind::MegaMillions, "x", -1, "not-a-multiplier 'x'");
    // In a game with no multiplier, typed text is refused but blank text is accepted.
    row("game without", GameKind::PowerBall, "2", -1, "no-multiplier Powerball");
    row("game without, blank", GameKind::PowerBall, "", -1);
}

void TestBetChecking::readsMultiplier() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QFETCH(QByteArray, problem);

    const ReadNumber read = ReadMultiplierText(kind, View(text));
    QCOMPARE(Signature(read.problem), problem);
    QCOMPARE(read.value.value_or(-1), value);
}

// ---------------------------------------------------------------------------------------------
// Prize data

void TestBetChecking::formatsCents_data() {
    // qlonglong is the type QTest columns carry for 64-bit cents.
    QTest::addColumn<qlonglong>("cents");
    QTest::addColumn<QByteArray>("text");
    // Whole dollars drop the cents ($3), other amounts keep two places ($0.50). Thousands are
    // grouped with commas, and a minus goes before the dollar sign.
    QTest::newRow("zero") << 0LL << QByteArray("$0");
    QTest::newRow("three dollars") << 300LL << QByteArray("$3");
    QTest::newRow("half dollar") << 50LL << QByteArray("$0.50");
    QTest::newRow("cents") << 123456LL << QByteArray("$1,234.56");
    QTest::newRow("under a thousand") << 99999LL << QByteArray("$999.99");
    QTest::newRow("million") << 100000000LL << QByteArray("$1,000,000");
    QTest::newRow("ten million") << 1000000000LL << QByteArray("$10,000,000");
    QTest::newRow("negative") << -200LL << QByteArray("-$2");
}

void TestBetChecking::formatsCents() {
    QFETCH(qlonglong, cents);
    QFETCH(QByteArray, text);
    QCOMPARE(Text(FormatCents(cents)), text);
}

void TestBetChecking::countsOrders_data() {
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<int>("orders");
    // The count of distinct orders is n! divided by the factorial of each digit's count. For
    // 1-1-2-3 that is 24 / 2! = 12, for 1-1-2-2 it is 24 / (2! x 2!) = 6, and for 7-7-7 it is 1.
    QTest::newRow("777") << QList<int>{7, 7, 7} << 1;
    QTest::newRow("112") << QList<int>{1, 1, 2} << 3;
    QTest::newRow("123") << QList<int>{1, 2, 3} << 6;
    QTest::newRow("0001") << QList<int>{0, 0, 0, 1} << 4;
    QTest::newRow("1122") << QList<int>{1, 1, 2, 2} << 6;
    QTest::newRow("1123") << QList<int>{1, 1, 2, 3} << 12;
    QTest::newRow("1234") << QList<int>{1, 2, 3, 4} << 24;
}

void TestBetChecking::countsOrders() {
    QFETCH(QList<int>, digits);
    QFETCH(int, orders);
    const std::vector<int> numbers(digits.begin(), digits.end());
    // Both the engine's count and the separately written brute-force count must give the expected
    // figure.
    QCOMPARE(DistinctOrders(numbers), orders);
    QCOMPARE(test::BruteOrders(numbers), orders);
}

void TestBetChecking::prizeTablesNameSourceAndDate_data() {
    // One row per game kind, read below as the "kind" column.
    test::AddGameRows();
}

void TestBetChecking::prizeTablesNameSourceAndDate() {
    QFETCH(GameKind, kind);
    const PrizeRules& rules = PrizeRulesOf(kind);
    QCOMPARE(rules.kind, kind);
    QVERIFY(rules.source.starts_with("https://"));
    QCOMPARE(Text(rules.checked), QByteArray("2026-12-15"));
    QCOMPARE(rules.playPrice, test::BrutePlayPrice(kind));
}

// ---------------------------------------------------------------------------------------------
// One bet against a hand-made draw: every tier of every game

void TestBetChecking::checksOneBet_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("draw");
    QTest::addColumn<QByteArray>("playBall");
    QTest::addColumn<QByteArray>("bet");
    // A typed multiplier of 0 becomes std::nullopt in the body.
    QTest::addColumn<int>("multiplier");    // 0: none typed
    QTest::addColumn<QByteArray>("tiers");  // names of the tiers won, '|' between
    // All amounts are in cents and summed over every outcome of the bet, one outcome per way of
    // playing.
    QTest::addColumn<qlonglong>("cash");    // summed over the ways of playing
    QTest::addColumn<qlonglong>("apart");
    QTest::addColumn<qlonglong>("awaiting");

    struct Row {
        const char* name;
        GameKind kind;
        const char* draw;
        const char* playBall;
        const char* bet;
        int multiplier;
        const char* tiers;
        qlonglong cash;
        qlonglong apart;
        qlonglong awaiting;
    };
    constexpr GameKind kLotto = GameKind::LottoTexas;
    constexpr GameKind kCash5 = GameKind::Cash5;
    constexpr GameKind kStep = GameKind::TwoStep;
    constexpr GameKind kPb = GameKind::PowerBall;
    constexpr GameKind kMm = GameKind::MegaMillions;
    constexpr GameKind kAon = GameKind::AllOrNothing;
    constexpr GameKind kP3 = GameKind::Pick3;
    constexpr GameKind kD4 = GameKind::Daily4;
    const char* lotto = "3-14-22-35-41-50";
    const char* cash5 = "1 5 10 20 35";
    const char* step = "2 9 17 33 9";
    const char* pb = "5 16 27 48 69 26";
    const char* mm = "1 2 3 69 70 24";
    const char* aon = "1 2 3 4 5 6 7 8 9 10 11 12";
    // One bet against one draw per row. Bets are written in orders other than the draw's to show
    // that number games ignore order. Pick3 and Daily4 win "Exact order" only in draw order, plus
    // any order when the bet has more than one order. In cents, 5-1-6 on 516 wins $500 exact + $80
    // any order = 58000. MegaMillions keeps a base waiting when no multiplier, or the invalid 7,
    // is typed, e.g. 0 + Mega Ball leaves 500 waiting.
    const Row rows[] = {
        {"lotto 6", kLotto, lotto, "", "50-41-35-22-14-3", 0, "Match 6", 0, 0, 0},
        {"lotto 5", kLotto, lotto, "", "3-14-22-35-41-1", 0, "Match 5", 0, 200000, 0},
        {"lotto 4 on two lines", kLotto, lotto, "", "1-14-22\n2-41-50", 0, "Match 4", 0, 5000, 0},
        {"lotto 3", kLotto, lotto, "", "41-22-14-1-2-4", 0, "Match 3", 300, 0, 0},
        {"lotto 2", kLotto, lotto, "", "3-14-1-2-4-5", 0, "", 0, 0, 0},
        {"lotto 0", kLotto, lotto, "", "1-2-4-5-6-7", 0, "", 0, 0, 0},
        {"lotto unreadable", kLotto, lotto, "", "1-2-3-4-5", 0, "", 0, 0, 0},

        {"cash5 5", kCash5, cash5, "", "1-5-10-20-35", 0, "Match 5", 0, 2500000, 0},
        {"cash5 4", kCash5, cash5, "", "1-5-10-20-2", 0, "Match 4", 35000, 0, 0},
        {"cash5 3", kCash5, cash5, "", "1-5-10-3-2", 0, "Match 3", 1500, 0, 0},
        {"cash5 2 free quick pick", kCash5, cash5, "", "2-3-4-5-35", 0, "Match 2", 0, 0, 0},
        {"cash5 1", kCash5, cash5, "", "2-3-4-6-35", 0, "", 0, 0, 0},
        {"cash5 letter", kCash5, cash5, "", "1-2-x-4-5", 0, "", 0, 0, 0},

        {"two step 4 + ball", kStep, step, "9", "2-9-17-33", 0, "Match 4 + Bonus Ball", 0, 0, 0},
        {"two step 4", kStep, step, "10", "2-9-17-33", 0, "Match 4", 0, 150100, 0},
        {"two step 3 + ball", kStep, step, "9", "2-9-17-1", 0, "Match 3 + Bonus Ball", 0, 5000, 0},
        {"two step 3", kStep, step, "10", "2-9-17-1", 0, "Match 3", 0, 2000, 0},
        {"two step 2 + ball", kStep, step, "9", "2-9-1-3", 0, "Match 2 + Bonus Ball", 0, 2000, 0},
        {"two step 2", kStep, step, "10", "2-9-1-3", 0, "", 0, 0, 0},
        {"two step 1 + ball", kStep, step, "9", "33-1-3-4", 0, "Match 1 + Bonus Ball", 700, 0, 0},
        {"two step 0 + ball", kStep, step, "9", "1-3-4-5", 0, "Match 0 + Bonus Ball", 500, 0, 0},
        {"two step 0", kStep, step, "10", "1-3-4-5", 0, "", 0, 0, 0},

        {"powerball 5 + ball", kPb, pb, "26", "5-16-27-48-69", 0, "Match 5 + Powerball", 0, 0, 0},
        {"powerball 5", kPb, pb, "1", "5-16-27-48-69", 0, "Match 5", 100000000, 0, 0},
        {"powerball 4 + ball", kPb, pb, "26", "5-16-27-48-1", 0, "Match 4 + Powerball", 5000000, 0,
         0},
        {"powerball 4", kPb, pb, "1", "5-16-27-48-1", 0, "Match 4", 10000, 0, 0},
        {"powerball 3 + ball", kPb, pb, "26", "5-16-27-1-2", 0, "Match 3 + Powerball", 10000, 0, 0},
        {"powerball 3", kPb, pb, "1", "5-16-27-1-2", 0, "Match 3", 700, 0, 0},
        {"powerball 2 + ball", kPb, pb, "26", "5-16-1-2-3", 0, "Match 2 + Powerball", 700, 0, 0},
        {"powerball 2", kPb, pb, "1", "5-16-1-2-3", 0, "", 0, 0, 0},
        {"powerball 1 + ball", kPb, pb, "26", "69-1-2-3-4", 0, "Match 1 + Powerball", 400, 0, 0},
        {"powerball 0 + ball", kPb, pb, "26", "1-2-3-4-6", 0, "Match 0 + Powerball", 400, 0, 0},
        {"powerball 0", kPb, pb, "1", "1-2-3-4-6", 0, "", 0, 0, 0},

        {"mega 5 + ball", kMm, mm, "24", "1-2-3-69-70", 0, "Match 5 + Mega Ball", 0, 0, 0},
        {"mega jackpot ignores multiplier", kMm, mm, "24", "1-2-3-69-70", 10, "Match 5 + Mega Ball",
         0, 0, 0},
        {"mega 5 no multiplier", kMm, mm, "7", "1-2-3-69-70", 0, "Match 5", 0, 0, 100000000},
        {"mega 5 times 10", kMm, mm, "7", "1-2-3-69-70", 10, "Match 5", 1000000000, 0, 0},
        {"mega 4 + ball times 3", kMm, mm, "24", "1-2-3-69-4", 3, "Match 4 + Mega Ball", 3000000, 0,
         0},
        {"mega 4 times 2", kMm, mm, "7", "1-2-3-69-4", 2, "Match 4", 100000, 0, 0},
        {"mega 3 + ball no multiplier", kMm, mm, "24", "1-2-3-4-5", 0, "Match 3 + Mega Ball", 0, 0,
         20000},
        {"mega 3 times 4", kMm, mm, "7", "1-2-3-4-5", 4, "Match 3", 4000, 0, 0},
        {"mega 2 + ball times 5", kMm, mm, "24", "1-2-4-5-6", 5, "Match 2 + Mega Ball", 5000, 0, 0},
        {"mega 1 + ball no multiplier", kMm, mm, "24", "70-4-5-6-8", 0, "Match 1 + Mega Ball", 0, 0,
         700},
        {"mega 0 + ball times 5", kMm, mm, "24", "4-5-6-8-9", 5, "Match 0 + Mega Ball", 2500, 0, 0},
        {"mega 7 is no multiplier", kMm, mm, "24", "4-5-6-8-9", 7, "Match 0 + Mega Ball", 0, 0,
         500},
        {"mega 2", kMm, mm, "7", "1-2-4-5-6", 3, "", 0, 0, 0},

        {"aon 12 two lines", kAon, aon, "", "1-2-3-4-5-6\r\n7-8-9-10-11-12", 0, "Match 12", 0,
         25000000, 0},
        {"aon 11", kAon, aon, "", "1-2-3-4-5-6\n7-8-9-10-11-13", 0, "Match 11", 50000, 0, 0},
        {"aon 10", kAon, aon, "", "1-2-3-4-5-6-7-8-9-10-13-14", 0, "Match 10", 5000, 0, 0},
        {"aon 9", kAon, aon, "", "1-2-3-4-5-6-7-8-9-13-14-15", 0, "Match 9", 1000, 0, 0},
        {"aon 8", kAon, aon, "", "1-2-3-4-5-6-7-8-13-14-15-16", 0, "Match 8", 200, 0, 0},
        {"aon 7", kAon, aon, "", "1-2-3-4-5-6-7-13-14-15-16-17", 0, "", 0, 0, 0},
        {"aon 6", kAon, aon, "", "1-2-3-4-5-6-13-14-15-16-17-18", 0, "", 0, 0, 0},
        {"aon 5", kAon, aon, "", "1-2-3-4-5-13-14-15-16-17-18-19", 0, "", 0, 0, 0},
        {"aon 4", kAon, aon, "", "1-2-3-4-13-14-15-16-17-18-19-20", 0, "Match 4", 200, 0, 0},
        {"aon 3", kAon, aon, "", "1-2-3-13-14-15-16-17-18-19-20-21", 0, "Match 3", 1000, 0, 0},
        {"aon 2", kAon, aon, "", "1-2-13-14-15-16-17-18-19-20-21-22", 0, "Match 2", 5000, 0, 0},
        {"aon 1", kAon, aon, "", "1-13-14-15-16-17-18-19-20-21-22-23", 0, "Match 1", 50000, 0, 0},
        {"aon 0 wins", kAon, aon, "", "13-14-15-16-17-18\r\n19-20-21-22-23-24", 0, "Match 0", 0,
         25000000, 0},
        {"aon repeat across lines", kAon, aon, "", "1-2-3-4-5-6\r\n7-8-9-10-11-1", 0, "", 0, 0, 0},

        {"pick3 exact, 6 orders", kP3, "516", "", "5-1-6", 0, "Exact order|Any order, 6 orders",
         58000, 0, 0},
        {"pick3 any, 6 orders", kP3, "5-1-6", "", "6-1-5", 0, "Any order, 6 orders", 8000, 0, 0},
        {"pick3 any, 3 orders", kP3, "6 6 5", "", "5-6-6", 0, "Any order, 3 orders", 16000, 0, 0},
        {"pick3 exact, 3 orders", kP3, "6 6 5", "", "6-6-5", 0, "Exact order|Any order, 3 orders",
         66000, 0, 0},
        {"pick3 one order", kP3, "7 7 7", "", "7-7-7", 0, "Exact order", 50000, 0, 0},
        {"pick3 nothing", kP3, "5 1 6", "", "1-2-3", 0, "", 0, 0, 0},
        {"pick3 same digits, other counts", kP3, "5 1 6", "", "5-1-5", 0, "", 0, 0, 0},
        {"pick3 unreadable", kP3, "5 1 6", "", "1-10-2", 0, "", 0, 0, 0},

        {"daily4 any, 24 orders", kD4, "1 2 3 4", "", "4-3-2-1", 0, "Any order, 24 orders", 20000,
         0, 0},
        {"daily4 exact, 24 orders", kD4, "1234", "", "1-2-3-4", 0,
         "Exact order|Any order, 24 orders", 520000, 0, 0},
        {"daily4 any, 12 orders", kD4, "1 1 2 3", "", "3-2-1-1", 0, "Any order, 12 orders", 40000,
         0, 0},
        {"daily4 any, 6 orders", kD4, "1 1 2 2", "", "2-1-2-1", 0, "Any order, 6 orders", 80000, 0,
         0},
        {"daily4 any, 4 orders", kD4, "1 2 2 2", "", "2-2-1-2", 0, "Any order, 4 orders", 120000, 0,
         0},
        {"daily4 one order", kD4, "0 0 0 0", "", "0-0-0-0", 0, "Exact order", 500000, 0, 0},
        {"daily4 nothing", kD4, "1 2 2 2", "", "1-2-2-3", 0, "", 0, 0, 0},
    };
    // Each Row becomes one data row named after it, with its text fields wrapped in QByteArray.
    for (const Row& row : rows) {
        QTest::newRow(row.name) << row.kind << QByteArray(row.draw) << QByteArray(row.playBall)
                                << QByteArray(row.bet) << row.multiplier << QByteArray(row.tiers)
                                << row.cash << row.apart << row.awaiting;
    }
}

void TestBetChecking::checksOneBet() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, draw);
    QFETCH(QByteArray, playBall);
    QFETCH(QByteArray, bet);
    QFETCH(int, multiplier);
    QFETCH(QByteArray, tiers);
    QFETCH(qlonglong, cash);
    QFETCH(qlonglong, apart);
    QFETCH(qlonglong, awaiting);

    // A single bet box, so the result must hold exactly one BetCheck.
    const std::vector<std::string> bets{std::string(View(bet))};
    const PreparedPlay play(kind, bets, View(playBall));
    // The play itself must be valid, so any failure below comes from checking the bet, not from
    // preparing the play.
    QVERIFY(!play.Problem().Any());
    // One multiplier entry for the one bet; 0 in the row means none typed.
    const std::vector<std::optional<int>> multipliers{
        multiplier == 0 ? std::nullopt : std::optional<int>(multiplier)};
    const CheckResult result = CheckPlay(play, ReadGoodDraw(kind, draw), multipliers);
    QVERIFY(result.Checked());
    QCOMPARE(result.bets.size(), std::size_t{1});
    const BetCheck& check = result.bets.front();
    // Bets are numbered from 1 in the result.
    QCOMPARE(check.bet, 1);

    QByteArray won;
    qlonglong cashSum = 0;
    qlonglong apartSum = 0;
    qlonglong awaitingSum = 0;
    // Each outcome is one way of playing, so a digit bet can add both "Exact order" and an
    // any-order tier. Amounts are summed over all outcomes, won or not.
    for (const BetOutcome& outcome : check.outcomes) {
        if (outcome.Won()) {
            won += (won.isEmpty() ? "" : "|") + Text(outcome.tier->name);
        }
        cashSum += outcome.cash;
        apartSum += outcome.apart;
        awaitingSum += outcome.awaitingBase;
    }
    QCOMPARE(won, tiers);
    // A bet counts as won when any of its outcomes won.
    QCOMPARE(check.Won(), !tiers.isEmpty());
    QCOMPARE(cashSum, cash);
    QCOMPARE(apartSum, apart);
    QCOMPARE(awaitingSum, awaiting);
    // An unreadable bet still gets a BetCheck, marked not checked, and is counted once in
    // result.unreadable.
    QCOMPARE(result.unreadable, check.Checked() ? 0 : 1);
}

// ---------------------------------------------------------------------------------------------
// A whole play: totals and summary

void TestBetChecking::summarisesPlay_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("draw");
    QTest::addColumn<QByteArray>("playBall");
    // Bet boxes split on '|'. A trailing '|' adds an empty box, which counts as unreadable.
    QTest::addColumn<QByteArray>("bets");         // '|' between boxes
    QTest::addColumn<QList<int>>("multipliers");  // 0: none typed
    QTest::addColumn<int>("winning");             // winning bets over the ways of playing
    QTest::addColumn<qlonglong>("cash");          // fixed prizes over the ways of playing
    QTest::addColumn<int>("unreadable");

    // Bet 1 wins Match 5 (kept apart), bets 2 and 5 win Match 3 at $15 each, and bet 3 wins Match
    // 2 (a free play). That is 4 winning bets and 3000 cents of cash. The empty sixth box is the
    // one unreadable bet.
    QTest::newRow("cash5") << GameKind::Cash5 << QByteArray("1 5 10 20 35") << QByteArray()
                           << QByteArray(
                                  "1-5-10-20-35|1-5-10-3-2|1-5-11-3-2|7-8-9-11-12|1-5-10-2-3|")
                           << QList<int>{} << 4 << qlonglong{3000} << 1;
    // The ball matches. Bet 1 wins the jackpot, where multiplier 5 does not apply. Bet 2 wins 3 +
    // Mega Ball, $200 x 3 = $600. Bet 3's 2 + Mega Ball waits for a multiplier. Bet 4 wins 0 +
    // Mega Ball, $5 x 10 = $50. Cash is 65000 cents over 4 winning bets.
    QTest::newRow("mega millions")
        << GameKind::MegaMillions << QByteArray("1 2 3 69 70 24") << QByteArray("24")
        << QByteArray("1-2-3-69-70|1-2-3-4-5|1-2-4-5-6|4-5-6-8-9") << QList<int>{5, 3, 0, 10} << 4
        << qlonglong{65000} << 0;
    // 5-1-6 wins $500 exact and $80 any order, and 6-1-5 wins $80 any order, for 66000 cents over
    // 3 wins. 7-7-7 and 1-2-3 win nothing, and "x" is unreadable.
    QTest::newRow("pick3") << GameKind::Pick3 << QByteArray("5 1 6") << QByteArray()
                           << QByteArray("5-1-6|6-1-5|7-7-7|1-2-3|x") << QList<int>{} << 3
                           << qlonglong{66000} << 1;
    // The first bet wins Match 5, an estimate with no cash, and the second wins Match 3 for $3.
    // Two winning bets, 300 cents.
    QTest::newRow("lotto") << GameKind::LottoTexas << QByteArray("3 14 22 35 41 50") << QByteArray()
                           << QByteArray("3-14-22-35-41-1|3-14-22-1-2-4|1-2-4-5-6-7")
                           << QList<int>{} << 2 << qlonglong{300} << 0;
}

void TestBetChecking::summarisesPlay() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, draw);
    QFETCH(QByteArray, playBall);
    QFETCH(QByteArray, bets);
    QFETCH(QList<int>, multipliers);
    QFETCH(int, winning);
    QFETCH(qlonglong, cash);
    QFETCH(int, unreadable);

    const PreparedPlay play(kind, Pieces(bets), View(playBall));
    std::vector<std::optional<int>> typed;
    for (int m : multipliers) {
        typed.push_back(m == 0 ? std::nullopt : std::optional<int>(m));
    }
    const CheckResult result = CheckPlay(play, ReadGoodDraw(kind, draw), typed);
    int won = 0;
    qlonglong fixed = 0;
    // Totals are summed over every way of playing, matching the per-style columns of the rows.
    for (const StyleTotals& totals : result.totals) {
        won += totals.WinningBets();
        fixed += totals.cash;
    }
    QCOMPARE(won, winning);
    QCOMPARE(fixed, cash);
    QCOMPARE(result.unreadable, unreadable);

    // The totals alone come out the same.
    const CheckResult totalsOnly =
        CheckPlay(play, ReadGoodDraw(kind, draw), typed, CheckDetail::TotalsOnly);
    QVERIFY(totalsOnly.bets.empty());
    QCOMPARE(totalsOnly.unreadable, result.unreadable);
    QCOMPARE(totalsOnly.totals.size(), result.totals.size());
    for (std::size_t i = 0; i < result.totals.size(); ++i) {
        const StyleTotals& a = result.totals[i];
        const StyleTotals& b = totalsOnly.totals[i];
        QCOMPARE(b.plays, a.plays);
        QCOMPARE(b.cost, a.cost);
        QCOMPARE(b.cash, a.cash);
        QCOMPARE(b.apart, a.apart);
        QCOMPARE(b.jackpots, a.jackpots);
        QCOMPARE(b.freePlays, a.freePlays);
        QCOMPARE(b.awaitingMultiplier, a.awaitingMultiplier);
        QCOMPARE(b.WinningBets(), a.WinningBets());
    }
}

void TestBetChecking::refusesUnusableDrawOrPlay_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("ball");  // -1: none
    QTest::addColumn<QByteArray>("playBall");
    QTest::addColumn<QByteArray>("problem");

    // Each row's problem comes from the draw or the play's ball. The two fixed bets never get
    // checked, whether or not they would read for that game.
    QTest::newRow("play ball empty") << GameKind::PowerBall << QList<int>{5, 16, 27, 48, 69} << 26
                                     << QByteArray("") << QByteArray("play ball Powerball: empty");
    QTest::newRow("play ball range")
        << GameKind::TwoStep << QList<int>{1, 2, 3, 4} << 5 << QByteArray("36")
        << QByteArray("play ball Bonus Ball: out-of-range 36 1-35");
    // The Draw is built directly from numbers, bypassing reading. CheckPlay must therefore refuse
    // repeats, short draws and bad balls on its own.
    QTest::newRow("draw repeat") << GameKind::LottoTexas << QList<int>{3, 14, 14, 35, 41, 50} << -1
                                 << QByteArray() << QByteArray("repeat 14");
    QTest::newRow("draw short") << GameKind::Cash5 << QList<int>{1, 2, 3} << -1 << QByteArray()
                                << QByteArray("count 3/5");
    // The play has a ball typed but the draw carries none, which is refused by name of the ball.
    QTest::newRow("draw without ball") << GameKind::MegaMillions << QList<int>{1, 2, 3, 4, 5} << -1
                                       << QByteArray("7") << QByteArray("no-extra-ball Mega Ball");
    QTest::newRow("draw ball range")
        << GameKind::MegaMillions << QList<int>{1, 2, 3, 4, 5} << 25 << QByteArray("7")
        << QByteArray("ball Mega Ball: out-of-range 25 1-24");
    QTest::newRow("ball in a game without")
        << GameKind::Pick3 << QList<int>{1, 2, 3} << 4 << QByteArray()
        << QByteArray("no-extra-ball-game Pick-3");
}

void TestBetChecking::refusesUnusableDrawOrPlay() {
    QFETCH(GameKind, kind);
    QFETCH(QList<int>, numbers);
    QFETCH(int, ball);
    QFETCH(QByteArray, playBall);
    QFETCH(QByteArray, problem);

    const std::vector<std::string> bets{"1-2-3-4-5", "1-2-3"};
    const PreparedPlay play(kind, bets, View(playBall));
    Draw draw{std::vector<int>(numbers.begin(), numbers.end()),
              ball < 0 ? std::nullopt : std::optional<int>(ball)};
    // The default detail level is used; a refused check must hold neither per-bet results nor
    // totals.
    const CheckResult result = CheckPlay(play, draw);
    QCOMPARE(Signature(result.problem), problem);
    QVERIFY(result.bets.empty());
    QVERIFY(result.totals.empty());
}

// ---------------------------------------------------------------------------------------------
// Cross-check against the separate evaluator over random draws

void TestBetChecking::agreesWithBruteForce_data() {
    test::AddGameRows();
}

void TestBetChecking::agreesWithBruteForce() {
    QFETCH(GameKind, kind);
    const GameSpec& game = Game(kind);
    // A fixed seed per game makes each row repeatable.
    std::mt19937 random(20261215u + static_cast<unsigned>(kind));
    const auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Games that allow repeated numbers are the digit games, with exact and any-order ways of
    // playing.
    const bool digits = game.repeatsAllowed;

    const auto randomBet = [&]() {
        std::vector<int> numbers;
        if (digits) {
            // Few distinct digits now and then, so that every count of orders comes up.
            const int pool = uniform(1, 10);
            for (int i = 0; i < game.numbersPerBet; ++i) {
                numbers.push_back(uniform(0, pool - 1));
            }
            return numbers;
        }
        // Number games draw distinct numbers from the full range.
        while (static_cast<int>(numbers.size()) < game.numbersPerBet) {
            const int n = uniform(game.lowest, game.highest);
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
                numbers.push_back(n);
            }
        }
        return numbers;
    };
    const auto betText = [&](const std::vector<int>& numbers) {
        std::string text;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0) {
                // Bets longer than six numbers are split with "\r\n" before the seventh number, so
                // two-line bets are checked too.
                text += (i == 6 && numbers.size() > 6) ? "\r\n" : "-";
            }
            text += std::to_string(numbers[i]);
        }
        return text;
    };

    for (int round = 0; round < 40; ++round) {
        std::vector<std::vector<int>> betNumbers;
        std::vector<std::string> texts;
        for (int b = 0; b < game.betCount; ++b) {
            // About 1 bet in 16 is unreadable, empty or "1-x". An empty entry in betNumbers marks
            // it for the loop below.
            if (uniform(0, 15) == 0) {
                texts.push_back(uniform(0, 1) == 0 ? "" : "1-x");
                betNumbers.emplace_back();
                continue;
            }
            betNumbers.push_back(randomBet());
            texts.push_back(betText(betNumbers.back()));
        }
        // Games without an extra ball keep playBall at 0, and their play gets empty ball text.
        const int playBall =
            game.extraBall ? uniform(game.extraBall->lowest, game.extraBall->highest) : 0;
        const PreparedPlay play(kind, texts,
                                game.extraBall ? std::to_string(playBall) : std::string());
        QVERIFY(!play.Problem().Any());

        for (int d = 0; d < 50; ++d) {
            // Draws near a bet of the play, so that the high tiers come up too.
            const std::vector<int>& near = betNumbers[static_cast<std::size_t>(
                uniform(0, static_cast<int>(betNumbers.size()) - 1))];
            Draw draw;
            // Two draws in three copy the picked bet's digits, half of those shuffled, so exact
            // and any-order wins both come up.
            if (digits) {
                draw.numbers = randomBet();
                if (!near.empty() && uniform(0, 2) > 0) {
                    draw.numbers = near;
                    if (uniform(0, 1) == 0) {
                        std::shuffle(draw.numbers.begin(), draw.numbers.end(), random);
                    }
                }
            } else {
                // The draw keeps the first 0 to numbersPerBet numbers of the picked bet and fills
                // up with distinct random numbers. Every count of matches, up to all, therefore
                // occurs, and the shuffle hides the kept part's position.
                const int kept = near.empty() ? 0 : uniform(0, game.numbersPerBet);
                draw.numbers.assign(near.begin(), near.begin() + kept);
                while (static_cast<int>(draw.numbers.size()) < game.numbersPerBet) {
                    const int n = uniform(game.lowest, game.highest);
                    if (std::find(draw.numbers.begin(), draw.numbers.end(), n) ==
                        draw.numbers.end()) {
                        draw.numbers.push_back(n);
                    }
                }
                std::shuffle(draw.numbers.begin(), draw.numbers.end(), random);
            }
            if (game.extraBall) {
                // Half the time the drawn ball is the play's ball, so "+ ball" tiers are checked
                // as often as the plain ones.
                draw.extraBall = uniform(0, 1) == 0
                                     ? playBall
                                     : uniform(game.extraBall->lowest, game.extraBall->highest);
            }
            std::vector<std::optional<int>> multipliers;
            // 0 is no multiplier typed and 7 is not a valid one. One is drawn per bet, unreadable
            // bets included, so the list lines up with the bet texts.
            constexpr int kTyped[] = {0, 2, 3, 4, 5, 10, 7};
            for (std::size_t b = 0; b < texts.size(); ++b) {
                const int m = kTyped[uniform(0, 6)];
                multipliers.push_back(m == 0 ? std::nullopt : std::optional<int>(m));
            }

            const CheckResult result = CheckPlay(play, draw, multipliers);
            QVERIFY(result.Checked());
            // Every bet, unreadable ones included, has an entry in result.bets, in the order of
            // the texts.
            QCOMPARE(result.bets.size(), texts.size());

            // Totals by the brute force, per way of playing.
            const std::size_t styles = digits ? 2 : 1;
            std::vector<test::BrutePrize> sums(styles);
            std::vector<int> plays(styles, 0);
            std::vector<int> winners(styles, 0);
            int unreadable = 0;
            for (std::size_t b = 0; b < texts.size(); ++b) {
                const BetCheck& check = result.bets[b];
                const std::vector<int>& bet = betNumbers[b];
                // An unreadable bet must be reported as not checked. It adds to the unreadable
                // count but to no style's plays or sums.
                if (bet.empty()) {
                    QVERIFY(!check.Checked());
                    ++unreadable;
                    continue;
                }
                QVERIFY(check.Checked());
                std::vector<test::BrutePrize> expected;
                if (digits) {
                    expected.push_back(test::BruteExactPrize(kind, bet, draw.numbers));
                    expected.push_back(test::BruteAnyOrderPrize(kind, bet, draw.numbers));
                    // Any order can be played only when the bet has more than one distinct order;
                    // 7-7-7, with 1, cannot.
                    QCOMPARE(check.outcomes[1].playable, test::BruteOrders(bet) > 1);
                } else {
                    const int m = test::BruteMatches(bet, draw.numbers);
                    // The ball counts as matched only in games with an extra ball, when the drawn
                    // ball equals the play's.
                    const bool ball = game.extraBall && draw.extraBall == playBall;
                    expected.push_back(test::BruteNumbersPrize(kind, m, ball, multipliers[b]));
                    QCOMPARE(static_cast<int>(check.matched.size()), m);
                    QCOMPARE(check.extraBallMatched, ball);
                }
                QCOMPARE(check.outcomes.size(), expected.size());
                for (std::size_t s = 0; s < styles; ++s) {
                    const BetOutcome& outcome = check.outcomes[s];
                    // The engine's outcome is put in the brute-force record's field order, so one
                    // equality compares cash, apart, waiting base, jackpot, free play and won at
                    // once.
                    const test::BrutePrize got{
                        outcome.cash,
                        outcome.apart,
                        outcome.awaitingBase,
                        outcome.Won() && outcome.tier->kind == PrizeKind::Jackpot,
                        outcome.Won() && outcome.tier->kind == PrizeKind::FreePlay,
                        outcome.Won()};
                    // The failing bet and draw are printed before the check, so the case can be
                    // rerun by hand.
                    if (!(got == expected[s])) {
                        qWarning("bet %s, draw %s", texts[b].c_str(),
                                 betText(draw.numbers).c_str());
                    }
                    QVERIFY(got == expected[s]);
                    // Only playable outcomes count as plays. An any-order outcome of a one-order
                    // bet adds no play and costs nothing.
                    if (outcome.playable) {
                        ++plays[s];
                    }
                    // Sums are built from the brute-force figures, already shown equal to the
                    // engine's per bet. The totals below are therefore checked against an
                    // independent sum.
                    winners[s] += expected[s].won ? 1 : 0;
                    sums[s].cash += expected[s].cash;
                    sums[s].apart += expected[s].apart;
                    sums[s].awaitingBase += expected[s].awaitingBase;
                }
            }
            QCOMPARE(result.unreadable, unreadable);
            const CheckResult totalsOnly =
                CheckPlay(play, draw, multipliers, CheckDetail::TotalsOnly);
            QCOMPARE(totalsOnly.unreadable, unreadable);
            // Both the full and the totals-only checks must yield one StyleTotals per way of
            // playing, with identical figures.
            for (const CheckResult* checked : {&result, &totalsOnly}) {
                QCOMPARE(checked->totals.size(), styles);
                for (std::size_t s = 0; s < styles; ++s) {
                    const StyleTotals& totals = checked->totals[s];
                    QCOMPARE(totals.plays, plays[s]);
                    // Cost is playable bets times the game's play price, and Net() is cash minus
                    // that cost; amounts apart or waiting do not enter it.
                    QCOMPARE(totals.cost, plays[s] * test::BrutePlayPrice(kind));
                    QCOMPARE(totals.WinningBets(), winners[s]);
                    QCOMPARE(totals.cash, sums[s].cash);
                    QCOMPARE(totals.apart, sums[s].apart);
                    QCOMPARE(totals.awaitingMultiplier, sums[s].awaitingBase);
                    QCOMPARE(totals.Net(), sums[s].cash - plays[s] * test::BrutePlayPrice(kind));
                }
            }
        }
    }
}

QTEST_APPLESS_MAIN(TestBetChecking)
#include "test_bet_checking.moc"
