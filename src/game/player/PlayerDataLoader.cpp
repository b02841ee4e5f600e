/*
 * Fills a local record field by field and copies it to the caller's only after the whole file has
 * passed, so a fault half way leaves the old tuning intact.
 */
#include "game/player/PlayerDataLoader.h"

#include "game/data/TuningFile.h"

bool LoadPlayerData(const std::filesystem::path& path, PlayerData& data,
                    std::vector<std::string>& errors, std::vector<std::string>& warnings) {
    TuningFile file(path, errors, warnings);
    if (!file.Open()) {
        return false;
    }
    // A speed of zero stops the animations for good; the rest may be zero but never negative.
    PlayerData loaded;
    file.Number("attackRange", loaded.attackRange);
    file.Number("attackSpeed", loaded.attackSpeed, true);
    file.Colour("bloodColor", loaded.bloodColor);
    file.Number("jumpForce", loaded.jumpForce);
    file.Number("speed", loaded.speed);
    file.Number("maxFallSpeed", loaded.maxFallSpeed);
    file.Number("blinkSpeed", loaded.blinkSpeed);
    file.Number("blinkDuration", loaded.blinkDuration);
    file.Number("ultaSpeed", loaded.ultaSpeed);
    file.Number("attackPunchSpeed", loaded.attackPunchSpeed);
    file.Number("attackPunchDuration", loaded.attackPunchDuration);
    // The single reads above are not checked, so reading goes on past a bad field and this one
    // answer decides.
    if (!file.Finish()) {
        return false;
    }
    data = loaded;
    return true;
}
