#include "engine/wheel_facts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/bet_reading.h"
#include "engine/wheel_analysis.h"

namespace quorvane {
namespace {

// clang-format off
constexpr std::array<DrawRule, kGameKinds.size()> kDrawRules{{
    {GameKind::AllOrNothing, 8, 4,
     "https://www.txlottery.org/export/sites/lottery/Games/All_or_Nothing/How_to_Play_All_or_Nothing.html, "
     "https://www.lottery.net/texas/all-or-nothing (12 of 1-24; match 12-8 or 4-0 wins), checked 2026-12-15"},
    {GameKind::Cash5, 2, -1,
     "https://www.lottery.net/texas/cash-five (5 of 1-35; match 2 wins a Quick Pick), checked 2026-12-15"},
    {GameKind::Daily4, 0, -1,
     "https://lottery.net/texas/daily-4 (4 digits 0-9, Exact or Any order), checked 2026-12-15"},
    {GameKind::LottoTexas, 3, -1,
     "https://blog.jackpocket.com/how-to-play-lotto-texas/ (6 of 1-54; match 3 wins), checked 2026-12-15"},
    {GameKind::MegaMillions, 3, -1,
     "https://www.nj.com/lottery/2021/01/mega-millions-odds-explained-from-the-massive-850m-jackpot-to-8-smaller-prizes.html, "
     "https://abc7ny.com/post/mega-millions-says-new-rules-will-more-double-jackpot-value/16084928/ "
     "(5 of 1-70; 3 without the Mega Ball wins; 24 Mega Balls since April 2025), checked 2026-12-15"},
    {GameKind::Pick3, 0, -1,
     "http://lottery.com/news/official_rules.cfm/GameID/TX3M (3 digits 0-9, Exact or Any order), checked 2026-12-15"},
    {GameKind::PowerBall, 3, -1,
     "https://www.powerball.net/prizes.asp (5 of 1-69; 3 without the Powerball wins), checked 2026-12-15"},
    {GameKind::TwoStep, 3, -1,
     "https://www.lottery.net/texas/two-step (4 of 1-35; 3 without the Bonus Ball wins), checked 2026-12-15"},
}};
// clang-format on

constexpr bool RulesInKindOrder() {
    for (std::size_t i = 0; i < kDrawRules.size(); ++i) {
        if (kDrawRules[i].kind != kGameKinds[i]) {
            return false;
        }
    }
    return true;
}
static_assert(RulesInKindOrder(), "one rule per game, in GameKind order");

bool IsDigitGame(const GameSpec& game) {
    return game.repeatsAllowed;
}

// 1 - (1 - p)^n without losing small p to rounding.
double AtLeastOneOf(int n, double p) {
    if (p >= 1.0) {
        return n > 0 ? 1.0 : 0.0;
    }
    return -std::expm1(static_cast<double>(n) * std::log1p(-p));
}

// Counts, for every k-subset of the player's numbers up to `largest`, the most and the fewest
// numbers a bet shares with it: a depth-first walk that updates per step only the bets whose
// count changes. When bets hold most of the player's numbers (All or Nothing: 12 of 15) it
// counts each bet's misses instead, which fewer bets change: shared = chosen - missed.
class SubsetTally {
public:
    // byBest[k][t]: k-subsets whose best bet meets them in exactly t numbers; byWorst alike.
    std::vector<std::vector<std::uint64_t>> byBest;
    std::vector<std::vector<std::uint64_t>> byWorst;

