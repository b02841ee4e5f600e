/*
 * Gives the walking boss sounds whose volume depends on its object's name, and a split at death. A
 * lethal hit schedules Segment when mustSegment is set and enters the death state at once. Segment
 * then works from the dead boss's position, so the object has to outlast kSegmentDelay.
 */
#include "game/bosses/AI_Boss3.h"

#include "game/data/DataManager.h"
#include "game/world/PoolManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

AI_Boss3::AI_Boss3() {
    RegisterCall("SoundHit", [this] { SoundHit(); });
    RegisterCall("SoundHitGround", [this] { SoundHitGround(); });
    RegisterCall("SoundSpawn", [this] { SoundSpawn(); });
    RegisterCall("Segment", [this] { Segment(); });
}

void AI_Boss3::Read(sb::Fields& fields) {
    BossBrain::Read(fields);
    fields.Get("mustSegment", mustSegment);
    fields.GetName("objectToSegment", sb::NameKind::Template, objectToSegment);
    fields.Get("Y_spawnOffset", Y_spawnOffset);
    // The count is tested only when the field is present. Offsets after the second are accepted
    // but not read by Segment.
    if (fields.Get("X_spawnOffset", X_spawnOffset) && X_spawnOffset.size() < 2) {
        fields.Error("X_spawnOffset: two offsets are needed, one for each copy");
    }
}

void AI_Boss3::OnLethalHit() {
    if (mustSegment) {
        Invoke("Segment", kSegmentDelay);
    }
    SetState(State::death);
}

void AI_Boss3::Segment() {
    SoundSpawn();
    const sb::Vec2 at = gameObject()->Position();
    for (size_t i = 0; i < 2; ++i) {
        // With the boss at x 10 and offsets -2 and 2, the copies stand at 8 and 12. A missing
        // offset counts as 0.
        const float dx = i < X_spawnOffset.size() ? X_spawnOffset[i] : 0.0f;
        sb::GameObject* copy =
            world().Instantiate(objectToSegment, {at.x + dx, at.y + Y_spawnOffset});
        if (!copy) {
            sb::Log::Write("AI_Boss3 on " + gameObject()->name + ": no template \"" +
                           objectToSegment + "\" to split into");
            // Both copies use the same template name, so the second is not tried once the first
            // has failed.
            return;
        }
        // The flip turns a copy on the hero's left towards him, which fits a template made facing
        // left.
        if (copy->Position().x < HeroX()) {
            copy->FlipX();
        }
        PoolManager::GetObject("SpawnEffect", copy->Position(), 0.0f);
        // Read again only when the copy splits in its turn: its own borders were set up as it
        // was made, around the place it stands.
        if (AI_Boss3* brain = copy->GetComponent<AI_Boss3>()) {
            brain->stopPointRight = stopPointRight;
            brain->stopPointLeft = stopPointLeft;
            brain->patrolDistance = patrolDistance;
        }
    }
}

float AI_Boss3::VolumeByName() const {
    const std::string& name = gameObject()->name;
    // Names must match exactly: "Boss_3_1" gives 0.5, while the same name with anything added
    // gives 1.0.
    if (name == "Boss_3") {
        return 0.7f;
    }
    if (name == "Boss_3_1") {
        return 0.5f;
    }
    if (name == "Boss_3_2") {
        return 0.2f;
    }
    return 1.0f;
}

void AI_Boss3::SoundHit() {
    PlaySound(DataManager::setting.clip_boss2_hit, VolumeByName(), 0.1f);
}

void AI_Boss3::SoundHitGround() {
    PlaySound(DataManager::setting.clip_boss2_jump, VolumeByName(), 0.0f);
}

void AI_Boss3::SoundSpawn() {
    PlaySound(DataManager::setting.clip_spawn, 1.0f, 0.0f);
}
