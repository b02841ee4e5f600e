/*
 * Adds one sound call to the brain inherited from BossBrain.
 */
#include "game/bosses/AI_Boss1.h"

#include "game/data/DataManager.h"

AI_Boss1::AI_Boss1() {
    RegisterCall("HitSound",
                 [this] { PlaySound(DataManager::setting.clip_boss1_hit, 0.6f, 0.2f); });
}
