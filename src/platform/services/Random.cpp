#include "platform/services/Random.h"

namespace sb {

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    state_ = seed ^ 0x9E3779B97F4A7C15ull;
    Next();
}

// PCG-style step: small, fast and good enough for a game.
uint32_t Random::Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Range(float lo, float hi) {
    // 24 bits give every float step in [0, 1] and both ends are reachable.
    float t = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    return lo + (hi - lo) * t;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) {
        return lo;
    }
    uint32_t span = static_cast<uint32_t>(hi - lo);
    return lo + static_cast<int>(Next() % span);
}

}  // namespace sb
