#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {
constexpr uint64_t kFirstSeed = 12345;

// The generator, with its seed and a count of the raw numbers it gave since.
struct Generator {
    std::mt19937_64 engine{kFirstSeed};
    uint64_t seed = kFirstSeed;
    uint64_t drawn = 0;
    uint64_t operator()() {
        ++drawn;
        return engine();
    }
};

Generator& engine() {
    static Generator g;
    return g;
}
}  // namespace

void Random::InitState(uint64_t seed) { InitState(seed, 0); }

void Random::InitState(uint64_t seed, uint64_t drawn) {
    Generator& g = engine();
    g.engine.seed(seed);
    g.engine.discard(drawn);
    g.seed = seed;
    g.drawn = drawn;
}

uint64_t Random::seed() { return engine().seed; }
uint64_t Random::drawn() { return engine().drawn; }

// Our own mapping from raw bits to ranges, so every platform gives the same numbers.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    do {
        bits = engine()();
    } while (bits >= limit);
    return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

float Random::value() {
    const uint64_t bits = engine()() >> 40;  // 24 bits
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace platform
