/*
 * Blends the four seeded lattice values around a point with smoothed weights, and sums ever finer,
 * weaker layers of that blend. Lattice indices are wrapped before hashing, which is what makes the
 * result repeat.
 */
#include "Noise.h"

#include <cmath>

#include "Rng.h"

namespace village_art {

float tileNoise(uint32_t seed, float x, float y, int period) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // The second modulo lifts negative indices into range: with period 4, -1 % 4 gives -1, then
    // (-1 + 4) % 4 gives 3.
    auto wrap = [period](int v) { return ((v % period) + period) % period; };
    auto v = [&](int i, int j) { return latticeValue(seed, wrap(x0 + i), wrap(y0 + j)); };
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = v(0, 0) + (v(1, 0) - v(0, 0)) * sx;
    const float bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

float tileFractal(uint32_t seed, float x, float y, int period, int octaves) {
    float sum = 0.0f, weight = 0.0f, amp = 1.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += tileNoise(seed + static_cast<uint32_t>(o) * 101u, x, y, period) * amp;
        weight += amp;
        amp *= 0.5f;
        x *= 2.0f;
        y *= 2.0f;
        // The period grows with the coordinates, so every octave still repeats over the caller's
        // original span.
        period *= 2;
    }
    return sum / weight;
}

}  // namespace village_art
