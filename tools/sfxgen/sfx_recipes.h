#pragma once

#include "signal.h"
#include "synth_context.h"

namespace sfxgen {

// One recipe per effect of the game. Each renders at ctx.sampleRate with its own noise; the
// levels are set afterwards, group by group, so recipes only balance their own layers.

// Combat: the hero's and the enemies' blows, and what they land on.
Signal makeHit(SynthContext& c);
Signal makeHitSuccubus(SynthContext& c);
Signal makeDogHit(SynthContext& c);
Signal makeShield(SynthContext& c);
Signal makeCrystalHit(SynthContext& c);
Signal makeCryptHit(SynthContext& c);
Signal makeSwing1(SynthContext& c);
Signal makeSwing2(SynthContext& c);
Signal makeSwing3(SynthContext& c);
Signal makeEnemySwing(SynthContext& c);
Signal makeBlink(SynthContext& c);
Signal makeUltimate(SynthContext& c);
Signal makeBow(SynthContext& c);
Signal makeHarpyAttack(SynthContext& c);
// The enemies' shots bursting where they strike.
Signal makeArrowHit(SynthContext& c);
Signal makeFireballHit(SynthContext& c);
Signal makeOrbHit(SynthContext& c);

// Deaths and breakage.
Signal makeDeathSkeleton(SynthContext& c);
Signal makeDeathZombie(SynthContext& c);
Signal makeDeathGirl(SynthContext& c);
Signal makeDeathHero(SynthContext& c);
Signal makeCrystalCrash(SynthContext& c);
Signal makeCryptCrash(SynthContext& c);

// Pickups, the world and the hero's feet.
Signal makeSoul(SynthContext& c);
Signal makeCoin(SynthContext& c);
Signal makePotion(SynthContext& c);
Signal makeKey(SynthContext& c);
Signal makeCheckpoint(SynthContext& c);
Signal makeBell(SynthContext& c);
Signal makeLever(SynthContext& c);
Signal makeOpenDoor(SynthContext& c);
Signal makeSpawn(SynthContext& c);
Signal makePlayerJump(SynthContext& c);
Signal makePlayerGrounded(SynthContext& c);

// Bosses.
Signal makeBoss1Hit(SynthContext& c);
Signal makeBoss2Hit(SynthContext& c);
Signal makeBoss2Jump(SynthContext& c);
Signal makeBoss2Axes(SynthContext& c);
Signal makeBoss3Hit(SynthContext& c);
Signal makeBoss4Frost(SynthContext& c);
Signal makeBoss4Hit(SynthContext& c);
Signal makeBoss5Hit(SynthContext& c);
Signal makeBoss6Hand(SynthContext& c);
Signal makeBoss6Fire(SynthContext& c);
Signal makeBoss6Death(SynthContext& c);
Signal makeBoss6MeteorVoice(SynthContext& c);
Signal makeBoss6Hit(SynthContext& c);

}  // namespace sfxgen