    SubsetTally(int v, const std::vector<std::vector<int>>& bets, int largest, bool withWorst)
        : v_(v),
          largest_(largest),
          withWorst_(withWorst),
          changed_(static_cast<std::size_t>(v)),
          count_(bets.size(), 0),
          atCount_(static_cast<std::size_t>(largest) + 2, 0) {
        std::size_t held = 0;
        for (const auto& bet : bets) {
            held += bet.size();
        }
        countMisses_ = 2 * held > static_cast<std::size_t>(v) * bets.size();
        trackFewest_ = countMisses_ || withWorst_;
        for (std::size_t b = 0; b < bets.size(); ++b) {
            std::vector<char> holds(static_cast<std::size_t>(v), 0);
            for (int number : bets[b]) {
                holds[static_cast<std::size_t>(number)] = 1;
            }
            for (std::size_t number = 0; number < holds.size(); ++number) {
                if ((holds[number] != 0) != countMisses_) {
                    changed_[number].push_back(b);
                }
            }
        }
        const auto levels = static_cast<std::size_t>(largest) + 1;
        byBest.assign(levels, std::vector<std::uint64_t>(levels, 0));
        byWorst.assign(withWorst ? levels : 0, std::vector<std::uint64_t>(levels, 0));
        atCount_[0] = bets.size();
        Step(0, 0, 0, 0);
    }

private:
    // `most` and `fewest`: the largest and smallest count over the bets.
    void Step(int next, int depth, int most, int fewest) {
        Record(depth, most, fewest);
        if (depth == largest_) {
            return;
        }
        if (depth + 1 == largest_) {
            LastStep(next, depth, most, fewest);
            return;
        }
        for (int number = next; number < v_; ++number) {
            const auto& changed = changed_[static_cast<std::size_t>(number)];
            int newMost = most;
            for (std::size_t b : changed) {
                const int count = ++count_[b];
                newMost = std::max(newMost, count);
                if (trackFewest_) {
                    --atCount_[static_cast<std::size_t>(count - 1)];
                    ++atCount_[static_cast<std::size_t>(count)];
                }
            }
            // The fewest moves up only when every bet at the fewest changed.
            const int newFewest = !trackFewest_ || atCount_[static_cast<std::size_t>(fewest)] > 0
                                      ? fewest
                                      : fewest + 1;
            Step(number + 1, depth + 1, newMost, newFewest);
            for (std::size_t b : changed) {
                const int count = count_[b]--;
                if (trackFewest_) {
                    --atCount_[static_cast<std::size_t>(count)];
                    ++atCount_[static_cast<std::size_t>(count - 1)];
                }
            }
        }
    }

    // The subsets one number larger, the most numerous, read without changing the counts.
    void LastStep(int next, int depth, int most, int fewest) {
        const std::size_t atFewest = atCount_[static_cast<std::size_t>(fewest)];
        for (int number = next; number < v_; ++number) {
            int newMost = most;
            std::size_t fewestChanged = 0;
            for (std::size_t b : changed_[static_cast<std::size_t>(number)]) {
                newMost = std::max(newMost, count_[b] + 1);
                fewestChanged += count_[b] == fewest ? 1 : 0;
            }
            const bool fewestMoves = trackFewest_ && fewestChanged == atFewest;
            Record(depth + 1, newMost, fewestMoves ? fewest + 1 : fewest);
        }
    }

    void Record(int depth, int most, int fewest) {
        const auto k = static_cast<std::size_t>(depth);
        const int best = countMisses_ ? depth - fewest : most;
        ++byBest[k][static_cast<std::size_t>(best)];
        if (withWorst_) {
            const int worst = countMisses_ ? depth - most : fewest;
            ++byWorst[k][static_cast<std::size_t>(worst)];
        }
    }

