// The rows of a results file read one by one and the files refused as a whole, with why in
// words: every kind of row and every refusal, in English exactly as the import report has
// always given them.

#include <QFile>
#include <QScopeGuard>
#include <QTest>

#include "engine/draw_rules.h"
#include "engine/results_file.h"
#include "platform/translation.h"
#include "tests/engine/results_file_support.h"
#include "ui/results_file_text.h"

using namespace quorvane;
using namespace quorvane::test;
using namespace quorvane::ui;

namespace {

// The date is fixed so that results don't depend on when the test runs: 2027-01-06 is refused as
// after today, while December 2026 rows such as 2026-12-14 still pass.
constexpr Date kToday = std::chrono::year{2026} / 12 / 15;

// Each problem becomes "line: text", in reading order, so one comparison checks both the line
// numbers and the wording. RowProblemText words them in whatever language is currently set.
QByteArrayList Problems(const ResultsReading& reading) {
    QByteArrayList lines;
    for (const RowProblem& problem : reading.problems) {
        lines << QByteArray::number(problem.line) + ": " + RowProblemText(problem).toUtf8();
    }
    return lines;
}

// A good first row per game, so that a second row of any kind is read in a file of the game.
QByteArray FirstRow(GameKind kind) {
    // These dates matter elsewhere. Lotto Texas on 2020-01-01 and Pick 3 Night on 2020-01-02 are
    // what the second-draw cases clash with. The repeated-row case reuses the Lotto Texas row
    // exactly.
    switch (kind) {
        case GameKind::AllOrNothing:
            return "All or Nothing Night,1,2,2020,1,2,3,4,5,6,7,8,9,10,11,12";
        case GameKind::Cash5:
            return "Cash Five,1,2,2020,1,2,3,4,5";
        case GameKind::Daily4:
            return "Daily 4 Night,1,2,2020,1,2,3,4";
        case GameKind::LottoTexas:
            return "Lotto Texas,1,1,2020,1,2,3,4,5,6";
        case GameKind::MegaMillions:
            return "Mega Millions,1,3,2020,1,2,3,4,5,6,2";
        case GameKind::Pick3:
            return "Pick 3 Night,1,2,2020,1,2,3";
        case GameKind::PowerBall:
            return "Powerball,1,1,2020,1,2,3,4,5,6,2";
        case GameKind::TwoStep:
            return "Texas Two Step,1,2,2020,1,2,3,4,5";
    }
    // Reached only for a value outside the listed kinds, which gives an empty first row.
    return {};
}

}  // namespace

// Qt runs each *_data slot first, then calls the matching test slot once per row it added,
// fetching that row's columns.
class TestResultsFileText : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void refusals_data();
    void refusals();
    void spanish_data();
    void spanish();
};

