#pragma once
// Sums for stored counters (gold, wins, statistics, diamonds): a counter at its limit stays there
// instead of wrapping round to the other end of the int range.
#include <limits>

namespace platform {

// a + b, held at the largest or the smallest int when the true sum lies beyond it.
constexpr int saturatingAdd(int a, int b) noexcept {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace platform
