#include "engine/pick_filling.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <string_view>

namespace quorvane {
namespace {

constexpr std::uint64_t kInitialState = 0x853C49E6748FEA9BULL;
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;  // Knuth's MMIX multiplier

// The SplitMix64 finaliser: a bijection that spreads every input bit over the output.
constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31U);
}

// Decimal text of a whole number without allocating.
class NumberText {
public:
    explicit NumberText(int value) {
        const auto result = std::to_chars(buffer_, buffer_ + sizeof buffer_, value);
        size_ = static_cast<std::size_t>(result.ptr - buffer_);
    }
    std::string_view View() const { return {buffer_, size_}; }

private:
    char buffer_[16];
    std::size_t size_;
};

void EnsureSlots(PickSlots& picks, std::size_t count) {
    if (picks.size() < count) {
        picks.resize(count);
    }
}

}  // namespace

RandomSource::RandomSource(Clock clock) : clock_(std::move(clock)), state_(kInitialState) {}

double RandomSource::NextFraction() {
    // Reseed: the clock reading becomes the (odd) increment of a full-period linear
    // congruential step on the running state, so an unchanged reading still moves the state on
    // and the draws never fall into a short cycle.
    const std::uint64_t reading = clock_ ? clock_() : 0U;
    state_ = state_ * kMultiplier + ((reading << 1U) | 1U);
    return static_cast<double>(Mix64(state_) >> 11U) * 0x1.0p-53;
}

RandomSource& RandomSource::Program() {
    static RandomSource source;
    return source;
}

std::uint64_t RandomSource::SystemClockReading() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int DrawNumber(RandomSource& source, int lowest, int highest) {
    if (highest < lowest) {
        return lowest;
    }
    const auto span = static_cast<double>(static_cast<long long>(highest) - lowest + 1);
    const auto offset = static_cast<long long>(std::floor(source.NextFraction() * span));
    return static_cast<int>(
        std::min(static_cast<long long>(lowest) + offset, static_cast<long long>(highest)));
}

void FillQuickPick(GameKind kind, PickSlots& picks, RandomSource& source) {
    const GameSpec& game = Game(kind);
    const auto count = static_cast<std::size_t>(game.slotCount);
    EnsureSlots(picks, count);
    if (game.repeatsAllowed) {
        for (std::size_t k = 0; k < count; ++k) {
            if (picks[k].empty()) {
                picks[k] = NumberText(DrawNumber(source, game.lowest, game.highest)).View();
            }
        }
        return;
    }
    for (std::size_t k = 0; k < count; ++k) {
        for (;;) {
            const NumberText drawn(DrawNumber(source, game.lowest, game.highest));
            const auto earlier = picks.begin() + static_cast<std::ptrdiff_t>(k);
            if (std::find(picks.begin(), earlier, drawn.View()) != earlier) {
                continue;  // the text stands in an earlier slot: draw again
            }
            if (picks[k].empty()) {
                picks[k] = drawn.View();
            }
            break;
        }
    }
}

int DrawExtraBall(GameKind kind, RandomSource& source) {
    const auto& ball = Game(kind).extraBall;
    return ball ? DrawNumber(source, ball->lowest, ball->highest) : 0;
}

PickRun StartPickRun(GameKind kind) {
    const int count = Game(kind).slotCount;
    return PickRun{count, false, count};
}

bool TakeChosenNumber(PickRun& run, PickSlots& picks, int chosen) {
    const std::size_t count =
        run.slotCount > 0 ? static_cast<std::size_t>(run.slotCount) : picks.size();
    EnsureSlots(picks, count);
    const auto last = picks.begin() + static_cast<std::ptrdiff_t>(count);
    const auto empty =
        std::find_if(picks.begin(), last, [](const std::string& s) { return s.empty(); });
    if (empty != last) {
        *empty = NumberText(chosen).View();
    }
    if (run.selectionsLeft > std::numeric_limits<int>::min()) {
        --run.selectionsLeft;
    }
    run.finished = count == 0 || !picks[count - 1].empty() || run.selectionsLeft <= 0;
    return run.finished;
}

}  // namespace quorvane
