// Results files: the rule eras, the fixtures in the lottery's layout, line endings and
// byte-order marks, and a round trip of generated files. Every kind of row and the refused
// files, with their problems in words, are in tests/ui/test_results_file_text.cpp.

#include <QFile>
#include <QTest>
#include <random>

#include "engine/draw_rules.h"
#include "engine/results_file.h"
#include "engine_test_support.h"
#include "results_file_support.h"

using namespace quorvane;
using quorvane::test::Describe;
using quorvane::test::DescribeAll;
using quorvane::test::Fixture;
using quorvane::test::Text;
using quorvane::test::View;

namespace {

constexpr Date kToday = std::chrono::year{2026} / 12 / 15;

QByteArray EraId(const RuleEra* era) {
    return era == nullptr ? QByteArray() : Text(era->Id());
}

QByteArrayList Problems(const ResultsReading& reading) {
    QByteArrayList lines;
    for (const RowProblem& problem : reading.problems) {
        lines << QByteArray::number(problem.line) + ": fault " +
                     QByteArray::number(static_cast<int>(problem.fault));
    }
    return lines;
}

}  // namespace

class TestResultsFile : public QObject {
    Q_OBJECT

private slots:
    void erasAreDatedAndFoundById_data();
    void erasAreDatedAndFoundById();
    void eraOnDate_data();
    void eraOnDate();
    void formerEraIdsStillRead();
    void multiplierSets_data();
    void multiplierSets();
    void fixtures_data();
    void fixtures();
    void lineEndingsAndMarks_data();
    void lineEndingsAndMarks();
    void generatedFilesReadBack_data();
    void generatedFilesReadBack();
};

// Every era of each game is dated, sourced and found again by its id.
void TestResultsFile::erasAreDatedAndFoundById_data() {
    test::AddGameRows();
}

void TestResultsFile::erasAreDatedAndFoundById() {
    QFETCH(GameKind, kind);
    for (const RuleEra& each : ResultsLayoutOf(kind).eras) {
        QVERIFY(each.firstDraw.ok());
        QVERIFY(!each.source.empty());
        QCOMPARE(EraWithId(each.Id()), &each);
    }
}

void TestResultsFile::eraOnDate_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QByteArray>("era");  // empty: no era

    const auto row = [](GameKind kind, const char* date, const char* era) {
        QTest::newRow((Text(ResultsLayoutOf(kind).fileGameName) + " " + date).constData())
            << kind << QByteArray(date) << QByteArray(era);
    };
    row(GameKind::PowerBall, "2010-01-30", "");
    row(GameKind::PowerBall, "2010-02-03", "Powerball/2010-02-03");
    row(GameKind::PowerBall, "2012-01-14", "Powerball/2010-02-03");
    row(GameKind::PowerBall, "2012-01-18", "Powerball/2012-01-18");
    row(GameKind::PowerBall, "2015-10-03", "Powerball/2012-01-18");
    row(GameKind::PowerBall, "2015-10-07", "Powerball/2015-10-07");
    row(GameKind::Cash5, "2018-09-22", "Cash Five/2002-07-29");
    row(GameKind::Cash5, "2018-09-24", "Cash Five/2018-09-24");
    row(GameKind::Cash5, "1995-10-12", "");
    row(GameKind::MegaMillions, "2025-04-04", "Mega Millions/2017-10-31");
    row(GameKind::MegaMillions, "2025-04-08", "Mega Millions/2025-04-08");
    row(GameKind::LottoTexas, "2003-05-03", "Lotto Texas/2000-07-19");
    row(GameKind::LottoTexas, "2003-05-07", "Lotto Texas/2003-05-07");
    row(GameKind::LottoTexas, "2006-04-22", "Lotto Texas/2003-05-07");
    row(GameKind::LottoTexas, "2006-04-26", "Lotto Texas/2006-04-26");
    row(GameKind::LottoTexas, "2000-02-29", "Lotto Texas/1992-11-14");
    row(GameKind::Pick3, "2026-12-15", "Pick 3/1993-10-25");
    row(GameKind::AllOrNothing, "2012-09-08", "");
    row(GameKind::AllOrNothing, "2012-09-10", "All or Nothing/2012-09-10");
}

// Draws stored by an earlier version name the era by the first draw it had then.
void TestResultsFile::formerEraIdsStillRead() {
    QCOMPARE(EraWithId("All or Nothing/2012-09-01"), &CurrentEra(GameKind::AllOrNothing));
    QCOMPARE(EraWithId("All or Nothing/2012-09-02"), nullptr);
}

