#pragma once

// Lower bounds on the size of a wheel: v numbers, bets of k numbers, and the guarantee
// "t if m": every m of the v numbers meet some bet in at least t numbers. In the literature
// this is a lotto design LD(v, k, m, t), and for t = m a covering design C(v, k, t).
//
// Sources of the bounds used:
// - t = m: the Schönheim bound C(v,k,t) >= ceil(v/k * C(v-1,k-1,t-1)), iterated
//   (J. Schönheim, "On coverings", Pacific J. Math. 14 (1964) 1405-1411; quoted as the best
//   general bound in D. M. Gordon, G. Kuperberg, O. Patashnik, "New constructions for covering
//   designs", J. Combin. Des. 3 (1995), https://ar5iv.arxiv.org/html/math/9502238).
// - t < m (lotto designs, P. C. Li and G. H. J. van Rees, "Lower bounds on lotto designs",
//   1999, https://paperzz.com/doc/6814658/lower-bounds-on-lotto-designs, which also notes
//   that L(v,k,m,k) are Turán numbers):
//   * counting: one bet meets sum_{i>=t} C(k,i) C(v-k,m-i) of the C(v,m) m-subsets in >= t;
//   * Turán: the t-subsets of the bets must meet every m-subset, so they form a Turán
//     (v, m, t)-system and b * C(k,t) >= T(v,m,t); T(v,m,2) is exact by Turán's theorem,
//     T(v,m,t) for t > 2 is bounded by the averaging T(n,m,t) >= ceil(n/(n-t) T(n-1,m,t))
//     of Katona, Nemetz and Simonovits (1964), from T(m,m,t) = 1;
//   * dropping one drawn number and one match: a wheel for "t if m" is one for
//     "t-1 if m-1", down to "1 if m-t+1", whose exact size is ceil((v-m+t)/k);
//   * complements: B meets M in >= t exactly when the complements meet in >= v-m-k+t, so the
//     bounds also apply to v numbers, bets of v-k, "v-m-k+t if v-m".

#include <cstdint>

namespace quorvane {

// Which bound of the header gave the largest value.
enum class BoundKind {
    OneBet,     // at least one bet
    Schonheim,  // t = m
    Counting,
    Union,  // "1 if m", exact
    Turan
};

struct WheelLowerBound {
    std::uint64_t bets = 0;
    BoundKind kind = BoundKind::OneBet;
    bool onComplements = false;  // the bound of the complements' parameters
    // The weaker guarantee "fromMatch if fromDrawn" the bound is of; 0 when of the one asked
    // (of the complements' one when onComplements).
    int fromMatch = 0;
    int fromDrawn = 0;
};

// The largest of the bounds above. Requires 1 <= t <= k <= v, t <= m <= v, v <= 40.
WheelLowerBound LowerBoundOf(int v, int k, int t, int m);

}  // namespace quorvane
