/*
 * Computes the platform's place purely from elapsed time, so FixedUpdate only advances the clock
 * and moves the object there. Velocity asks the same function for two moments. Both wait for
 * Start, which records the origin of the path.
 */
#include "game/world/PlatformPath.h"

#include <cmath>

#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

void PlatformPath::Read(sb::Fields& fields) {
    // Read before the single halves, so a given half overrides its part of the pair.
    fields.Get("offset", offset);
    // A level map's object properties hold single values, so a map sets the two halves.
    fields.Get("offsetX", offset.x);
    fields.Get("offsetY", offset.y);
    fields.Get("travelTime", travelTime);
    fields.Get("pause", pause);
    // PositionAt divides by travelTime, so zero must not get through.
    if (travelTime <= 0.0f) {
        fields.Error("travelTime must be above 0");
        travelTime = 1.0f;
    }
    if (pause < 0.0f) {
        fields.Error("pause must be 0 or more");
        pause = 0.0f;
    }
}

void PlatformPath::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<float>(time_));
}

void PlatformPath::Start() {
    start_ = gameObject()->Position();
    started_ = true;
}

sb::Vec2 PlatformPath::PositionAt(double time) const {
    const double leg = static_cast<double>(travelTime) + static_cast<double>(pause);
    // A cycle is two legs, each a trip and its pause: 2 * (3 + 0.5) = 7 s by default.
    const double t = std::fmod(time, 2.0 * leg);
    // Out, rest, back, rest.
    double share = 0.0;
    // By default, t = 5 s falls in the way back: 1 - (5 - 3.5) / 3 = 0.5, halfway. From 6.5 s on
    // the share stays 0, the rest at the start.
    if (t < travelTime) {
        share = t / travelTime;
    } else if (t < leg) {
        share = 1.0;
    } else if (t < leg + travelTime) {
        share = 1.0 - (t - leg) / travelTime;
    }
    const float eased = static_cast<float>(0.5 - 0.5 * std::cos(share * 3.14159265358979));
    return start_ + offset * eased;
}

sb::Vec2 PlatformPath::Velocity() const {
    if (!started_) {
        return {};
    }
    const double step = sb::World::kFixedStep;
    // The average over the coming step, which matches the move FixedUpdate makes next.
    return (PositionAt(time_ + step) - PositionAt(time_)) * static_cast<float>(1.0 / step);
}

void PlatformPath::FixedUpdate() {
    if (!started_) {
        return;
    }
    time_ += sb::World::kFixedStep;
    const sb::Vec2 target = PositionAt(time_);
    if (sb::Rigidbody* body = gameObject()->GetComponent<sb::Rigidbody>();
        body && body->IsKinematic()) {
        body->MovePosition(target);
    } else {
        gameObject()->SetPosition(target);
    }
}
