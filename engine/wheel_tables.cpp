#include "engine/wheel_tables.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace quorvane {
namespace {

// Each row lists the 1-based pick slots of one bet, in the order the bet takes them.
// clang-format off
constexpr std::array<std::uint8_t, 10 * 3> kPick3Cells{
    1, 2, 10,  // bet 1
    1, 3, 9,  // bet 2
    1, 4, 8,  // bet 3
    1, 5, 7,  // bet 4
    8, 9, 10,  // bet 5
    3, 4, 10,  // bet 6
    6, 7, 10,  // bet 7
    2, 4, 9,  // bet 8
    2, 3, 8,  // bet 9
    2, 5, 6,  // bet 10
};
constexpr std::array<std::uint8_t, 18 * 4> kDaily4Cells{
    1, 2, 9, 10,  // bet 1
    1, 3, 8, 9,  // bet 2
    1, 4, 6, 10,  // bet 3
    1, 5, 6, 10,  // bet 4
    1, 2, 3, 4,  // bet 5
    1, 2, 7, 8,  // bet 6
    1, 3, 7, 9,  // bet 7
    1, 4, 8, 9,  // bet 8
    2, 3, 7, 10,  // bet 9
    2, 4, 8, 10,  // bet 10
    3, 4, 9, 10,  // bet 11
    7, 8, 9, 10,  // bet 12
    2, 3, 8, 9,  // bet 13
    2, 4, 7, 9,  // bet 14
    2, 5, 6, 9,  // bet 15
    3, 4, 7, 8,  // bet 16
    3, 5, 6, 8,  // bet 17
    4, 5, 6, 7,  // bet 18
};
constexpr std::array<std::uint8_t, 42 * 5> kCash5Cells{
    1, 2, 3, 4, 5,  // bet 1
    1, 2, 3, 10, 11,  // bet 2
    1, 2, 3, 16, 17,  // bet 3
    1, 2, 7, 8, 13,  // bet 4
    1, 3, 7, 9, 13,  // bet 5
    1, 4, 7, 10, 13,  // bet 6
    1, 4, 8, 11, 15,  // bet 7
    1, 4, 9, 12, 14,  // bet 8
    1, 5, 7, 11, 13,  // bet 9
    1, 5, 8, 12, 15,  // bet 10
    1, 5, 9, 10, 14,  // bet 11
    1, 7, 8, 13, 14,  // bet 12
    1, 6, 8, 10, 15,  // bet 13
    1, 6, 9, 11, 14,  // bet 14
    2, 3, 8, 9, 14,  // bet 15
    2, 4, 7, 12, 15,  // bet 16
    2, 4, 8, 10, 14,  // bet 17
    2, 4, 9, 11, 13,  // bet 18
    2, 5, 7, 10, 15,  // bet 19
    2, 5, 8, 11, 14,  // bet 20
    2, 5, 9, 12, 13,  // bet 21
    2, 6, 7, 11, 15,  // bet 22
    2, 6, 8, 12, 14,  // bet 23
    2, 6, 9, 10, 13,  // bet 24
    3, 4, 7, 11, 14,  // bet 25
    3, 4, 8, 12, 13,  // bet 26
    3, 4, 9, 10, 15,  // bet 27
    3, 5, 7, 12, 14,  // bet 28
    3, 5, 8, 10, 13,  // bet 29
    3, 5, 9, 11, 15,  // bet 30
    3, 6, 7, 10, 14,  // bet 31
    3, 6, 8, 11, 15,  // bet 32
    3, 6, 9, 12, 15,  // bet 33
    4, 5, 6, 7, 8,  // bet 34
    4, 5, 6, 13, 14,  // bet 35
    4, 5, 10, 11, 16,  // bet 36
    4, 6, 10, 12, 16,  // bet 37
    5, 6, 11, 12, 17,  // bet 38
    7, 8, 9, 10, 11,  // bet 39
    7, 8, 9, 16, 17,  // bet 40
    10, 11, 12, 13, 14,  // bet 41
    13, 14, 15, 16, 18,  // bet 42
};
constexpr std::array<std::uint8_t, 42 * 6> kLottoTexasCells{
    1, 2, 3, 4, 5, 6,  // bet 1
    1, 2, 3, 10, 11, 13,  // bet 2
    1, 2, 3, 16, 17, 18,  // bet 3
    1, 2, 7, 8, 13, 14,  // bet 4
    1, 3, 7, 9, 13, 15,  // bet 5
    1, 4, 7, 10, 13, 16,  // bet 6
    1, 4, 8, 11, 15, 18,  // bet 7
    1, 4, 9, 12, 14, 17,  // bet 8
    1, 5, 7, 11, 13, 17,  // bet 9
    1, 5, 8, 12, 15, 16,  // bet 10
    1, 5, 9, 10, 14, 18,  // bet 11
    1, 7, 8, 13, 14, 18,  // bet 12
    1, 6, 8, 10, 15, 17,  // bet 13
    1, 6, 9, 11, 14, 16,  // bet 14
    2, 3, 8, 9, 14, 15,  // bet 15
    2, 4, 7, 12, 15, 17,  // bet 16
    2, 4, 8, 10, 14, 16,  // bet 17
    2, 4, 9, 11, 13, 18,  // bet 18
    2, 5, 7, 10, 15, 18,  // bet 19
    2, 5, 8, 11, 14, 17,  // bet 20
    2, 5, 9, 12, 13, 16,  // bet 21
    2, 6, 7, 11, 15, 16,  // bet 22
    2, 6, 8, 12, 14, 18,  // bet 23
    2, 6, 9, 10, 13, 17,  // bet 24
    3, 4, 7, 11, 14, 18,  // bet 25
    3, 4, 8, 12, 13, 17,  // bet 26
    3, 4, 9, 10, 15, 16,  // bet 27
    3, 5, 7, 12, 14, 16,  // bet 28
    3, 5, 8, 10, 13, 18,  // bet 29
    3, 5, 9, 11, 15, 17,  // bet 30
    3, 6, 7, 10, 14, 17,  // bet 31
    3, 6, 8, 11, 15, 16,  // bet 32
    3, 6, 9, 12, 15, 18,  // bet 33
    4, 5, 6, 7, 8, 9,  // bet 34
    4, 5, 6, 13, 14, 15,  // bet 35
    4, 5, 10, 11, 16, 17,  // bet 36
    4, 6, 10, 12, 16, 18,  // bet 37
    5, 6, 11, 12, 17, 18,  // bet 38
    7, 8, 9, 10, 11, 12,  // bet 39
    7, 8, 9, 16, 17, 18,  // bet 40
    10, 11, 12, 13, 14, 15,  // bet 41
    13, 14, 15, 16, 17, 18,  // bet 42
};
constexpr std::array<std::uint8_t, 43 * 12> kAllOrNothingCells{
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 1
    13, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 2
    1, 13, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 3
    1, 2, 13, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 4
    1, 2, 3, 13, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 5
    1, 2, 3, 4, 13, 6, 7, 8, 9, 10, 11, 12,  // bet 6
    1, 2, 3, 4, 5, 13, 7, 8, 9, 10, 11, 12,  // bet 7
    1, 2, 3, 4, 5, 6, 13, 8, 9, 10, 11, 12,  // bet 8
    1, 2, 3, 4, 5, 6, 7, 13, 9, 10, 11, 12,  // bet 9
    1, 2, 3, 4, 5, 6, 7, 8, 13, 10, 11, 12,  // bet 10
    1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 11, 12,  // bet 11
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 12,  // bet 12
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13,  // bet 13
    14, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 14
    1, 14, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 15
    1, 2, 14, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 16
    1, 2, 3, 14, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 17
    1, 2, 3, 4, 14, 6, 7, 8, 9, 10, 11, 12,  // bet 18
    1, 2, 3, 4, 5, 14, 7, 8, 9, 10, 11, 12,  // bet 19
    1, 2, 3, 4, 5, 6, 14, 8, 9, 10, 11, 12,  // bet 20
    1, 2, 3, 4, 5, 6, 7, 14, 9, 10, 11, 12,  // bet 21
    1, 2, 3, 4, 5, 6, 7, 8, 14, 10, 11, 12,  // bet 22
    1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 11, 12,  // bet 23
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 12,  // bet 24
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14,  // bet 25
    15, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 26
    1, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 27
    1, 2, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 28
    1, 2, 3, 15, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 29
    1, 2, 3, 4, 15, 6, 7, 8, 9, 10, 11, 12,  // bet 30
    1, 2, 3, 4, 5, 15, 7, 8, 9, 10, 11, 12,  // bet 31
    1, 2, 3, 4, 5, 6, 15, 8, 9, 10, 11, 12,  // bet 32
    1, 2, 3, 4, 5, 6, 7, 15, 9, 10, 11, 12,  // bet 33
    1, 2, 3, 4, 5, 6, 7, 8, 15, 10, 11, 12,  // bet 34
    1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 11, 12,  // bet 35
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 12,  // bet 36
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15,  // bet 37
    14, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 38
    1, 2, 14, 15, 5, 6, 7, 8, 9, 10, 11, 12,  // bet 39
    1, 2, 3, 4, 14, 15, 7, 8, 9, 10, 11, 12,  // bet 40
    1, 2, 3, 4, 5, 6, 14, 15, 9, 10, 11, 12,  // bet 41
    1, 2, 3, 4, 5, 6, 7, 8, 14, 15, 11, 12,  // bet 42
    1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15,  // bet 43
};
// clang-format on

template <std::size_t N>
constexpr bool SlotsInRange(const std::array<std::uint8_t, N>& cells, int slotCount) {
    for (std::uint8_t cell : cells) {
        if (cell < 1 || cell > slotCount) {
            return false;
        }
    }
    return true;
}
static_assert(SlotsInRange(kPick3Cells, 10) && SlotsInRange(kDaily4Cells, 10));
static_assert(SlotsInRange(kCash5Cells, 18) && SlotsInRange(kLottoTexasCells, 18));
static_assert(SlotsInRange(kAllOrNothingCells, 15));
static_assert(kMaxSlots >= 18, "every slot a table names has a text");

constexpr std::size_t kMaxRowLength = 12;

// In WheelId order.
constexpr std::array<WheelTable, 5> kTables{{
    {kPick3Cells, 10, 3},
    {kDaily4Cells, 18, 4},
    {kCash5Cells, 42, 5},
    {kLottoTexasCells, 42, 6},
    {kAllOrNothingCells, 43, 12},
}};

constexpr bool RowsFitTheBuildBuffer() {
    for (const WheelTable& table : kTables) {
        if (table.rowLength > static_cast<int>(kMaxRowLength)) {
            return false;
        }
    }
    return true;
}
static_assert(RowsFitTheBuildBuffer());

}  // namespace