// Line 1 of each file is a good row of the game; `row` is line 2. Either line 2 is a draw
// (`draw` describes it) or a problem (`problem`), or a skipped repeat of line 1.
void TestResultsFileText::rows_data() {
    // In a row, an empty `draw` and an empty `problem` together mark the repeat case, so these two
    // columns also encode the third outcome.
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QByteArray>("draw");
    QTest::addColumn<QByteArray>("problem");

    // `good` leaves the problem empty and `bad` leaves the draw empty. rows() relies on exactly
    // one of them being filled.
    const auto good = [](const char* name, GameKind kind, const char* row, const char* draw) {
        QTest::newRow(name) << kind << QByteArray(row) << QByteArray(draw) << QByteArray();
    };
    const auto bad = [](const char* name, GameKind kind, const char* row, const char* problem) {
        QTest::newRow(name) << kind << QByteArray(row) << QByteArray() << QByteArray(problem);
    };
    using enum GameKind;

    // Going by these cases, a description ends with the game and the start date of the rules the
    // row was read under. A 2026 Lotto row gets 2006-04-26, and a 1995 row gets 1992-11-14.
    good("lotto", LottoTexas, "Lotto Texas,12,9,2026,4,15,52,8,31,44",
         "2026-12-09 4-15-52-8-31-44 Lotto Texas/2006-04-26");
    good("lotto leading zeros", LottoTexas, "Lotto Texas,02,04,2026,04,05,06,07,08,09",
         "2026-02-04 4-5-6-7-8-9 Lotto Texas/2006-04-26");
    // Under the 2003 rules, the five numbers are followed by a bonus ball, shown as +4.
    good("lotto bonus era", LottoTexas, "Lotto Texas,5,10,2003,1,2,3,4,44,4",
         "2003-05-10 1-2-3-4-44 +4 Lotto Texas/2003-05-07");
    good("lotto 6 of 50 era", LottoTexas, "Lotto Texas,3,4,1995,1,2,3,4,5,50",
         "1995-03-04 1-2-3-4-5-50 Lotto Texas/1992-11-14");
    // Blanks around fields and quotes around values are dropped, including spaces inside quotes,
    // as in " 6 ".
    good("blanks and quotes", LottoTexas, " Lotto Texas , \"1\",2 , 2021,1, 2,3,4,5,\" 6 \" ",
         "2021-01-02 1-2-3-4-5-6 Lotto Texas/2006-04-26");
    good("name in capitals", PowerBall, "POWERBALL,1,4,2020,1,2,3,4,69,26,10",
         "2020-01-04 1-2-3-4-69 +26 x10 Powerball/2015-10-07");
    // An empty Power Play field and a missing one both give a draw with no x-multiplier in its
    // description.
    good("power play empty", PowerBall, "Powerball,1,21,2012,1,2,3,4,59,35,",
         "2012-01-21 1-2-3-4-59 +35 Powerball/2012-01-18");
    good("power play column missing", PowerBall, "Powerball,1,21,2012,1,2,3,4,59,35",
         "2012-01-21 1-2-3-4-59 +35 Powerball/2012-01-18");
    // 39 passes under the rules starting 2010-02-03. The 2016 case below refuses 27 under later
    // rules.
    good("powerball 39 in its era", PowerBall, "Powerball,1,11,2012,1,2,3,4,59,39,5",
         "2012-01-11 1-2-3-4-59 +39 x5 Powerball/2010-02-03");
    good("unknown extra columns", MegaMillions,
         "Mega Millions,4,11,2025,1,2,3,4,70,24,,whatever,99",
         "2025-04-11 1-2-3-4-70 +24 Mega Millions/2025-04-08");
    // Under rules starting 2025-04-08, the multiplier field is ignored, so even 'x' there is not a
    // problem.
    good("no megaplier since 2025", MegaMillions, "Mega Millions,4,8,2025,1,2,3,4,70,24,x",
         "2025-04-08 1-2-3-4-70 +24 Mega Millions/2025-04-08");
    good("mega ball 25 before", MegaMillions, "Mega Millions,4,4,2025,1,2,3,4,70,25,5",
         "2025-04-04 1-2-3-4-70 +25 x5 Mega Millions/2017-10-31");
    good("cash five 37 before", Cash5, "Cash Five,9,22,2018,1,2,3,36,37",
         "2018-09-22 1-2-3-36-37 Cash Five/2002-07-29");
    good("two step bonus may repeat", TwoStep, "Texas Two Step,12,10,2026,1,2,3,4,4",
         "2026-12-10 1-2-3-4 +4 Texas Two Step/2001-05-18");
    // The empty field and the trailing 9 are accepted but don't appear in the description, which
    // holds the time and three digits only.
    good("pick 3 repeats, fireball", Pick3, "Pick 3 Evening,12,14,2026,7,7,0,,9",
         "2026-12-14 Evening 7-7-0 Pick 3/1993-10-25");
    good("pick 3 sum it up", Pick3, "Pick 3 Day,11,12,2007,8,8,0,16,",
         "2007-11-12 Day 8-8-0 Pick 3/1993-10-25");
    // With no time after the game name, the time is taken from a later field.
    good("daily 4 time in a later column", Daily4, "Daily 4,1,3,2020,0,0,0,0,Morning",
         "2020-01-03 Morning 0-0-0-0 Daily 4/2007-10-01");
    good("all or nothing", AllOrNothing,
         "All or Nothing Morning,12,14,2026,24,2,4,6,8,10,12,14,16,18,20,1",
         "2026-12-14 Morning 24-2-4-6-8-10-12-14-16-18-20-1 All or Nothing/2012-09-10");
    // Same date as the Night first row, but another draw time, so it is a separate draw rather
    // than a clash.
    good("same day another draw time", Pick3, "Pick 3 Morning,1,2,2020,1,2,3",
         "2020-01-02 Morning 1-2-3 Pick 3/1993-10-25");

    bad("another game's row", LottoTexas, "Powerball,1,4,2020,1,2,3,4,5,6,2",
        "a Powerball row in a Lotto Texas file");
    bad("unknown name", LottoTexas, "Lotto Tejas,1,4,2020,1,2,3,4,5,6",
        "'Lotto Tejas' is not a game name");
    bad("no name", LottoTexas, ",1,4,2020,1,2,3,4,5,6", "no game name");
    bad("name with words after", LottoTexas, "Lotto Texas Extra,1,4,2020,1,2,3,4,5,6",
        "'Lotto Texas Extra' is not a game name");
    // Fields are counted including the name, so "Lotto Texas,1" is 2 fields.
    bad("too few for a date", LottoTexas, "Lotto Texas,1", "2 columns, too few for a date");
    bad("february 30", LottoTexas, "Lotto Texas,2,30,2019,1,2,3,4,5,6",
        "'2/30/2019' is not a real date");
    bad("month 13", LottoTexas, "Lotto Texas,13,1,2019,1,2,3,4,5,6",
        "'13/1/2019' is not a real date");
    bad("two-digit year", LottoTexas, "Lotto Texas,1,2,19,1,2,3,4,5,6",
        "'1/2/19' is not a real date");
    bad("month name", LottoTexas, "Lotto Texas,Jan,2,2019,1,2,3,4,5,6",
        "'Jan/2/2019' is not a real date");
    bad("after today", LottoTexas, "Lotto Texas,1,6,2027,1,2,3,4,5,6", "2027-01-06 is after today");
    bad("before the game", PowerBall, "Powerball,12,30,2009,1,2,3,4,5,6,2",
        "no Powerball rules known for 2009-12-30 (the first known draw is 2010-02-03)");
    // The needed count is 1 name + 3 date fields + the numbers. For Powerball that is 1 + 3 + 5 +
    // 1 = 10; for All or Nothing it is 1 + 3 + 12 = 16.
    bad("too few columns", PowerBall, "Powerball,1,6,2016,1,2,3,4,5",
        "9 columns, not the 10 a Powerball row of 2016-01-06 needs");
    bad("too few numbers", LottoTexas, "Lotto Texas,1,6,2016,1,2,3,4,5",
        "9 columns, not the 10 a Lotto Texas row of 2016-01-06 needs");
    bad("not a number", LottoTexas, "Lotto Texas,1,6,2016,1,2,x,4,5,6", "'x' is not a number");
    bad("negative", LottoTexas, "Lotto Texas,1,6,2016,1,2,-3,4,5,6", "'-3' is not a number");
    bad("empty number", LottoTexas, "Lotto Texas,1,6,2016,1,2,,4,5,6", "an empty number");
    bad("out of range", LottoTexas, "Lotto Texas,1,6,2016,1,2,55,4,5,6", "55 is outside 1-54");
    bad("zero", LottoTexas, "Lotto Texas,1,6,2016,1,2,0,4,5,6", "0 is outside 1-54");
    // A value of ten or more digits is worded as a phrase, not echoed as digits.
    bad("huge", LottoTexas, "Lotto Texas,1,6,2016,1,2,99999999999,4,5,6",
        "a number of ten digits or more is outside 1-54");
    bad("older era range", LottoTexas, "Lotto Texas,3,4,1995,1,2,3,4,5,51", "51 is outside 1-50");
    bad("cash five 36 now", Cash5, "Cash Five,9,24,2018,1,2,3,4,36", "36 is outside 1-35");
    // Main numbers must differ, unlike the Two Step bonus ball above, which may equal one of them.
    bad("repeat", LottoTexas, "Lotto Texas,1,6,2016,12,2,3,12,5,6", "12 twice");
    bad("digit out of range", Daily4, "Daily 4 Day,1,6,2016,1,10,3,4", "10 is outside 0-9");
    bad("extra ball range", PowerBall, "Powerball,1,6,2016,1,2,3,4,5,27,2",
        "Powerball 27 is outside 1-26");
    bad("mega ball 25 now", MegaMillions, "Mega Millions,4,8,2025,1,2,3,4,70,25",
        "Mega Ball 25 is outside 1-24");
    bad("extra ball missing", PowerBall, "Powerball,1,6,2016,1,2,3,4,5,,2", "no Powerball");
    bad("extra ball not a number", TwoStep, "Texas Two Step,1,6,2016,1,2,3,4,b",
        "Bonus Ball 'b' is not a number");
    bad("multiplier not a number", PowerBall, "Powerball,1,6,2016,1,2,3,4,5,6,2x",
        "Power Play '2x' is not a number");
    // The refusal lists the multipliers allowed on that date, so the list changes with the era: 2
    // to 5 here, 2 to 10 for Powerball in 2016.
    bad("multiplier range", MegaMillions, "Mega Millions,1,6,2016,1,2,3,4,5,6,11",
        "Megaplier 11 is not one drawn on 2016-01-06 (2, 3, 4 or 5)");
    bad("multiplier when none was drawn", PowerBall, "Powerball,5,1,2013,1,2,3,4,5,6,3",
        "Power Play 3, but no Power Play was drawn on 2013-05-01");
    // The game's multiplier name is put directly before the same ten-digit phrase used for main
    // numbers.
    bad("multiplier huge", PowerBall, "Powerball,1,6,2016,1,2,3,4,5,6,99999999999",
        "Power Play a number of ten digits or more is not one drawn on 2016-01-06 "
        "(2, 3, 4, 5 or 10)");
    bad("an all or nothing row", Cash5, "All or Nothing Day,1,6,2016,1,2,3,4,5,6,7,8,9,10,11,12",
        "an All or Nothing row in a Cash Five file");
    bad("a row in an all or nothing file", AllOrNothing, "Cash Five,1,6,2016,1,2,3,4,5",
        "a Cash Five row in an All or Nothing file");
    bad("too few all or nothing columns", AllOrNothing, "All or Nothing Day,1,6,2016,1,2,3",
        "7 columns, not the 16 an All or Nothing row of 2016-01-06 needs");
    bad("no draw time", Pick3, "Pick 3,1,6,2016,1,2,3",
        "no draw time (Morning, Day, Evening or Night) after 'Pick 3'");
    bad("unknown draw time", Pick3, "Pick 3 Noon,1,6,2016,1,2,3",
        "'Noon' is not a draw time (Morning, Day, Evening or Night)");
    // A second draw for the same date, or the same date and time, is a problem only if its numbers
    // differ. The report names the line of the first draw.
    bad("different draw same day", LottoTexas, "Lotto Texas,1,1,2020,1,2,3,4,5,7",
        "a second, different draw for 2020-01-01 (the first is on line 1)");
    bad("different draw same time", Pick3, "Pick 3 night,1,2,2020,1,2,4",
        "a second, different draw for 2020-01-02 Night (the first is on line 1)");
    // An identical second row is neither a draw nor a problem; it only increases repeatedRows.
    QTest::newRow("repeated row") << LottoTexas << FirstRow(LottoTexas) << QByteArray()
                                  << QByteArray();
}

