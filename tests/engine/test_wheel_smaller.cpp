// The smaller wheel a game window offers for its shipped wheel: fewer bets, and for every count
// of the player's numbers drawn at least the shipped wheel's guarantee, that guarantee counted
// here by a brute force written apart from the wheel facts and the smaller wheel checked by the
// designer's proof; the offer only for bets that are the shipped wheel over the picks.

#include <QTest>
#include <algorithm>
#include <bit>
#include <vector>

#include "engine/bet_ordering.h"
#include "engine/wheel_facts.h"
#include "engine/wheel_proof.h"
#include "engine/wheel_smaller.h"
#include "engine/wheel_tables.h"
#include "engine_test_support.h"

using namespace quorvane;

namespace {

using Set = std::uint64_t;

// The most numbers some bet shares with every m-subset of 0..v-1, at worst: the fewest over
// the subsets of the most over the bets.
int BruteForceGuarantee(int v, const std::vector<Set>& bets, int m) {
    int worst = m;
    const auto visit = [&](const auto& self, Set chosen, int from, int left) -> void {
        if (left == 0) {
            int best = 0;
            for (Set bet : bets) {
                best = std::max(best, std::popcount(bet & chosen));
            }
            worst = std::min(worst, best);
            return;
        }
        for (int x = from; x <= v - left; ++x) {
            self(self, chosen | (Set{1} << x), x + 1, left - 1);
        }
    };
    visit(visit, 0, 0, m);
    return worst;
}

// Quick Pick slots and the bets the game window writes for them.
struct ShownBets {
    PickSlots picks;
    BetList bets;
};
ShownBets QuickPickBets(GameKind kind) {
    ShownBets shown;
    shown.picks.resize(static_cast<std::size_t>(Game(kind).slotCount));
    FillQuickPick(kind, shown.picks);
    shown.bets = BuildBets(kind, shown.picks);
    NormaliseBets(kind, shown.bets);
    return shown;
}

}  // namespace

class WheelSmallerTest : public QObject {
    Q_OBJECT
private slots:
    void smallerWheelKeepsEveryGuarantee_data() {
        test::AddGameRows([](const GameSpec&) { return true; });
    }
    void smallerWheelKeepsEveryGuarantee() {
        QFETCH(GameKind, kind);
        const GameSpec& game = Game(kind);
        const std::optional<SmallerWheel> smaller = SmallerThanShipped(kind);
        if (kind == GameKind::LottoTexas) {
            // 18 numbers in bets of 6 guarantee "3 if 5" with far fewer than 42 bets.
            QVERIFY(smaller.has_value());
        }
        if (!smaller) {
            return;
        }
        const std::vector<Set> shipped = ShippedWheelMasks(kind);
        QCOMPARE(smaller->shippedBets, shipped.size());
        QVERIFY(!smaller->bets.empty());
        QVERIFY(smaller->bets.size() < shipped.size());
        const int v = game.slotCount;
        for (Set bet : smaller->bets) {
            QCOMPARE(std::popcount(bet), game.numbersPerBet);
            QVERIFY(bet < (Set{1} << v));
        }
        const int largest = std::min(Game(kind).numbersPerBet, v);
        QCOMPARE(static_cast<int>(smaller->guaranteedMatch.size()), largest);
        for (int m = 1; m <= largest; ++m) {
            const int shippedMatch = BruteForceGuarantee(v, shipped, m);
            QCOMPARE(UnmetSubsets(v, smaller->bets, shippedMatch, m), std::uint64_t{0});
            QVERIFY(smaller->guaranteedMatch[static_cast<std::size_t>(m - 1)] >= shippedMatch);
        }
        // The guarantee the facts line names, which the designer is given, holds.
        QCOMPARE(UnmetSubsets(v, smaller->bets, smaller->guarantee.match, smaller->guarantee.drawn),
                 std::uint64_t{0});
    }

    void offeredOnlyForTheShippedWheel() {
        const GameKind kind = GameKind::LottoTexas;
        ShownBets shown = QuickPickBets(kind);
        const std::optional<SmallerWheelOffer> offer =
            SmallerWheelOfferFor(kind, shown.picks, shown.bets);
        QVERIFY(offer.has_value());
        QCOMPARE(offer->numbers.size(), shown.picks.size());
        for (std::size_t i = 0; i < shown.picks.size(); ++i) {
            QCOMPARE(std::to_string(offer->numbers[i]), shown.picks[i]);
        }
        QCOMPARE(offer->wheel.bets, SmallerThanShipped(kind)->bets);

        // Any order of the bets, and of the numbers in a bet, is the same wheel.
        std::reverse(shown.bets.begin(), shown.bets.end());
        QVERIFY(SmallerWheelOfferFor(kind, shown.picks, shown.bets).has_value());

        // One bet typed over: no longer the shipped wheel.
        BetList edited = shown.bets;
        edited.front() = "1-2-3-4-5-6";
        if (edited.front() != shown.bets.front()) {
            QVERIFY(!SmallerWheelOfferFor(kind, shown.picks, edited).has_value());
        }
        // A bet cleared, or one unreadable.
        edited = shown.bets;
        edited.back().clear();
        QVERIFY(!SmallerWheelOfferFor(kind, shown.picks, edited).has_value());
        edited.back() = "1-2-3";
        QVERIFY(!SmallerWheelOfferFor(kind, shown.picks, edited).has_value());
        // The same bets against picks with one number replaced.
        PickSlots other = shown.picks;
        for (int n = 1; other.back() == shown.picks.back(); ++n) {
            if (std::find(shown.picks.begin(), shown.picks.end(), std::to_string(n)) ==
                shown.picks.end()) {
                other.back() = std::to_string(n);
            }
        }
        QVERIFY(!SmallerWheelOfferFor(kind, other, shown.bets).has_value());
        other = shown.picks;
        other.back() = other.front();  // a number twice
        QVERIFY(!SmallerWheelOfferFor(kind, other, shown.bets).has_value());
    }

    void noOfferForDigitGames() {
        for (GameKind kind : {GameKind::Pick3, GameKind::Daily4}) {
            const ShownBets shown = QuickPickBets(kind);
            QVERIFY(!SmallerThanShipped(kind).has_value());
            QVERIFY(!SmallerWheelOfferFor(kind, shown.picks, shown.bets).has_value());
        }
    }
};

QTEST_APPLESS_MAIN(WheelSmallerTest)
#include "test_wheel_smaller.moc"