void TestResultsFile::eraOnDate() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, date);
    QFETCH(QByteArray, era);
    const auto parsed = ParseIsoDate(View(date));
    QVERIFY(parsed.has_value());
    QCOMPARE(Text(IsoDate(*parsed)), date);
    QCOMPARE(EraId(EraOn(kind, *parsed)), era);
}

// The multiplier values of each era, at both edges of each: every value from 0 to 11 is read
// from a row of that date, and only the era's values are taken.
void TestResultsFile::multiplierSets_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<QList<int>>("values");  // empty: no multiplier drawn then
    const auto row = [](GameKind kind, const char* date, QList<int> values) {
        QTest::newRow((Text(ResultsLayoutOf(kind).fileGameName) + " " + date).constData())
            << kind << QByteArray(date) << values;
    };
    using enum GameKind;
    row(MegaMillions, "2003-12-05", {2, 3, 4});
    row(MegaMillions, "2013-10-18", {2, 3, 4});
    row(MegaMillions, "2013-10-22", {2, 3, 4, 5});
    row(MegaMillions, "2025-04-04", {2, 3, 4, 5});
    row(PowerBall, "2010-02-03", {2, 3, 4, 5, 10});
    row(PowerBall, "2012-01-14", {2, 3, 4, 5, 10});
    row(PowerBall, "2012-01-18", {});
    row(PowerBall, "2014-01-18", {});
    row(PowerBall, "2014-01-22", {2, 3, 4, 5});
    row(PowerBall, "2015-10-03", {2, 3, 4, 5});
    row(PowerBall, "2015-10-07", {2, 3, 4, 5, 10});
    row(PowerBall, "2026-12-14", {2, 3, 4, 5, 10});
}

void TestResultsFile::multiplierSets() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, date);
    QFETCH(QList<int>, values);
    const Date day = *ParseIsoDate(View(date));
    const std::span<const int> table = MultiplierValuesOn(kind, day);
    QCOMPARE(QList<int>(table.begin(), table.end()), values);

    const RuleEra& era = *EraOn(kind, day);
    QByteArray numbers;
    for (int i = 0; i < era.numbersDrawn; ++i) {
        numbers += "," + QByteArray::number(era.lowest + i);
    }
    const QByteArray start = Text(ResultsLayoutOf(kind).fileGameName) + "," +
                             QByteArray::number(static_cast<unsigned>(day.month())) + "," +
                             QByteArray::number(static_cast<unsigned>(day.day())) + "," +
                             QByteArray::number(static_cast<int>(day.year())) + numbers + "," +
                             QByteArray::number(era.extraBall->lowest) + ",";
    for (int value = 0; value <= 11; ++value) {
        const QByteArray row = start + QByteArray::number(value);
        const ResultsReading reading = ReadResultsFile(kind, View(row), kToday);
        if (values.contains(value)) {
            QVERIFY2(reading.problems.empty(), row.constData());
            QCOMPARE(reading.draws.size(), std::size_t{1});
            QCOMPARE(reading.draws.front().multiplier, std::optional<int>(value));
        } else {
            QVERIFY2(reading.draws.empty(), row.constData());
            QCOMPARE(reading.problems.size(), std::size_t{1});
        }
    }
}

