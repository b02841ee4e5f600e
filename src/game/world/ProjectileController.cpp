/*
 * Flies a shot each frame, reacts to what it touches and retires it, at once or after an
 * explosion. The move flag ties the steps together: while it is false, Update, Touch and
 * BackToPool do nothing. Both contact callbacks lead to Touch, and walls, leaving the screen
 * sideways or running out of damage lead to BackToPool. ExplodeCor hides the shot, shows the
 * effects, then restores it and deactivates it for reuse.
 */
#include "game/world/ProjectileController.h"

#include <cmath>
#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/Settings.h"
#include "game/enemies/Detector.h"
#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StateHasher.h"
#include "platform/scene/World.h"

namespace {

// Turns v counterclockwise with y pointing up: (1, 0) by 90 degrees becomes (0, 1).
sb::Vec2 Rotated(sb::Vec2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ProjectileController::Read(sb::Fields& fields) {
    std::string kind;
    if (fields.Get("projectileType", kind)) {
        if (kind == "enemyProjectile") {
            type = Type::enemyProjectile;
        } else if (kind == "playerProjectile") {
            type = Type::playerProjectile;
        } else {
            // An unknown kind is reported and the type stays as it was.
            fields.Error("unknown type \"" + kind + "\"");
        }
    }
    fields.Get("homing", homing);
    fields.Get("explosionOnDestroy", explosionOnDestroy);
    fields.Get("damage", damage);
    fields.Get("speed", speed);
    fields.Get("direction", direction);
    fields.Get("isExpendable", isExpendable);
    fields.GetRefs("particlesExplosion", particlesExplosion);
    std::string slot;
    if (fields.Get("impactSound", slot)) {
        // Cleared first, so an unknown slot name leaves the shot silent instead of keeping an
        // earlier sound.
        impactSound = nullptr;
        for (const Settings::ClipSlot& s : Settings::ClipSlots()) {
            if (slot == s.name) {
                // Keeps a pointer to the member, not the clip itself, so BackToPool looks up the
                // clip in the settings at the moment of impact.
                impactSound = s.path;
            }
        }
        if (!impactSound) {
            fields.ErrorAt(fields.Place("impactSound"),
                           "\"" + slot + "\" is not a clip slot of the settings");
        }
    }
    fields.Get("impactVolume", impactVolume);
}

void ProjectileController::HashState(sb::StateHasher& hasher) const {
    hasher.Add(currDamage);
    hasher.Add(move);
}

ProjectileController::ProjectileController() {
    RegisterRoutine("ExplodeCor", [this] { return ExplodeCor(); });
}

// A shot deactivated in the middle of its explosion comes back whole.
void ProjectileController::OnEnable() {
    // A finished explosion has already set move back to true, so this acts only on one that was
    // cut short.
    if (!move) {
        ShowExploded(false);
    }
}

void ProjectileController::Start() {
    player = world().FindWithTag("Player");
}

void ProjectileController::Update() {
    if (!move) {
        return;
    }
    sb::GameObject* self = gameObject();
    const float step = speed * world().clock.DeltaTime();
    // Without homing, or when the hero reference is empty, the shot flies straight.
    const sb::GameObject* hero = homing ? player.Get() : nullptr;
    if (hero) {
        // Homing changes the position only; the shot does not turn towards the hero.
        self->SetPosition(sb::MoveTowards(self->Position(), hero->Position(), step));
    } else {
        // The direction is relative to the shot's own rotation, so the rotation given to
        // PoolManager::GetObject aims it: (1, 0) at 180 degrees flies left.
        self->SetPosition(self->Position() + Rotated(direction, self->Rotation()) * step);
    }
    // Enemy shots are not retired for leaving the screen.
    if (type == Type::playerProjectile) {
        CheckPosition();
    }
}

void ProjectileController::CheckPosition() {
    const sb::Camera* camera = sb::Camera::Main(world());
    if (!camera) {
        return;
    }
    // The edges are worked out on each call because the camera moves. The margin is added in
    // screen units before the conversion, and only the horizontal position counts.
    const float right = camera->ScreenToWorld({camera->ScreenSize().x + kOffScreenMargin, 0.0f}).x;
    const float left = camera->ScreenToWorld({-kOffScreenMargin, 0.0f}).x;
    const float x = gameObject()->Position().x;
    if (x > right || x < left) {
        BackToPool();
    }
}

void ProjectileController::OnTriggerEnter(const sb::Contact& contact) {
    Touch(contact);
}

void ProjectileController::OnCollisionEnter(const sb::Contact& contact) {
    Touch(contact);
}

void ProjectileController::Touch(const sb::Contact& contact) {
    // A shot already taken back or exploding this step reacts to nothing more.
    if (!move || !gameObject()->ActiveInHierarchy()) {
        return;
    }
    const std::string_view tag = contact.otherTag;
    // Ground and walls stop both types, expendable or not.
    if (tag == "Ground" || tag == "wall_slip") {
        BackToPool();
        return;
    }
    const bool player = type == Type::playerProjectile;
    if (player && tag == "enemy_hurtbox") {
        // A shot that is not expendable ends at its first enemy hurt box, and this branch deals no
        // damage itself.
        if (!isExpendable) {
            BackToPool();
        } else if (Detector* sensor = contact.other->GetComponent<Detector>()) {
            // An expendable shot passes its remaining damage and itself, and is not ended here;
            // ChangeDamageInProjectile can use it up. A hurt box without a Detector is ignored.
            sensor->GetDamage(currDamage, this);
        }
    } else if (!player && tag == "player_hurtbox" && !isExpendable) {
        BackToPool();
    }
}

void ProjectileController::ChangeDamageInProjectile(float damageToReduce) {
    // With 30 left, a reduction of 20 leaves 10 and the shot flies on; another 20 gives -10 and
    // ends it.
    currDamage -= damageToReduce;
    if (currDamage <= 0.0f) {
        BackToPool();
    }
}

void ProjectileController::BackToPool() {
    if (!move) {
        return;  // exploding already
    }
    // Played before the branch below, so shots with and without an explosion both sound, and the
    // check above keeps it to once per impact.
    if (impactSound && AudioManager::instance) {
        AudioManager::instance->PlayClip(DataManager::setting.*impactSound, impactVolume, 0.0f);
    }
    if (!explosionOnDestroy) {
        gameObject()->SetActive(false);  // back to its pool
        return;
    }
    // The object stays active here, since the routine still has effects to show.
    StartRoutine("ExplodeCor");
}

void ProjectileController::ShowExploded(bool exploded) {
    // Clearing move stops flight and blocks further contacts and a second explosion; setting it
    // makes the shot usable again.
    move = !exploded;
    if (auto* sprite = gameObject()->GetComponent<sb::SpriteRenderer>()) {
        sprite->SetEnabled(!exploded);
    }
    if (auto* circle = gameObject()->GetComponent<sb::CircleCollider>()) {
        // With the collider off, the shot cannot hit anything while its explosion plays.
        circle->SetEnabled(!exploded);
    }
    for (sb::GameObject* effect : particlesExplosion) {
        if (!effect) {
            continue;
        }
        // Each effect is switched on before it is played, and off again when the shot is restored.
        effect->SetActive(exploded);
        if (exploded) {
            if (auto* ps = effect->GetComponent<sb::ParticleEffect>()) {
                ps->Play();
            }
        }
    }
}

sb::Routine ProjectileController::ExplodeCor() {
    ShowExploded(true);
    co_await sb::WaitSeconds{kExplosionTime};
    // Restored before deactivation, so the next taker gets a visible shot with its collider on and
    // its effects hidden.
    ShowExploded(false);
    gameObject()->SetActive(false);  // back to its pool
}
