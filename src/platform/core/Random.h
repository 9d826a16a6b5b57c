#pragma once
// The game's one random generator, seeded once per run (--seed) so a run can be repeated.
// Integer ranges exclude the upper bound; real ranges include both ends.
#include <cstdint>

namespace platform {

class Random {
public:
    // Where the sequence stands: the seed it started from and how many raw numbers it has given
    // since (a range may take more than one).
    struct Position {
        uint64_t seed = 12345;
        uint64_t drawn = 0;
    };

    // Restarts the sequence from a seed.
    static void InitState(uint64_t seed);
    // Where the sequence stands now.
    static Position position();
    // Puts the sequence where it stood at `at`: the same numbers follow.
    static void restore(const Position& at);
    // A whole number from min up to, not including, max; min when max <= min.
    static int Range(int min, int max);
    // A real number from min to max, both included.
    static float Range(float min, float max);
    // A real number from 0 to 1, both included.
    static float value();
};

}  // namespace platform
