#pragma once

// The wheel designer: for v numbers, bets of k numbers and a guarantee "t if m" (every m of
// the v numbers meet some bet in at least t numbers), the smallest wheel it can find in its
// budget, proven by checking every m-subset before it is returned, with a lower bound on the
// size of any such wheel.
//
// The numbers are indexed 0..v-1 and a bet is a bit mask over those indexes (bit i: the bet
// holds number i), as in the wheel-facts check (engine/wheel_analysis.h).
//
// BuildWheel keeps no state between calls and may run on a worker thread: another thread may
// set the cancel flag at any time, and the progress callback runs on the building thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/wheel_bounds.h"

namespace quorvane {

// "match if drawn": whenever `drawn` of the wheel's numbers are drawn, some bet holds at
// least `match` of them.
struct WheelGuarantee {
    int match = 0;
    int drawn = 0;

    friend bool operator==(const WheelGuarantee&, const WheelGuarantee&) = default;
};

inline constexpr int kMaxWheelNumbers = 30;
inline constexpr std::uint64_t kMaxWheelBets = 5000;
// The proof checks every m-subset against the bets; no more than this many such checks.
inline constexpr std::uint64_t kMaxProofChecks = 10'000'000'000;
// The m-subsets counted during the search, one counter each.
inline constexpr std::uint64_t kMaxTrackedSubsets = std::uint64_t{1} << 24;

struct WheelRequest {
    int numberCount = 0;  // v
    int betSize = 0;      // k
    WheelGuarantee guarantee;
    std::uint64_t seed = 1;
    std::chrono::milliseconds timeBudget{10'000};
    // Also end the search after this many moves (0: no limit). The same request then gives the
    // same wheel on any machine fast enough to make the moves within the time budget.
    std::uint64_t moveBudget = 0;
    // Searches run at once, one per thread (0: one per core). Together with a move budget a
    // fixed count makes the wheel the same on any machine.
    std::size_t threads = 0;
};

// Why a wheel is not built, with the values a sentence about it names.
enum class WheelFault {
    None,
    NoBetNumbers,       // a bet of fewer than one number (betSize)
    FewerThanBet,       // numbers fewer than betSize
    MoreThanWheel,      // numbers more than limit (kMaxWheelNumbers)
    NoMatch,            // guarantee.match below 1
    MatchAboveDrawn,    // guarantee.match above guarantee.drawn
    MatchAboveBet,      // guarantee.match above betSize
    DrawnAboveNumbers,  // guarantee.drawn above numbers
    GameDraws,          // guarantee.drawn above the game's draw of betSize numbers
    TooManySubsets,     // count m-subsets of numbers, more than limit (kMaxTrackedSubsets)
    TooManyBets,        // at least count bets (the lower bound), more than limit (kMaxWheelBets)
    ProofTooLong,       // at least count checks, more than limit (kMaxProofChecks)
    // The search needed more than limit bets; when proofLimit is not 0 the limit is that of
    // the proof's checks (limit bets would take more than proofLimit checks).
    SearchTooManyBets,
    BudgetBeforeFirst,  // the time budget ended before a first wheel was complete
    ProofFailed         // the wheel found leaves count m-subsets with fewer than t matches
};

struct WheelProblem {
    WheelFault fault = WheelFault::None;
    int numbers = 0;  // v
    int betSize = 0;  // k, or the numbers the game draws for GameDraws
    WheelGuarantee guarantee;
    std::uint64_t count = 0;
    std::uint64_t limit = 0;
    std::uint64_t proofLimit = 0;

    bool Any() const { return fault != WheelFault::None; }
};

enum class WheelStage {
    Start,   // building the first complete wheel (a greedy one, or a shipped design)
    Search,  // looking for a smaller one
    Proof    // checking every m-subset
};

struct WheelProgress {
    WheelStage stage = WheelStage::Start;
    std::size_t bestBets = 0;  // the smallest complete wheel so far; 0 before the first
    std::uint64_t lowerBound = 0;
    double budgetUsed = 0;  // 0..1
};

struct WheelControls {
    const std::atomic<bool>* cancel = nullptr;
    std::function<void(const WheelProgress&)> progress;  // about every 100 ms
};

enum class WheelStatus {
    Built,       // bets hold a proven wheel
    Refused,     // nothing was built; problem says why
    Cancelled,   // the cancel flag was set; nothing is returned
    ProofFailed  // the built wheel failed its proof (a fault of the designer); not returned
};

struct BuiltWheel {
    WheelStatus status = WheelStatus::Refused;
    std::vector<std::uint64_t> bets;  // Built only
    WheelProblem problem;             // Refused and ProofFailed: why
    WheelLowerBound lowerBound;
    std::string origin;                      // "search", or the shipped design's name and source
    bool reachedLowerBound = false;          // no wheel with the guarantee has fewer bets
    bool budgetEnded = false;                // the time or move budget ended the search
    bool endedByMoves = false;               // budgetEnded by the move budget, not the time budget
    std::chrono::milliseconds timeBudget{};  // the request's budgets, to be told
    std::uint64_t moveBudget = 0;
    std::uint64_t checkedSubsets = 0;  // m-subsets the proof checked: all C(v, m)
    std::chrono::milliseconds elapsed{};
    std::chrono::milliseconds timeToBest{};  // when the returned size was first reached
};

// Why the request is refused, checked before any work: numbers fewer than a bet or more than
// kMaxWheelNumbers, an impossible guarantee, a wheel that would need more than kMaxWheelBets
// bets, or a proof of more than kMaxProofChecks checks (at least C(v,m) times the lower
// bound). No problem (None) when the request can be built.
WheelProblem WheelRefusal(const WheelRequest& request);

BuiltWheel BuildWheel(const WheelRequest& request, const WheelControls& controls = {});

// The exact question after a search: is there a wheel with fewer bets than `bets` (the size
// of a proven wheel for the request)? Asked of a SAT solver for bets - 1, then, while it finds
// one, for one bet fewer again. A wheel it finds is proven by checking every m-subset before
// it is kept; "no wheel" is taken only from the solver's own unsatisfiable answer.
enum class SmallestEnd {
    Proven,       // no wheel has fewer than `smallest` bets
    BudgetEnded,  // the time budget ended first; `lowerBound` stays
    Cancelled,    // the cancel flag was set; nothing smaller is returned
    NotAvailable  // this build has no SAT solver
};

struct SmallestAnswer {
    SmallestEnd end = SmallestEnd::NotAvailable;
    std::vector<std::uint64_t> smaller;  // a proven wheel with fewer bets, when one was found
    std::size_t smallest = 0;            // the fewest bets of a wheel known now
    std::uint64_t lowerBound = 0;        // no wheel has fewer bets (smallest when Proven)
    bool byCountingBound = false;        // Proven: by the lower bound, no solver needed
    std::chrono::milliseconds elapsed{};
};

SmallestAnswer ProveSmallest(const WheelRequest& request, std::size_t bets,
                             std::chrono::milliseconds budget, const WheelControls& controls = {});

}  // namespace quorvane
