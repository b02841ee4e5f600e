#pragma once

#include <cstdint>
#include <string>

// The save record: everything about the player that outlives a scene. The member order is the
// order of the members in data.bin, so new fields go at the end and nothing is reordered.
// A default-constructed record is all zero, false and empty; an empty string is stored as null.
struct Data {
    float souls = 0;
    float maxLVL = 0;
    int32_t lvl_hp = 0;
    int32_t lvl_damage = 0;
    int32_t lvl_blinkCD = 0;
    int32_t lvl_ultimateCD = 0;
    int32_t lvl_ultimateDamage = 0;
    int32_t lvl_critChance = 0;
    int32_t lvl_critMult = 0;
    int32_t rateShowCount = 0;
    bool rated = false;
    bool isFirstStartComplete = false;
    int32_t sound = 0;
    int32_t music = 0;
    std::string lang;
    int32_t currSelectLVL_screen = 0;
    int32_t currCompletedLVL = 0;
    float currSouls = 0;
    float currKills = 0;
    bool langIsSelected = false;
    std::string prewSceneName;

    bool operator==(const Data&) const = default;
};
