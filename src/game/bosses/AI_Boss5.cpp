/*
 * Turns one Cast call into two ultimate objects, made by CasterBossBrain.
 */
#include "game/bosses/AI_Boss5.h"

#include "game/data/DataManager.h"
#include "platform/services/Log.h"

AI_Boss5::AI_Boss5() {
    RegisterCall("Cast", [this] { Cast(); });
    // Its blows have a voice of their own.
    RegisterCall("SoundHitBoss5",
                 [this] { PlaySound(DataManager::setting.clip_boss5_hit, 1.0f, 0.2f); });
}

void AI_Boss5::Cast() {
    sb::Log::Write("Cast");
    // A boss at x 10 gets them at 5.5 and 14.5.
    MakeUltimate({-kSideX, kBelowY});
    MakeUltimate({kSideX, kBelowY});
}