void TestResultsFileText::rows() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, row);
    QFETCH(QByteArray, draw);
    QFETCH(QByteArray, problem);

    const QByteArray file = FirstRow(kind) + "\n" + row + "\n";
    const ResultsReading reading = ReadResultsFile(kind, View(file), kToday);
    QCOMPARE(FileRefusalText(reading.refusal), QString());
    // This check must come before front(), which would be undefined on an empty list.
    QVERIFY(!reading.draws.empty());
    QCOMPARE(reading.draws.front().line, 1);

    const QByteArrayList drawn = DescribeAll(reading);
    QCOMPARE(drawn.size() > 1 ? drawn[1] : QByteArray(), draw);
    if (drawn.size() > 1) {
        QCOMPARE(reading.draws[1].line, 2);
    }
    QCOMPARE(Problems(reading),
             problem.isEmpty() ? QByteArrayList{} : QByteArrayList{"2: " + problem});
    const bool repeat = draw.isEmpty() && problem.isEmpty();
    QCOMPARE(reading.repeatedRows, repeat ? 1 : 0);
}

// These cases refuse whole files. Fixture supplies results files of other games, so the first rows
// name a game other than `kind`.
void TestResultsFileText::refusals_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("refusal");

    using enum GameKind;
    QTest::newRow("powerball file as lotto")
        << LottoTexas << Fixture("powerball.csv")
        << QStringLiteral("this is a Powerball results file, not a Lotto Texas one");
    QTest::newRow("pick 3 file as daily 4")
        << Daily4 << Fixture("pick3evening.csv")
        << QStringLiteral("this is a Pick 3 results file, not a Daily 4 one");
    QTest::newRow("all or nothing file as pick 3")
        << Pick3 << Fixture("allornothingday.csv")
        << QStringLiteral("this is an All or Nothing results file, not a Pick 3 one");
    QTest::newRow("pick 3 file as all or nothing")
        << AllOrNothing << Fixture("pick3evening.csv")
        << QStringLiteral("this is a Pick 3 results file, not an All or Nothing one");
    QTest::newRow("empty") << Cash5 << QByteArray() << QStringLiteral("the file holds no rows");
    // A byte-order mark, CRLF endings and whitespace-only lines together still count as no rows.
    QTest::newRow("blank lines and a mark") << Cash5 << QByteArray("\xEF\xBB\xBF\r\n  \r\n\n")
                                            << QStringLiteral("the file holds no rows");
    // One wording covers every file where no row starts with a game name, including a header line
    // alone.
    const QString notResults =
        "this is not a Texas Lottery results file (no row starts with 'Cash Five' or another "
        "game's name)";
    QTest::newRow("web page") << Cash5
                              << QByteArray("<!DOCTYPE html>\n<html><body>Maintenance</body>\n")
                              << notResults;
    QTest::newRow("header only") << Cash5 << QByteArray("Game Name,Month,Day,Year,Num1\n")
                                 << notResults;
    // The explicit length of 16 keeps the embedded zero bytes, which a plain C string would cut
    // off.
    QTest::newRow("binary") << Cash5 << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << notResults;
}

