#pragma once

// Helpers shared by the engine tests.

#include <QByteArray>
#include <QMetaType>
#include <QTest>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_catalogue.h"
#include "engine/pick_filling.h"
#include "engine/types.h"

Q_DECLARE_METATYPE(quorvane::GameKind)
Q_DECLARE_METATYPE(quorvane::WheelId)
Q_DECLARE_METATYPE(quorvane::OrderingStep)

namespace quorvane::test {

// std::string values shown readably by QCOMPARE.
inline QByteArray Text(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray GameLabel(GameKind kind) {
    return Text(Game(kind).gameName);
}

// A `_data` table with one row per game that passes `keep`, in a column "kind".
template <typename Keep>
void AddGameRows(Keep keep) {
    QTest::addColumn<GameKind>("kind");
    for (GameKind kind : kGameKinds) {
        if (keep(Game(kind))) {
            QTest::newRow(GameLabel(kind).constData()) << kind;
        }
    }
}
inline void AddGameRows() {
    AddGameRows([](const GameSpec&) { return true; });
}

// The columns of a `_data` table of wheel cases: "v" numbers, bets of "k", a guarantee of "t"
// matched when "m" of the numbers are drawn. A table adds its own columns after these.
inline void AddWheelCaseColumns() {
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("m");
}

// Slot k holds the number k ("1", "2", ...).
inline PickSlots SlotsHoldingIndex(int count) {
    PickSlots picks;
    for (int k = 1; k <= count; ++k) {
        picks.push_back(std::to_string(k));
    }
    return picks;
}

// Slot k holds the digit k - 1 ("0" to "9").
inline PickSlots SlotsHoldingDigits() {
    PickSlots picks;
    for (int digit = 0; digit <= 9; ++digit) {
        picks.push_back(std::to_string(digit));
    }
    return picks;
}

inline std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const auto cut = text.find(separator, from);
        parts.emplace_back(text.substr(from, cut - from));
        if (cut == std::string_view::npos) {
            return parts;
        }
        from = cut + 1;
    }
}

// A clock that reads a fixed sequence: start, start + step, start + 2 * step, ... and counts
// how often it was read.
class SteppingClock {
public:
    SteppingClock(std::uint64_t start, std::uint64_t step) : next_(start), step_(step) {}

    RandomSource::Clock Reader() {
        return [this] {
            ++readings_;
            const std::uint64_t reading = next_;
            next_ += step_;
            return reading;
        };
    }
    int Readings() const { return readings_; }

private:
    std::uint64_t next_;
    std::uint64_t step_;
    int readings_ = 0;
};

}  // namespace quorvane::test
