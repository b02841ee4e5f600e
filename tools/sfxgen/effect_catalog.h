#pragma once

#include <string>
#include <vector>

#include "signal.h"
#include "synth_context.h"

namespace sfxgen {

// Effects are levelled within groups of sounds that play in the same situations, so that no
// sound of a group stands out from the others; each group has its own target.
enum class EffectGroup { hits, swings, deaths, pickups, world, movement, boss, impacts };

struct EffectGroupInfo {
    EffectGroup group;
    const char* name;
    double targetRmsDb;
    const char* members;
};

struct EffectSpec {
    const char* slot;  // the clip slot of Settings that plays it
    EffectGroup group;
    Signal (*make)(SynthContext&);
    const char* sound;  // what it sounds like, for the listing
};

class EffectCatalog {
public:
    static constexpr int kSampleRate = 22050;

    // Every clip slot of Settings, in declared order.
    static const std::vector<EffectSpec>& effects();
    static const std::vector<EffectGroupInfo>& groups();
    static const EffectGroupInfo& group(EffectGroup g);

    // Path under the audio folder: the slot name without its "clip_" prefix.
    static std::string fileName(const EffectSpec& effect);
};

}  // namespace sfxgen
