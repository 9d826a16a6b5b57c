#pragma once
// Tileable value noise: smooth variation that repeats every `period` lattice cells, so a texture
// made of it joins itself at its edges.
#include <cstdint>

namespace village_art {

// Noise in 0..1 at (x, y) in lattice units, repeating every `period` units on both axes.
float tileNoise(uint32_t seed, float x, float y, int period);
// A few octaves of it (each twice as fine, half as strong), in 0..1.
float tileFractal(uint32_t seed, float x, float y, int period, int octaves);

}  // namespace village_art
