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
#include "engine/read_problem.h"
#include "engine/types.h"

Q_DECLARE_METATYPE(quorvane::GameKind)
Q_DECLARE_METATYPE(quorvane::WheelId)
Q_DECLARE_METATYPE(quorvane::OrderingStep)

namespace quorvane::test {

// std::string values shown readably by QCOMPARE.
inline QByteArray Text(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A reading problem as a terse record of its values (not a sentence: the program words
// problems in ui/refusal_text.h): "count 7/6", "out-of-range 55 1-54", "number 3: empty",
// "ball Powerball: not-a-number 'x'", "count 5/6 then 5 Powerball"; "" for none.
inline QByteArray Signature(const ReadProblem& problem) {
    QByteArray out;
    switch (problem.subject) {
        case ReadSubject::Whole:
            break;
        case ReadSubject::Number:
            out = "number " + QByteArray::number(problem.index) + ": ";
            break;
        case ReadSubject::ExtraBall:
            out = "ball " + Text(problem.ballName) + ": ";
            break;
        case ReadSubject::PlayExtraBall:
            out = "play ball " + Text(problem.ballName) + ": ";
            break;
    }
    switch (problem.fault) {
        case ReadFault::None:
            return {};
        case ReadFault::NoNumbers:
            return out + "no-numbers";
        case ReadFault::EmptyNumber:
            return out + "empty-number";
        case ReadFault::NotANumber:
            return out + "not-a-number " + Text(problem.shown);
        case ReadFault::OutOfRange:
            return out + "out-of-range " + Text(problem.shown) + " " +
                   QByteArray::number(problem.lowest) + "-" + QByteArray::number(problem.highest);
        case ReadFault::Count:
            out += "count " + QByteArray::number(problem.found) + "/" +
                   QByteArray::number(problem.expected);
            if (problem.thenBall) {
                out += " then " + QByteArray::number(problem.mainNumbers) + " " +
                       Text(problem.ballName);
            }
            return out;
        case ReadFault::Repeat:
            return out + "repeat " + QByteArray::number(problem.value);
        case ReadFault::Empty:
            return out + "empty";
        case ReadFault::NoExtraBall:
            return out + "no-extra-ball " + Text(problem.ballName);
        case ReadFault::NoExtraBallGame:
            return out + "no-extra-ball-game " + Text(problem.gameName);
        case ReadFault::NoMultiplier:
            return out + "no-multiplier " + Text(problem.gameName);
        case ReadFault::NotAMultiplier:
            return out + "not-a-multiplier " + Text(problem.shown);
        case ReadFault::FewerThanBet:
            return out + "fewer-than-bet " + QByteArray::number(problem.found) + "/" +
                   QByteArray::number(problem.expected);
        case ReadFault::MoreThanWheel:
            return out + "more-than-wheel " + QByteArray::number(problem.found) + "/" +
                   QByteArray::number(problem.expected);
        case ReadFault::NotItsMultiplier: {
            out += "not-its-multiplier " + Text(problem.shown) + " " + Text(problem.gameName);
            for (int choice : problem.choices) {
                out += " " + QByteArray::number(choice);
            }
            return out;
        }
    }
    return out;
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