const WheelTable& WheelTableOf(WheelId id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kTables.size() ? kTables[index] : kTables.front();
}

std::vector<std::uint64_t> ShippedWheelMasks(GameKind kind) {
    const GameSpec& game = Game(kind);
    const WheelTable& table = WheelTableOf(kind);
    std::vector<std::uint64_t> masks;
    if (game.repeatsAllowed || table.rowLength != game.numbersPerBet) {
        return masks;
    }
    for (int bet = 1; bet <= table.rowCount; ++bet) {
        std::uint64_t mask = 0;
        for (std::uint8_t slot : table.Row(bet)) {
            mask |= std::uint64_t{1} << (slot - 1);
        }
        masks.push_back(mask);
    }
    return masks;
}

BetList BuildBets(GameKind kind, const PickSlots& picks) {
    const WheelTable& table = WheelTableOf(kind);
    // Slot k's text at texts[k]; slots the list does not hold are empty. When every text has at
    // most two characters (all that pick filling writes), each is copied as two bytes without
    // branching on its length.
    struct SlotText {
        std::string_view text;
        std::array<char, 2> head;
    };
    std::array<SlotText, kMaxSlots + 1> texts{};
    bool allShort = true;
    for (std::size_t k = 1; k < texts.size() && k <= picks.size(); ++k) {
        const std::string_view text = picks[k - 1];
        texts[k] = {text, {text.size() > 0 ? text[0] : '\0', text.size() > 1 ? text[1] : '\0'}};
        allShort = allShort && text.size() <= 2;
    }
    BetList bets(static_cast<std::size_t>(table.rowCount));
    std::string joined;
    for (int bet = 1; bet <= table.rowCount; ++bet) {
        const auto row = table.Row(bet);
        std::string& text = bets[static_cast<std::size_t>(bet - 1)];
        if (allShort) {
            std::array<char, 3 * kMaxRowLength> buffer;
            char* out = buffer.data();
            for (std::uint8_t slot : row) {
                out[0] = texts[slot].head[0];
                out[1] = texts[slot].head[1];
                out += texts[slot].text.size();
                *out++ = '-';
            }
            const auto length = static_cast<std::size_t>(out - buffer.data()) - 1;
            text.reserve(length + 1);  // room for a two-line layout's CR LF
            text.assign(buffer.data(), length);
            continue;
        }
        joined.clear();
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                joined += '-';
            }
            joined += texts[row[i]].text;
        }
        text.reserve(joined.size() + 1);
        text.assign(joined);
    }
    return bets;
}

}  // namespace quorvane
