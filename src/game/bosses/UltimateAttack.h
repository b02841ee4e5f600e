#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// A boss's ultimate attack object: a readable, dodgeable threat. It first warns for
// `warnTime` (its look faint and flickering, a marker on the ground where it will strike, or
// for a falling one the look dropping from `fallHeight`), then strikes for `activeTime` (its
// hit zones, children tagged "damage" or "frost_zone", wake and hurt or freeze the hero that
// touches them; it may travel at `speed` along x), then fades out over `fadeTime` and is gone.
// Authored fields: "warnTime", "activeTime", "fadeTime", "fallHeight", "speed", "towardHero"
// (travel towards the hero's side instead of the sign of `speed`), "look" (id), "marker" (id),
// "hitZones" (ids; authored inactive).
class UltimateAttack : public sb::Component {
public:
    enum class Phase { warn = 0, strike = 1, fade = 2 };

    UltimateAttack();
    const char* TypeName() const override { return "UltimateAttack"; }
    void Read(sb::Fields& fields) override;
    void HashState(sb::StateHasher& hasher) const override;
    void Start() override;
    void Update() override;

    // Seconds until the hit zones wake (0 once they have).
    float TimeToStrike() const;
    bool Striking() const { return phase == Phase::strike; }

    float warnTime = 0.8f;
    float activeTime = 1.0f;
    float fadeTime = 0.3f;
    float fallHeight = 0.0f;
    float speed = 0.0f;
    bool towardHero = false;
    sb::ObjectRef look;
    sb::ObjectRef marker;
    std::vector<sb::ObjectRef> hitZones;
    Phase phase = Phase::warn;

private:
    sb::Routine Life();
    void SetLookAlpha(float alpha);
    void ArmZones(bool on);

    float elapsed_ = 0.0f;
    float direction_ = 1.0f;
    float lookY_ = 0.0f;
};
