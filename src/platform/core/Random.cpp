#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(12345);
    return e;
}
}  // namespace

void Random::InitState(uint64_t seed) { engine().seed(seed); }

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
