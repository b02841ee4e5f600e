/*
 * Holds two fixed tables, one of effects with their render functions and one of loudness groups,
 * and answers lookups on them. An effect row names its group by enum value, group() turns that
 * value into the row with the target level, and fileName() derives the output path from the slot.
 * Nothing is rendered here: a row only points to its recipe, which the caller runs with a
 * SynthContext of its own.
 */
#include "effect_catalog.h"

#include <cstring>

#include "sfx_recipes.h"

namespace sfxgen {

// Each row gives the slot, the loudness group, the recipe and a description for listings. The slot
// and the recipe may be named differently, as with clip_grob and makeLever; the slot decides the
// file name, so renaming a recipe leaves the output path alone while renaming a slot moves it.
const std::vector<EffectSpec>& EffectCatalog::effects() {
    using G = EffectGroup;
    // Built on the first call and kept until the program ends, so callers may hold references to
    // rows. Initialisation of a local static is thread-safe in C++.
    static const std::vector<EffectSpec> list = {
        {"clip_hit", G::hits, makeHit, "punchy thump dropping in pitch, bright noise crack"},
        {"clip_swing1", G::swings, makeSwing1, "quick whoosh sweeping up"},
        {"clip_swing2", G::swings, makeSwing2, "backhand whoosh sweeping down"},
        {"clip_swing3", G::swings, makeSwing3,
         "long heavy whoosh up and down, blade ring at the end"},
        {"clip_deathSkeleton", G::deaths, makeDeathSkeleton,
         "bones rattling, clattering into a pile"},
        {"clip_deathZombie", G::deaths, makeDeathZombie, "low rasping groan sliding down"},
        {"clip_deathGirl", G::deaths, makeDeathGirl, "high wailing cry that breaks down"},
        {"clip_hitSuccubus", G::hits, makeHitSuccubus, "whip lash and crack, slap"},
        {"clip_bell", G::world, makeBell, "struck bronze bell, inharmonic partials"},
        {"clip_key", G::pickups, makeKey, "jingle of a key ring"},
        {"clip_potion", G::pickups, makePotion, "bubbles, two gulps, a sparkle"},
        {"clip_ulta", G::swings, makeUltimate, "metallic ring and whirring spin of a shuriken"},
        {"clip_blink", G::swings, makeBlink, "zap rising in pitch with a rush of air"},
        {"clip_bow", G::swings, makeBow, "bow string twang and arrow hiss"},
        {"clip_shield", G::hits, makeShield, "metallic clank of a plate"},
        {"clip_crystalHit", G::hits, makeCrystalHit, "glassy tink with beating partials"},
        {"clip_crystalCrash", G::deaths, makeCrystalCrash, "crystal shattering, shards raining"},
        {"clip_cryptHit", G::hits, makeCryptHit, "stony knock with gritty crunch"},
        {"clip_cryptCrash", G::deaths, makeCryptCrash, "boom, rumble and tumbling stones"},
        {"clip_spawn", G::world, makeSpawn, "reverse swell rising to a pop"},
        {"clip_harpyAttack", G::swings, makeHarpyAttack, "shrill rasping screech"},
        {"clip_coin", G::pickups, makeCoin, "two-note metallic ping"},
        {"clip_soul", G::pickups, makeSoul, "bright shimmering chime"},
        {"clip_boss1_hit", G::boss, makeBoss1Hit, "deep overdriven thump with crack"},
        {"clip_boss2_hit", G::boss, makeBoss2Hit, "heavy metallic clang over a thump"},
        {"clip_boss2_jump", G::boss, makeBoss2Jump, "ground slam: boom, rumble, rubble"},
        {"clip_boss2_axes", G::boss, makeBoss2Axes, "heavy axes whumping through the air"},
        {"clip_boss3_hit", G::boss, makeBoss3Hit, "crushing stone with a growl"},
        {"clip_boss4_frost", G::boss, makeBoss4Frost, "icy crackle, cold hiss, glassy shimmer"},
        {"clip_boss4_hit", G::boss, makeBoss4Hit, "thump with ice shattering"},
        {"clip_boss5_hit", G::boss, makeBoss5Hit, "thump in a crackling roar of flame"},
        {"clip_boss6_hand", G::boss, makeBoss6Hand, "huge palm rushing down and slamming"},
        {"clip_boss6_fire", G::boss, makeBoss6Fire, "rising fire roar with embers"},
        {"clip_boss6_death", G::boss, makeBoss6Death, "demon roar falling into the depths"},
        {"clip_boss6_meteorVoice", G::boss, makeBoss6MeteorVoice, "deep four-syllable incantation"},
        {"clip_boss6_hit", G::boss, makeBoss6Hit, "crushing impact with ring-modulated clangour"},
        {"clip_playerJump", G::movement, makePlayerJump, "short airy puff"},
        {"clip_playerGrounded", G::movement, makePlayerGrounded, "soft thud of boots"},
        {"clip_grob", G::world, makeLever, "stone lever grinding, then a clunk"},
        {"clip_swing", G::swings, makeEnemySwing, "low fluttering sweep of a heavy weapon"},
        {"clip_checkpoint", G::pickups, makeCheckpoint, "rising magical arpeggio with shimmer"},
        {"clip_openDoor", G::world, makeOpenDoor, "heavy door creaking on a stone rumble"},
        {"clip_deathGG", G::deaths, makeDeathHero, "grunt, body falling, sinking dark tone"},
        {"clip_dogHit", G::hits, makeDogHit, "yelping bark with a snap of jaws"},
        {"clip_arrowHit", G::impacts, makeArrowHit, "dry thock of an arrow and its shaft's buzz"},
        {"clip_fireballHit", G::impacts, makeFireballHit, "soft puff of flame, a few embers"},
        {"clip_orbHit", G::impacts, makeOrbHit, "hollow glassy pop with a falling shimmer"},
    };
    return list;
}

// Targets are in decibels below full scale, so the value nearest zero is the loudest. Boss sounds
// at -14 stand 10 dB above movement at -24, about 3.2 times the amplitude. Changing one number
// here shifts the target of the whole group.
const std::vector<EffectGroupInfo>& EffectCatalog::groups() {
    using G = EffectGroup;
    static const std::vector<EffectGroupInfo> list = {
        {G::hits, "hits", -15.0, "blows landing on bodies, shields and objects"},
        {G::swings, "swings", -18.0, "whooshes, dashes, shots and cries of attack"},
        {G::deaths, "deaths", -18.0, "deaths and destruction"},
        {G::pickups, "pickups", -20.0, "souls, coins, potions, keys, checkpoints"},
        {G::world, "world", -19.0, "bells, levers, doors and summonings"},
        {G::movement, "movement", -24.0, "the hero's jump and landing, heard all the time"},
        {G::boss, "boss", -14.0, "the bosses' blows, casts and voices"},
        {G::impacts, "impacts", -22.0, "enemy shots bursting, heard many times in a fight"},
    };
    return list;
}

// Rows are found by their enum value, not their position, so the table need not follow the order
// of the enum.
const EffectGroupInfo& EffectCatalog::group(EffectGroup g) {
    for (const EffectGroupInfo& info : groups()) {
        if (info.group == g) {
            return info;
        }
    }
    // Each current enumerator has a row, so this is reached only by a value without one. It then
    // gets the first row, now hits at -15 dB, which makes the choice of first row matter.
    return groups().front();
}

// Turns "clip_boss6_hit" into "sfx/boss6_hit.wav". Upper and lower case are kept, which matters on
// file systems that tell them apart. Slots must stay distinct once the prefix is gone, or two
// effects would share one path.
std::string EffectCatalog::fileName(const EffectSpec& effect) {
    const char* name = effect.slot;
    // The count compared and the pointer advance below must both equal the length of "clip_". A
    // name without the prefix is used whole.
    if (std::strncmp(name, "clip_", 5) == 0) {
        name += 5;
    }
    // Starting from a std::string makes + join text; two plain char pointers cannot be added.
    return std::string("sfx/") + name + ".wav";
}

}  // namespace sfxgen
