// Reading bet box texts as numbers: readable bets of every shape and each kind of problem.

#include <QTest>

#include "engine/bet_reading.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::Text;

// Pairs reads_data with reads: QTest runs reads once for each row that reads_data adds, fetching
// that row's columns by name.
class TestBetReading : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void TestBetReading::reads_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("numbers");  // empty when unreadable
    QTest::addColumn<QByteArray>("problem");

    // An empty problem column is what reads() takes as the sign that the bet must be readable.
    const auto readable = [](const char* name, GameKind kind, const char* text,
                             QList<int> numbers) {
        QTest::newRow(name) << kind << QByteArray(text) << numbers << QByteArray();
    };
    // The problem column holds the expected signature text, for example "count 7/6" for seven
    // numbers where six were wanted.
    const auto unreadable = [](const char* name, GameKind kind, const char* text,
                               const char* problem) {
        QTest::newRow(name) << kind << QByteArray(text) << QList<int>{} << QByteArray(problem);
    };

    readable("lotto", GameKind::LottoTexas, "3-14-22-35-41-50", {3, 14, 22, 35, 41, 50});
    readable("order kept", GameKind::LottoTexas, "50-3-41-14-35-22", {50, 3, 41, 14, 35, 22});
    // Leading zeros and blanks or tabs around each piece are allowed, so " 01 " reads as 1 and
    // "003" as 3.
    readable("blanks and zeros", GameKind::Cash5, " 01 - 2\t-003-  34-35 ", {1, 2, 3, 34, 35});
    // The line break is skipped and the numbers of both lines join into one list of 12.
    readable("two lines CR LF", GameKind::AllOrNothing, "1-2-3-4-5-6\r\n7-8-9-10-11-12",
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    readable("two lines LF", GameKind::AllOrNothing, "13-14-15-16-17-18\n19-20-21-22-23-24",
             {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    readable("pick3 repeats", GameKind::Pick3, "7-7-0", {7, 7, 0});
    readable("daily4 zeros", GameKind::Daily4, "0-0-0-0", {0, 0, 0, 0});
    readable("highest", GameKind::MegaMillions, "1-2-3-69-70", {1, 2, 3, 69, 70});

    unreadable("too many", GameKind::LottoTexas, "1-2-3-4-5-6-7", "count 7/6");
    unreadable("one", GameKind::LottoTexas, "9", "count 1/6");
    unreadable("blank", GameKind::Cash5, "  ", "no-numbers");
    unreadable("empty", GameKind::Cash5, "", "no-numbers");
    unreadable("letter", GameKind::LottoTexas, "1-2-x-4-5-6", "not-a-number 'x'");
    // A sign counts as a character that is not a digit, so "+3" is refused and not read as 3.
    unreadable("sign", GameKind::LottoTexas, "1-2-+3-4-5-6", "not-a-number '+3'");
    unreadable("fraction", GameKind::Cash5, "1-2-3.5-4-5", "not-a-number '3.5'");
    // A long piece is cut to its first twelve characters plus "...": the 16 letters
    // "abcdefghijklmnop" show as "abcdefghijkl...".
    unreadable("long piece shortened", GameKind::Cash5, "1-2-abcdefghijklmnop-4-5",
               "not-a-number 'abcdefghijkl...'");
    // An empty piece, at the end or between two dashes, has its own problem kind, not
    // not-a-number.
    unreadable("trailing dash", GameKind::Cash5, "1-2-3-4-5-", "empty-number");
    unreadable("double dash", GameKind::Cash5, "1-2--3-4", "empty-number");
    unreadable("above range", GameKind::LottoTexas, "55-1-2-3-4-5", "out-of-range 55 1-54");
    unreadable("zero below range", GameKind::LottoTexas, "0-1-2-3-4-5", "out-of-range 0 1-54");
    // A piece of digits too big for the range is still reported as out-of-range and not as
    // unreadable, shown as its first nine digits plus "...".
    unreadable("huge", GameKind::LottoTexas, "1-2-3-4-5-99999999999999",
               "out-of-range 999999999... 1-54");
    unreadable("digit out of range", GameKind::Pick3, "1-10-2", "out-of-range 10 0-9");
    // The repeat check names the first number seen twice. In the next row it also spans the line
    // break, so the 1 at the end clashes with the first 1.
    unreadable("repeat", GameKind::LottoTexas, "12-1-12-3-4-5", "repeat 12");
    unreadable("repeat across lines", GameKind::AllOrNothing, "1-2-3-4-5-6\r\n7-8-9-10-11-1",
               "repeat 1");
    unreadable("extra ball range", GameKind::TwoStep, "1-2-3-36", "out-of-range 36 1-35");
}

void TestBetReading::reads() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QByteArray, problem);

    // The view covers exactly text.size() bytes, so the empty and blank rows pass through with
    // their exact lengths.
    const ReadBet bet = ReadBetText(Game(kind), std::string_view(text.constData(), text.size()));
    QCOMPARE(quorvane::test::Signature(bet.problem), problem);
    // Readable() must agree with the problem: true exactly when no signature is expected.
    QCOMPARE(bet.Readable(), problem.isEmpty());
    // Every unreadable row expects an empty list, so a bet with a problem must come back with no
    // numbers at all.
    QCOMPARE(QList<int>(bet.numbers.begin(), bet.numbers.end()), numbers);
}

QTEST_APPLESS_MAIN(TestBetReading)
#include "test_bet_reading.moc"
