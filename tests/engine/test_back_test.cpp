// Back-tests: hand-computed plays over a few draws (choice of draws, older rules, Exact and
// Any order, multipliers, estimates apart), plays that cannot be tested, and a cross-check
// against the check of a draw (CheckPlay) draw by draw over random plays and draws.

#include <QTest>
#include <random>

#include "engine/back_test.h"
#include "engine/bet_checking.h"
#include "engine/draw_rules.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::SplitAt;
using quorvane::test::Text;

namespace {

// Runs BackTest over past draws built from short text lines and compares a one-line description of
// its result with figures worked out by hand, then cross-checks it against CheckPlay. MakeDraw
// turns one text line into a ResultsDraw carrying the rule era of its date, and MakeDraws does the
// same for a '|'-joined list. Options lets a data row name only the settings it changes, and
// Convert turns it into BackTestOptions. Describe flattens a BackTestResult into one line, so a
// row states every figure at once and a mismatch shows all of them. The random test builds 400
// current-era draws, shuffles them, and requires each line and total of the back-test to equal
// CheckPlay on that draw alone.
std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// "2024-01-02 Morning 1-2-3 +7" (time and extra ball optional) as a draw of `kind`, with the
// era of its date.
ResultsDraw MakeDraw(GameKind kind, std::string_view text) {
    ResultsDraw draw;
    // Each blank-separated piece is tried in a fixed order: as a date, then as '+ball', then as a
    // draw time name. Anything else is read as dash-separated numbers, and numbers from several
    // such pieces are appended to one list.
    for (const std::string& piece : SplitAt(text, ' ')) {
        if (const auto date = ParseIsoDate(piece)) {
            draw.date = *date;
        } else if (piece.front() == '+') {
            // std::stoi throws on text that is not a number, so a mistyped fixture ends the test
            // with an exception instead of building a wrong draw.
            draw.extraBall = std::stoi(piece.substr(1));
        } else if (const auto time = DrawTimeNamed(piece)) {
            draw.time = *time;
        } else {
            for (const std::string& number : SplitAt(piece, '-')) {
                draw.numbers.push_back(std::stoi(number));
            }
        }
    }
    // The era depends on the date alone. A date that falls in no era of the game aborts the whole
    // run through qFatal, so BackTest never receives a draw whose era is null.
    draw.era = EraOn(kind, draw.date);
    if (draw.era == nullptr) {
        qFatal("no era for %s", std::string(text).c_str());
    }
    return draw;
}

std::vector<ResultsDraw> MakeDraws(GameKind kind, const QByteArray& joined) {
    std::vector<ResultsDraw> draws;
    // Draws keep the order they are written in, which is not date order (the older-era lotto draw
    // comes last). Any range or "last draws" choice therefore has to come from BackTest itself.
    for (const std::string& line : SplitAt(View(joined), '|')) {
        draws.push_back(MakeDraw(kind, line));
    }
    return draws;
}

// Writes the date, plus the time name for games with several draws a day. DrawTime::Once adds
// nothing, which is why rows read "best <date>" for some games and "best <date> Night" for others.
QByteArray WhenText(Date date, DrawTime time) {
    QByteArray text = Text(IsoDate(date));
    if (time != DrawTime::Once) {
        text += " " + Text(DrawTimeName(time));
    }
    return text;
}

// The figures of a back-test on one line, amounts as the program shows them.
QByteArray Describe(const BackTestResult& result) {
    // A back-test that did not run is described only by its reason, in the same words the rows
    // expect. A reason of None breaks out of the switch and is described by its figures like a
    // run.
    if (!result.Ran()) {
        switch (result.problem) {
            case BackTestProblem::PlayExtraBall:
                return "not tested: " + test::Signature(result.playProblem);
            case BackTestProblem::NoAnyOrderBet:
                return "not tested: no-any-order-bet";
            case BackTestProblem::NoReadableBet:
                return "not tested: no-readable-bet";
            case BackTestProblem::NoBets:
                return "not tested: no-bets";
            case BackTestProblem::NoDraws:
                return "not tested: no-draws";
            case BackTestProblem::None:
                break;
        }
    }
    // Amounts go through FormatCents, so rows read in dollars such as "$1,000,112" while the
    // result holds cents. Net() is printed rather than recomputed here.
    QByteArray text = QByteArray::number(result.draws.size()) + " draws, " +
                      QByteArray::number(result.plays) + " plays; spent " +
                      Text(FormatCents(result.spent)) + ", cash " + Text(FormatCents(result.cash)) +
                      ", net " + Text(FormatCents(result.Net()));
    // Figures that are zero are left out. A row therefore fails if an estimate, awaiting amount,
    // jackpot or free play appears that the case should not produce.
    if (result.apart != 0) {
        text += ", apart " + Text(FormatCents(result.apart));
    }
    if (result.awaitingBase != 0) {
        text += ", awaiting multiplier " + Text(FormatCents(result.awaitingBase));
    }
    if (result.jackpots != 0) {
        text += ", jackpots " + QByteArray::number(result.jackpots);
    }
    if (result.freePlays != 0) {
        text += ", free plays " + QByteArray::number(result.freePlays);
    }
    // Tiers are listed in the order of result.tiers, skipping tiers with no winning bets. The rows
    // show that order runs from the top prize down, e.g. Match 6 before Match 4 before Match 3.
    QByteArray tiers;
    for (const BackTestTier& row : result.tiers) {
        if (row.bets != 0) {
            tiers += (tiers.isEmpty() ? "" : ", ") + Text(row.tier->name) + ": " +
                     QByteArray::number(row.bets);
        }
    }
    // When no tier won, "no wins" keeps the part after ';' from being blank.
    text += "; " + (tiers.isEmpty() ? QByteArray("no wins") : tiers);
    if (result.best) {
        text += "; best " + WhenText(result.best->date, result.best->time);
    }
    // These are counts of things not tested: draws kept under older rules, draws left out,
    // unreadable bets, and bets with only one order that cannot be played in any order.
    if (result.olderRules != 0) {
        text += "; older rules " + QByteArray::number(result.olderRules);
    }
    if (result.leftOut != 0) {
        text += "; left out " + QByteArray::number(result.leftOut);
    }
    if (result.unreadable != 0) {
        text += "; unreadable " + QByteArray::number(result.unreadable);
    }
    if (result.oneOrderOnly != 0) {
        text += "; one order only " + QByteArray::number(result.oneOrderOnly);
    }
    return text;
}

// Designated initialisers let each row set only what it changes. Dates stay as text until Convert
// parses them, and a null pointer means no bound on that side.
struct Options {
    std::optional<int> lastDraws = std::nullopt;
    const char* from = nullptr;
    const char* to = nullptr;
    bool allRules = false;
    bool anyOrder = false;
    // One entry per bet, in bet order; std::nullopt is a bet with no multiplier typed.
    std::vector<std::optional<int>> multipliers = {};
};

BackTestOptions Convert(const Options& options) {
    BackTestOptions converted;
    converted.lastDraws = options.lastDraws;
    if (options.from != nullptr) {
        converted.from = ParseIsoDate(options.from);
    }
    if (options.to != nullptr) {
        converted.to = ParseIsoDate(options.to);
    }
    // allRules is the inverse of currentRulesOnly, so Options{} tests the current rules only. The
    // "only older draws" row relies on this default to end with no draws.
    converted.currentRulesOnly = !options.allRules;
    converted.anyOrder = options.anyOrder;
    converted.multipliers = options.multipliers;
    return converted;
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry Options values through the data rows.
Q_DECLARE_METATYPE(Options)

class TestBackTest : public QObject {
    Q_OBJECT

private slots:
    void handComputed_data();
    void handComputed();
    void agreesWithCheckPlayDrawByDraw_data();
    void agreesWithCheckPlayDrawByDraw();
};

// Every figure below was worked out by hand from the game's prize table.
void TestBackTest::handComputed_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<QByteArray>("bets");  // '|' between bets
    // The play's extra-ball text. It is empty for games without one, and for the row that tests a
    // play ball left out.
    QTest::addColumn<QByteArray>("extraBall");
    QTest::addColumn<QByteArray>("draws");  // '|' between draws
    QTest::addColumn<Options>("options");
    QTest::addColumn<QByteArray>("expected");
    using enum GameKind;

    // Lotto Texas: bet 1 takes 4, 0, 6 numbers of the three current draws, bet 2 3, 0, 3 and
    // bet 3 0, 3, 0. Match 3 pays a set $3, Match 4 an estimated $50, Match 6 the jackpot.
    // The 2003 draw is of the Bonus Ball era.
    const QByteArray lottoBets = "1-2-3-4-5-6|1-2-3-10-11-12|20-21-22-23-24-25";
    // Three current-era draws and one of an older era with five numbers and a ball. With the
    // default options the older draw is counted under "left out", not tested.
    const QByteArray lottoDraws =
        "2024-01-03 1-2-3-4-30-31|2024-01-06 20-21-22-40-41-42|2024-01-10 1-2-3-4-5-6|"
        "2003-06-07 1-2-3-4-5 +6";
    // 3 bets x 3 current draws x $1 = $9 spent. Bet 1 wins Match 4 and Match 6, bet 2 wins Match 3
    // twice and bet 3 once. Three Match 3 at $3 give $9 cash. The $50 Match 4 estimate is kept
    // apart, and the jackpot is only counted.
    QTest::newRow("lotto, all current draws")
        << LottoTexas << lottoBets << QByteArray() << lottoDraws << Options{}
        << QByteArray(
               "3 draws, 3 plays; spent $9, cash $9, net $0, apart $50, jackpots 1; "
               "Match 6: 1, Match 4: 1, Match 3: 3; best 2024-01-10; left out 1");
    // lastDraws takes the two latest dates, not the last two written. Match 4 on the first draw
    // drops out and Match 3 falls to 2, for $6. The draw outside the range is not counted as left
    // out; only the older-era draw is.
    QTest::newRow("lotto, last 2 draws")
        << LottoTexas << lottoBets << QByteArray() << lottoDraws << Options{.lastDraws = 2}
        << QByteArray(
               "2 draws, 3 plays; spent $6, cash $6, net $0, jackpots 1; Match 6: 1, "
               "Match 3: 2; best 2024-01-10; left out 1");
    // The "to" bound is inclusive: the draw on that date is tested. Best is the first draw, whose
    // $50 estimate outweighs the other draw's $3.
    QTest::newRow("lotto, up to a date")
        << LottoTexas << lottoBets << QByteArray() << lottoDraws << Options{.to = "2024-01-06"}
        << QByteArray(
               "2 draws, 3 plays; spent $6, cash $6, net $0, apart $50; Match 4: 1, "
               "Match 3: 2; best 2024-01-03; left out 1");
    // The older-era draw already lies before the "from" bound, so with allRules it is neither
    // counted as older rules nor left out.
    QTest::newRow("lotto, from a date, older rules kept")
        << LottoTexas << lottoBets << QByteArray() << lottoDraws
        << Options{.from = "2024-01-05", .allRules = true}
        << QByteArray(
               "2 draws, 3 plays; spent $6, cash $6, net $0, jackpots 1; Match 6: 1, "
               "Match 3: 2; best 2024-01-10");
    // The 2003 draw has 5 numbers and a Bonus Ball: not a draw of today's Lotto Texas.
    QTest::newRow("lotto, older draw not drawable now")
        << LottoTexas << lottoBets << QByteArray() << lottoDraws << Options{.allRules = true}
        << QByteArray(
               "3 draws, 3 plays; spent $9, cash $9, net $0, apart $50, jackpots 1; "
               "Match 6: 1, Match 4: 1, Match 3: 3; best 2024-01-10; left out 1");
    // "1-2-3" is too short to be a lotto bet, so it is counted unreadable. The other three bets
    // play as before and plays stays 3.
    QTest::newRow("lotto, an unreadable bet")
        << LottoTexas << lottoBets + "|1-2-3" << QByteArray() << lottoDraws << Options{}
        << QByteArray(
               "3 draws, 3 plays; spent $9, cash $9, net $0, apart $50, jackpots 1; "
               "Match 6: 1, Match 4: 1, Match 3: 3; best 2024-01-10; left out 1; "
               "unreadable 1");

    // Powerball, the play's ball 7, $2 a play: 3 + Powerball $100, 1 + Powerball $4,
    // 0 + Powerball $4 (twice), Match 5 $1,000,000. The 2014 draw (59/35 era) fits today's
    // ranges; the 2015-10-03 draw's Powerball 35 does not.
    const QByteArray powerballDraws =
        "2024-01-01 1-2-3-40-60 +7|2024-01-03 11-12-13-14-15 +7|2024-01-06 1-2-3-4-5 +8|"
        "2015-10-03 1-2-3-4-5 +35|2014-05-03 1-2-3-4-5 +7";
    // 2 bets x $2 x 3 current draws = $12. The first draw pays $100 (bet 1, 3 + Powerball) and $4
    // (bet 2, 1 + Powerball). The second pays $4 to each bet for 0 + Powerball. The third pays bet
    // 1 $1,000,000 for Match 5. Cash is $1,000,112, net $1,000,100. Both older draws are left out.
    QTest::newRow("powerball")
        << PowerBall << QByteArray("1-2-3-4-5|10-20-30-40-50") << QByteArray("7") << powerballDraws
        << Options{}
        << QByteArray(
               "3 draws, 2 plays; spent $12, cash $1,000,112, net $1,000,100; Match 5: "
               "1, Match 3 + Powerball: 1, Match 1 + Powerball: 1, Match 0 + Powerball: "
               "2; best 2024-01-06; left out 2");
    // The draw whose ball fits today's range now plays. It adds $4 spent, $4 cash for bet 2's 0 +
    // Powerball, and bet 1's jackpot. Only the out-of-range draw is still left out.
    QTest::newRow("powerball, older rules kept")
        << PowerBall << QByteArray("1-2-3-4-5|10-20-30-40-50") << QByteArray("7") << powerballDraws
        << Options{.allRules = true}
        << QByteArray(
               "4 draws, 2 plays; spent $16, cash $1,000,116, net $1,000,100, jackpots "
               "1; Match 5 + Powerball: 1, Match 5: 1, Match 3 + Powerball: 1, Match 1 + "
               "Powerball: 1, Match 0 + Powerball: 3; best 2014-05-03; older rules 1; "
               "left out 1");

    // Pick 3, $1 plays. Exact order pays $500; any order $80 (6 orders) or $160 (3 orders);
    // 7-7-7 has one order and cannot be played in any order.
    const QByteArray pick3Bets = "1-2-3|3-2-1|7-7-7|1-1-2";
    // Two draws share a date and differ only by time, so the "best" line must carry the time as
    // well.
    const QByteArray pick3Draws =
        "2024-01-02 Morning 1-2-3|2024-01-02 Night 7-7-7|2024-01-03 Day 2-1-1";
    // 4 bets x 3 draws x $1 = $12. 1-2-3 matches the first draw and 7-7-7 the second, exactly: 2 x
    // $500 = $1,000.
    QTest::newRow("pick 3 exact")
        << Pick3 << pick3Bets << QByteArray() << pick3Draws << Options{}
        << QByteArray(
               "3 draws, 4 plays; spent $12, cash $1,000, net $988; Exact order: 2; "
               "best 2024-01-02 Night");
    // 7-7-7 is dropped as one order only, leaving 3 plays x 3 draws = $9. 1-2-3 and 3-2-1 each
    // match the first draw at $80 (6 orders). 1-1-2 matches 2-1-1 at $160 (3 orders). Cash is
    // $320.
    QTest::newRow("pick 3 any order")
        << Pick3 << pick3Bets << QByteArray() << pick3Draws << Options{.anyOrder = true}
        << QByteArray(
               "3 draws, 3 plays; spent $9, cash $320, net $311; Any order, 3 orders: 1, "
               "Any order, 6 orders: 2; best 2024-01-02 Morning; one order only 1");
    // The last draw by date is the third written. Only 1-1-2 wins there, $160, on 3 plays for $3.
    QTest::newRow("pick 3 any order, last draw")
        << Pick3 << pick3Bets << QByteArray() << pick3Draws
        << Options{.lastDraws = 1, .anyOrder = true}
        << QByteArray(
               "1 draws, 3 plays; spent $3, cash $160, net $157; Any order, 3 orders: 1; "
               "best 2024-01-03 Day; one order only 1");

    // Mega Millions, $5 a play: 3 + Mega Ball is $200 times bet 1's multiplier 3; bet 2's
    // 0 + Mega Ball $5 awaits its unknown multiplier.
    QTest::newRow("mega millions multipliers")
        << MegaMillions << QByteArray("1-2-3-4-5|6-7-8-9-10") << QByteArray("5")
        << QByteArray("2025-05-02 1-2-3-60-61 +5|2025-05-06 11-12-13-14-15 +6")
        << Options{.multipliers = {3, std::nullopt}}
        << QByteArray(
               "2 draws, 2 plays; spent $20, cash $600, net $580, awaiting multiplier "
               "$5; Match 3 + Mega Ball: 1, Match 0 + Mega Ball: 1; best 2025-05-02");

    // All or Nothing: no number matched wins the capped $250,000, listed apart.
    QTest::newRow("all or nothing none matched")
        << AllOrNothing << QByteArray("1-2-3-4-5-6-7-8-9-10-11-12") << QByteArray()
        << QByteArray("2024-02-01 Evening 13-14-15-16-17-18-19-20-21-22-23-24") << Options{}
        << QByteArray(
               "1 draws, 1 plays; spent $2, cash $0, net -$2, apart $250,000; Match 0: "
               "1; best 2024-02-01 Evening");
    // Match 2 gives a free play, not cash: 1 play over 2 draws is $2 spent, $0 cash.
    QTest::newRow("cash five free play")
        << Cash5 << QByteArray("1-2-3-4-5") << QByteArray()
        << QByteArray("2024-02-01 1-2-10-11-12|2024-02-02 20-21-22-23-24") << Options{}
        << QByteArray(
               "2 draws, 1 plays; spent $2, cash $0, net -$2, free plays 1; Match 2: 1; "
               "best 2024-02-01");
    // The drawn ball 8 is not the play's 9 and no number matches, so the tier list reads "no
    // wins".
    QTest::newRow("nothing won") << TwoStep << QByteArray("1-2-3-4") << QByteArray("9")
                                 << QByteArray("2024-02-01 10-11-12-13 +8") << Options{}
                                 << QByteArray(
                                        "1 draws, 1 plays; spent $1, cash $0, net -$1; no wins");

    // The game needs the play's ball. With the text empty, the back-test refuses the play with
    // that reading problem before looking at any draw.
    QTest::newRow("play's ball missing")
        << PowerBall << QByteArray("1-2-3-4-5") << QByteArray() << powerballDraws << Options{}
        << QByteArray("not tested: play ball Powerball: empty");
    // A "from" bound after every draw leaves none in range.
    QTest::newRow("no draws in range")
        << LottoTexas << lottoBets << QByteArray() << lottoDraws << Options{.from = "2025-01-01"}
        << QByteArray("not tested: no-draws");
    // The only draw is of an older era and the default keeps current rules only, so no draws
    // remain at all.
    QTest::newRow("only older draws")
        << PowerBall << QByteArray("1-2-3-4-5") << QByteArray("7")
        << QByteArray("2014-05-03 1-2-3-4-5 +7") << Options{} << QByteArray("not tested: no-draws");
    // Both bets fail to read, one too short and one not numbers, so there is nothing to test.
    QTest::newRow("no readable bet")
        << LottoTexas << QByteArray("1-2|x") << QByteArray() << lottoDraws << Options{}
        << QByteArray("not tested: no-readable-bet");
    // Both bets have a single order (all digits equal), so in any order no bet can be played.
    QTest::newRow("no bet in any order")
        << Pick3 << QByteArray("7-7-7|0-0-0") << QByteArray() << pick3Draws
        << Options{.anyOrder = true} << QByteArray("not tested: no-any-order-bet");
}

void TestBackTest::handComputed() {
    QFETCH(GameKind, kind);
    QFETCH(QByteArray, bets);
    QFETCH(QByteArray, extraBall);
    QFETCH(QByteArray, draws);
    QFETCH(Options, options);
    QFETCH(QByteArray, expected);

    const std::vector<std::string> texts = SplitAt(View(bets), '|');
    // The play is prepared once from the bet texts and the ball text and reused for every draw.
    const PreparedPlay play(kind, texts, View(extraBall));
    const std::vector<ResultsDraw> past = MakeDraws(kind, draws);
    const BackTestResult result = BackTest(play, past, Convert(options));
    QCOMPARE(Describe(result), expected);
}

// Random plays against random draws of the current rules: every draw's line of the back-test
// equals the check of that one draw, and the totals are the sums of the checks.
void TestBackTest::agreesWithCheckPlayDrawByDraw_data() {
    QTest::addColumn<GameKind>("kind");
    QTest::addColumn<bool>("anyOrder");
    // Each game gets an exact-order row. Only games allowing repeated numbers get an any-order
    // row, since those are the games where CheckPlay yields a second way of playing.
    for (GameKind kind : kGameKinds) {
        const QByteArray name = test::GameLabel(kind);
        QTest::newRow(name.constData()) << kind << false;
        if (Game(kind).repeatsAllowed) {
            QTest::newRow((name + " any order").constData()) << kind << true;
        }
    }
}

void TestBackTest::agreesWithCheckPlayDrawByDraw() {
    QFETCH(GameKind, kind);
    QFETCH(bool, anyOrder);
    const GameSpec& game = Game(kind);
    const RuleEra& era = CurrentEra(kind);
    // A fixed seed, distinct for each game and order setting, makes every row repeatable and
    // different from the others.
    std::mt19937 random(1215u + static_cast<unsigned>(kind) * 2 + (anyOrder ? 1 : 0));
    // std::uniform_int_distribution includes both ends, so uniform(0, 1) is a fair coin.
    const auto uniform = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Numbers from a narrow part of the range now and then, so that high tiers come up.
    const auto randomNumbers = [&](int count, int low, int high, bool distinct) {
        std::vector<int> numbers;
        while (static_cast<int>(numbers.size()) < count) {
            const int n = uniform(low, high);
            if (!distinct || std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
                numbers.push_back(n);
            }
        }
        return numbers;
    };
    // Returns the upper bound to draw from: half the time the game's highest, otherwise the top of
    // a narrow band. Digit games get 3 values. Other games get max(numbersPerBet + 2, a third of
    // the range), e.g. 1-54 with 6 per bet gives max(8, 18) = 18, so numbers come from 1-18.
    const auto pool = [&] {
        const int width = game.repeatsAllowed ? 3
                                              : std::max(game.numbersPerBet + 2,
                                                         (game.highest - game.lowest + 1) / 3);
        return uniform(0, 1) == 0 ? game.highest : std::min(game.highest, game.lowest + width - 1);
    };

    std::vector<std::string> betTexts;
    std::vector<std::optional<int>> multipliers;
    // The fourth bet slot, in games with more than three bets, is replaced by text that cannot be
    // read. This keeps an unreadable bet among the checked ones. Multipliers are none one time in
    // three, otherwise 2 or 10.
    for (int b = 0; b < game.betCount; ++b) {
        std::string text;
        for (int n : randomNumbers(game.numbersPerBet, game.lowest, pool(), !game.repeatsAllowed)) {
            text += (text.empty() ? "" : "-") + std::to_string(n);
        }
        betTexts.push_back(b == 3 ? "not a bet" : text);
        multipliers.push_back(uniform(0, 2) == 0 ? std::nullopt
                                                 : std::optional<int>(uniform(0, 1) ? 2 : 10));
    }
    // The play's ball and the drawn balls come from the three lowest values of the ball range, so
    // they match about one time in three.
    const std::string ball =
        era.extraBall ? std::to_string(uniform(era.extraBall->lowest, era.extraBall->lowest + 2))
                      : "";
    const PreparedPlay play(kind, betTexts, ball);

    std::vector<ResultsDraw> draws;
    // Dates start at the era's first draw and advance 1 to 3 days, so every date is distinct. Each
    // result line then finds exactly one draw by date and time.
    std::chrono::sys_days day{era.firstDraw};
    for (int d = 0; d < 400; ++d) {
        ResultsDraw draw;
        draw.date = Date{day};
        draw.era = &era;
        draw.numbers = randomNumbers(era.numbersDrawn, era.lowest, pool(), era.distinct);
        if (era.extraBall) {
            draw.extraBall = uniform(era.extraBall->lowest, era.extraBall->lowest + 2);
        }
        draws.push_back(draw);
        day += std::chrono::days{uniform(1, 3)};
    }
    std::shuffle(draws.begin(), draws.end(), random);

    BackTestOptions options;
    options.anyOrder = anyOrder;
    options.multipliers = multipliers;
    const BackTestResult result = BackTest(play, draws, options);
    // Every draw is of the current era and most bets read, so all 400 draws must be tested.
    QVERIFY(result.Ran());
    QCOMPARE(result.draws.size(), draws.size());

    // The index into CheckPlay's totals: 0 is the first way of playing (exact order, or plain
    // numbers), 1 is any order.
    const std::size_t style = anyOrder ? 1 : 0;
    std::vector<int> tierBets(result.tiers.size(), 0);
    Cents spent = 0, cash = 0, apart = 0, awaiting = 0;
    int jackpots = 0, freePlays = 0, wins = 0;
    for (std::size_t i = 0; i < result.draws.size(); ++i) {
        const BackTestDraw& line = result.draws[i];
        const auto drawn = std::find_if(draws.begin(), draws.end(), [&line](const ResultsDraw& d) {
            return d.date == line.date && d.time == line.time;
        });
        QVERIFY(drawn != draws.end());
        if (i > 0) {
            QVERIFY(result.draws[i - 1].date < line.date);
        }
        // The same play and multipliers are checked against this single draw. Totals only are
        // enough, since each line is compared with the per-style totals.
        const CheckResult check = CheckPlay(play, Draw{drawn->numbers, drawn->extraBall},
                                            multipliers, CheckDetail::TotalsOnly);
        QVERIFY2(check.Checked(), test::Signature(check.problem).constData());
        const StyleTotals& totals = check.totals.at(style);
        QCOMPARE(line.spent, totals.cost);
        QCOMPARE(line.cash, totals.cash);
        QCOMPARE(line.apart, totals.apart);
        QCOMPARE(line.awaitingBase, totals.awaitingMultiplier);
        QCOMPARE(line.jackpots, totals.jackpots);
        QCOMPARE(line.freePlays, totals.freePlays);
        QCOMPARE(line.winningBets, totals.WinningBets());
        // Tier rows of both results must appear in the same order, so that bets can be summed by
        // index and compared with result.tiers.
        QCOMPARE(totals.winners.size(), tierBets.size());
        for (std::size_t t = 0; t < tierBets.size(); ++t) {
            QCOMPARE(totals.winners[t].tier, result.tiers[t].tier);
            tierBets[t] += totals.winners[t].bets;
        }
        spent += totals.cost;
        cash += totals.cash;
        apart += totals.apart;
        awaiting += totals.awaitingMultiplier;
        jackpots += totals.jackpots;
        freePlays += totals.freePlays;
        wins += totals.WinningBets();
        // Plays per draw do not vary from draw to draw, so each check's count must equal the
        // back-test's single figure.
        QCOMPARE(result.plays, totals.plays);
    }
    for (std::size_t t = 0; t < tierBets.size(); ++t) {
        QCOMPARE(result.tiers[t].bets, tierBets[t]);
    }
    QCOMPARE(result.spent, spent);
    QCOMPARE(result.cash, cash);
    QCOMPARE(result.apart, apart);
    QCOMPARE(result.awaitingBase, awaiting);
    QCOMPARE(result.jackpots, jackpots);
    QCOMPARE(result.freePlays, freePlays);
    QCOMPARE(result.WinningBets(), wins);
    // Guards against random data that seldom wins, which would leave the tier comparisons testing
    // almost nothing.
    QVERIFY2(wins > 20, "the random plays should win often enough to test the tiers");
}

QTEST_APPLESS_MAIN(TestBackTest)
#include "test_back_test.moc"
