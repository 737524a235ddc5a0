#include "engine/prize_rules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace quorvane {
namespace {

constexpr Cents Dollars(std::int64_t dollars) {
    return dollars * 100;
}

constexpr std::string_view kChecked = "2026-12-15";

// Builders that keep every table row on one line.
constexpr PrizeTier Match(std::string_view name, int matches, Cents prize, PrizeKind kind) {
    return {name, PlayStyle::Numbers, matches, ExtraBallNeed::None, 0, prize, kind, false};
}
constexpr PrizeTier WithBall(std::string_view name, int matches, bool ball, Cents prize,
                             PrizeKind kind, bool multiplied = false) {
    return {name,    PlayStyle::Numbers,
            matches, ball ? ExtraBallNeed::Matched : ExtraBallNeed::Missed,
            0,       prize,
            kind,    multiplied};
}
constexpr PrizeTier Exact(Cents prize) {
    return {"Exact order", PlayStyle::Exact, 0,    ExtraBallNeed::None, 0,
            prize,         PrizeKind::Fixed, false};
}
constexpr PrizeTier AnyOrder(std::string_view name, int orders, Cents prize) {
    return {name,  PlayStyle::AnyOrder, 0,    ExtraBallNeed::None, orders,
            prize, PrizeKind::Fixed,    false};
}

using enum PrizeKind;

// All or Nothing, checked on 2026-12-15. The lottery's page
// (txlottery.org/export/sites/lottery/Games/All_or_Nothing/How_to_Play_All_or_Nothing.html)
// gives $2 a play, twelve numbers from 1 to 24, the top prize of $250,000* for matching all 12
// or none, ten ways to win, but not the lower amounts. Every amount and the cap (more than 20
// top-prize plays share $5,000,000) are read in three published prize charts that agree:
// lottery.net/texas/all-or-nothing, texaslotterylive.com/all-or-nothing and the lottery's
// prize table quoted in the 2012 approval news (lotterypost.com/news/244534).
constexpr std::array kAllOrNothingTiers{
    Match("Match 12", 12, Dollars(250'000), FixedCapped),
    Match("Match 11", 11, Dollars(500), Fixed),
    Match("Match 10", 10, Dollars(50), Fixed),
    Match("Match 9", 9, Dollars(10), Fixed),
    Match("Match 8", 8, Dollars(2), Fixed),
    Match("Match 4", 4, Dollars(2), Fixed),
    Match("Match 3", 3, Dollars(10), Fixed),
    Match("Match 2", 2, Dollars(50), Fixed),
    Match("Match 1", 1, Dollars(500), Fixed),
    Match("Match 0", 0, Dollars(250'000), FixedCapped),
};

// Cash Five, checked on 2026-12-15. No page of the lottery's with the amounts could be read.
// Every amount, the free Quick Pick for 2 matches and the top-prize cap (more than three
// top-prize plays share $75,000) are read in three published charts that agree:
// lottery.net/texas/cash-five, lotterycritic.com/lottery-results/texas/cash-five and the
// lottery's announcement of the 2018 game quoted at mykiss1031.com/texas-lottery-redesigns-
// cash-five.
constexpr std::array kCash5Tiers{
    Match("Match 5", 5, Dollars(25'000), FixedCapped),
    Match("Match 4", 4, Dollars(350), Fixed),
    Match("Match 3", 3, Dollars(15), Fixed),
    Match("Match 2", 2, 0, FreePlay),
};

// Daily 4, $1 play, checked on 2026-12-15. No page of the lottery's with the amounts could be
// read. lotteryguru.com/united-states-lottery-results/us-daily-4-tx shows exact order $5,000
// and any order $1,200, $800 and $400 for 4, 6 and 12 orders; its 24-order amount, and the
// table of lottery.net/texas/daily-4, could not be read, so $200 for 24 orders rests on one
// chart only (5,000 / 24 rounded down to a round figure, as the other tiers are).
constexpr std::array kDaily4Tiers{
    Exact(Dollars(5'000)),
    AnyOrder("Any order, 4 orders", 4, Dollars(1'200)),
    AnyOrder("Any order, 6 orders", 6, Dollars(800)),
    AnyOrder("Any order, 12 orders", 12, Dollars(400)),
    AnyOrder("Any order, 24 orders", 24, Dollars(200)),
};

// Lotto Texas, checked on 2026-12-15. The lottery's page in reach (texaslotto.com/
// howtoplay.html) shows the tiers and odds but no amounts. The amounts (5 and 4 matches
// pari-mutuel, estimated; 3 matches a set $3) are read in three published charts that agree:
// lotto.net/texas-lotto/prizes, blog.jackpocket.com/how-to-play-lotto-texas and
// playlotteryusa.com/texas/lotto-texas-predictions.
constexpr std::array kLottoTexasTiers{
    Match("Match 6", 6, 0, Jackpot),
    Match("Match 5", 5, Dollars(2'000), Estimated),
    Match("Match 4", 4, Dollars(50), Estimated),
    Match("Match 3", 3, Dollars(3), Fixed),
};

// Mega Millions since April 2025, checked against https://www.megamillions.com/how-to-play.aspx
// on 2026-12-15: $5 a play with a multiplier included, five numbers from 1 to 70 and a Mega
// Ball from 1 to 24, multipliers 2X, 3X, 4X, 5X, 10X assigned at purchase and applied to every
// non-jackpot prize. That page lists each prize at each multiplier (Mega Ball only: $10 at 2X
// ... $50 at 10X); the base amounts here are those figures divided by the multiplier.
constexpr std::array kMegaMillionsTiers{
    WithBall("Match 5 + Mega Ball", 5, true, 0, Jackpot),
    WithBall("Match 5", 5, false, Dollars(1'000'000), Fixed, true),
    WithBall("Match 4 + Mega Ball", 4, true, Dollars(10'000), Fixed, true),
    WithBall("Match 4", 4, false, Dollars(500), Fixed, true),
    WithBall("Match 3 + Mega Ball", 3, true, Dollars(200), Fixed, true),
    WithBall("Match 3", 3, false, Dollars(10), Fixed, true),
    WithBall("Match 2 + Mega Ball", 2, true, Dollars(10), Fixed, true),
    WithBall("Match 1 + Mega Ball", 1, true, Dollars(7), Fixed, true),
    WithBall("Match 0 + Mega Ball", 0, true, Dollars(5), Fixed, true),
};
constexpr std::array kMegaMillionsMultipliers{2, 3, 4, 5, 10};

// Pick 3, $1 play, checked on 2026-12-15. The lottery's rule (16 TAC 401.307, read at
// txrules.elaws.us/rule/title16_chapter401_sec.401.307) confirms the play types and the base
// play amounts but its prize table could not be read. The amounts are read in published
// charts that agree: texas.lottonumbers.com/pick-3/odds-and-prizes ($500, $160 and $80 on a
// $1 play) and investingmoney24.info/texas-lottery-pick-3-winning-numbers ($250, $80 and $40
// on a $0.50 play, half of those).
constexpr std::array kPick3Tiers{
    Exact(Dollars(500)),
    AnyOrder("Any order, 3 orders", 3, Dollars(160)),
    AnyOrder("Any order, 6 orders", 6, Dollars(80)),
};

// Powerball, checked against https://www.powerball.com/powerball-prize-chart on 2026-12-15:
// nine ways to win on a $2 play, every tier below the grand prize a set cash amount.
constexpr std::array kPowerBallTiers{
    WithBall("Match 5 + Powerball", 5, true, 0, Jackpot),
    WithBall("Match 5", 5, false, Dollars(1'000'000), Fixed),
    WithBall("Match 4 + Powerball", 4, true, Dollars(50'000), Fixed),
    WithBall("Match 4", 4, false, Dollars(100), Fixed),
    WithBall("Match 3 + Powerball", 3, true, Dollars(100), Fixed),
    WithBall("Match 3", 3, false, Dollars(7), Fixed),
    WithBall("Match 2 + Powerball", 2, true, Dollars(7), Fixed),
    WithBall("Match 1 + Powerball", 1, true, Dollars(4), Fixed),
    WithBall("Match 0 + Powerball", 0, true, Dollars(4), Fixed),
};

// Texas Two Step, checked on 2026-12-15. The lottery's rule (16 TAC 401.312, read in the copy
// at regulations.justia.com/states/texas/title-16/part-9/chapter-401/subchapter-d/
// section-401-312) confirms $1 a play, four different numbers from 1 to 35 and a separate
// number from 1 to 35, but its prize table could not be read. The amounts are read in three
// published charts that agree: lottery.net/texas/two-step, thelotterylab.com/game-detail/
// texas-texas-two-step/prizes-payouts and blog.jackpocket.com/how-to-play-texas-two-step: the
// jackpot and the next four tiers pari-mutuel (estimates), $7 and $5 set.
constexpr std::array kTwoStepTiers{
    WithBall("Match 4 + Bonus Ball", 4, true, 0, Jackpot),
    WithBall("Match 4", 4, false, Dollars(1'501), Estimated),
    WithBall("Match 3 + Bonus Ball", 3, true, Dollars(50), Estimated),
    WithBall("Match 3", 3, false, Dollars(20), Estimated),
    WithBall("Match 2 + Bonus Ball", 2, true, Dollars(20), Estimated),
    WithBall("Match 1 + Bonus Ball", 1, true, Dollars(7), Fixed),
    WithBall("Match 0 + Bonus Ball", 0, true, Dollars(5), Fixed),
};

constexpr std::array<PrizeRules, kGameKinds.size()> kRules{{
    {GameKind::AllOrNothing,
     Dollars(2),
     kAllOrNothingTiers,
     {},
     "",
     PrizeCap{20, Dollars(5'000'000)},
     "",
     "https://www.lottery.net/texas/all-or-nothing; https://texaslotterylive.com/all-or-nothing/; "
     "https://www.lotterypost.com/news/244534",
     kChecked,
     false},
    {GameKind::Cash5,
     Dollars(1),
     kCash5Tiers,
     {},
     "Cash Five",
     PrizeCap{3, Dollars(75'000)},
     "",
     "https://www.lottery.net/texas/cash-five; "
     "https://www.lotterycritic.com/lottery-results/texas/cash-five/; "
     "https://mykiss1031.com/texas-lottery-redesigns-cash-five/",
     kChecked,
     false},
    {GameKind::Daily4,
     Dollars(1),
     kDaily4Tiers,
     {},
     "",
     PrizeCap{},
     "Fireball",
     "https://lotteryguru.com/united-states-lottery-results/us-daily-4-tx; "
     "https://lottery.net/texas/daily-4",
     kChecked,
     false},
    {GameKind::LottoTexas,
     Dollars(1),
     kLottoTexasTiers,
     {},
     "",
     PrizeCap{},
     "Extra!",
     "https://www.lotto.net/texas-lotto/prizes; "
     "https://blog.jackpocket.com/how-to-play-lotto-texas/; "
     "https://playlotteryusa.com/texas/lotto-texas-predictions/",
     kChecked,
     false},
    {GameKind::MegaMillions, Dollars(5), kMegaMillionsTiers, kMegaMillionsMultipliers, "",
     PrizeCap{}, "", "https://www.megamillions.com/how-to-play.aspx", kChecked, true},
    {GameKind::Pick3,
     Dollars(1),
     kPick3Tiers,
     {},
     "",
     PrizeCap{},
     "Fireball",
     "https://texas.lottonumbers.com/pick-3/odds-and-prizes; "
     "https://investingmoney24.info/texas-lottery-pick-3-winning-numbers/",
     kChecked,
     false},
    {GameKind::PowerBall,
     Dollars(2),
     kPowerBallTiers,
     {},
     "",
     PrizeCap{},
     "Power Play",
     "https://www.powerball.com/powerball-prize-chart",
     kChecked,
     true},
    {GameKind::TwoStep,
     Dollars(1),
     kTwoStepTiers,
     {},
     "",
     PrizeCap{},
     "",
     "https://www.lottery.net/texas/two-step; "
     "https://www.thelotterylab.com/game-detail/texas-texas-two-step/prizes-payouts; "
     "https://blog.jackpocket.com/how-to-play-texas-two-step/",
     kChecked,
     false},
}};

constexpr bool RulesInKindOrder() {
    for (std::size_t i = 0; i < kRules.size(); ++i) {
        if (kRules[i].kind != kGameKinds[i]) {
            return false;
        }
    }
    return true;
}
static_assert(RulesInKindOrder(), "one prize table per game, in GameKind order");

}  // namespace

const PrizeRules& PrizeRulesOf(GameKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kRules.size() ? kRules[index] : kRules.front();
}

std::string FormatCents(Cents amount) {
    const std::string sign = amount < 0 ? "-" : "";
    // Unsigned arithmetic: negating the lowest value would overflow.
    const std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::uint64_t dollars = magnitude / 100;
    const std::uint64_t cents = magnitude % 100;
    std::string digits = std::to_string(dollars);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    std::string text = sign + "$" + grouped;
    if (cents != 0) {
        text += '.';
        text += static_cast<char>('0' + cents / 10);
        text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

int DistinctOrders(std::span<const int> numbers) {
    std::map<int, int> counts;
    for (int n : numbers) {
        ++counts[n];
    }
    long long orders = 1;
    for (std::size_t k = 2; k <= numbers.size(); ++k) {
        orders *= static_cast<long long>(k);
    }
    for (const auto& [number, count] : counts) {
        for (int k = 2; k <= count; ++k) {
            orders /= k;
        }
    }
    return static_cast<int>(orders);
}

}  // namespace quorvane
