// Compares the engine with a small independent model of the click action, written straight from
// the rules (the All or Nothing rows come from their construction rule, not from a table), over
// many random fillings of every game.
#include <QtTest>
#include <random>

#include "engine/bet_ordering.h"
#include "engine/bets_printing.h"
#include "engine/pick_filling.h"
#include "engine/wheel_tables.h"
#include "engine_test_support.h"

using namespace quorvane;
using quorvane::test::GameLabel;
using quorvane::test::Text;

namespace {

using Rows = std::vector<std::vector<int>>;

// Row 1 is slots 1 to 12; then slot 13, 14 and 15 each stand in for one position in turn;
// last slots 14 and 15 replace each pair of positions.
Rows AllOrNothingRows() {
    std::vector<int> base(12);
    for (int p = 0; p < 12; ++p) {
        base[static_cast<std::size_t>(p)] = p + 1;
    }
    Rows rows{base};
    for (int extra : {13, 14, 15}) {
        for (std::size_t p = 0; p < 12; ++p) {
            rows.push_back(base);
            rows.back()[p] = extra;
        }
    }
    for (std::size_t q = 0; q < 6; ++q) {
        rows.push_back(base);
        rows.back()[2 * q] = 14;
        rows.back()[2 * q + 1] = 15;
    }
    return rows;
}

Rows RowsOf(WheelId id) {
    const WheelTable& table = WheelTableOf(id);
    Rows rows;
    for (int bet = 1; bet <= table.rowCount; ++bet) {
        const auto row = table.Row(bet);
        rows.emplace_back(row.begin(), row.end());
    }
    return rows;
}

// Cash-5 rows are Lotto Texas rows without their last slot, but row 42 leaves out slot 17.
Rows CashFiveRows() {
    Rows rows = RowsOf(WheelId::LottoTexas);
    for (auto& row : rows) {
        row.pop_back();
    }
    rows.back() = {13, 14, 15, 16, 18};
    return rows;
}

Rows ModelRows(GameKind kind) {
    switch (kind) {
        case GameKind::AllOrNothing:
            return AllOrNothingRows();
        case GameKind::Cash5:
        case GameKind::PowerBall:
        case GameKind::MegaMillions:
            return CashFiveRows();
        case GameKind::LottoTexas:
            return RowsOf(WheelId::LottoTexas);
        case GameKind::Pick3:
            return RowsOf(WheelId::Pick3);
        case GameKind::Daily4:
        case GameKind::TwoStep:
            return RowsOf(WheelId::Daily4);
    }
    return {};
}

std::string Join(const std::vector<int>& numbers, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        text += (i > from ? "-" : "") + std::to_string(numbers[i]);
    }
    return text;
}

// The whole click action after filling, on whole-number picks.
BetList ModelBets(GameKind kind, const std::vector<int>& picks) {
    const GameSpec& game = Game(kind);
    std::vector<std::vector<int>> bets;
    for (const auto& row : ModelRows(kind)) {
        std::vector<int> bet;
        for (int slot : row) {
            bet.push_back(picks[static_cast<std::size_t>(slot - 1)]);
        }
        bets.push_back(bet);
    }
    const bool sorted = kind != GameKind::Pick3 && kind != GameKind::Daily4;
    if (sorted) {
        for (auto& bet : bets) {
            for (std::size_t a = 0; a + 1 < bet.size(); ++a) {
                for (std::size_t b = a + 1; b < bet.size(); ++b) {
                    if (bet[a] > bet[b]) {
                        std::swap(bet[a], bet[b]);
                    }
                }
            }
        }
        const std::size_t positions = std::min<std::size_t>(6, bets.front().size());
        for (std::size_t i = 0; i + 1 < bets.size(); ++i) {
            for (std::size_t j = i + 1; j < bets.size(); ++j) {
                for (std::size_t p = 0; p < positions; ++p) {
                    if (bets[i][p] != bets[j][p]) {
                        if (bets[i][p] > bets[j][p]) {
                            std::swap(bets[i], bets[j]);
                        }
                        break;
                    }
                }
            }
        }
    }
    BetList texts;
    for (const auto& bet : bets) {
        texts.push_back(game.twoLineBets ? Join(bet, 0, 6) + "\r\n" + Join(bet, 6, 12)
                                         : Join(bet, 0, bet.size()));
    }
    return texts;
}

std::string ModelBlock(GameKind kind, const BetList& bets) {
    const bool longWide = kind == GameKind::Daily4 || kind == GameKind::TwoStep;
    std::string block;
    for (std::size_t k = 1; k <= bets.size(); ++k) {
        const bool wide = k <= (longWide ? 17U : 9U);
        block += std::string(20, ' ') + (wide ? "Bet #  " : "Bet # ") + std::to_string(k) +
                 (wide ? ":  " : ": ") + bets[k - 1] + "\r\n";
    }
    return block;
}

enum class Filling { Distinct, WithRepeats, QuickPick };

}  // namespace

Q_DECLARE_METATYPE(Filling)

class CrossCheckTest : public QObject {
    Q_OBJECT

private slots:
    void engineMatchesModel_data() {
        QTest::addColumn<GameKind>("kind");
        QTest::addColumn<Filling>("filling");
        for (GameKind kind : kGameKinds) {
            const QByteArray name = GameLabel(kind);
            QTest::addRow("%s, distinct picks", name.constData()) << kind << Filling::Distinct;
            QTest::addRow("%s, repeated picks", name.constData()) << kind << Filling::WithRepeats;
            QTest::addRow("%s, Quick Pick", name.constData()) << kind << Filling::QuickPick;
        }
    }
    void engineMatchesModel() {
        QFETCH(GameKind, kind);
        QFETCH(Filling, filling);
        const GameSpec& game = Game(kind);
        std::mt19937 generator(static_cast<unsigned>(kind) * 3 + static_cast<unsigned>(filling));
        std::uniform_int_distribution<int> number(game.lowest, game.highest);
        test::SteppingClock clock(1'700'000'000'000'000'000ULL, 997);
        RandomSource source(clock.Reader());
        for (int round = 0; round < 100; ++round) {
            std::vector<int> numbers;
            PickSlots picks(static_cast<std::size_t>(game.slotCount));
            if (filling == Filling::QuickPick) {
                FillQuickPick(kind, picks, source);
                for (const std::string& pick : picks) {
                    numbers.push_back(std::stoi(pick));
                }
            } else {
                std::vector<int> pool;
                for (int n = game.lowest; n <= game.highest; ++n) {
                    pool.push_back(n);
                }
                std::shuffle(pool.begin(), pool.end(), generator);
                for (std::size_t k = 0; k < picks.size(); ++k) {
                    numbers.push_back(filling == Filling::Distinct ? pool[k] : number(generator));
                    picks[k] = std::to_string(numbers.back());
                }
            }
            BetList bets = BuildBets(kind, picks);
            NormaliseBets(kind, bets);
            const BetList expected = ModelBets(kind, numbers);
            QCOMPARE(bets, expected);
            QCOMPARE(Text(BuildBetsBlock(kind, bets)), Text(ModelBlock(kind, expected)));
        }
    }
};

QTEST_APPLESS_MAIN(CrossCheckTest)
#include "test_cross_check.moc"
