// The wheel designer's speed and quality: a fixed table of cases, each built once with the
// designer's 10 s time budget and a fixed seed. Per case: the size found, the lower bound, the
// best size known in the covering-design literature (with its source, where one is
// published) and the time; a summary table follows the benchmark output.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "engine/wheel_designer.h"

namespace {

using namespace quorvane;

// Sources of the best known sizes. The La Jolla Covering Repository (LJCR) lists the best
// known (v,k,t) coverings: http://www.ccrwest.org/cover.html, now at
// https://www.dmgordon.org/cover/ (values checked 2026-12-15).
constexpr const char* kSteiner =
    "Steiner system: every t-set in exactly one bet, the Schönheim bound met (LJCR)";
constexpr const char* kLjcr = "LJCR, http://www.ccrwest.org/cover.html";
// Lotto designs are not in the LJCR; this one was found only as a baseline attributed to
// coveringrepository.com in a public benchmark report, not checked at that site.
constexpr const char* kCoveringRepository = "coveringrepository.com, as quoted elsewhere";
constexpr const char* kNone = "no published value found";

struct Case {
    const char* name;
    int v;
    int k;
    int t;
    int m;
    int bestKnown;  // 0: none found
    const char* source;
};

constexpr std::array<Case, 10> kCases{{
    {"18 in 6s, 3 if 5", 18, 6, 3, 5, 0, kNone},
    {"18 in 5s, 2 if 4", 18, 5, 2, 4, 0, kNone},
    {"18 in 5s, 3 if 5", 18, 5, 3, 5, 22, kCoveringRepository},
    {"10 in 4s, 3 if 4", 10, 4, 3, 4, 0, kNone},
    {"15 in 12s, 10 if 12", 15, 12, 10, 12, 5,
     "optimal: the complements of the bets must reach 13 of the 15 numbers"},
    {"C(10,6,3)", 10, 6, 3, 3, 0, kNone},
    {"C(12,6,4)", 12, 6, 4, 4, 41, kLjcr},
    {"C(12,6,5)", 12, 6, 5, 5, 132, kSteiner},
    {"C(15,6,3)", 15, 6, 3, 3, 31, kLjcr},
    {"C(22,6,3)", 22, 6, 3, 3, 77, kSteiner},
}};

// The exhaustive search for a smaller wheel runs on the cases of at most this many numbers,
// with this budget each.
constexpr int kProofMaxNumbers = 12;
constexpr auto kProofBudget = std::chrono::seconds(10);

struct Row {
    const Case* spec;
    BuiltWheel built;
    std::optional<SmallestAnswer> proof;
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

void BuildCase(benchmark::State& state, const Case* spec) {
    WheelRequest request;
    request.numberCount = spec->v;
    request.betSize = spec->k;
    request.guarantee = {spec->t, spec->m};
    request.seed = 1;
    request.timeBudget = std::chrono::seconds(10);
    BuiltWheel built;
    for (auto _ : state) {
        built = BuildWheel(request);
        benchmark::DoNotOptimize(built.bets.data());
    }
    state.counters["bets"] = static_cast<double>(built.bets.size());
    state.counters["lower_bound"] = static_cast<double>(built.lowerBound.bets);
    state.counters["best_known"] = spec->bestKnown;
    state.counters["s_to_best"] = std::chrono::duration<double>(built.timeToBest).count();
    state.SetLabel(spec->source);
    std::optional<SmallestAnswer> proof;
    if (built.status == WheelStatus::Built && !built.reachedLowerBound &&
        spec->v <= kProofMaxNumbers) {
        proof = ProveSmallest(request, built.bets.size(), kProofBudget);
    }
    Rows().push_back({spec, std::move(built), std::move(proof)});
}

// "proven 7 (0.3s)", "open above 12 (10.0s)", "bound" or "-".
// The lower bound's reason, for the table (the program says it in words in ui/).
std::string BoundName(const WheelLowerBound& bound) {
    static constexpr const char* kNames[] = {"one bet", "Schönheim", "counting", "union", "Turán"};
    std::string name = kNames[static_cast<int>(bound.kind)];
    if (bound.onComplements) {
        name += ", complements";
    }
    if (bound.fromDrawn != 0) {
        name +=
            " (" + std::to_string(bound.fromMatch) + "/" + std::to_string(bound.fromDrawn) + ")";
    }
    return name;
}

std::string ProofText(const Row& row) {
    if (row.built.reachedLowerBound) {
        return "bound";
    }
    if (!row.proof) {
        return "-";
    }
    const SmallestAnswer& proof = *row.proof;
    const double seconds = std::chrono::duration<double>(proof.elapsed).count();
    char text[64];
    switch (proof.end) {
        case SmallestEnd::Proven:
            std::snprintf(text, sizeof text, "proven %zu (%.1fs)", proof.smallest, seconds);
            break;
        case SmallestEnd::BudgetEnded:
            std::snprintf(text, sizeof text, "open at %zu (%.1fs)", proof.smallest - 1, seconds);
            break;
        default:
            std::snprintf(text, sizeof text, "n/a");
            break;
    }
    return text;
}

std::string Gap(std::size_t size, int target) {
    if (target == 0) {
        return "-";
    }
    const long gap = static_cast<long>(size) - target;
    std::string text = gap > 0 ? "+" : "";
    text += std::to_string(gap);
    return text;
}

void PrintTable() {
    std::printf("\n%-22s %6s %6s %5s %6s %5s %8s %8s %-20s  %s\n", "case", "bets", "bound", "gap",
                "known", "gap", "to best", "time", "smallest proof",
                "lower bound; best known source");
    for (const Row& row : Rows()) {
        const BuiltWheel& built = row.built;
        const std::size_t size = built.bets.size();
        std::printf("%-22s %6zu %6llu %5s %6s %5s %7.2fs %7.2fs %-20s  %s; %s\n", row.spec->name,
                    size, static_cast<unsigned long long>(built.lowerBound.bets),
                    Gap(size, static_cast<int>(built.lowerBound.bets)).c_str(),
                    row.spec->bestKnown == 0 ? "-" : std::to_string(row.spec->bestKnown).c_str(),
                    Gap(size, row.spec->bestKnown).c_str(),
                    std::chrono::duration<double>(built.timeToBest).count(),
                    std::chrono::duration<double>(built.elapsed).count(), ProofText(row).c_str(),
                    BoundName(built.lowerBound).c_str(), row.spec->source);
    }
}

}  // namespace

quorvane::bench::BenchmarkProgram quorvane::bench::ThisBenchmarkProgram() {
    return {.setUp =
                [] {
                    for (const Case& spec : kCases) {
                        benchmark::RegisterBenchmark(
                            (std::string("WheelDesigner/") + spec.name).c_str(), BuildCase, &spec)
                            ->Iterations(1)
                            ->Unit(benchmark::kSecond)
                            ->UseRealTime();
                    }
                    return true;
                },
            .tearDown = PrintTable};
}