void TestResultsFile::fixtures_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("draws");

    using enum GameKind;
    QTest::newRow("lotto texas") << LottoTexas << QByteArray("lottotexas.csv")
                                 << QByteArrayList{
                                        "1992-11-14 13-16-22-29-32-36 Lotto Texas/1992-11-14",
                                        "2000-07-15 3-9-17-25-44-50 Lotto Texas/1992-11-14",
                                        "2000-07-19 9-28-35-51-53-54 Lotto Texas/2000-07-19",
                                        "2003-05-07 1-28-11-41-17 +40 Lotto Texas/2003-05-07",
                                        "2006-04-22 44-7-19-2-30 +44 Lotto Texas/2003-05-07",
                                        "2006-04-26 32-6-23-14-8-52 Lotto Texas/2006-04-26",
                                        "2026-12-09 4-15-52-8-31-44 Lotto Texas/2006-04-26"};
    QTest::newRow("powerball") << PowerBall << QByteArray("powerball.csv")
                               << QByteArrayList{
                                      "2010-02-03 17-22-36-37-52 +24 x2 Powerball/2010-02-03",
                                      "2012-01-14 4-19-28-29-47 +39 x5 Powerball/2010-02-03",
                                      "2012-01-18 6-29-34-44-50 +28 Powerball/2012-01-18",
                                      "2015-10-03 59-20-35-2-11 +35 x3 Powerball/2012-01-18",
                                      "2015-10-07 18-30-40-48-52 +9 x2 Powerball/2015-10-07",
                                      "2026-12-14 69-1-33-42-7 +26 x10 Powerball/2015-10-07"};
    QTest::newRow("mega millions")
        << MegaMillions << QByteArray("megamillions.csv")
        << QByteArrayList{"2003-12-05 52-6-11-34-41 +52 x3 Mega Millions/2003-12-05",
                          "2005-06-24 56-2-19-33-40 +46 x4 Mega Millions/2005-06-24",
                          "2013-10-22 2-3-19-52-71 +14 x5 Mega Millions/2013-10-22",
                          "2017-10-31 70-12-44-9-21 +25 x2 Mega Millions/2017-10-31",
                          "2025-04-04 7-19-33-61-70 +25 x3 Mega Millions/2017-10-31",
                          "2025-04-08 5-18-29-40-70 +24 Mega Millions/2025-04-08",
                          "2026-12-12 11-22-33-44-55 +1 Mega Millions/2025-04-08"};
    QTest::newRow("cash five") << Cash5 << QByteArray("cashfive.csv")
                               << QByteArrayList{"1995-10-13 26-1-22-23-39 Cash Five/1995-10-13",
                                                 "2002-07-26 38-2-3-4-5 Cash Five/1995-10-13",
                                                 "2002-07-29 1-2-3-36-37 Cash Five/2002-07-29",
                                                 "2018-09-22 37-5-14-22-30 Cash Five/2002-07-29",
                                                 "2018-09-24 1-2-3-34-35 Cash Five/2018-09-24",
                                                 "2026-12-14 6-7-9-10-14 Cash Five/2018-09-24"};
    QTest::newRow("two step") << TwoStep << QByteArray("texastwostep.csv")
                              << QByteArrayList{
                                     "2001-05-18 9-10-22-13 +1 Texas Two Step/2001-05-18",
                                     "2026-12-10 35-1-18-27 +35 Texas Two Step/2001-05-18"};
    QTest::newRow("pick 3") << Pick3 << QByteArray("pick3evening.csv")
                            << QByteArrayList{"2013-09-09 Evening 2-0-9 Pick 3/1993-10-25",
                                              "2019-04-27 Evening 8-8-0 Pick 3/1993-10-25",
                                              "2019-04-29 Evening 0-0-0 Pick 3/1993-10-25",
                                              "2026-12-14 Evening 9-1-9 Pick 3/1993-10-25"};
    QTest::newRow("daily 4") << Daily4 << QByteArray("daily4morning.csv")
                             << QByteArrayList{"2013-09-09 Morning 4-5-6-7 Daily 4/2007-10-01",
                                               "2019-04-29 Morning 0-9-0-9 Daily 4/2007-10-01",
                                               "2026-12-14 Morning 1-1-1-1 Daily 4/2007-10-01"};
    QTest::newRow("all or nothing")
        << AllOrNothing << QByteArray("allornothingday.csv")
        << QByteArrayList{
               "2012-09-10 Day 1-3-5-7-9-11-13-15-17-19-21-23 All or Nothing/2012-09-10",
               "2026-12-14 Day 24-2-4-6-8-10-12-14-16-18-20-22 All or Nothing/2012-09-10"};
}

void TestResultsFile::fixtures() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, draws);

    const ResultsReading reading = ReadResultsFile(kind, View(Fixture(file.constData())), kToday);
    QVERIFY(!reading.refusal.Any());
    QCOMPARE(Problems(reading), QByteArrayList{});
    QCOMPARE(DescribeAll(reading), draws);
    for (std::size_t i = 0; i < reading.draws.size(); ++i) {
        QCOMPARE(reading.draws[i].line, static_cast<int>(i) + 1);
    }
}

