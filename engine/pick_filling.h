#pragma once

#include <cstdint>
#include <functional>

#include "engine/game_catalogue.h"
#include "engine/types.h"

namespace quorvane {

// The program's pseudo-random generator. Before every draw it mixes a clock reading into its
// running state (it never restarts), so draws keep varying while the clock stands still.
class RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    explicit RandomSource(Clock clock = SystemClockReading);

    // Reseeds from the clock, then yields r with 0 <= r < 1.
    double NextFraction();

    // The one source shared by every window.
    static RandomSource& Program();
    static std::uint64_t SystemClockReading();

private:
    Clock clock_;
    std::uint64_t state_;
};

// A whole number from lowest to highest inclusive: lowest + floor(r * (highest - lowest + 1)),
// never above highest (lowest itself, without a draw, when highest < lowest).
int DrawNumber(RandomSource& source, int lowest, int highest);
inline int DrawNumber(int lowest, int highest) {
    return DrawNumber(RandomSource::Program(), lowest, highest);
}

// Fills every empty slot by the game's Quick Pick rule; filled slots keep their text.
// `picks` should hold the game's slot count of entries; a shorter list is first lengthened
// with empty slots, and entries beyond the slot count are left alone.
void FillQuickPick(GameKind kind, PickSlots& picks, RandomSource& source = RandomSource::Program());

// The extra ball of Two Step, Powerball or Mega Millions (0 for the other games).
int DrawExtraBall(GameKind kind, RandomSource& source = RandomSource::Program());

// One Let Me Pick run over the game's slots 1 to slotCount.
struct PickRun {
    int selectionsLeft = 0;
    bool finished = false;
    int slotCount = 0;  // 0: the run covers every entry of the slots it is given
};
PickRun StartPickRun(GameKind kind);

// Writes the chosen number into the lowest empty slot (if any), counts the selection, and
// returns whether the run is finished (the last slot filled or no selections left). A slot
// list shorter than the run's slot count is first lengthened with empty slots.
bool TakeChosenNumber(PickRun& run, PickSlots& picks, int chosen);

}  // namespace quorvane