    int v_;
    int largest_;
    bool withWorst_;
    bool countMisses_ = false;
    bool trackFewest_ = false;
    std::vector<std::vector<std::size_t>> changed_;  // per number: the bets whose count it raises
    std::vector<int> count_;                         // per bet: chosen numbers shared (or missed)
    std::vector<std::size_t> atCount_;               // per count: bets at that count
};

// Chance that a bet of `size` numbers matches exactly j of the `drawn` numbers from `pool`,
// as a count of draws.
std::uint64_t DrawsMatching(int pool, int drawn, int size, int j) {
    return Choose(size, j) * Choose(pool - size, drawn - j);
}

void AnalyseLotto(const GameSpec& game, const DrawRule& rule,
                  std::span<const std::vector<int>> bets, WheelFacts& facts) {
    // The player's numbers, indexed in ascending order.
    std::map<int, int> indexOf;
    for (const auto& bet : bets) {
        for (int number : bet) {
            indexOf.emplace(number, 0);
        }
    }
    int next = 0;
    for (auto& entry : indexOf) {
        entry.second = next++;
    }
    std::vector<std::vector<int>> indexed;
    for (const auto& bet : bets) {
        std::vector<int>& row = indexed.emplace_back();
        for (int number : bet) {
            row.push_back(indexOf[number]);
        }
    }
    const int v = static_cast<int>(indexOf.size());
    const int pool = game.highest - game.lowest + 1;
    const int drawn = game.numbersPerBet;
    const int betCount = static_cast<int>(bets.size());
    facts.yourNumbers = v;

    const int largest = std::min(drawn, v);
    const bool withWorst = rule.lowWinUpTo >= 0;
    const SubsetTally tally(v, indexed, largest, withWorst);

    for (int m = 1; m <= largest; ++m) {
        const auto& counts = tally.byBest[static_cast<std::size_t>(m)];
        const auto least =
            std::find_if(counts.begin(), counts.end(), [](std::uint64_t c) { return c != 0; });
        facts.guarantees.push_back({m, static_cast<int>(least - counts.begin())});
    }

    const std::uint64_t total = Choose(pool, drawn);
    const auto drawsWith = [&](const std::vector<std::vector<std::uint64_t>>& byLevel, auto keep) {
        std::uint64_t favourable = 0;
        for (int k = 0; k <= largest; ++k) {
            const std::uint64_t others = Choose(pool - v, drawn - k);
            std::uint64_t subsets = 0;
            for (int t = 0; t <= largest; ++t) {
                if (keep(t)) {
                    subsets += byLevel[static_cast<std::size_t>(k)][static_cast<std::size_t>(t)];
                }
            }
            favourable += others * subsets;
        }
        return Chance{favourable, total};
    };
    const auto oneBet = [&](auto keep) {
        std::uint64_t draws = 0;
        for (int j = 0; j <= drawn; ++j) {
            if (keep(j)) {
                draws += DrawsMatching(pool, drawn, game.numbersPerBet, j);
            }
        }
        return static_cast<double>(draws) / static_cast<double>(total);
    };

    for (int x = withWorst ? 0 : 1; x <= drawn; ++x) {
        LevelOdds level{};
        level.level = x;
        const auto orMore = [x](int t) { return t >= x; };
        const auto orFewer = [x](int t) { return t <= x; };
        level.atLeast = drawsWith(tally.byBest, orMore);
        level.randomAtLeast = AtLeastOneOf(betCount, oneBet(orMore));
        if (withWorst) {
            level.atMost = drawsWith(tally.byWorst, orFewer);
            level.randomAtMost = AtLeastOneOf(betCount, oneBet(orFewer));
        }
        level.expectedBets = betCount * oneBet([x](int j) { return j == x; });
        facts.levels.push_back(level);
    }
}

int DigitCode(const std::vector<int>& digits) {
    int code = 0;
    for (int d : digits) {
        code = code * 10 + d;
    }
    return code;
}

// The code of the same digits in ascending order: equal for draws that are one another's
// reorderings.
int SortedCode(int code, int places) {
    std::array<int, 10> seen{};
    for (int p = 0; p < places; ++p) {
        ++seen[static_cast<std::size_t>(code % 10)];
        code /= 10;
    }
    int sorted = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        for (int n = 0; n < seen[static_cast<std::size_t>(digit)]; ++n) {
            sorted = sorted * 10 + digit;
        }
    }
    return sorted;
}

void AnalyseDigits(const DrawRule& rule, std::span<const std::vector<int>> bets,
                   WheelFacts& facts) {
    const int places = Game(rule.kind).numbersPerBet;
    int draws = 1;
    for (int p = 0; p < places; ++p) {
        draws *= 10;
    }
    std::vector<char> exactBet(static_cast<std::size_t>(draws), 0);
    std::vector<char> anyOrderBet(static_cast<std::size_t>(draws), 0);
    for (const auto& bet : bets) {
        const int code = DigitCode(bet);
        exactBet[static_cast<std::size_t>(code)] = 1;
        anyOrderBet[static_cast<std::size_t>(SortedCode(code, places))] = 1;
    }
    std::vector<int> reorderings(static_cast<std::size_t>(draws), 0);
    std::uint64_t exact = 0;
    std::uint64_t anyOrder = 0;
    for (int draw = 0; draw < draws; ++draw) {
        const auto sorted = static_cast<std::size_t>(SortedCode(draw, places));
        ++reorderings[sorted];
        exact += static_cast<std::uint64_t>(exactBet[static_cast<std::size_t>(draw)]);
        anyOrder += static_cast<std::uint64_t>(anyOrderBet[sorted]);
    }
    // A random bet wins in any order when it is one of the draw's reorderings; the draws
    // with the same digits share that chance, so each set of digits is counted once.
    const int betCount = static_cast<int>(bets.size());
    double noneAnyOrder = 0.0;
    for (int ways : reorderings) {
        if (ways > 0) {
            noneAnyOrder +=
                ways * (1.0 - AtLeastOneOf(betCount, static_cast<double>(ways) / draws));
        }
    }
    const auto total = static_cast<std::uint64_t>(draws);
    facts.digits = DigitOdds{
        .exact = {exact, total},
        .randomExact = AtLeastOneOf(betCount, 1.0 / draws),
        .anyOrder = {anyOrder, total},
        .randomAnyOrder = 1.0 - noneAnyOrder / draws,
    };
}

// Three significant digits of a positive value: the digits and the power of ten of the first.
struct Significant {
    std::string digits;  // three digits
    int exponent;
};
Significant ThreeDigits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2e", value);
    const std::string_view s(text);
    Significant out{std::string{s[0], s[2], s[3]}, 0};
    out.exponent = std::atoi(text + s.find('e') + 1);
    return out;
}