// The same rows read the same whatever the line endings, a byte-order mark and blank lines;
// line numbers count the blank lines.
void TestResultsFile::lineEndingsAndMarks_data() {
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("blankLines");
    QTest::newRow("LF") << QByteArray() << QByteArray("\n") << false;
    QTest::newRow("CR LF") << QByteArray() << QByteArray("\r\n") << false;
    QTest::newRow("CR") << QByteArray() << QByteArray("\r") << false;
    QTest::newRow("BOM CR LF") << QByteArray("\xEF\xBB\xBF") << QByteArray("\r\n") << false;
    QTest::newRow("blank lines LF") << QByteArray() << QByteArray("\n") << true;
    QTest::newRow("BOM blank lines CR LF")
        << QByteArray("\xEF\xBB\xBF") << QByteArray("\r\n") << true;
}

void TestResultsFile::lineEndingsAndMarks() {
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, blankLines);

    const QByteArray original = Fixture("powerball.csv");
    const ResultsReading expected = ReadResultsFile(GameKind::PowerBall, View(original), kToday);
    QByteArray text = prefix;
    for (const QByteArray& line : original.split('\n')) {
        if (line.isEmpty()) {
            continue;
        }
        text += (blankLines ? lineEnd + " \t" + lineEnd : QByteArray()) + line + lineEnd;
    }
    const ResultsReading reading = ReadResultsFile(GameKind::PowerBall, View(text), kToday);
    QCOMPARE(Problems(reading), QByteArrayList{});
    QCOMPARE(DescribeAll(reading), DescribeAll(expected));
    for (std::size_t i = 0; i < reading.draws.size(); ++i) {
        QCOMPARE(reading.draws[i].line, expected.draws[i].line * (blankLines ? 3 : 1));
    }
}

// Files written here, independently of the reader, from random draws of every era of the
// game read back as exactly those draws.
void TestResultsFile::generatedFilesReadBack_data() {
    test::AddGameRows();
}

void TestResultsFile::generatedFilesReadBack() {
    QFETCH(GameKind, kind);
    const ResultsLayout& layout = ResultsLayoutOf(kind);
    std::mt19937 random(20261215u + static_cast<unsigned>(kind));

    QByteArray file;
    QByteArrayList expected;
    std::chrono::sys_days day{layout.eras.front().firstDraw};
    int line = 0;
    while (day < std::chrono::sys_days{kToday}) {
        const Date date{day};
        const RuleEra& era = *EraOn(kind, date);
        std::vector<int> pool;
        for (int n = era.lowest; n <= era.highest; ++n) {
            pool.push_back(n);
        }
        QByteArray row = Text(layout.fileGameName);
        const DrawTime time =
            layout.drawnSeveralTimesADay ? kDrawTimesOfDay[random() % 4] : DrawTime::Once;
        if (time != DrawTime::Once) {
            row += " " + Text(DrawTimeName(time));
        }
        row += "," + QByteArray::number(static_cast<unsigned>(date.month())) + "," +
               QByteArray::number(static_cast<unsigned>(date.day())) + "," +
               QByteArray::number(static_cast<int>(date.year()));
        QByteArray description = Text(IsoDate(date));
        if (time != DrawTime::Once) {
            description += " " + Text(DrawTimeName(time));
        }
        for (int i = 0; i < era.numbersDrawn; ++i) {
            const std::size_t pick = random() % pool.size();
            const int number = pool[pick];
            if (era.distinct) {
                pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
            }
            row += "," + QByteArray::number(number);
            description += (i == 0 ? " " : "-") + QByteArray::number(number);
        }
        if (era.extraBall) {
            const int ball =
                era.extraBall->lowest +
                static_cast<int>(random() % static_cast<unsigned>(era.extraBall->highest -
                                                                  era.extraBall->lowest + 1));
            row += "," + QByteArray::number(ball);
            description += " +" + QByteArray::number(ball);
        }
        const std::span<const int> multipliers = MultiplierValuesOn(kind, date);
        if (era.multiplier && !multipliers.empty() && random() % 3 != 0) {
            const int times = multipliers[random() % multipliers.size()];
            row += "," + QByteArray::number(times);
            description += " x" + QByteArray::number(times);
        }
        file += row + (random() % 2 ? "\r\n" : "\n");
        expected << description + " " + Text(era.Id());
        ++line;
        day += std::chrono::days{1 + static_cast<int>(random() % 40)};
    }
    const ResultsReading reading = ReadResultsFile(kind, View(file), kToday);
    QCOMPARE(Problems(reading), QByteArrayList{});
    QCOMPARE(DescribeAll(reading), expected);
    QVERIFY(line > 50);
}

QTEST_APPLESS_MAIN(TestResultsFile)
#include "test_results_file.moc"
