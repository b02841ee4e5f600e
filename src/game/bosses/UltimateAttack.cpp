/*
 * Carries one attack through warning, strike and fade. The Life coroutine changes the phase on
 * timers, while Update animates the look or moves the object by whichever phase it finds. Start
 * has to come first, because it fixes the direction and the look's resting height that both of
 * them use.
 */
#include "game/bosses/UltimateAttack.h"

#include <cmath>

#include "platform/content/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

UltimateAttack::UltimateAttack() {
    RegisterRoutine("Life", [this] { return Life(); });
}

void UltimateAttack::Read(sb::Fields& fields) {
    fields.Get("warnTime", warnTime);
    fields.Get("activeTime", activeTime);
    fields.Get("fadeTime", fadeTime);
    fields.Get("fallHeight", fallHeight);
    fields.Get("speed", speed);
    fields.Get("towardHero", towardHero);
    fields.GetRef("look", look);
    fields.GetRef("marker", marker);
    fields.GetRefs("hitZones", hitZones);
}

void UltimateAttack::HashState(sb::StateHasher& hasher) const {
    hasher.Add(static_cast<int>(phase));
    hasher.Add(elapsed_);
}

void UltimateAttack::Start() {
    // The direction is settled once here, so a hero who crosses over later does not turn the
    // attack. A speed of zero counts as positive.
    direction_ = speed < 0.0f ? -1.0f : 1.0f;
    if (towardHero) {
        if (const sb::GameObject* hero = world().FindWithTag("Player")) {
            direction_ = hero->Position().x < gameObject()->Position().x ? -1.0f : 1.0f;
        }
    }
    if (sb::GameObject* l = look.Get()) {
        lookY_ = l->LocalPosition().y;
    }
    ArmZones(false);
    StartRoutine("Life");
}

float UltimateAttack::TimeToStrike() const {
    // Life ends the warning on its own timer, so elapsed_ can run past warnTime first; fmax keeps
    // that from giving a negative time.
    return phase == Phase::warn ? std::fmax(0.0f, warnTime - elapsed_) : 0.0f;
}

void UltimateAttack::Update() {
    const float dt = world().clock.DeltaTime();
    elapsed_ += dt;
    sb::GameObject* l = look.Get();
    if (phase == Phase::warn) {
        // A flicker that quickens as the blow comes.
        const float t = warnTime > 0.0f ? std::fmin(1.0f, elapsed_ / warnTime) : 1.0f;
        // A falling look stays opaque. Otherwise alpha moves between 0.3 and 0.55, and the sine's
        // factor grows from 6 to 20.
        SetLookAlpha(fallHeight > 0.0f
                         ? 1.0f
                         : 0.3f + 0.25f * std::fabs(std::sin(elapsed_ * (6.0f + 14.0f * t))));
        if (l && fallHeight > 0.0f) {
            // The squared t makes the drop speed up: with fallHeight 8 the look is 6 above its
            // rest at half time and 0 at the end.
            l->SetLocalPosition({l->LocalPosition().x, lookY_ + fallHeight * (1.0f - t * t)});
        }
    } else if (phase == Phase::strike && speed != 0.0f) {
        sb::Vec2 at = gameObject()->Position();
        // direction_ already carries the sign, so only the size of speed is used; a signed speed
        // would cancel it.
        at.x += direction_ * std::fabs(speed) * dt;
        gameObject()->SetPosition(at);
    }
}

sb::Routine UltimateAttack::Life() {
    if (sb::GameObject* m = marker.Get()) {
        m->SetActive(true);
    }
    co_await sb::WaitSeconds{warnTime};
    phase = Phase::strike;
    if (sb::GameObject* l = look.Get()) {
        // The last warning frame may have left the look a little above its rest, so it is set down
        // exactly before the zones wake.
        l->SetLocalPosition({l->LocalPosition().x, lookY_});
    }
    if (sb::GameObject* m = marker.Get()) {
        m->SetActive(false);
    }
    SetLookAlpha(1.0f);
    ArmZones(true);
    co_await sb::WaitSeconds{activeTime};
    phase = Phase::fade;
    ArmZones(false);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        // Each step waits first, so alpha goes 0.875, 0.75 and so on to 0, and the object is
        // destroyed only when invisible.
        co_await sb::WaitSeconds{fadeTime / steps};
        SetLookAlpha(1.0f - static_cast<float>(i) / steps);
    }
    world().Destroy(gameObject());
}

void UltimateAttack::SetLookAlpha(float alpha) {
    if (sb::GameObject* l = look.Get()) {
        if (sb::SpriteRenderer* sprite = l->GetComponent<sb::SpriteRenderer>()) {
            sprite->color.a = alpha;
        }
    }
}

void UltimateAttack::ArmZones(bool on) {
    for (const sb::ObjectRef& ref : hitZones) {
        if (sb::GameObject* zone = ref.Get()) {
            zone->SetActive(on);
        }
    }
}
