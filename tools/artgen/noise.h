#pragma once

#include <cstdint>

namespace artgen {

// Deterministic randomness for drawing: the same seed gives the same picture on every run.

uint32_t hash32(int x, int y, uint32_t seed);
// A value in [0, 1) from a lattice point.
float hashUnit(int x, int y, uint32_t seed);

// Small seeded generator (splitmix64) with its own float mapping, so results never depend on
// the standard library's distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next();
    float unit();  // [0, 1)
    float uniform(float lo, float hi) { return lo + (hi - lo) * unit(); }
    int range(int lo, int hiExclusive);

private:
    uint64_t state_;
};

// Smooth value noise in [0, 1] on a unit lattice. A positive period makes it repeat every
// `period` lattice cells along that axis (for tiles and backgrounds that must wrap).
float valueNoise(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);

// Sum of octaves of value noise, normalised to [0, 1]. Periods double with each octave so a
// periodic base stays periodic.
float fbm(float x, float y, int octaves, uint32_t seed, int periodX = 0, int periodY = 0);

}  // namespace artgen
