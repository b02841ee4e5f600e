#pragma once

#include <array>
#include <string>

// The tuning asset: starting values, upgrade prices and values, dialogue name colours and every
// sound clip of the game. Authored in content/settings.json and read-only at run time.
struct Settings {
    struct Color {
        float r = 0;
        float g = 0;
        float b = 0;
        float a = 0;

        bool operator==(const Color&) const = default;
    };

    // Entry i of a price table is the cost of going from upgrade level i to i + 1 (levels 0..5).
    using PriceTable = std::array<float, 5>;
    // Entry i of a value table is the statistic at upgrade level i.
    using ValueTable = std::array<float, 6>;

    // A clip slot by its field name; the path is relative to content/.
    struct ClipSlot {
        const char* name;
        std::string Settings::*path;
    };
    static constexpr size_t kClipSlotCount = 47;
    // Every clip slot in declared order, so loaders and the content check can walk them by name.
    static const std::array<ClipSlot, kClipSlotCount>& ClipSlots();

    float startSoulCount = 0;
    float revivesMaxCount = 0;
    float tap_volume = 1;
    float diceRoll_volume = 1;

    PriceTable price_damage{};
    PriceTable price_hp{};
    PriceTable price_blinkCD{};
    PriceTable price_ultaCD{};
    PriceTable price_ultaDamage{};
    PriceTable price_critChance{};
    PriceTable price_critDamage{};

    ValueTable value_damage{};
    ValueTable value_hp{};
    ValueTable value_blinkCD{};
    ValueTable value_ultaCD{};
    ValueTable value_ultaDamage{};
    ValueTable value_critChance{};
    ValueTable value_critDamage{};

    Color color_gg;
    Color color_girl;
    Color color_demon;
    Color color_enemy;

    std::string clip_hit;
    std::string clip_swing1;
    std::string clip_swing2;
    std::string clip_swing3;
    std::string clip_deathSkeleton;
    std::string clip_deathZombie;
    std::string clip_deathGirl;
    std::string clip_hitSuccubus;
    std::string clip_bell;
    std::string clip_key;
    std::string clip_potion;
    std::string clip_ulta;
    std::string clip_blink;
    std::string clip_bow;
    std::string clip_shield;
    std::string clip_crystalHit;
    std::string clip_crystalCrash;
    std::string clip_cryptHit;
    std::string clip_cryptCrash;
    std::string clip_spawn;
    std::string clip_harpyAttack;
    std::string clip_coin;
    std::string clip_soul;
    std::string clip_boss1_hit;
    std::string clip_boss2_hit;
    std::string clip_boss2_jump;
    std::string clip_boss2_axes;
    std::string clip_boss3_hit;
    std::string clip_boss4_frost;
    std::string clip_boss4_hit;
    std::string clip_boss5_hit;
    std::string clip_boss6_hand;
    std::string clip_boss6_fire;
    std::string clip_boss6_death;
    std::string clip_boss6_meteorVoice;
    std::string clip_boss6_hit;
    std::string clip_playerJump;
    std::string clip_playerGrounded;
    std::string clip_grob;
    std::string clip_swing;
    std::string clip_checkpoint;
    std::string clip_openDoor;
    std::string clip_deathGG;
    std::string clip_dogHit;
    // The enemies' shots bursting where they strike.
    std::string clip_arrowHit;
    std::string clip_fireballHit;
    std::string clip_orbHit;

    bool operator==(const Settings&) const = default;
};
