#pragma once

#include <cstdint>

namespace sb {

// The one random source of the game; seedable so a run can be replayed exactly.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Seed() const { return seed_; }

    // Closed range [lo, hi].
    float Range(float lo, float hi);
    // Half-open range [lo, hi); returns lo when the range is empty.
    int Range(int lo, int hi);
    uint32_t Next();

private:
    uint64_t seed_ = 1;
    uint64_t state_ = 0;
};

}  // namespace sb
