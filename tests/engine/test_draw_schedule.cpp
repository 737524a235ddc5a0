// The draw schedules and saved tickets checked against the draws they are for.

#include <QTest>
#include <map>
#include <utility>

#include "engine/draw_schedule.h"
#include "engine/play_draws.h"
#include "engine_test_support.h"

Q_DECLARE_METATYPE(quorvane::DrawTime)

namespace quorvane {
namespace {

Date D(const char* iso) {
    return *ParseIsoDate(iso);
}

int Minute(int hour, int minute) {
    return hour * 60 + minute;
}

// A small history keyed by date and draw time, with the draws marked as replaced.
struct History {
    std::map<std::pair<std::string, int>, ResultsDraw> draws;
    std::map<std::pair<std::string, int>, bool> replaced;

    void Add(GameKind game, const char* date, DrawTime time, std::vector<int> numbers,
             std::optional<int> extraBall = std::nullopt, bool changed = false) {
        ResultsDraw draw;
        draw.date = D(date);
        draw.time = time;
        draw.numbers = std::move(numbers);
        draw.extraBall = extraBall;
        draw.era = EraOn(game, draw.date);
        const auto key = std::make_pair(std::string(date), static_cast<int>(time));
        draws[key] = draw;
        replaced[key] = changed;
    }

