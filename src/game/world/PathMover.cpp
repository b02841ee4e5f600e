/*
 * Swings the object's local position along a cosine of the summed fixed steps, starting from the
 * place captured in Awake.
 */
#include "game/world/PathMover.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/StateHasher.h"
#include "platform/World.h"

void PathMover::Read(sb::Fields& fields) {
    fields.Get("travel", travel);
    fields.Get("period", period);
}

void PathMover::HashState(sb::StateHasher& hasher) const {
    hasher.Add(time_);
}

void PathMover::Awake() {
    start_ = gameObject()->localPosition;
}

void PathMover::FixedUpdate() {
    // A period of zero would break the division below, so the object stays put.
    if (period <= 0.0f) {
        return;
    }
    time_ = std::fmod(time_ + sb::World::kFixedStep, period);
    const float kTwoPi = 6.2831853f;
    // With a period of 4 s this gives 0 at 0 s, 0.5 at 1 s and 1 at 2 s.
    const float out = 0.5f - 0.5f * std::cos(kTwoPi * time_ / period);
    gameObject()->localPosition = start_ + travel * out;
}
