// The sentences composed from the engine's results, in English exactly as the program has always
// written them: the wheel facts line and tables, chances, check results and refusals.
#include <QtTest>
#include <string>
#include <vector>

#include "engine/back_test.h"
#include "engine/bet_checking.h"
#include "engine/bet_reading.h"
#include "engine/draw_reading.h"
#include "engine/game_catalogue.h"
#include "engine/prize_rules.h"
#include "engine/wheel_designer_input.h"
#include "engine/wheel_facts.h"
#include "platform/translation.h"
#include "ui/check_text.h"
#include "ui/refusal_text.h"
#include "ui/wheel_facts_text.h"

using namespace quorvane;
using namespace quorvane::platform;
using namespace quorvane::ui;

using BetList = std::vector<std::string>;

namespace {

// The readers whose refusals are worded.
enum class Reader { Bet, DrawLine, DrawFields, PlayBall, Multiplier, Favourites };

// Wraps the bytes in a std::string_view with an explicit length, so no terminating zero is needed.
// The view points into the QByteArray, so it is only usable while that array lives. Every caller
// here passes a local QFETCH value or row data that outlives the reader call.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// '|' between pieces; none for an empty text.
std::vector<std::string> Pieces(const QByteArray& joined) {
    // Splits the boxes of a test row on '|', keeping empty pieces. For example, "3| |22" gives
    // three pieces with a blank middle, and a trailing '|' gives a final empty piece.
    std::vector<std::string> pieces;
    // QByteArray::split on an empty array returns one empty element. Without this check, an empty
    // text would become one empty box instead of no boxes.
    if (!joined.isEmpty()) {
        for (const QByteArray& piece : joined.split('|')) {
            pieces.push_back(piece.toStdString());
        }
    }
    return pieces;
}

// Reads a draw through the same line reader that the DrawLine refusal rows test, so the draws used
// by the check tests are taken as a player would type them, e.g. "516", "5-1-6" or "6 6 5".
Draw ReadGoodDraw(GameKind kind, const QByteArray& line) {
    const ReadDraw read = ReadDrawLine(Game(kind), View(line));
    // The test rows are written to be good draws. An unreadable one is a broken table, so qFatal
    // aborts the whole run instead of letting one row fail with a meaningless comparison.
    if (!read.Readable()) {
        qFatal("test draw '%s' unreadable", line.constData());
    }
    return read.draw;
}

}  // namespace

// These declarations let QTest::addColumn and QFETCH carry the game kind, the bet list and the
// reader choice through the data tables. BackTestProblem has no such declaration and travels as an
// int instead.
Q_DECLARE_METATYPE(quorvane::GameKind)
Q_DECLARE_METATYPE(BetList)
Q_DECLARE_METATYPE(Reader)

class ResultTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Every expected sentence below is English. spanishCounts_data switches to Spanish only around
    // its own composing and sets English back before it returns.
    void initTestCase() { SetLanguage(Language::English); }

    // Each row gives the bet texts of one analysis and the whole facts line expected for them,
    // including the count of unreadable bets that were left out.
    void factsLines_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<BetList>("texts");
        QTest::addColumn<QString>("line");

        // One Lotto bet shares 3 or more of a draw in (C(6,3)C(48,3) + C(6,4)C(48,2) +
        // C(6,5)48 + 1) = 363,129 of the C(54,6) = 25,827,165 draws: 1.406%.
        QTest::newRow("one bet, one unreadable, one blank")
            << GameKind::LottoTexas << BetList{"1-2-3-4-5-6", "1-2-x-4-5-6", "  "}
            << QStringLiteral(
                   "If 3 of your 6 numbers are drawn, at least one bet matches 3. Chance of a "
                   "3+ match in one draw: 1.41% (1 random bet: 1.41%). 1 unreadable bet left "
                   "out.");
        // Two bets without a common number never both share 3 of 4 drawn numbers: 2 * (C(4,3)31
        // + 1) = 250 of C(35,4) = 52,360 draws (0.4775%); two random bets: 1 - (1 -
        // 125/52,360)^2.
        QTest::newRow("guarantee short of a win")
            << GameKind::TwoStep << BetList{"1-2-3-4", "5-6-7-8"}
            << QStringLiteral(
                   "If 4 of your 8 numbers are drawn, at least one bet matches 2. Chance of a "
                   "3+ match in one draw: 0.477% (2 random bets: 0.477%).");
        // (495^2 + 220^2 + 66^2 + 12^2 + 1) = 297,926 of C(24,12) = 2,704,156 draws.
        QTest::newRow("All or Nothing")
            << GameKind::AllOrNothing << BetList{"1-2-3-4-5-6\r\n7-8-9-10-11-12"}
            << QStringLiteral(
                   "If 8 of your 12 numbers are drawn, at least one bet matches 8. Chance of "
                   "an 8+ match in one draw: 11.0% (1 random bet: 11.0%).");
        // Any order: 6 of 1,000 draws; a random bet: sum over its digit patterns of
        // (orders/1000)^2 = (120 * 36 + 90 * 9 + 10) / 10^6 = 0.514%.
        QTest::newRow("Pick-3")
            << GameKind::Pick3 << BetList{"1-2-3"}
            << QStringLiteral(
                   "Chance of an Exact win in one draw: 0.100% (1 random bet: 0.100%). Any "
                   "order: 0.600% (1 random bet: 0.514%).");
        // Three texts but only two counted as unreadable: the empty text is neither analysed nor
        // counted, just as the blank "  " in the first row is not. "1-2-3" has too few numbers and
        // "1-2-3-4-99" is refused, so nothing is left to analyse.
        QTest::newRow("nothing readable")
            << GameKind::Cash5 << BetList{"", "1-2-3", "1-2-3-4-99"}
            << QStringLiteral("No readable bets to analyse. 2 unreadable bets left out.");
        // With no unreadable bets, the left-out sentence is dropped entirely instead of reading "0
        // unreadable bets".
        QTest::newRow("nothing at all")
            << GameKind::Cash5 << BetList{} << QStringLiteral("No readable bets to analyse.");
    }

    // The facts line is composed from the analysis alone. The comparison is exact, so spacing,
    // rounding and singular or plural forms all count.
    void factsLines() {
        QFETCH(GameKind, kind);
        QFETCH(BetList, texts);
        QFETCH(QString, line);
        QCOMPARE(FactsLineText(AnalyseBetTexts(kind, texts)), line);
    }

    // Two Powerball bets sharing 1-2-3-4 cover six numbers. If any 5 of those 6 are drawn, one bet
    // always matches at least 4. For example, leaving out 1 gives 2,3,4,5 to the first bet and
    // 2,3,4,6 to the second. That is the "5 of 6" row checked below.
    void factsTables() {
        const WheelFacts facts =
            AnalyseBetTexts(GameKind::PowerBall, BetList{"1-2-3-4-5", "1-2-3-4-6"});
        // Every table must have as many cells in each row as it has headers. The loop checks this
        // for all sections before the titles are compared.
        const QList<FactsSectionText> sections = FactsTablesText(facts);
        QStringList titles;
        for (const FactsSectionText& s : sections) {
            titles << s.title;
            for (const QStringList& row : s.rows) {
                QCOMPARE(row.size(), s.headers.size());
            }
        }
        QCOMPARE(titles, (QStringList{"Guarantee",
                                      "Chance in one draw of at least one bet matching x or more",
                                      "Bets expected to match exactly x in one draw",
                                      "The Powerball, drawn on its own"}));
        QCOMPARE(sections[0].headers,
                 (QStringList{"Your numbers drawn", "At least one bet matches"}));
        QCOMPARE(sections[0].rows.size(), 5);
        QCOMPARE(sections[0].rows[4], (QStringList{"5 of 6", "4"}));
        // 5 or more: the two bets are two of the C(69,5) = 11,238,513 draws.
        QCOMPARE(sections[1].headers, (QStringList{"Match", "Your bets", "2 random bets"}));
        QCOMPARE(sections[1].rows[4][0], QStringLiteral("5 or more"));
        // Two of 11,238,513 draws is 1 in 5,619,256.5, shown rounded to three significant figures
        // as 1 in 5,620,000.
        QCOMPARE(sections[1].rows[4][1], QStringLiteral("1 in 5,620,000"));
        QCOMPARE(sections[2].rows[0][0], QStringLiteral("exactly 1"));
        QCOMPARE(sections[3].headers, (QStringList{"Ball", "Chance of matching"}));
        // The Powerball is drawn alone from 1-26, so any one ball matches with chance 1/26 =
        // 3.846%, shown as 3.85%.
        QCOMPARE(sections[3].rows[0], (QStringList{"Powerball (1-26)", "3.85%"}));

        // All or Nothing wins with few matches too; Pick-3 by order.
        const QList<FactsSectionText> aon = FactsTablesText(
            AnalyseBetTexts(GameKind::AllOrNothing, BetList{"1-2-3-4-5-6-7-8-9-10-11-12"}));
        // All or Nothing also pays for few matches, so its third table counts matches from below
        // ("x or fewer") instead of from above.
        QCOMPARE(aon[2].title,
                 QStringLiteral("Chance in one draw of at least one bet matching x or fewer"));
        QCOMPARE(aon[2].rows[0][0], QStringLiteral("0 or fewer"));
        const QList<FactsSectionText> pick =
            FactsTablesText(AnalyseBetTexts(GameKind::Pick3, BetList{"1-2-3"}));
        // Pick-3 is won by order, not by how many numbers match, so its facts form a single table
        // with one row per way to win.
        QCOMPARE(pick.size(), 1);
        QCOMPARE(pick[0].title, QStringLiteral("Chance in one draw of at least one winning bet"));
        QCOMPARE(pick[0].headers, (QStringList{"Win", "Your bets", "1 random bet"}));
        QCOMPARE(pick[0].rows[0][0], QStringLiteral("Exact"));
        QCOMPARE(pick[0].rows[1][0], QStringLiteral("Any order"));

        // "1-2" is not a readable Lotto bet. With nothing to analyse, no table is produced at all,
        // rather than tables with empty rows.
        QVERIFY(FactsTablesText(AnalyseBetTexts(GameKind::LottoTexas, BetList{"1-2"})).isEmpty());
    }

    // The rows show the display rules. A chance from 0.1% up is shown in percent with three
    // significant digits (0.5 gives 50.0%, 0.001 gives 0.100%). Exact 0 and 1 show as 0% and 100%.
    // A value that would round to 100% shows as >99.9%. Below 0.1%, the chance is shown as "1 in
    // N", with N rounded to three significant figures: 1/0.00099 = 1010.1 gives 1 in 1,010.
    void chances_data() {
        QTest::addColumn<double>("probability");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half") << 0.5 << QStringLiteral("50.0%");
        QTest::newRow("certain") << 1.0 << QStringLiteral("100%");
        QTest::newRow("impossible") << 0.0 << QStringLiteral("0%");
        QTest::newRow("rounds to 100%") << 0.9999999 << QStringLiteral(">99.9%");
        QTest::newRow("0.1%") << 0.001 << QStringLiteral("0.100%");
        QTest::newRow("below 0.1%") << 0.00099 << QStringLiteral("1 in 1,010");
        // This is the chance of one given All or Nothing draw among C(24,12) = 2,704,156 draws,
        // shown rounded to three significant figures.
        QTest::newRow("All or Nothing top") << 1.0 / 2704156 << QStringLiteral("1 in 2,700,000");
    }

    void chances() {
        QFETCH(double, probability);
        QFETCH(QString, shown);
        QCOMPARE(ChanceText(probability), shown);
    }

    // The article follows the spoken number. "Eight" and "eleven" start with a vowel sound and
    // take "an", while 3 and 12 take "a".
    void matchPhrases_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("3") << 3 << QStringLiteral("a 3+ match");
        QTest::newRow("8") << 8 << QStringLiteral("an 8+ match");
        QTest::newRow("11") << 11 << QStringLiteral("an 11+ match");
        QTest::newRow("12") << 12 << QStringLiteral("a 12+ match");
    }

    void matchPhrases() {
        QFETCH(int, level);
        QFETCH(QString, phrase);
        QCOMPARE(MatchPhraseText(level), phrase);
    }

    // Every refusal of the readers, as the engine's tests of reading give its values.
    void refusals_data() {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArray>("text");  // DrawFields: the number boxes, '|' between
        QTest::addColumn<QByteArray>("ballBox");
        QTest::addColumn<QString>("refusal");
        // Helper that adds one row. For the readers other than DrawFields, the ballBox column is
        // given as "" and is never read.
        const auto row = [](Reader reader, const char* name, GameKind kind, const char* text,
                            const char* ballBox, const char* refusal) {
            QTest::newRow(name) << reader << kind << QByteArray(text) << QByteArray(ballBox)
                                << QString::fromUtf8(refusal);
        };
        row(Reader::Bet, "too many (bet)", GameKind::LottoTexas, "1-2-3-4-5-6-7", "",
            "7 numbers, not 6");
        row(Reader::Bet, "one (bet)", GameKind::LottoTexas, "9", "", "1 number, not 6");
        row(Reader::Bet, "blank (bet)", GameKind::Cash5, "  ", "", "no numbers");
        row(Reader::Bet, "empty (bet)", GameKind::Cash5, "", "", "no numbers");
        row(Reader::Bet, "letter (bet)", GameKind::LottoTexas, "1-2-x-4-5-6", "",
            "'x' is not a number");
        row(Reader::Bet, "sign (bet)", GameKind::LottoTexas, "1-2-+3-4-5-6", "",
            "'+3' is not a number");
        row(Reader::Bet, "fraction (bet)", GameKind::Cash5, "1-2-3.5-4-5", "",
            "'3.5' is not a number");
        // A long unreadable piece is quoted with only its first 12 characters followed by "...",
        // so the sentence stays short whatever is typed.
        row(Reader::Bet, "long piece shortened (bet)", GameKind::Cash5, "1-2-abcdefghijklmnop-4-5",
            "", "'abcdefghijkl...' is not a number");
        row(Reader::Bet, "trailing dash (bet)", GameKind::Cash5, "1-2-3-4-5-", "",
            "an empty number");
        row(Reader::Bet, "double dash (bet)", GameKind::Cash5, "1-2--3-4", "", "an empty number");
        row(Reader::Bet, "above range (bet)", GameKind::LottoTexas, "55-1-2-3-4-5", "",
            "55 is outside 1-54");
        row(Reader::Bet, "zero below range (bet)", GameKind::LottoTexas, "0-1-2-3-4-5", "",
            "0 is outside 1-54");
        // A number too long to hold is shown as its first nine digits followed by "...". The
        // favourites reader words the same case differently, quoting "123456789" whole.
        row(Reader::Bet, "huge (bet)", GameKind::LottoTexas, "1-2-3-4-5-99999999999999", "",
            "999999999... is outside 1-54");
        row(Reader::Bet, "digit out of range (bet)", GameKind::Pick3, "1-10-2", "",
            "10 is outside 0-9");
        row(Reader::Bet, "repeat (bet)", GameKind::LottoTexas, "12-1-12-3-4-5", "", "12 twice");
        row(Reader::Bet, "repeat across lines (bet)", GameKind::AllOrNothing,
            "1-2-3-4-5-6\r\n7-8-9-10-11-1", "", "1 twice");
        row(Reader::Bet, "extra ball range (bet)", GameKind::TwoStep, "1-2-3-36", "",
            "36 is outside 1-35");
        row(Reader::DrawLine, "empty (drawline)", GameKind::LottoTexas, "", "", "no numbers");
        row(Reader::DrawLine, "separators only (drawline)", GameKind::LottoTexas, " , - ", "",
            "no numbers");
        row(Reader::DrawLine, "too few (drawline)", GameKind::LottoTexas, "3-14-22-35-41", "",
            "5 numbers, not 6");
        row(Reader::DrawLine, "too many (drawline)", GameKind::LottoTexas, "3-14-22-35-41-50-7", "",
            "7 numbers, not 6");
        row(Reader::DrawLine, "above range (drawline)", GameKind::LottoTexas, "3-14-22-35-41-55",
            "", "55 is outside 1-54");
        row(Reader::DrawLine, "zero (drawline)", GameKind::LottoTexas, "0-14-22-35-41-50", "",
            "0 is outside 1-54");
        row(Reader::DrawLine, "huge (drawline)", GameKind::LottoTexas, "3 14 22 35 41 99999999999",
            "", "999999999... is outside 1-54");
        row(Reader::DrawLine, "repeat (drawline)", GameKind::LottoTexas, "3-14-22-35-41-14", "",
            "14 twice");
        row(Reader::DrawLine, "letter O for zero (drawline)", GameKind::LottoTexas,
            "3-14-22-35-41-5O", "", "'5O' is not a number");
        row(Reader::DrawLine, "word (drawline)", GameKind::LottoTexas, "three 14 22 35 41 50", "",
            "'three' is not a number");
        row(Reader::DrawLine, "fraction (drawline)", GameKind::LottoTexas, "3.5 14 22 35 41 50", "",
            "'3.5' is not a number");
        row(Reader::DrawLine, "letters before count (drawline)", GameKind::LottoTexas, "3 x", "",
            "'x' is not a number");
        row(Reader::DrawLine, "powerball missing (drawline)", GameKind::PowerBall, "5 16 27 48 69",
            "", "5 numbers, not 6 (5 numbers, then the Powerball)");
        row(Reader::DrawLine, "powerball out of range (drawline)", GameKind::PowerBall,
            "5 16 27 48 69 27", "", "the Powerball 27 is outside 1-26");
        row(Reader::DrawLine, "white ball out of range (drawline)", GameKind::PowerBall,
            "5 16 27 48 70 26", "", "70 is outside 1-69");
        row(Reader::DrawLine, "white ball repeat (drawline)", GameKind::PowerBall,
            "5 16 16 48 69 26", "", "16 twice");
        row(Reader::DrawLine, "mega ball out of range (drawline)", GameKind::MegaMillions,
            "1 2 3 4 5 25", "", "the Mega Ball 25 is outside 1-24");
        row(Reader::DrawLine, "two step too many (drawline)", GameKind::TwoStep, "1 2 3 4 5 6", "",
            "6 numbers, not 5 (4 numbers, then the Bonus Ball)");
        row(Reader::DrawLine, "pick3 digit out of range (drawline)", GameKind::Pick3, "5 1 10", "",
            "10 is outside 0-9");
        // Pick-3 accepts a run such as "516" as three digits, as the draws of betChecks show. A
        // four-digit run is instead taken as one number and refused for its range.
        row(Reader::DrawLine, "pick3 run too long (drawline)", GameKind::Pick3, "5167", "",
            "5167 is outside 0-9");
        row(Reader::DrawLine, "pick3 too few (drawline)", GameKind::Pick3, "5 1", "",
            "2 numbers, not 3");
        row(Reader::DrawLine, "daily4 too many (drawline)", GameKind::Daily4, "1 2 3 4 5", "",
            "5 numbers, not 4");
        row(Reader::DrawLine, "pick3 letters (drawline)", GameKind::Pick3, "a1b", "",
            "'a1b' is not a number");
        // For DrawFields, text holds the number boxes split by Pieces. Boxes are counted from 1,
        // so the blank second box gives "number 2 is empty".
        row(Reader::DrawFields, "empty box (drawfields)", GameKind::LottoTexas, "3| |22|35|41|50",
            "", "number 2 is empty");
        row(Reader::DrawFields, "letter (drawfields)", GameKind::LottoTexas, "3|x|22|35|41|50", "",
            "number 2: 'x' is not a number");
        row(Reader::DrawFields, "out of range (drawfields)", GameKind::LottoTexas,
            "3|14|22|35|41|60", "", "number 6: 60 is outside 1-54");
        // The Powerball box comes from the separate ballBox column. Its refusals name the ball
        // instead of a box number.
        row(Reader::DrawFields, "ball empty (drawfields)", GameKind::PowerBall, "5|16|27|48|69", "",
            "the Powerball is empty");
        row(Reader::DrawFields, "ball letter (drawfields)", GameKind::PowerBall, "5|16|27|48|69",
            "b", "the Powerball: 'b' is not a number");
        row(Reader::DrawFields, "ball range (drawfields)", GameKind::PowerBall, "5|16|27|48|69",
            "30", "the Powerball 30 is outside 1-26");
        row(Reader::DrawFields, "box count (drawfields)", GameKind::LottoTexas, "3|14|22|35|41", "",
            "5 numbers, not 6");
        row(Reader::DrawFields, "repeat (drawfields)", GameKind::LottoTexas, "3|14|22|35|41|14", "",
            "14 twice");
        row(Reader::PlayBall, "empty (playball)", GameKind::PowerBall, "", "",
            "the play's Powerball is empty");
        row(Reader::PlayBall, "letter (playball)", GameKind::MegaMillions, "x", "",
            "the play's Mega Ball: 'x' is not a number");
        row(Reader::PlayBall, "range (playball)", GameKind::PowerBall, "27", "",
            "the play's Powerball 27 is outside 1-26");
        // A bare number is read as that many times ("7" as 7x) and then checked against the Mega
        // Millions list. Text that is no number at all is refused as not a multiplier. For
        // Powerball, any multiplier is refused because the game has none.
        row(Reader::Multiplier, "not a multiplier (multiplier)", GameKind::MegaMillions, "7", "",
            "7x is not a Mega Millions multiplier (2x, 3x, 4x, 5x or 10x)");
        row(Reader::Multiplier, "one (multiplier)", GameKind::MegaMillions, "1x", "",
            "1x is not a Mega Millions multiplier (2x, 3x, 4x, 5x or 10x)");
        row(Reader::Multiplier, "letters (multiplier)", GameKind::MegaMillions, "abc", "",
            "'abc' is not a multiplier");
        row(Reader::Multiplier, "x alone (multiplier)", GameKind::MegaMillions, "x", "",
            "'x' is not a multiplier");
        row(Reader::Multiplier, "game without (multiplier)", GameKind::PowerBall, "2", "",
            "Powerball plays have no multiplier");
        row(Reader::Favourites, "empty (favourites)", GameKind::LottoTexas, " \n ", "",
            "no numbers");
        row(Reader::Favourites, "letter (favourites)", GameKind::LottoTexas, "1 2 x 4 5 6", "",
            "'x' is not a number");
        row(Reader::Favourites, "fraction (favourites)", GameKind::Cash5, "1 2 3.5 4 5", "",
            "'3.5' is not a number");
        row(Reader::Favourites, "above range (favourites)", GameKind::LottoTexas, "1 2 3 4 5 55",
            "", "55 is outside 1-54");
        row(Reader::Favourites, "zero (favourites)", GameKind::MegaMillions, "0 1 2 3 4", "",
            "0 is outside 1-70");
        row(Reader::Favourites, "huge (favourites)", GameKind::LottoTexas, "1 2 3 4 5 123456789",
            "", "'123456789' is outside 1-54");
        row(Reader::Favourites, "all or nothing range (favourites)", GameKind::AllOrNothing,
            "1 2 3 4 5 6 7 8 9 10 11 25", "", "25 is outside 1-24");
        row(Reader::Favourites, "repeat (favourites)", GameKind::LottoTexas, "5 6 7 8 9 5", "",
            "5 twice");
        row(Reader::Favourites, "fewer than a bet (favourites)", GameKind::LottoTexas, "1 2 3 4 5",
            "", "5 numbers, fewer than the 6 of one bet");
        row(Reader::Favourites, "one number (favourites)", GameKind::Cash5, "9", "",
            "1 number, fewer than the 5 of one bet");
        // Thirty-one favourites are one more than the 30 a wheel may have, so the reader refuses
        // the list instead of cutting it short.
        row(Reader::Favourites, "more than a wheel takes (favourites)", GameKind::LottoTexas,
            "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31",
            "", "31 numbers, more than the 30 a wheel may have");
    }

    // Each reader returns its own result type. Only the problem is kept, so one RefusalText check
    // covers them all. The switch names every Reader value, so problem is always assigned before
    // the comparison.
    void refusals() {
        QFETCH(Reader, reader);
        QFETCH(GameKind, kind);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, ballBox);
        QFETCH(QString, refusal);
        ReadProblem problem;
        switch (reader) {
            case Reader::Bet:
                problem = ReadBetText(Game(kind), View(text)).problem;
                break;
            case Reader::DrawLine:
                problem = ReadDrawLine(Game(kind), View(text)).problem;
                break;
            case Reader::DrawFields:
                problem = ReadDrawFields(Game(kind), Pieces(text), View(ballBox)).problem;
                break;
            case Reader::PlayBall:
                problem = ReadPlayExtraBall(Game(kind), View(text)).problem;
                break;
            case Reader::Multiplier:
                problem = ReadMultiplierText(kind, View(text)).problem;
                break;
            case Reader::Favourites:
                problem = ReadFavourites(Game(kind), View(text)).problem;
                break;
        }
        QCOMPARE(RefusalText(problem), refusal);
    }

    // One bet against a hand-made draw: every tier of every game.
    void betChecks_data() {
        // Each row is one bet checked against a draw. playBall is the play's extra ball for games
        // that have one, and description is the exact sentence BetCheckText must give.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArray>("draw");
        QTest::addColumn<QByteArray>("playBall");
        QTest::addColumn<QByteArray>("bet");
        // A 0 in this column becomes an empty optional in betChecks, the same as a player leaving
        // the multiplier box blank.
        QTest::addColumn<int>("multiplier");  // 0: none typed
        QTest::addColumn<QByteArray>("description");

        struct Row {
            const char* name;
            GameKind kind;
            const char* draw;
            const char* playBall;
            const char* bet;
            int multiplier;
            const char* description;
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
        // The All or Nothing cap sentence follows both its 12-match and 0-match prizes, so it is
        // built once here.
        const char* aonCap = "(fixed unless more than 20 plays win it; then they share $5,000,000)";
        // The Row fields hold raw pointers. aon12 and aon0 stay alive until the end of this
        // function, so their c_str() pointers are still valid when the loop below copies them into
        // QByteArrays.
        const std::string aon12 =
            std::string("matches 12: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, ") + "$250,000 " +
            aonCap;
        const std::string aon0 = std::string("matches 0, $250,000 ") + aonCap;
        // The rows expect these prize rules. A Mega Millions base prize is shown times the typed
        // multiplier, e.g. $500 x 2 = $1,000. A jackpot ignores the multiplier. A blank
        // multiplier, or one like 7 that the game does not offer, leaves the prize "times your
        // play's multiplier". For Pick-3, three different digits make 6 orders paying $80, a pair
        // makes 3 orders paying $160, and a triple cannot be played in any order. Daily-4 pays
        // $200, $400, $800 or $1,200 for 24, 12, 6 or 4 orders. A bet may span two lines, written
        // with "\n" or "\r\n".
        const Row rows[] = {
            {"lotto 6", kLotto, lotto, "", "50-41-35-22-14-3", 0,
             "matches 6: 50, 41, 35, 22, 14, 3, the jackpot"},
            {"lotto 5", kLotto, lotto, "", "3-14-22-35-41-1", 0,
             "matches 5: 3, 14, 22, 35, 41, $2,000 (estimated; pari-mutuel)"},
            {"lotto 4 on two lines", kLotto, lotto, "", "1-14-22\n2-41-50", 0,
             "matches 4: 14, 22, 41, 50, $50 (estimated; pari-mutuel)"},
            {"lotto 3", kLotto, lotto, "", "41-22-14-1-2-4", 0, "matches 3: 41, 22, 14, $3"},
            {"lotto 2", kLotto, lotto, "", "3-14-1-2-4-5", 0, "matches 2: 3, 14, no prize"},
            {"lotto 0", kLotto, lotto, "", "1-2-4-5-6-7", 0, "matches 0, no prize"},
            {"lotto unreadable", kLotto, lotto, "", "1-2-3-4-5", 0,
             "not checked: 5 numbers, not 6"},

            {"cash5 5", kCash5, cash5, "", "1-5-10-20-35", 0,
             "matches 5: 1, 5, 10, 20, 35, $25,000 (fixed unless more than 3 plays win it; then "
             "they share $75,000)"},
            {"cash5 4", kCash5, cash5, "", "1-5-10-20-2", 0, "matches 4: 1, 5, 10, 20, $350"},
            {"cash5 3", kCash5, cash5, "", "1-5-10-3-2", 0, "matches 3: 1, 5, 10, $15"},
            {"cash5 2 free quick pick", kCash5, cash5, "", "2-3-4-5-35", 0,
             "matches 2: 5, 35, a free Cash Five Quick Pick"},
            {"cash5 1", kCash5, cash5, "", "2-3-4-6-35", 0, "matches 1: 35, no prize"},
            {"cash5 letter", kCash5, cash5, "", "1-2-x-4-5", 0, "not checked: 'x' is not a number"},

            {"two step 4 + ball", kStep, step, "9", "2-9-17-33", 0,
             "matches 4 + Bonus Ball: 2, 9, 17, 33, the jackpot"},
            {"two step 4", kStep, step, "10", "2-9-17-33", 0,
             "matches 4: 2, 9, 17, 33, $1,501 (estimated; pari-mutuel)"},
            {"two step 3 + ball", kStep, step, "9", "2-9-17-1", 0,
             "matches 3 + Bonus Ball: 2, 9, 17, $50 (estimated; pari-mutuel)"},
            {"two step 3", kStep, step, "10", "2-9-17-1", 0,
             "matches 3: 2, 9, 17, $20 (estimated; pari-mutuel)"},
            {"two step 2 + ball", kStep, step, "9", "2-9-1-3", 0,
             "matches 2 + Bonus Ball: 2, 9, $20 (estimated; pari-mutuel)"},
            {"two step 2", kStep, step, "10", "2-9-1-3", 0, "matches 2: 2, 9, no prize"},
            {"two step 1 + ball", kStep, step, "9", "33-1-3-4", 0,
             "matches 1 + Bonus Ball: 33, $7"},
            {"two step 0 + ball", kStep, step, "9", "1-3-4-5", 0, "matches 0 + Bonus Ball, $5"},
            {"two step 0", kStep, step, "10", "1-3-4-5", 0, "matches 0, no prize"},

            {"powerball 5 + ball", kPb, pb, "26", "5-16-27-48-69", 0,
             "matches 5 + Powerball: 5, 16, 27, 48, 69, the jackpot"},
            {"powerball 5", kPb, pb, "1", "5-16-27-48-69", 0,
             "matches 5: 5, 16, 27, 48, 69, $1,000,000"},
            {"powerball 4 + ball", kPb, pb, "26", "5-16-27-48-1", 0,
             "matches 4 + Powerball: 5, 16, 27, 48, $50,000"},
            {"powerball 4", kPb, pb, "1", "5-16-27-48-1", 0, "matches 4: 5, 16, 27, 48, $100"},
            {"powerball 3 + ball", kPb, pb, "26", "5-16-27-1-2", 0,
             "matches 3 + Powerball: 5, 16, 27, $100"},
            {"powerball 3", kPb, pb, "1", "5-16-27-1-2", 0, "matches 3: 5, 16, 27, $7"},
            {"powerball 2 + ball", kPb, pb, "26", "5-16-1-2-3", 0,
             "matches 2 + Powerball: 5, 16, $7"},
            {"powerball 2", kPb, pb, "1", "5-16-1-2-3", 0, "matches 2: 5, 16, no prize"},
            {"powerball 1 + ball", kPb, pb, "26", "69-1-2-3-4", 0, "matches 1 + Powerball: 69, $4"},
            {"powerball 0 + ball", kPb, pb, "26", "1-2-3-4-6", 0, "matches 0 + Powerball, $4"},
            {"powerball 0", kPb, pb, "1", "1-2-3-4-6", 0, "matches 0, no prize"},

            {"mega 5 + ball", kMm, mm, "24", "1-2-3-69-70", 0,
             "matches 5 + Mega Ball: 1, 2, 3, 69, 70, the jackpot"},
            {"mega jackpot ignores multiplier", kMm, mm, "24", "1-2-3-69-70", 10,
             "matches 5 + Mega Ball: 1, 2, 3, 69, 70, the jackpot"},
            {"mega 5 no multiplier", kMm, mm, "7", "1-2-3-69-70", 0,
             "matches 5: 1, 2, 3, 69, 70, $1,000,000 times your play's multiplier (2x-10x)"},
            {"mega 5 times 10", kMm, mm, "7", "1-2-3-69-70", 10,
             "matches 5: 1, 2, 3, 69, 70, $1,000,000 x 10 = $10,000,000"},
            {"mega 4 + ball times 3", kMm, mm, "24", "1-2-3-69-4", 3,
             "matches 4 + Mega Ball: 1, 2, 3, 69, $10,000 x 3 = $30,000"},
            {"mega 4 times 2", kMm, mm, "7", "1-2-3-69-4", 2,
             "matches 4: 1, 2, 3, 69, $500 x 2 = $1,000"},
            {"mega 3 + ball no multiplier", kMm, mm, "24", "1-2-3-4-5", 0,
             "matches 3 + Mega Ball: 1, 2, 3, $200 times your play's multiplier (2x-10x)"},
            {"mega 3 times 4", kMm, mm, "7", "1-2-3-4-5", 4, "matches 3: 1, 2, 3, $10 x 4 = $40"},
            {"mega 2 + ball times 5", kMm, mm, "24", "1-2-4-5-6", 5,
             "matches 2 + Mega Ball: 1, 2, $10 x 5 = $50"},
            {"mega 1 + ball no multiplier", kMm, mm, "24", "70-4-5-6-8", 0,
             "matches 1 + Mega Ball: 70, $7 times your play's multiplier (2x-10x)"},
            {"mega 0 + ball times 5", kMm, mm, "24", "4-5-6-8-9", 5,
             "matches 0 + Mega Ball, $5 x 5 = $25"},
            {"mega 7 is no multiplier", kMm, mm, "24", "4-5-6-8-9", 7,
             "matches 0 + Mega Ball, $5 times your play's multiplier (2x-10x)"},
            {"mega 2", kMm, mm, "7", "1-2-4-5-6", 3, "matches 2: 1, 2, no prize"},

            {"aon 12 two lines", kAon, aon, "", "1-2-3-4-5-6\r\n7-8-9-10-11-12", 0, aon12.c_str()},
            {"aon 11", kAon, aon, "", "1-2-3-4-5-6\n7-8-9-10-11-13", 0,
             "matches 11: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, $500"},
            {"aon 10", kAon, aon, "", "1-2-3-4-5-6-7-8-9-10-13-14", 0,
             "matches 10: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, $50"},
            {"aon 9", kAon, aon, "", "1-2-3-4-5-6-7-8-9-13-14-15", 0,
             "matches 9: 1, 2, 3, 4, 5, 6, 7, 8, 9, $10"},
            {"aon 8", kAon, aon, "", "1-2-3-4-5-6-7-8-13-14-15-16", 0,
             "matches 8: 1, 2, 3, 4, 5, 6, 7, 8, $2"},
            {"aon 7", kAon, aon, "", "1-2-3-4-5-6-7-13-14-15-16-17", 0,
             "matches 7: 1, 2, 3, 4, 5, 6, 7, no prize"},
            {"aon 6", kAon, aon, "", "1-2-3-4-5-6-13-14-15-16-17-18", 0,
             "matches 6: 1, 2, 3, 4, 5, 6, no prize"},
            {"aon 5", kAon, aon, "", "1-2-3-4-5-13-14-15-16-17-18-19", 0,
             "matches 5: 1, 2, 3, 4, 5, no prize"},
            {"aon 4", kAon, aon, "", "1-2-3-4-13-14-15-16-17-18-19-20", 0,
             "matches 4: 1, 2, 3, 4, $2"},
            {"aon 3", kAon, aon, "", "1-2-3-13-14-15-16-17-18-19-20-21", 0,
             "matches 3: 1, 2, 3, $10"},
            {"aon 2", kAon, aon, "", "1-2-13-14-15-16-17-18-19-20-21-22", 0,
             "matches 2: 1, 2, $50"},
            {"aon 1", kAon, aon, "", "1-13-14-15-16-17-18-19-20-21-22-23", 0, "matches 1: 1, $500"},
            {"aon 0 wins", kAon, aon, "", "13-14-15-16-17-18\r\n19-20-21-22-23-24", 0,
             aon0.c_str()},
            {"aon repeat across lines", kAon, aon, "", "1-2-3-4-5-6\r\n7-8-9-10-11-1", 0,
             "not checked: 1 twice"},

            {"pick3 exact, 6 orders", kP3, "516", "", "5-1-6", 0,
             "Exact order: $500; Any order (6 orders): $80"},
            {"pick3 any, 6 orders", kP3, "5-1-6", "", "6-1-5", 0,
             "Exact order: no prize; Any order (6 orders): $80"},
            {"pick3 any, 3 orders", kP3, "6 6 5", "", "5-6-6", 0,
             "Exact order: no prize; Any order (3 orders): $160"},
            {"pick3 exact, 3 orders", kP3, "6 6 5", "", "6-6-5", 0,
             "Exact order: $500; Any order (3 orders): $160"},
            {"pick3 one order", kP3, "7 7 7", "", "7-7-7", 0,
             "Exact order: $500; Any order: cannot be played (one order only)"},
            {"pick3 nothing", kP3, "5 1 6", "", "1-2-3", 0,
             "Exact order: no prize; Any order (6 orders): no prize"},
            {"pick3 same digits, other counts", kP3, "5 1 6", "", "5-1-5", 0,
             "Exact order: no prize; Any order (3 orders): no prize"},
            {"pick3 unreadable", kP3, "5 1 6", "", "1-10-2", 0, "not checked: 10 is outside 0-9"},

            {"daily4 any, 24 orders", kD4, "1 2 3 4", "", "4-3-2-1", 0,
             "Exact order: no prize; Any order (24 orders): $200"},
            {"daily4 exact, 24 orders", kD4, "1234", "", "1-2-3-4", 0,
             "Exact order: $5,000; Any order (24 orders): $200"},
            {"daily4 any, 12 orders", kD4, "1 1 2 3", "", "3-2-1-1", 0,
             "Exact order: no prize; Any order (12 orders): $400"},
            {"daily4 any, 6 orders", kD4, "1 1 2 2", "", "2-1-2-1", 0,
             "Exact order: no prize; Any order (6 orders): $800"},
            {"daily4 any, 4 orders", kD4, "1 2 2 2", "", "2-2-1-2", 0,
             "Exact order: no prize; Any order (4 orders): $1,200"},
            {"daily4 one order", kD4, "0 0 0 0", "", "0-0-0-0", 0,
             "Exact order: $5,000; Any order: cannot be played (one order only)"},
            {"daily4 nothing", kD4, "1 2 2 2", "", "1-2-2-3", 0,
             "Exact order: no prize; Any order (12 orders): no prize"},
        };
        // QByteArray copies each text here, so the table keeps no pointers into this function's
        // locals once it returns.
        for (const Row& row : rows) {
            QTest::newRow(row.name)
                << row.kind << QByteArray(row.draw) << QByteArray(row.playBall)
                << QByteArray(row.bet) << row.multiplier << QByteArray(row.description);
        }
    }

    void betChecks() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArray, draw);
        QFETCH(QByteArray, playBall);
        QFETCH(QByteArray, bet);
        QFETCH(int, multiplier);
        QFETCH(QByteArray, description);
        const std::vector<std::string> bets{bet.toStdString()};
        // The play is made of this one bet and the play's ball. For games without an extra ball,
        // the ball text is the empty view of an empty QByteArray.
        const PreparedPlay play(kind, bets, View(playBall));
        // One entry per bet, matching the single bet of the play. An empty optional stands for a
        // multiplier the player did not type.
        const std::vector<std::optional<int>> multipliers{
            multiplier == 0 ? std::nullopt : std::optional<int>(multiplier)};
        const CheckResult result = CheckPlay(play, ReadGoodDraw(kind, draw), multipliers);
        // An unreadable bet still gets a result of its own, which BetCheckText words as "not
        // checked: " followed by the refusal.
        QCOMPARE(result.bets.size(), std::size_t{1});
        QCOMPARE(BetCheckText(kind, result.bets.front()), QString::fromUtf8(description));
    }

    // A whole play's summary.
    void summaries_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QByteArray>("draw");
        QTest::addColumn<QByteArray>("playBall");
        // Boxes are split by Pieces. In the Cash Five row, the trailing '|' adds an empty sixth
        // box. The expected summary counts it as the one bet that could not be read, and it is
        // left out of the 5 winning-or-not bets and of the cost.
        QTest::addColumn<QByteArray>("bets");         // '|' between boxes
        QTest::addColumn<QList<int>>("multipliers");  // 0: none typed
        QTest::addColumn<QByteArray>("summary");      // one line each

        // Cash Five worked: two Match 3 wins make $15 + $15 = $30 fixed. The capped $25,000 top
        // prize is listed apart. The free Quick Pick is counted but not cash. Five readable bets
        // cost $5, so the net is $30 - $5 = $25.
        QTest::newRow("cash5")
            << GameKind::Cash5 << QByteArray("1 5 10 20 35") << QByteArray()
            << QByteArray("1-5-10-20-35|1-5-10-3-2|1-5-11-3-2|7-8-9-11-12|1-5-10-2-3|")
            << QList<int>{}
            << QByteArray(
                   "winning bets 4 of 5 (Match 5: 1, Match 3: 2, Match 2: 1)\nfixed prizes "
                   "$30\nlisted apart, not certain: $25,000 in estimated or capped prizes as "
                   "published\n1 x a free Cash Five Quick Pick (each worth one $1 play; not "
                   "cash)\ncost $5, net $25\n1 bet could not be read and was not checked\nprizes "
                   "as published on 2026-12-15; the lottery's own results are final\n");
        // Mega Millions worked: the jackpot bet's 5x is ignored. $200 x 3 = $600 and $5 x 10 = $50
        // make $650 fixed. The third bet's $10 has no multiplier typed, so it is only named. Four
        // bets cost $20, so the net is $630.
        QTest::newRow("mega millions")
            << GameKind::MegaMillions << QByteArray("1 2 3 69 70 24") << QByteArray("24")
            << QByteArray("1-2-3-69-70|1-2-3-4-5|1-2-4-5-6|4-5-6-8-9") << QList<int>{5, 3, 0, 10}
            << QByteArray(
                   "winning bets 4 of 4 (Match 5 + Mega Ball: 1, Match 3 + Mega Ball: 1, Match 2 + "
                   "Mega Ball: 1, Match 0 + Mega Ball: 1)\nfixed prizes $650\njackpot won by 1 "
                   "bet: the amount announced for the draw, shared among its winners\n$10 in base "
                   "prizes, each times its play's multiplier (2x-10x); type the multipliers to see "
                   "them\ncost $20, net $630\nprizes as published on 2026-12-15; the lottery's own "
                   "results are final\n");
        // Pick-3 worked: 7-7-7 has one order only, so the Any order part has 3 bets, not 4. 5-1-6
        // and 6-1-5 each win $80 in any order, making $160 against $3. Exact pays $500 for 5-1-6
        // against $4. "x" is unreadable and counted once.
        QTest::newRow("pick3")
            << GameKind::Pick3 << QByteArray("5 1 6") << QByteArray()
            << QByteArray("5-1-6|6-1-5|7-7-7|1-2-3|x") << QList<int>{}
            << QByteArray(
                   "Played Exact order: winning bets 1 of 4 (Exact order: 1)\nPlayed Exact order: "
                   "fixed prizes $500\nPlayed Exact order: cost $4, net $496\nPlayed Any order: "
                   "winning bets 2 of 3 (Any order, 6 orders: 2)\nPlayed Any order: fixed prizes "
                   "$160\nPlayed Any order: cost $3, net $157\n1 bet could not be read and was not "
                   "checked\nAdd-ons the program does not make (Fireball) are not checked.\nprizes "
                   "as published on 2026-12-15; the lottery's own results are final\n");
        // Lotto worked: the net counts only fixed prizes, $3 for the Match 3 against three $1
        // bets, giving $0. The Match 5's estimated $2,000 is listed apart and not added.
        QTest::newRow("lotto")
            << GameKind::LottoTexas << QByteArray("3 14 22 35 41 50") << QByteArray()
            << QByteArray("3-14-22-35-41-1|3-14-22-1-2-4|1-2-4-5-6-7") << QList<int>{}
            << QByteArray(
                   "winning bets 2 of 3 (Match 5: 1, Match 3: 1)\nfixed prizes $3\nlisted apart, "
                   "not certain: $2,000 in estimated or capped prizes as published\ncost $3, net "
                   "$0\nAdd-ons the program does not make (Extra!) are not checked.\nprizes as "
                   "published on 2026-12-15; the lottery's own results are final\n");
    }

    // The same play is checked twice, with full detail and with CheckDetail::TotalsOnly. The
    // summary must be identical both ways, so it must depend only on totals the lighter check
    // still fills in.
    void summaries() {
        QFETCH(GameKind, kind);
        QFETCH(QByteArray, draw);
        QFETCH(QByteArray, playBall);
        QFETCH(QByteArray, bets);
        QFETCH(QList<int>, multipliers);
        QFETCH(QByteArray, summary);
        const PreparedPlay play(kind, Pieces(bets), View(playBall));
        // One optional per listed multiplier. For games where the row lists none, the vector stays
        // empty.
        std::vector<std::optional<int>> typed;
        for (int m : multipliers) {
            typed.push_back(m == 0 ? std::nullopt : std::optional<int>(m));
        }
        const QString expected = QString::fromUtf8(summary);
        const CheckResult result = CheckPlay(play, ReadGoodDraw(kind, draw), typed);
        // The data writes each summary line followed by "\n", so the joined lines get one final
        // newline added before the exact comparison.
        QCOMPARE(SummaryText(result).join(QLatin1Char('\n')) + QLatin1Char('\n'), expected);
        const CheckResult totalsOnly =
            CheckPlay(play, ReadGoodDraw(kind, draw), typed, CheckDetail::TotalsOnly);
        QCOMPARE(SummaryText(totalsOnly).join(QLatin1Char('\n')) + QLatin1Char('\n'), expected);
    }

    // A draw or play that cannot be checked.
    void checkRefusals_data() {
        // These rows build the draw directly from numbers and a ball instead of reading it. That
        // allows draws the line reader would refuse, such as repeats, short draws or a missing
        // ball, to reach CheckPlay.
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<QList<int>>("numbers");
        // -1 becomes an empty optional, a draw without an extra ball.
        QTest::addColumn<int>("ball");  // -1: none
        QTest::addColumn<QByteArray>("playBall");
        QTest::addColumn<QByteArray>("problem");

        // The draw itself is good here. The refusal comes from the play's own Powerball box being
        // empty.
        QTest::newRow("play ball empty")
            << GameKind::PowerBall << QList<int>{5, 16, 27, 48, 69} << 26 << QByteArray("")
            << QByteArray("the play's Powerball is empty");
        QTest::newRow("play ball range")
            << GameKind::TwoStep << QList<int>{1, 2, 3, 4} << 5 << QByteArray("36")
            << QByteArray("the play's Bonus Ball 36 is outside 1-35");
        QTest::newRow("draw repeat") << GameKind::LottoTexas << QList<int>{3, 14, 14, 35, 41, 50}
                                     << -1 << QByteArray() << QByteArray("14 twice");
        QTest::newRow("draw short") << GameKind::Cash5 << QList<int>{1, 2, 3} << -1 << QByteArray()
                                    << QByteArray("3 numbers, not 5");
        QTest::newRow("draw without ball") << GameKind::MegaMillions << QList<int>{1, 2, 3, 4, 5}
                                           << -1 << QByteArray("7") << QByteArray("no Mega Ball");
        QTest::newRow("draw ball range")
            << GameKind::MegaMillions << QList<int>{1, 2, 3, 4, 5} << 25 << QByteArray("7")
            << QByteArray("the Mega Ball 25 is outside 1-24");
        // A Pick-3 draw carrying a ball is refused as a whole, because the game draws none.
        QTest::newRow("ball in a game without")
            << GameKind::Pick3 << QList<int>{1, 2, 3} << 4 << QByteArray()
            << QByteArray("Pick-3 draws no extra ball");
    }

    void checkRefusals() {
        QFETCH(GameKind, kind);
        QFETCH(QList<int>, numbers);
        QFETCH(int, ball);
        QFETCH(QByteArray, playBall);
        QFETCH(QByteArray, problem);
        // The bets are fixed and partly unreadable. Each refusal must come from the draw or the
        // play ball, before any bet is looked at.
        const std::vector<std::string> bets{"1-2-3-4-5", "1-2-3"};
        const PreparedPlay play(kind, bets, View(playBall));
        const Draw draw{std::vector<int>(numbers.begin(), numbers.end()),
                        ball < 0 ? std::nullopt : std::optional<int>(ball)};
        // No multipliers are passed. The refusal happens before any prize could use them.
        const CheckResult result = CheckPlay(play, draw);
        QCOMPARE(RefusalText(result.problem), QString::fromUtf8(problem));
        // A refused check summarises as exactly one line: "Not checked: " followed by the same
        // refusal sentence, with none of the usual totals.
        QCOMPARE(SummaryText(result),
                 QStringList{QStringLiteral("Not checked: ") + QString::fromUtf8(problem)});
    }

    // The tier names the program words are the prize tables' own names.
    void tierNames() {
        // Every tier of every game in kGameKinds is covered, so a tier added to the prize tables
        // is checked without a new row here.
        for (GameKind kind : kGameKinds) {
            for (const PrizeTier& tier : PrizeRulesOf(kind).tiers) {
                // The tier name is converted from UTF-8 with its explicit size, so it need not end
                // in a zero.
                QCOMPARE(
                    TierText(kind, tier),
                    QString::fromUtf8(tier.name.data(), static_cast<qsizetype>(tier.name.size())));
            }
        }
    }

    void prizeNotes() {
        QCOMPARE(PrizesDateText(GameKind::Cash5),
                 QStringLiteral(
                     "prizes as published on 2026-12-15; the lottery's own results are final"));
        QCOMPARE(AddOnsText(GameKind::LottoTexas),
                 QStringLiteral("Add-ons the program does not make (Extra!) are not checked."));
        // Games without an add-on the program leaves unchecked give an empty string, so no add-ons
        // line appears in their summaries, as in the Mega Millions summary above.
        QCOMPARE(AddOnsText(GameKind::MegaMillions), QString());
        QCOMPARE(PlayStyleText(PlayStyle::Exact), QStringLiteral("Exact order"));
        QCOMPARE(PlayStyleText(PlayStyle::AnyOrder), QStringLiteral("Any order"));
        // PlayStyle::Numbers has no style name. The Cash Five and Lotto summaries above carry no
        // "Played ..." prefix.
        QCOMPARE(PlayStyleText(PlayStyle::Numbers), QString());
    }

    // Counts of one and of more take their own forms in Spanish too.
    void spanishCounts_data() {
        // The Spanish texts must be composed while Spanish is the language, which only this data
        // function can do. Each row then carries a finished string and the test compares it.
        QTest::addColumn<QString>("shown");  // composed in Spanish
        QTest::addColumn<QString>("expected");
        // The analyses are made before the language changes. Only the wording is produced in
        // Spanish, so the same results give Spanish sentences.
        const WheelFacts oneLeftOut = AnalyseBetTexts(GameKind::Cash5, BetList{"1-2-3"});
        const WheelFacts twoLeftOut = AnalyseBetTexts(GameKind::Cash5, BetList{"1-2-3", "x"});
        SetLanguage(Language::Spanish);
        const QStringList spanish{
            FactsLineText(oneLeftOut), FactsLineText(twoLeftOut),
            RefusalText(ReadBetText(Game(GameKind::LottoTexas), "9").problem),
            RefusalText(ReadBetText(Game(GameKind::LottoTexas), "1-2-3-4-5-6-7").problem)};
        // English is restored at once, so the later tests and rows composed in English are
        // unaffected by this switch.
        SetLanguage(Language::English);
        QTest::newRow("one bet left out")
            << spanish[0]
            << QStringLiteral(
                   "No hay apuestas legibles que analizar. 1 apuesta ilegible quedó "
                   "fuera.");
        QTest::newRow("two bets left out")
            << spanish[1]
            << QStringLiteral(
                   "No hay apuestas legibles que analizar. 2 apuestas ilegibles "
                   "quedaron fuera.");
        QTest::newRow("one number") << spanish[2] << QStringLiteral("1 número, no 6");
        QTest::newRow("seven numbers") << spanish[3] << QStringLiteral("7 números, no 6");
    }

    void spanishCounts() {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // The problem travels as an int because BackTestProblem is not declared as a metatype.
    // backTestRefusals casts it back.
    void backTestRefusals_data() {
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("any order") << static_cast<int>(BackTestProblem::NoAnyOrderBet)
                                   << QStringLiteral("no bet can be played in any order");
        QTest::newRow("unreadable") << static_cast<int>(BackTestProblem::NoReadableBet)
                                    << QStringLiteral("no bet can be read");
        QTest::newRow("no bets") << static_cast<int>(BackTestProblem::NoBets)
                                 << QStringLiteral("no bets to play");
        QTest::newRow("no draws") << static_cast<int>(BackTestProblem::NoDraws)
                                  << QStringLiteral("no draws in the chosen range");
        // A back test that ran has no problem, and its refusal text is empty rather than some
        // default sentence.
        QTest::newRow("ran") << static_cast<int>(BackTestProblem::None) << QString();
    }

    void backTestRefusals() {
        QFETCH(int, problem);
        QFETCH(QString, refusal);
        // Only the problem field is set. The refusal text must depend on nothing else in the
        // result.
        BackTestResult result;
        result.problem = static_cast<BackTestProblem>(problem);
        QCOMPARE(BackTestRefusalText(result), refusal);
    }
};

// QTEST_MAIN provides main() and runs the private slots in order, each _data function before its
// test. The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ResultTextsTest)
#include "test_result_texts.moc"
