#pragma once

#include "noise.h"

namespace sfxgen {

// What every recipe draws on: the sample rate it renders at and its own seeded noise.
struct SynthContext {
    int sampleRate;
    Noise noise;
};

}  // namespace sfxgen
