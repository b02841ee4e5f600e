/*
 * Works out critical hits from the hero's saved upgrade levels and tells a blow in the back from a
 * frontal one.
 */
#include "game/enemies/BrainRules.h"

#include <algorithm>
#include <cmath>

#include "game/data/DataManager.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Random.h"

namespace {

// Upgrade levels index six-entry tables; a damaged save must not read past them.
size_t Level(int level) {
    return static_cast<size_t>(std::clamp(level, 0, 5));
}

}  // namespace

namespace brain_rules {

bool IsCritDamage(sb::Random& random) {
    const int r = random.Range(0, 100);
    const float chance =
        DataManager::setting.value_critChance[Level(DataManager::data.lvl_critChance)];
    // A chance of 25 succeeds for draws 0 to 24; a chance of 0 never does.
    return chance > static_cast<float>(r);
}

float CritDamage(float damage) {
    const float mult = DataManager::setting.value_critDamage[Level(DataManager::data.lvl_critMult)];
    // Damage 5 times 1.5 is 7.5 and gives 8, while 3 times 1.5 is 4.5 and gives 4.
    return std::nearbyint(damage * mult);
}

// A missing hero or a zero scale gives false, so the hit counts as frontal.
bool FaceSameWay(const sb::GameObject& enemy, const sb::GameObject* hero) {
    if (!hero) {
        return false;
    }
    const float a = enemy.LossyScale().x;
    const float b = hero->LossyScale().x;
    return (a < 0.0f && b < 0.0f) || (a > 0.0f && b > 0.0f);
}

}  // namespace brain_rules