    StoredDrawLookup Lookup() const {
        return [this](Date date, DrawTime time, bool& changed) -> const ResultsDraw* {
            const auto key = std::make_pair(IsoDate(date), static_cast<int>(time));
            const auto found = draws.find(key);
            if (found == draws.end()) {
                return nullptr;
            }
            changed = replaced.at(key);
            return &found->second;
        };
    }
};

}  // namespace

class DrawScheduleTest : public QObject {
    Q_OBJECT

private slots:
    void nextDraw_data();
    void nextDraw();
    void latestDrawAndUpToDate_data();
    void latestDrawAndUpToDate();
    void multiDrawKeepsTheDrawTime();
    void ticket_data();
    void ticket();
    void megaMillionsMultiplierOnTicket();
};

void DrawScheduleTest::nextDraw_data() {
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<QString>("atDate");
    QTest::addColumn<int>("atMinute");
    QTest::addColumn<QString>("date");
    QTest::addColumn<DrawTime>("time");
    QTest::addColumn<int>("minute");
    // 2026-12-19 is a Saturday, 2026-12-20 a Sunday.
    QTest::newRow("Lotto Texas after Saturday's draw: Monday")
        << GameKind::LottoTexas << "2026-12-19" << Minute(22, 13) << "2026-12-21" << DrawTime::Once
        << Minute(22, 12);
    QTest::newRow("Lotto Texas before Mondays were drawn: Wednesday")
        << GameKind::LottoTexas << "2021-08-16" << Minute(12, 0) << "2021-08-18" << DrawTime::Once
        << Minute(22, 12);
    QTest::newRow("Lotto Texas on the first Monday draw")
        << GameKind::LottoTexas << "2021-08-23" << 0 << "2021-08-23" << DrawTime::Once
        << Minute(22, 12);
    QTest::newRow("Two Step after Thursday: Monday")
        << GameKind::TwoStep << "2026-12-17" << Minute(23, 0) << "2026-12-21" << DrawTime::Once
        << Minute(22, 12);
    QTest::newRow("Cash Five skips Sunday") << GameKind::Cash5 << "2026-12-19" << Minute(22, 30)
                                            << "2026-12-21" << DrawTime::Once << Minute(22, 12);
    QTest::newRow("Powerball Saturday 10 p.m.: Monday 9:59 p.m.")
        << GameKind::PowerBall << "2026-12-19" << Minute(22, 0) << "2026-12-21" << DrawTime::Once
        << Minute(21, 59);
    QTest::newRow("Mega Millions at the draw's minute: that draw")
        << GameKind::MegaMillions << "2026-12-18" << Minute(22, 0) << "2026-12-18" << DrawTime::Once
        << Minute(22, 0);
    QTest::newRow("Mega Millions a minute later: Tuesday")
        << GameKind::MegaMillions << "2026-12-18" << Minute(22, 1) << "2026-12-22" << DrawTime::Once
        << Minute(22, 0);
    QTest::newRow("Pick 3 after Saturday Night: Monday Morning")
        << GameKind::Pick3 << "2026-12-19" << Minute(22, 13) << "2026-12-21" << DrawTime::Morning
        << Minute(10, 0);
    QTest::newRow("Pick 3 twice a day before September 2013")
        << GameKind::Pick3 << "2013-09-07" << Minute(12, 28) << "2013-09-07" << DrawTime::Night
        << Minute(22, 12);
    QTest::newRow("Daily 4 on Sunday morning: Monday Morning")
        << GameKind::Daily4 << "2026-12-20" << Minute(9, 0) << "2026-12-21" << DrawTime::Morning
        << Minute(10, 0);
    QTest::newRow("All or Nothing after Day: Evening")
        << GameKind::AllOrNothing << "2026-12-21" << Minute(12, 28) << "2026-12-21"
        << DrawTime::Evening << Minute(18, 0);
}

void DrawScheduleTest::nextDraw() {
    QFETCH(GameKind, game);
    QFETCH(QString, atDate);
    QFETCH(int, atMinute);
    QFETCH(QString, date);
    QFETCH(DrawTime, time);
    QFETCH(int, minute);
    const auto next = NextDraw(game, {D(atDate.toLatin1().constData()), atMinute});
    QVERIFY(next);
    QCOMPARE(QString::fromStdString(IsoDate(next->date)), date);
    QCOMPARE(next->time, time);
    QCOMPARE(next->minute, minute);
}

void DrawScheduleTest::latestDrawAndUpToDate_data() {
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<int>("nowMinute");
    QTest::addColumn<QString>("newestDate");
    QTest::addColumn<DrawTime>("newestTime");
    QTest::addColumn<bool>("upToDate");
    // Now is Tuesday 2026-12-15 in Texas.
    QTest::newRow("Lotto Texas, Saturday stored, Monday due")
        << GameKind::LottoTexas << Minute(10, 0) << "2026-12-12" << DrawTime::Once << false;
    QTest::newRow("Lotto Texas, Monday stored")
        << GameKind::LottoTexas << Minute(10, 0) << "2026-12-14" << DrawTime::Once << true;
    QTest::newRow("Pick 3 at 1 p.m., Morning stored, Day due")
        << GameKind::Pick3 << Minute(13, 0) << "2026-12-15" << DrawTime::Morning << false;
    QTest::newRow("Pick 3 at 1 p.m., Day stored")
        << GameKind::Pick3 << Minute(13, 0) << "2026-12-15" << DrawTime::Day << true;
    QTest::newRow("no draws stored")
        << GameKind::Cash5 << Minute(13, 0) << "" << DrawTime::Once << false;
}

void DrawScheduleTest::latestDrawAndUpToDate() {
    QFETCH(GameKind, game);
    QFETCH(int, nowMinute);
    QFETCH(QString, newestDate);
    QFETCH(DrawTime, newestTime);
    QFETCH(bool, upToDate);
    std::optional<ScheduledDraw> newest;
    if (!newestDate.isEmpty()) {
        newest = ScheduledDraw{D(newestDate.toLatin1().constData()), newestTime, 0};
    }
    QCOMPARE(HistoryUpToDate(game, newest, {D("2026-12-15"), nowMinute}), upToDate);
}

void DrawScheduleTest::multiDrawKeepsTheDrawTime() {
    // Four Evening draws from Friday: Friday, Saturday, Monday, Tuesday.
    const auto draws = TicketDraws(GameKind::Daily4, D("2026-12-18"), DrawTime::Evening, 4);
    QCOMPARE(draws.size(), std::size_t{4});
    const char* expected[] = {"2026-12-18", "2026-12-19", "2026-12-21", "2026-12-22"};
    for (std::size_t i = 0; i < draws.size(); ++i) {
        QCOMPARE(QString::fromStdString(IsoDate(draws[i].date)), QString(expected[i]));
        QCOMPARE(draws[i].time, DrawTime::Evening);
    }
    // Lotto Texas three a week: Wednesday, Saturday, Monday.
    const auto lotto = TicketDraws(GameKind::LottoTexas, D("2026-12-16"), DrawTime::Once, 3);
    QCOMPARE(lotto.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(IsoDate(lotto[2].date)), QString("2026-12-21"));
    // A Sunday is no Lotto Texas draw.
    QVERIFY(TicketDraws(GameKind::LottoTexas, D("2026-12-20"), DrawTime::Once, 3).empty());
}

void DrawScheduleTest::ticket_data() {
    QTest::addColumn<GameKind>("game");
    QTest::addColumn<QString>("bet");
    QTest::addColumn<QString>("firstDraw");
    QTest::addColumn<DrawTime>("time");
    QTest::addColumn<int>("draws");
    QTest::addColumn<QString>("states");  // per draw: W waiting, C checked, D not downloaded,
                                          // N not held; C* a changed draw
    QTest::addColumn<int>("winningBets");
    QTest::addColumn<qint64>("cash");  // cents, first play style
    QTest::addColumn<qint64>("cost");
    // Now: Tuesday 2026-12-15 at 1 p.m. in Texas. The history holds Lotto Texas on Saturday
    // 2026-12-12 (3-14-22-35-41-50), Monday 2026-12-14 replaced (1-2-3-4-5-6), and Pick 3
    // Morning 2026-12-15 (5-1-6).
    QTest::newRow("Lotto Texas won, $3 for three numbers")
        << GameKind::LottoTexas << "3-14-22-1-2-7"
        << "2026-12-12" << DrawTime::Once << 1 << "C" << 1 << qint64{300} << qint64{100};
    QTest::newRow("Lotto Texas lost")
        << GameKind::LottoTexas << "7-8-9-10-11-12"
        << "2026-12-12" << DrawTime::Once << 1 << "C" << 0 << qint64{0} << qint64{100};
    QTest::newRow("Lotto Texas changed draw, new result")
        << GameKind::LottoTexas << "1-2-3-40-41-42"
        << "2026-12-14" << DrawTime::Once << 1 << "C*" << 1 << qint64{300} << qint64{100};
    QTest::newRow("Lotto Texas waiting for Wednesday")
        << GameKind::LottoTexas << "1-2-3-4-5-6"
        << "2026-12-16" << DrawTime::Once << 1 << "W" << 0 << qint64{0} << qint64{0};
    QTest::newRow("Lotto Texas Sunday: no draw held")
        << GameKind::LottoTexas << "1-2-3-4-5-6"
        << "2026-12-13" << DrawTime::Once << 1 << "N" << 0 << qint64{0} << qint64{0};
    QTest::newRow("Lotto Texas Wednesday not downloaded")
        << GameKind::LottoTexas << "1-2-3-4-5-6"
        << "2026-12-09" << DrawTime::Once << 1 << "D" << 0 << qint64{0} << qint64{0};
    QTest::newRow("Lotto Texas Multi-Draw: checked, checked, waiting")
        << GameKind::LottoTexas << "3-14-22-1-2-7"
        << "2026-12-12" << DrawTime::Once << 3 << "C C* W" << 2 << qint64{600} << qint64{200};
    QTest::newRow("Pick 3 Morning won exact order")
        << GameKind::Pick3 << "5-1-6"
        << "2026-12-15" << DrawTime::Morning << 1 << "C" << 1 << qint64{50000} << qint64{100};
    QTest::newRow("Pick 3 Morning lost")
        << GameKind::Pick3 << "9-9-9"
        << "2026-12-15" << DrawTime::Morning << 1 << "C" << 0 << qint64{0} << qint64{100};
    QTest::newRow("Pick 3 Day not downloaded")
        << GameKind::Pick3 << "5-1-6"
        << "2026-12-15" << DrawTime::Day << 1 << "D" << 0 << qint64{0} << qint64{0};
    QTest::newRow("Pick 3 Evening waiting")
        << GameKind::Pick3 << "5-1-6"
        << "2026-12-15" << DrawTime::Evening << 1 << "W" << 0 << qint64{0} << qint64{0};
    QTest::newRow("Pick 3 Sunday: no draw held")
        << GameKind::Pick3 << "5-1-6"
        << "2026-12-13" << DrawTime::Night << 1 << "N" << 0 << qint64{0} << qint64{0};
}

void DrawScheduleTest::ticket() {
    QFETCH(GameKind, game);
    QFETCH(QString, bet);
    QFETCH(QString, firstDraw);
    QFETCH(DrawTime, time);
    QFETCH(int, draws);
    QFETCH(QString, states);
    QFETCH(int, winningBets);
    QFETCH(qint64, cash);
    QFETCH(qint64, cost);

    History history;
    history.Add(GameKind::LottoTexas, "2026-12-12", DrawTime::Once, {3, 14, 22, 35, 41, 50});
    history.Add(GameKind::LottoTexas, "2026-12-14", DrawTime::Once, {1, 2, 3, 4, 5, 6},
                std::nullopt, true);
    history.Add(GameKind::Pick3, "2026-12-15", DrawTime::Morning, {5, 1, 6});

    const std::vector<std::string> bets{bet.toStdString()};
    const PreparedPlay play(game, bets);
    const Ticket ticket{D(firstDraw.toLatin1().constData()), time, draws, std::nullopt};
    const auto checked = CheckTicket(play, ticket, history.Lookup(), {D("2026-12-15"), 780});

    QStringList seen;
    for (const TicketDraw& draw : checked) {
        QString state;
        switch (draw.state) {
            case TicketDrawState::Waiting:
                state = "W";
                break;
            case TicketDrawState::Checked:
                state = draw.changed ? "C*" : "C";
                break;
            case TicketDrawState::NotDownloaded:
                state = "D";
                break;
            case TicketDrawState::NotHeld:
                state = "N";
                break;
        }
        seen << state;
        if (draw.state == TicketDrawState::Checked) {
            QVERIFY2(draw.check.Checked(), test::Signature(draw.check.problem).constData());
            QCOMPARE(draw.check.unreadable, 0);
        }
    }
    QCOMPARE(seen.join(' '), states);

    const TicketTotals totals = SumTicket(checked);
    if (totals.styles.empty()) {
        QCOMPARE(winningBets, 0);
        QCOMPARE(cost, qint64{0});
        return;
    }
    QCOMPARE(totals.styles.front().WinningBets(), winningBets);
    QCOMPARE(totals.styles.front().cash, cash);
    QCOMPARE(totals.styles.front().cost, cost);
}

void DrawScheduleTest::megaMillionsMultiplierOnTicket() {
    History history;
    // Friday 2026-12-11: match 2 + Mega Ball for the bet below, $10 before the multiplier.
    history.Add(GameKind::MegaMillions, "2026-12-11", DrawTime::Once, {1, 2, 50, 60, 70}, 7);
    const std::vector<std::string> bets{"1-2-3-4-5"};
    const PreparedPlay play(GameKind::MegaMillions, bets, "7");
    const TexasTime now{D("2026-12-15"), 600};
    const auto withMultiplier = SumTicket(
        CheckTicket(play, {D("2026-12-11"), DrawTime::Once, 1, 3}, history.Lookup(), now));
    QCOMPARE(withMultiplier.styles.front().cash, Cents{3000});
    const auto without = SumTicket(CheckTicket(
        play, {D("2026-12-11"), DrawTime::Once, 1, std::nullopt}, history.Lookup(), now));
    QCOMPARE(without.styles.front().cash, Cents{0});
    QCOMPARE(without.styles.front().awaitingMultiplier, Cents{1000});
}

}  // namespace quorvane

QTEST_APPLESS_MAIN(quorvane::DrawScheduleTest)
#include "test_draw_schedule.moc"
