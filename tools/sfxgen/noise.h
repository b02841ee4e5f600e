#pragma once

#include <cstdint>

namespace sfxgen {

// Seeded white-noise and random-number source (xorshift32). Every sound gets its own seed, so
// a sound comes out the same bit for bit whatever else is rendered before it.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

    std::uint32_t nextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    float uniform() { return static_cast<float>(nextBits() >> 8) * (1.0f / 16777216.0f); }
    // Uniform in [-1, 1): white noise.
    float white() { return uniform() * 2.0f - 1.0f; }
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    int pick(int count) { return static_cast<int>(uniform() * static_cast<float>(count)); }

    static std::uint32_t seedFromName(const char* name);

private:
    std::uint32_t state_;
};

}  // namespace sfxgen
