/*
 * Runs timed shakes of an object's local position and fades of its alpha. The static entry points
 * reach the tween store through the object's world and renderer, then start or end records in two
 * lists, with at most one shake and one fade per object. Advance steps the shakes, then the fades,
 * and drops a record once its time is up or its object can no longer be found. Shake offsets come
 * from the world's shared random source, so each random target moves that source on.
 */
#include "platform/render/Tweens.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

// Calls `f` with the alpha of every faded component of an object, in one fixed order.
template <class F>
void ForEachAlpha(GameObject* o, F&& f) {
    for (const auto& c : o->Components()) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) {
            f(s->color.a);
        } else if (auto* i = dynamic_cast<Image*>(c.get())) {
            f(i->color.a);
        } else if (auto* t = dynamic_cast<Text*>(c.get())) {
            f(t->color.a);
        }
    }
}

}  // namespace

Tweens* Tweens::Of(const GameObject* object) {
    // A null object gives a null store, which turns the static calls into no-ops and makes
    // IsTweening false.
    return object ? &object->world().renderer().tweens() : nullptr;
}

void Tweens::ShakePosition(GameObject* object, float amplitude, float duration) {
    ShakePosition(object, Vec2{amplitude, amplitude}, duration);
}

void Tweens::ShakePosition(GameObject* object, Vec2 amplitude, float duration) {
    if (Tweens* t = Of(object)) {
        t->StartShake(object, amplitude, duration);
    }
}

void Tweens::FadeAlpha(GameObject* object, float to, float duration) {
    if (Tweens* t = Of(object)) {
        t->StartFade(object, to, duration);
    }
}

void Tweens::Kill(GameObject* object) {
    if (Tweens* t = Of(object)) {
        t->KillAll(object);
    }
}

bool Tweens::IsTweening(const GameObject* object) {
    Tweens* t = Of(object);
    return t && t->Has(object->id());
}

bool Tweens::Has(uint64_t id) const {
    return std::any_of(shakes_.begin(), shakes_.end(),
                       [id](const Shake& s) { return s.object == id; }) ||
           std::any_of(fades_.begin(), fades_.end(),
                       [id](const Fade& f) { return f.object == id; });
}

void Tweens::StartShake(GameObject* object, Vec2 amplitude, float duration) {
    Vec2 rest = object->LocalPosition();
    auto old = std::find_if(shakes_.begin(), shakes_.end(),
                            [object](const Shake& s) { return s.object == object->id(); });
    if (old != shakes_.end()) {
        rest = old->rest;  // the object is off its rest only because of the old shake
        shakes_.erase(old);
    }
    // A duration of zero or less starts nothing but still settles the object: the old shake's
    // record is already gone, so its offset has to be undone here.
    if (duration <= 0.0f) {
        object->SetLocalPosition(rest);
        return;
    }
    Shake s;
    s.object = object->id();
    s.rest = rest;
    s.amplitude = {std::fabs(amplitude.x), std::fabs(amplitude.y)};
    s.duration = duration;
    s.from = Vec2{};
    s.to = ShakeTarget(s, 1);
    shakes_.push_back(s);
}

Vec2 Tweens::ShakeTarget(const Shake& shake, int segment) {
    float at = static_cast<float>(segment) / kShakeRate;
    // A target at or past the end is zero, which steers the last segment back towards rest and
    // draws no random numbers. With a duration of 0.2 s, segment 1 sits at 0.04 s and is scaled by
    // 0.8, while segment 5 sits at 0.2 s and gives zero.
    if (at >= shake.duration) {
        return Vec2{};
    }
    float decay = 1.0f - at / shake.duration;
    Random& random = world_.random;
    float x = random.Range(-shake.amplitude.x, shake.amplitude.x);
    float y = random.Range(-shake.amplitude.y, shake.amplitude.y);
    return Vec2{x, y} * decay;
}

bool Tweens::AdvanceShake(Shake& s, float dt) {
    GameObject* o = world_.FindById(s.object);
    if (!o) {
        return false;
    }
    s.time += dt;
    if (s.time >= s.duration) {
        o->SetLocalPosition(s.rest);
        return false;
    }
    // Targets sit at fixed times, so the shake is the same whatever the frame rate.
    int segment = static_cast<int>(s.time * kShakeRate);
    // A long frame can pass several segments, and each is stepped through so that the targets are
    // still drawn in turn. In a shake of 1 s, a first step of 0.1 s gives 2.5 segments: the loop
    // runs twice, leaving `from` at target 2 and `to` at target 3, and t is 0.5.
    while (s.segment < segment) {
        ++s.segment;
        s.from = s.to;
        s.to = ShakeTarget(s, s.segment + 1);
    }
    float t = s.time * kShakeRate - static_cast<float>(s.segment);
    // The position is set from the stored rest, not added to the current one, so any other change
    // to the object's local position during a shake is overwritten.
    o->SetLocalPosition(s.rest + Lerp(s.from, s.to, Clamp(t, 0.0f, 1.0f)));
    return true;
}

void Tweens::StartFade(GameObject* object, float to, float duration) {
    fades_.erase(std::remove_if(fades_.begin(), fades_.end(),
                                [object](const Fade& f) { return f.object == object->id(); }),
                 fades_.end());
    Fade f;
    f.object = object->id();
    f.to = to;
    f.duration = duration;
    // Alphas are read as they stand now, so a fade that replaces a running one carries on from the
    // half-faded values.
    ForEachAlpha(object, [&f](float& alpha) { f.from.push_back(alpha); });
    if (duration <= 0.0f) {
        AdvanceFade(f, 0.0f);
        return;
    }
    fades_.push_back(std::move(f));
}

bool Tweens::AdvanceFade(Fade& f, float dt) {
    GameObject* o = world_.FindById(f.object);
    if (!o) {
        return false;
    }
    f.time += dt;
    bool done = f.time >= f.duration;
    float t = done ? 1.0f : f.time / f.duration;
    size_t i = 0;
    ForEachAlpha(o, [&](float& alpha) {
        // Start values are matched to components by position alone; a component beyond the
        // recorded ones eases from its current alpha instead. Going from 1 to 0 over 2 s, at 0.5 s
        // t is 0.25 and the alpha 0.75.
        float from = i < f.from.size() ? f.from[i] : alpha;
        alpha = done ? f.to : from + (f.to - from) * t;
        ++i;
    });
    return !done;
}

void Tweens::KillAll(GameObject* object) {
    uint64_t id = object->id();
    // The rest is kept in the record, so the object must be put back before the erase below.
    for (const Shake& s : shakes_) {
        if (s.object == id) {
            object->SetLocalPosition(s.rest);
        }
    }
    shakes_.erase(std::remove_if(shakes_.begin(), shakes_.end(),
                                 [id](const Shake& s) { return s.object == id; }),
                  shakes_.end());
    fades_.erase(std::remove_if(fades_.begin(), fades_.end(),
                                [id](const Fade& f) { return f.object == id; }),
                 fades_.end());
}

void Tweens::Advance(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Index loops: erasing in place keeps the order tweens were started in.
    for (size_t i = 0; i < shakes_.size();) {
        if (AdvanceShake(shakes_[i], dt)) {
            ++i;
        } else {
            shakes_.erase(shakes_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < fades_.size();) {
        if (AdvanceFade(fades_[i], dt)) {
            ++i;
        } else {
            fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace sb
