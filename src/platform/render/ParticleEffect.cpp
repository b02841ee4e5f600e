#include "platform/render/ParticleEffect.h"

#include <cmath>
#include <numbers>

#include "platform/content/Fields.h"
#include "platform/render/Animations.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

constexpr int kMostParticles = 4096;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

void ParticleEffect::Read(Fields& fields) {
    std::string ref;
    if (fields.Get("sprite", ref)) {
        const SpriteSheet* s = nullptr;
        int f = 0;
        if (SpriteLibrary::Parse(ref, s, f)) {
            sheet = s;
            frame = f;
        } else {
            fields.Error("no sprite \"" + ref + "\"");
        }
    }
    fields.Get("rate", rate);
    fields.Get("burst", burst);
    fields.Get("lifetime", lifetime);
    fields.Get("speed", speed);
    fields.Get("direction", direction);
    fields.Get("angle", angle);
    fields.Get("radius", radius);
    fields.Get("gravity", gravity);
    fields.Get("size", size);
    fields.Get("startColor", startColor);
    fields.Get("endAlpha", endAlpha);
    fields.Get("startRotation", startRotation);
    fields.Get("startRotationY", startRotationY);
    fields.Get("duration", duration);
    fields.Get("loop", loop);
    fields.Get("playOnAwake", playOnAwake);
    fields.Get("order", sortingOrder);
    fields.Get("maxParticles", maxParticles);
    if (rate < 0.0f || burst < 0 || lifetime <= 0.0f || duration <= 0.0f || maxParticles < 0 ||
        speed.x > speed.y) {
        fields.Error(
            "rate, burst and maxParticles must not be negative, lifetime and duration must be "
            "above 0, speed is [min, max]");
        rate = std::fmax(rate, 0.0f);
        burst = burst < 0 ? 0 : burst;
        lifetime = lifetime > 0.0f ? lifetime : 1.0f;
        duration = duration > 0.0f ? duration : 1.0f;
        maxParticles = maxParticles < 0 ? 0 : maxParticles;
        speed.y = std::fmax(speed.x, speed.y);
    }
}

void ParticleEffect::OnEnable() {
    // Moved on by the animation step with game time, so effects freeze at time scale 0.
    world().animations().Add(this);
    if (playOnAwake) {
        Play();
    }
}

void ParticleEffect::OnDisable() {
    world().animations().Remove(this);
    // A pooled effect comes back fresh the next time its object is activated.
    Stop();
    Clear();
}

void ParticleEffect::HashState(StateHasher& hasher) const {
    hasher.Add(emitting_);
    hasher.Add(static_cast<int>(particles_.size()));
}

void ParticleEffect::EnsurePool() {
    if (capacity_ > 0) {
        return;
    }
    int needed = maxParticles;
    if (needed <= 0) {
        float perCycle = static_cast<float>(burst) + rate * std::fmin(lifetime, duration);
        float overlapping = std::ceil(lifetime / duration) + 1.0f;
        needed = static_cast<int>(std::ceil(perCycle * overlapping)) + 4;
    }
    capacity_ = needed < 1 ? 1 : (needed > kMostParticles ? kMostParticles : needed);
    particles_.reserve(static_cast<size_t>(capacity_));
}

void ParticleEffect::Play() {
    EnsurePool();
    emitting_ = true;
    burstDue_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
}

void ParticleEffect::Stop() {
    emitting_ = false;
    burstDue_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
}

void ParticleEffect::Emit(int count) {
    EnsurePool();
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleEffect::EmitOne() {
    if (static_cast<int>(particles_.size()) >= capacity_) {
        return;
    }
    GameObject* o = gameObject();
    Random& random = world().random;
    Particle p;
    p.position = o->Position();
    if (radius > 0.0f) {
        float a = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        float r = radius * std::sqrt(random.Range(0.0f, 1.0f));
        p.position += Vec2{std::cos(a) * r, std::sin(a) * r};
    }
    // The direction lives in the emitter's frame: its world turn, mirrored by its scale signs.
    float local = Radians(direction + random.Range(-angle * 0.5f, angle * 0.5f));
    Vec2 scale = o->LossyScale();
    Vec2 d{std::cos(local) * (scale.x < 0.0f ? -1.0f : 1.0f),
           std::sin(local) * (scale.y < 0.0f ? -1.0f : 1.0f)};
    float turn = Radians(o->Rotation());
    Vec2 world{d.x * std::cos(turn) - d.y * std::sin(turn),
               d.x * std::sin(turn) + d.y * std::cos(turn)};
    p.velocity = world * random.Range(speed.x, speed.y);
    p.lifetime = lifetime;
    p.rotation = startRotation;
    p.rotationY = startRotationY;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleEffect::Advance(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Age and move what lives; the dead are swapped out without touching the pool's storage.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) {
        return;
    }
    if (burstDue_) {
        burstDue_ = false;
        Emit(burst);
    }
    // Emission runs to the end of the cycle; the rest of the frame belongs to the next one.
    float remaining = dt;
    while (emitting_) {
        float left = duration - cycleTime_;
        float step = remaining < left ? remaining : left;
        emitDebt_ += rate * step;
        while (emitDebt_ >= 1.0f) {
            emitDebt_ -= 1.0f;
            EmitOne();
        }
        if (remaining < left) {
            cycleTime_ += remaining;
            return;
        }
        remaining -= left;
        cycleTime_ = 0.0f;
        if (loop) {
            Emit(burst);
        } else {
            emitting_ = false;
        }
    }
}

}  // namespace sb
