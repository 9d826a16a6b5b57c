#pragma once
// The tool's only source of variety: a small generator started from a fixed seed, so the same
// painter draws the same picture on every run.
#include <cstdint>

namespace village_art {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A real from lo to hi.
    float range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() >> 40) / 16777216.0f; }

private:
    uint64_t state_;
};

// A value in 0..1 for the lattice point (x, y) of a seed: the corners of value noise.
inline float latticeValue(uint32_t seed, int x, int y) {
    uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) ^
                 static_cast<uint32_t>(y);
    Rng r(h);
    return static_cast<float>(r.next() >> 40) / 16777216.0f;
}

}  // namespace village_art
