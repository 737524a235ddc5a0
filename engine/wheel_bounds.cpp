#include "engine/wheel_bounds.h"

#include <algorithm>

#include "engine/wheel_subsets.h"

namespace quorvane {
namespace {

using wheel::Binomials;

std::uint64_t CeilDiv(std::uint64_t a, std::uint64_t b) {
    return (a + b - 1) / b;
}

std::uint64_t Schonheim(int v, int k, int t) {
    std::uint64_t bound = 1;
    for (int i = t - 1; i >= 0; --i) {
        bound =
            CeilDiv(static_cast<std::uint64_t>(v - i) * bound, static_cast<std::uint64_t>(k - i));
    }
    return bound;
}

std::uint64_t Counting(int v, int k, int t, int m) {
    std::uint64_t perBet = 0;
    for (int i = t; i <= std::min(k, m); ++i) {
        perBet += Binomials::Of(k, i) * Binomials::Of(v - k, m - i);
    }
    return CeilDiv(Binomials::Of(v, m), perBet);
}

// A lower bound on the Turán number T(n, p, t): the fewest t-subsets of n points such that
// every p-subset contains one of them.
std::uint64_t TuranNumberAtLeast(int n, int p, int t) {
    if (t == 1) {
        return static_cast<std::uint64_t>(n - p + 1);
    }
    if (t == 2) {
        // The complement of the Turán graph: p - 1 near-equal parts, each part a clique.
        const int parts = p - 1;
        std::uint64_t edges = 0;
        for (int part = 0; part < parts; ++part) {
            const int size = n / parts + (part < n % parts ? 1 : 0);
            edges += Binomials::Of(size, 2);
        }
        return edges;
    }
    std::uint64_t bound = 1;
    for (int points = p + 1; points <= n; ++points) {
        bound = CeilDiv(static_cast<std::uint64_t>(points) * bound,
                        static_cast<std::uint64_t>(points - t));
    }
    return bound;
}

void Consider(WheelLowerBound& best, std::uint64_t bets, WheelLowerBound reason) {
    if (bets > best.bets) {
        reason.bets = bets;
        best = reason;
    }
}

// The bounds of the header for one parameter set, `complements` told in the reasons.
void ConsiderDirect(WheelLowerBound& best, int v, int k, int t, int m, bool complements) {
    if (t == m) {
        Consider(best, Schonheim(v, k, t), {0, BoundKind::Schonheim, complements, 0, 0});
    }
    // "t if m" implies "t-j if m-j" for every j < t.
    for (int j = 0; j < t; ++j) {
        const int tj = t - j;
        const int mj = m - j;
        const int fromMatch = j == 0 ? 0 : tj;
        const int fromDrawn = j == 0 ? 0 : mj;
        Consider(best, Counting(v, k, tj, mj),
                 {0, BoundKind::Counting, complements, fromMatch, fromDrawn});
        if (tj == 1) {
            Consider(best,
                     CeilDiv(static_cast<std::uint64_t>(v - mj + 1), static_cast<std::uint64_t>(k)),
                     {0, BoundKind::Union, complements, fromMatch, fromDrawn});
        } else {
            Consider(best, CeilDiv(TuranNumberAtLeast(v, mj, tj), Binomials::Of(k, tj)),
                     {0, BoundKind::Turan, complements, fromMatch, fromDrawn});
        }
    }
}

}  // namespace

WheelLowerBound LowerBoundOf(int v, int k, int t, int m) {
    WheelLowerBound best{1, BoundKind::OneBet, false, 0, 0};
    if (v <= k + m - t) {
        return best;  // one bet meets every m-subset in at least m - (v - k) >= t numbers
    }
    ConsiderDirect(best, v, k, t, m, false);
    const int dualMatch = v - m - k + t;
    if (dualMatch >= 1) {
        ConsiderDirect(best, v, v - k, dualMatch, v - m, true);
    }
    return best;
}

}  // namespace quorvane
