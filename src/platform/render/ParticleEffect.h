#pragma once

#include <vector>

#include "platform/render/Animated.h"
#include "platform/render/SpriteSheet.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {

// A particle emitter (blood, smoke, sparks, blink trails). Particles are born at the emitter
// and then live in world space; they fly along `direction` (degrees, in the emitter's frame,
// so a mirrored or turned emitter throws them the other way) within a cone of `angle` degrees,
// fall with `gravity`, grow from size[0] to size[1] metres and fade from the start colour's
// alpha to `endAlpha` over their lifetime. A cycle lasts `duration` seconds: it begins with
// `burst` particles and emits `rate` per second; with `loop` a new cycle follows.
// The start rotation turns each new particle's picture about the view axis, the start rotation
// about the vertical axis turns it in depth (180 degrees mirrors it); both in degrees.
// Particles come from a pool of fixed capacity ("maxParticles", else what rate, burst and
// lifetime need); when it is full new particles are skipped. Randomness is the world's.
// Authored fields: "sprite", "rate", "burst", "lifetime", "speed" [min,max], "direction",
// "angle", "radius", "gravity", "size" [start,end], "startColor", "endAlpha",
// "startRotation", "startRotationY", "duration", "loop", "playOnAwake", "order",
// "maxParticles".
class ParticleEffect : public Component, public Animated {
public:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;   // degrees about the view axis
        float rotationY = 0.0f;  // degrees about the vertical axis
        Color color;
    };

    const char* TypeName() const override { return "ParticleEffect"; }
    void Read(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void HashState(StateHasher& hasher) const override;

    // Starts a new cycle (its burst comes with the next advance); live particles go on.
    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    // Emits `count` particles now.
    void Emit(int count);
    void Advance(float dt) override;

    bool IsEmitting() const { return emitting_; }
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    int Capacity() const { return capacity_; }

    const SpriteSheet* sheet = nullptr;  // none: plain squares
    int frame = 0;
    float rate = 10.0f;
    int burst = 0;
    float lifetime = 1.0f;
    Vec2 speed{1.0f, 2.0f};
    float direction = 90.0f;
    float angle = 30.0f;
    float radius = 0.0f;
    float gravity = 0.0f;
    Vec2 size{0.2f, 0.2f};
    Color startColor;
    float endAlpha = 0.0f;
    float startRotation = 0.0f;
    float startRotationY = 0.0f;
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    int sortingOrder = 0;
    int maxParticles = 0;  // 0: from rate, burst and lifetime

private:
    void EnsurePool();
    void EmitOne();

    std::vector<Particle> particles_;
    int capacity_ = 0;
    bool emitting_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

}  // namespace sb