// A refused file yields neither draws nor row problems, only the refusal.
void TestResultsFileText::refusals() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    const ResultsReading reading = ReadResultsFile(kind, View(text), kToday);
    QCOMPARE(FileRefusalText(reading.refusal), refusal);
    QVERIFY(reading.draws.empty());
    QVERIFY(reading.problems.empty());
}

// In Spanish, the problems and refusals are worded from the same values, with Spanish draw
// times and lists.
void TestResultsFileText::spanish_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("worded");

    using enum GameKind;
    QTest::newRow("another game's row")
        << LottoTexas << FirstRow(LottoTexas) + "\nPowerball,1,4,2020,1,2,3,4,5,6,2\n"
        << QStringLiteral("2: una fila de Powerball en un archivo de Lotto Texas");
    QTest::newRow("extra ball range")
        << PowerBall << FirstRow(PowerBall) + "\nPowerball,1,6,2016,1,2,3,4,5,27,2\n"
        << QStringLiteral("2: Powerball 27 está fuera de 1-26");
    QTest::newRow("no draw time")
        << Pick3 << FirstRow(Pick3) + "\nPick 3,1,6,2016,1,2,3\n"
        << QStringLiteral(
               "2: falta la hora del sorteo (Mañana, Día, Tarde o Noche) después de "
               "'Pick 3'");
    QTest::newRow("another game's file")
        << LottoTexas << Fixture("powerball.csv")
        << QStringLiteral("este es un archivo de resultados de Powerball, no de Lotto Texas");
}

void TestResultsFileText::spanish() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(QString, worded);
    platform::SetLanguage(platform::Language::Spanish);
    // QCOMPARE returns from the slot on failure; the guard still restores English then, so later
    // tests are not read in Spanish.
    const auto english = qScopeGuard([] { platform::SetLanguage(platform::Language::English); });
    const ResultsReading reading = ReadResultsFile(kind, View(text), kToday);
    QStringList shown;
    // The refusal and the problems go into one list, so each case states exactly one message and
    // any extra one fails the comparison.
    if (reading.refusal.Any()) {
        shown << FileRefusalText(reading.refusal);
    }
    for (const QByteArray& line : Problems(reading)) {
        shown << QString::fromUtf8(line);
    }
    QCOMPARE(shown, QStringList{worded});
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestResultsFileText)
#include "test_results_file_text.moc"
