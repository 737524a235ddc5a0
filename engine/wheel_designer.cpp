#include "engine/wheel_designer.h"

#include <algorithm>

#include "engine/wheel_best_table.h"
#include "engine/wheel_exact.h"
#include "engine/wheel_known_designs.h"
#include "engine/wheel_proof.h"
#include "engine/wheel_search.h"
#include "engine/wheel_subsets.h"

namespace quorvane {
namespace {

using Clock = std::chrono::steady_clock;
using wheel::Binomials;

WheelProblem Problem(WheelFault fault, int v, int k, WheelGuarantee g) {
    WheelProblem problem;
    problem.fault = fault;
    problem.numbers = v;
    problem.betSize = k;
    problem.guarantee = g;
    return problem;
}

WheelProblem ShapeProblem(int v, int k, WheelGuarantee g) {
    if (k < 1) {
        return Problem(WheelFault::NoBetNumbers, v, k, g);
    }
    if (v < k) {
        return Problem(WheelFault::FewerThanBet, v, k, g);
    }
    if (v > kMaxWheelNumbers) {
        WheelProblem problem = Problem(WheelFault::MoreThanWheel, v, k, g);
        problem.limit = kMaxWheelNumbers;
        return problem;
    }
    if (g.match < 1) {
        return Problem(WheelFault::NoMatch, v, k, g);
    }
    if (g.match > g.drawn) {
        return Problem(WheelFault::MatchAboveDrawn, v, k, g);
    }
    if (g.match > k) {
        return Problem(WheelFault::MatchAboveBet, v, k, g);
    }
    if (g.drawn > v) {
        return Problem(WheelFault::DrawnAboveNumbers, v, k, g);
    }
    return {};
}

}  // namespace

WheelProblem WheelRefusal(const WheelRequest& request) {
    const int v = request.numberCount;
    const int k = request.betSize;
    const WheelGuarantee g = request.guarantee;
    if (WheelProblem problem = ShapeProblem(v, k, g); problem.Any()) {
        return problem;
    }
    const std::uint64_t subsets = Binomials::Of(v, g.drawn);
    WheelProblem problem = Problem(WheelFault::None, v, k, g);
    if (subsets > kMaxTrackedSubsets) {
        problem.fault = WheelFault::TooManySubsets;
        problem.count = subsets;
        problem.limit = kMaxTrackedSubsets;
        return problem;
    }
    const std::uint64_t bound = LowerBoundOf(v, k, g.match, g.drawn).bets;
    if (bound > kMaxWheelBets) {
        problem.fault = WheelFault::TooManyBets;
        problem.count = bound;
        problem.limit = kMaxWheelBets;
        return problem;
    }
    if (subsets * bound > kMaxProofChecks) {
        problem.fault = WheelFault::ProofTooLong;
        problem.count = subsets * bound;
        problem.limit = kMaxProofChecks;
        return problem;
    }
    return {};
}

BuiltWheel BuildWheel(const WheelRequest& request, const WheelControls& controls) {
    const Clock::time_point started = Clock::now();
    BuiltWheel built;
    if (WheelProblem refusal = WheelRefusal(request); refusal.Any()) {
        built.status = WheelStatus::Refused;
        built.problem = refusal;
        return built;
    }
    if (controls.cancel != nullptr && controls.cancel->load()) {
        built.status = WheelStatus::Cancelled;
        return built;
    }
    const int v = request.numberCount;
    const int k = request.betSize;
    const int t = request.guarantee.match;
    const int m = request.guarantee.drawn;
    built.lowerBound = LowerBoundOf(v, k, t, m);

    const auto report = [&controls, &built](WheelStage stage, std::size_t bestBets, double used) {
        if (controls.progress) {
            controls.progress(WheelProgress{stage, bestBets, built.lowerBound.bets, used});
        }
    };
    report(WheelStage::Start, 0, 0.0);

    std::optional<KnownWheel> known = KnownWheelFor(v, k, t, m);
    std::vector<wheel::Mask> start;
    if (known) {
        start = known->bets;
    }
    // The shipped table's wheel answers at once; the search then tries to beat it.
    if (std::vector<wheel::Mask> best = wheel::BestWheelFor(v, k, t, m);
        !best.empty() && (start.empty() || best.size() < start.size())) {
        start = std::move(best);
        known.reset();
    }
    wheel::SearchLimits limits;
    limits.deadline = started + request.timeBudget;
    limits.moveBudget = request.moveBudget;
    limits.threads = request.threads;
    // More bets than this would make the proof longer than kMaxProofChecks.
    limits.maxBets = std::min(kMaxWheelBets, kMaxProofChecks / Binomials::Of(v, m));
    limits.cancel = controls.cancel;
    limits.progress = [&report](std::size_t bestBets, double used) {
        report(bestBets == 0 ? WheelStage::Start : WheelStage::Search, bestBets, used);
    };
    const wheel::SearchOutcome outcome = wheel::SearchWheel(
        {v, k, t, m, built.lowerBound.bets, request.seed}, std::move(start), limits);

    switch (outcome.end) {
        case wheel::SearchEnd::Cancelled:
            built.status = WheelStatus::Cancelled;
            return built;
        case wheel::SearchEnd::TooManyBets:
            built.status = WheelStatus::Refused;
            built.problem = Problem(WheelFault::SearchTooManyBets, v, k, request.guarantee);
            built.problem.limit = limits.maxBets;
            if (limits.maxBets < kMaxWheelBets) {
                built.problem.proofLimit = kMaxProofChecks;
            }
            return built;
        case wheel::SearchEnd::ReachedBound:
        case wheel::SearchEnd::BudgetEnded:
            break;
    }
    if (outcome.wheel.empty()) {
        // The budget ran out while every search was still building its first wheel.
        built.status = WheelStatus::Refused;
        built.problem = Problem(WheelFault::BudgetBeforeFirst, v, k, request.guarantee);
        return built;
    }

    report(WheelStage::Proof, outcome.wheel.size(), 1.0);
    if (controls.cancel != nullptr && controls.cancel->load()) {
        built.status = WheelStatus::Cancelled;
        return built;
    }
    // The proof runs to its end; a cancel during it still returns nothing.
    const std::uint64_t unmet = UnmetSubsets(v, outcome.wheel, t, m);
    if (controls.cancel != nullptr && controls.cancel->load()) {
        built.status = WheelStatus::Cancelled;
        return built;
    }
    built.checkedSubsets = Binomials::Of(v, m);
    built.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    built.timeToBest = std::chrono::duration_cast<std::chrono::milliseconds>(outcome.timeToBest);
    if (unmet != 0) {
        built.status = WheelStatus::ProofFailed;
        built.problem = Problem(WheelFault::ProofFailed, v, k, request.guarantee);
        built.problem.count = unmet;
        return built;
    }

    built.status = WheelStatus::Built;
    built.bets = outcome.wheel;
    built.origin = "search";
    if (known && known->bets.size() == built.bets.size()) {
        built.origin = std::string(known->name) + ", " + std::string(known->source);
    }
    built.reachedLowerBound = outcome.end == wheel::SearchEnd::ReachedBound;
    built.budgetEnded = outcome.end == wheel::SearchEnd::BudgetEnded;
    built.endedByMoves =
        built.budgetEnded && request.moveBudget != 0 && outcome.moves >= request.moveBudget;
    built.timeBudget = request.timeBudget;
    built.moveBudget = request.moveBudget;
    return built;
}

SmallestAnswer ProveSmallest(const WheelRequest& request, std::size_t bets,
                             std::chrono::milliseconds budget, const WheelControls& controls) {
    const Clock::time_point started = Clock::now();
    const int v = request.numberCount;
    const int k = request.betSize;
    const int t = request.guarantee.match;
    const int m = request.guarantee.drawn;
    SmallestAnswer answer;
    answer.smallest = bets;
    answer.lowerBound = LowerBoundOf(v, k, t, m).bets;
    const auto finish = [&answer, started](SmallestEnd end) {
        answer.end = end;
        answer.elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
        return answer;
    };
    if (answer.lowerBound >= bets) {
        answer.lowerBound = bets;
        answer.byCountingBound = true;
        return finish(SmallestEnd::Proven);
    }
    if (!wheel::ExactSolverAvailable()) {
        return finish(SmallestEnd::NotAvailable);
    }
    wheel::ExactLimits limits;
    limits.deadline = started + budget;
    limits.cancel = controls.cancel;
    Clock::time_point lastReport{};
    limits.progress = [&] {
        const Clock::time_point now = Clock::now();
        if (!controls.progress || now - lastReport < std::chrono::milliseconds(100)) {
            return;
        }
        lastReport = now;
        const std::chrono::duration<double> total = budget;
        const double used = total.count() > 0 ? (now - started) / total : 1.0;
        controls.progress(WheelProgress{WheelStage::Proof, answer.smallest, answer.lowerBound,
                                        std::clamp(used, 0.0, 1.0)});
    };
    while (answer.smallest > answer.lowerBound) {
        const int fewer = static_cast<int>(answer.smallest) - 1;
        wheel::ExactResult result = wheel::SolveWheelExists(v, k, t, m, fewer, limits);
        switch (result.answer) {
            case wheel::ExactAnswer::Exists:
                answer.smaller = std::move(result.wheel);
                answer.smallest = answer.smaller.size();
                break;
            case wheel::ExactAnswer::Impossible:
                answer.lowerBound = answer.smallest;
                return finish(SmallestEnd::Proven);
            case wheel::ExactAnswer::Unknown:
                return finish(SmallestEnd::BudgetEnded);
            case wheel::ExactAnswer::Cancelled:
                answer.smaller.clear();
                answer.smallest = bets;
                return finish(SmallestEnd::Cancelled);
            case wheel::ExactAnswer::NotAvailable:
                return finish(SmallestEnd::NotAvailable);
        }
    }
    // The wheel found has as few bets as the counting bound allows.
    answer.byCountingBound = true;
    return finish(SmallestEnd::Proven);
}

}  // namespace quorvane
