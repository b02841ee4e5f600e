/*
 * Ties named calls to the shield, the aura tint, the sounds and the ultimate of a casting boss.
 * EnableShield and DisableShield change the block flags and the picture together, and
 * CasterBossBrain reads those flags when it decides whether a blow is blocked.
 */
#include "game/bosses/AI_Boss2.h"

#include "game/data/DataManager.h"
#include "platform/content/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

AI_Boss2::AI_Boss2() {
    // The setting is static, so lambdas holding a reference to it stay valid after the constructor
    // returns.
    const Settings& s = DataManager::setting;
    RegisterCall("CastUltimate", [this] { CastUltimate(); });
    RegisterCall("SetRedAuraColor", [this] { SetRedAuraColor(); });
    RegisterCall("SetBlueAuraColor", [this] { SetBlueAuraColor(); });
    RegisterCall("EnableShield", [this] { EnableShield(); });
    RegisterCall("DisableShield", [this] { DisableShield(); });
    RegisterCall("SoundHit", [this, &s] { PlaySound(s.clip_boss2_hit, 0.7f, 0.2f); });
    RegisterCall("SoundJump", [this, &s] { PlaySound(s.clip_boss2_jump, 1.0f, 0.0f); });
    RegisterCall("SoundCast", [this, &s] { PlaySound(s.clip_boss2_axes, 1.0f, 0.0f); });
    RegisterCall("SoundHitFrost", [this, &s] { PlaySound(s.clip_boss4_hit, 1.0f, 0.1f); });
    RegisterCall("SoundHitBoss5", [this, &s] { PlaySound(s.clip_boss5_hit, 1.0f, 0.2f); });
}

void AI_Boss2::Read(sb::Fields& fields) {
    CasterBossBrain::Read(fields);
    fields.GetRef("shieldLook", shieldLook);
}

void AI_Boss2::EnterState(State setState) {
    // The base enters the state first, so its death steps are done before the brain is switched
    // off below.
    CasterBossBrain::EnterState(setState);
    if (setState == State::death) {
        ShowShield(false);
        // Its every-frame border test ends with it.
        SetEnabled(false);
    }
}

void AI_Boss2::SetAuraColor(sb::Color color) {
    for (const sb::ObjectRef& ref : Aura) {
        // An aura object that is gone or has no sprite is skipped and the others are still tinted.
        if (sb::GameObject* aura = ref.Get()) {
            if (sb::SpriteRenderer* sprite = aura->GetComponent<sb::SpriteRenderer>()) {
                sprite->color = color;
            }
        }
    }
}

void AI_Boss2::SetRedAuraColor() {
    SetAuraColor({1.0f, 0.0f, 0.0f, 1.0f});
}

void AI_Boss2::SetBlueAuraColor() {
    SetAuraColor({0.0f, 0.0f, 1.0f, 1.0f});
}

void AI_Boss2::EnableShield() {
    frontBlock = true;
    backBlock = true;
    ShowShield(true);
}

void AI_Boss2::DisableShield() {
    frontBlock = false;
    backBlock = false;
    ShowShield(false);
}

void AI_Boss2::ShowShield(bool show) {
    // Without a picture the shield still blocks, since the flags are set apart from it.
    if (sb::GameObject* look = shieldLook.Get()) {
        look->SetActive(show);
    }
}
