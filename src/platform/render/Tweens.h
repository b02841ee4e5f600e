#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Math.h"

namespace sb {

class GameObject;
class World;

// Value tweens in game time (they stand still at time scale 0).
// A position shake moves an object's local position around where it rested by a random
// offset within the amplitude that dies away over the duration, and puts it back exactly where
// it rested at the end. A new shake of a shaking object replaces the old one around the same
// resting place, so shakes never drift the object.
// An alpha fade takes the alpha of the object's sprite renderers, images and texts from what
// they have to `to` over the duration; a new fade of the same object replaces the old one.
// Tweens follow their object by id: a destroyed object simply ends its tweens.
class Tweens {
public:
    explicit Tweens(World& world) : world_(world) {}

    static void ShakePosition(GameObject* object, float amplitude, float duration);
    static void ShakePosition(GameObject* object, Vec2 amplitude, float duration);
    static void FadeAlpha(GameObject* object, float to, float duration);
    // Ends the object's tweens; a shake puts the object back where it rested, a fade stays.
    static void Kill(GameObject* object);
    static bool IsTweening(const GameObject* object);

    void Advance(float dt);
    int Count() const { return static_cast<int>(shakes_.size() + fades_.size()); }

    // New random shake targets per second.
    static constexpr float kShakeRate = 25.0f;

private:
    struct Shake {
        uint64_t object = 0;
        Vec2 rest;
        Vec2 amplitude;
        float duration = 0.0f;
        float time = 0.0f;
        int segment = 0;  // the offset moves from `from` to `to` during this segment
        Vec2 from;
        Vec2 to;
    };
    struct Fade {
        uint64_t object = 0;
        float to = 0.0f;
        float duration = 0.0f;
        float time = 0.0f;
        std::vector<float> from;  // per faded component, in the object's component order
    };

    static Tweens* Of(const GameObject* object);
    void StartShake(GameObject* object, Vec2 amplitude, float duration);
    void StartFade(GameObject* object, float to, float duration);
    void KillAll(GameObject* object);
    bool Has(uint64_t id) const;
    bool AdvanceShake(Shake& shake, float dt);
    bool AdvanceFade(Fade& fade, float dt);
    Vec2 ShakeTarget(const Shake& shake, int segment);

    World& world_;
    std::vector<Shake> shakes_;
    std::vector<Fade> fades_;
};

}  // namespace sb