// Places the decimal point in three significant digits.
std::string Fixed(const Significant& sig) {
    if (sig.exponent >= 2) {
        return sig.digits + std::string(static_cast<std::size_t>(sig.exponent - 2), '0');
    }
    if (sig.exponent >= 0) {
        const auto whole = static_cast<std::size_t>(sig.exponent) + 1;
        return sig.digits.substr(0, whole) + "." + sig.digits.substr(whole);
    }
    return "0." + std::string(static_cast<std::size_t>(-sig.exponent - 1), '0') + sig.digits;
}

std::string Grouped(const std::string& whole) {
    std::string out;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) {
            out += ',';
        }
        out += whole[i];
    }
    return out;
}

}  // namespace

const DrawRule& DrawRuleOf(GameKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kDrawRules.size() ? kDrawRules[index] : kDrawRules.front();
}

WheelFacts AnalyseBetTexts(GameKind kind, std::span<const std::string> betTexts) {
    const GameSpec& game = Game(kind);
    std::vector<std::vector<int>> readable;
    int leftOut = 0;
    for (const std::string& text : betTexts) {
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            continue;
        }
        ReadBet bet = ReadBetText(game, text);
        if (bet.Readable()) {
            readable.push_back(std::move(bet.numbers));
        } else {
            ++leftOut;
        }
    }
    return AnalyseBets(kind, readable, leftOut);
}

WheelFacts AnalyseBets(GameKind kind, std::span<const std::vector<int>> bets, int leftOut) {
    const GameSpec& game = Game(kind);
    const DrawRule& rule = DrawRuleOf(kind);
    WheelFacts facts;
    facts.kind = kind;
    facts.betsAnalysed = static_cast<int>(bets.size());
    facts.betsLeftOut = leftOut;
    if (!bets.empty()) {
        if (IsDigitGame(game)) {
            AnalyseDigits(rule, bets, facts);
        } else {
            AnalyseLotto(game, rule, bets, facts);
        }
    }
    if (game.extraBall) {
        const ExtraBall& ball = *game.extraBall;
        facts.extraBall =
            ExtraBallOdds{ball.ballName, ball.lowest, ball.highest,
                          Chance{1, static_cast<std::uint64_t>(ball.highest - ball.lowest + 1)}};
    }
    return facts;
}

FactsHeadline HeadlineOf(const WheelFacts& facts) {
    const DrawRule& rule = DrawRuleOf(facts.kind);
    FactsHeadline headline;
    if (facts.betsAnalysed == 0) {
        return headline;
    }
    if (facts.digits) {
        headline.form = HeadlineForm::Digits;
        return headline;
    }
    if (facts.guarantees.empty()) {
        headline.form = HeadlineForm::Nothing;
        return headline;
    }
    headline.form = HeadlineForm::Guarantee;
    const auto reaching =
        std::find_if(facts.guarantees.begin(), facts.guarantees.end(),
                     [&rule](const GuaranteeRow& row) { return row.match >= rule.lowestWin; });
    headline.guarantee = reaching != facts.guarantees.end() ? *reaching : facts.guarantees.back();
    headline.lowestWin = rule.lowestWin;
    const auto level =
        std::find_if(facts.levels.begin(), facts.levels.end(),
                     [&rule](const LevelOdds& odds) { return odds.level == rule.lowestWin; });
    if (level != facts.levels.end()) {
        headline.lowestWinOdds = *level;
    }
    return headline;
}

RoundedChance RoundChance(double probability) {
    using Form = RoundedChance::Form;
    if (!(probability > 0.0)) {
        return {Form::Percent, "0%"};
    }
    if (probability >= 1.0) {
        return {Form::Percent, "100%"};
    }
    if (probability * 100.0 >= 0.1) {
        const Significant sig = ThreeDigits(probability * 100.0);
        if (sig.exponent >= 2) {
            return {Form::Percent, ">99.9%"};  // rounds to 100% without being certain
        }
        return {Form::Percent, Fixed(sig) + "%"};
    }
    const Significant sig = ThreeDigits(1.0 / probability);
    return {Form::OneIn, Grouped(Fixed(sig))};
}

std::string FormatCount(double count) {
    if (!(count > 0.0)) {
        return "0";
    }
    return Fixed(ThreeDigits(count));
}

}  // namespace quorvane
