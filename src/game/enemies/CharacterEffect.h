#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace sb {
class Image;
class Text;
}  // namespace sb

// An enemy's health bar. An ordinary enemy shows it for 2 seconds after each hit; a boss keeps
// it up for the whole fight, with its health as a number and a trailing bar that slides down
// to the new value after each hit.
// Authored fields: "healthBarObj" (id of the bar's root), "healthBar", "healthBarAnim" (ids of
// fill images), "healthText" (id of a label), "isBoss".
class CharacterEffect : public sb::Component {
public:
    static constexpr float kShowTime = 2.0f;
    // Share of the whole bar the trailing bar slides per second.
    static constexpr float kTrailSpeed = 0.4f;

    CharacterEffect();
    const char* TypeName() const override { return "CharacterEffect"; }
    void Read(sb::Fields& fields) override;
    void Start() override;

    void ShowHealthBar(float _currHeath, float _health);
    void HideHealthBar();
    void BossHideHealthBar();
    void ShowPushEffect();

    // A boss's bar stands on the screen, apart from the boss.
    sb::ObjectRef healthBarObj;
    sb::Ref<sb::Image> healthBar;
    sb::Ref<sb::Image> healthBarAnim;
    sb::Ref<sb::Text> healthText;
    bool isBoss = false;
    float currHealth = 0.0f;
    float health = 0.0f;

private:
    sb::Routine ShowHealthBarCor();
    sb::Routine HealthBarAnimation();
    float Share() const;
};
