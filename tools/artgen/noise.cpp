/*
 * Turns lattice points and seeds into repeatable pseudo-random numbers and builds smooth noise
 * from them. fbm sums calls of valueNoise, which blends the hashed values of the four corners
 * around a point, while Rng runs a separate sequence with its own state. Changing a constant or
 * the order of the mixing steps changes the pictures drawn from them.
 */
#include "artgen/noise.h"

namespace artgen {

uint32_t hash32(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0xC2B2AE3Du;
    h ^= h >> 16;
    return h;
}

float hashUnit(int x, int y, uint32_t seed) {
    // Keeps 24 bits, which a float holds exactly; converting all 32 could round up to 1.0 and
    // break the half-open range.
    return static_cast<float>(hash32(x, y, seed) >> 8) / static_cast<float>(1u << 24);
}

uint64_t Rng::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::unit() {
    return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
}

int Rng::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo)
        return lo;
    return lo + static_cast<int>(next() % static_cast<uint64_t>(hiExclusive - lo));
}

namespace {

int wrap(int v, int period) {
    if (period <= 0)
        return v;
    // The remainder takes the sign of v: with period 8, -1 stays -1 here and is then lifted to 7.
    int m = v % period;
    return m < 0 ? m + period : m;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

int floorInt(float v) {
    int i = static_cast<int>(v);
    return (v < 0 && static_cast<float>(i) != v) ? i - 1 : i;
}

}  // namespace

float valueNoise(float x, float y, uint32_t seed, int periodX, int periodY) {
    int ix = floorInt(x), iy = floorInt(y);
    float tx = smooth(x - ix), ty = smooth(y - iy);
    // With period 4, x = 3.5 blends columns 3 and 0, which closes the seam.
    int x0 = wrap(ix, periodX), x1 = wrap(ix + 1, periodX);
    int y0 = wrap(iy, periodY), y1 = wrap(iy + 1, periodY);
    float a = hashUnit(x0, y0, seed), b = hashUnit(x1, y0, seed);
    float c = hashUnit(x0, y1, seed), d = hashUnit(x1, y1, seed);
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float fbm(float x, float y, int octaves, uint32_t seed, int periodX, int periodY) {
    float sum = 0, amplitude = 1, total = 0, frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        // Periods grow with the frequency, 4, 8, 16 for a base of 4, so the octaves repeat over
        // the same distance. At least one octave is needed, or total stays 0 in the division
        // below.
        sum += amplitude * valueNoise(x * frequency, y * frequency, seed + o * 101u,
                                      periodX > 0 ? periodX * static_cast<int>(frequency) : 0,
                                      periodY > 0 ? periodY * static_cast<int>(frequency) : 0);
        total += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return sum / total;
}

}  // namespace artgen
