#pragma once
// The game's one random generator, seeded once per run (--seed) so a run can be repeated.
// Integer ranges exclude the upper bound; real ranges include both ends.
#include <cstdint>

namespace platform {

class Random {
public:
    // Restarts the sequence from a seed.
    static void InitState(uint64_t seed);
    // Restarts the sequence from a seed and moves it on by `drawn` raw numbers: the generator then
    // stands where it stood after that many draws since InitState(seed).
    static void InitState(uint64_t seed, uint64_t drawn);
    // The seed of the sequence in use and the raw numbers drawn from it since, which together
    // bring the generator back to where it stands now (a battle's replay starts from them).
    static uint64_t seed();
    static uint64_t drawn();
    // A whole number from min up to, not including, max; min when max <= min.
    static int Range(int min, int max);
    // A real number from min to max, both included.
    static float Range(float min, float max);
    // A real number from 0 to 1, both included.
    static float value();
};

}  // namespace platform
