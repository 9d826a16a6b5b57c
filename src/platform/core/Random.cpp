#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {
Random::Position& where() {
    static Random::Position at;
    return at;
}
std::mt19937_64& generator() {
    static std::mt19937_64 e(where().seed);
    return e;
}
// The next raw number, counted.
uint64_t draw() {
    ++where().drawn;
    return generator()();
}
}  // namespace

void Random::InitState(uint64_t seed) {
    generator().seed(seed);
    where() = Position{seed, 0};
}

Random::Position Random::position() { return where(); }

void Random::restore(const Position& at) {
    generator().seed(at.seed);
    generator().discard(at.drawn);
    where() = at;
}

// Our own mapping from raw bits to ranges, so every platform gives the same numbers.
int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t bits;
    do {
        bits = draw();
    } while (bits >= limit);
    return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

float Random::value() {
    const uint64_t bits = draw() >> 40;  // 24 bits
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

}  // namespace platform
