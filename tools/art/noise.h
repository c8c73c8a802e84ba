#pragma once
#include <cstdint>

namespace art {

// A well-mixed 32-bit hash of two integer coordinates and a seed.
uint32_t hash2(int32_t x, int32_t y, uint32_t seed);

// A repeatable pseudo-random value in 0..1 for an integer lattice point.
float lattice(int32_t x, int32_t y, uint32_t seed);

// Smooth value noise in 0..1 at a real point (lattice spacing 1).
float value_noise(double x, double y, uint32_t seed);

// Sum of octaves of value noise, normalised to 0..1; each octave doubles the frequency and
// halves the weight.
float fractal_noise(double x, double y, int octaves, uint32_t seed);

}  // namespace art
