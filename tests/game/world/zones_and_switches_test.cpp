// The small level objects: damage and heal zones, trap, trigger and arm switches, the
// activator, moving platforms, floating numbers and scrolling layers.
#include "game/world/Activator.h"
#include "game/world/ArmSwitch.h"
#include "game/world/DamageCollider.h"
#include "game/world/DamageText.h"
#include "game/world/HealCollider.h"
#include "game/world/MovePlatform.h"
#include "game/world/PlatformPath.h"
#include "game/world/ScrollingUVs_Layers.h"
#include "game/world/TrapSwitch.h"
#include "game/world/TriggerSwitch.h"
#include "game/world/ZoneArea.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/TiledSprite.h"
#include "support/ArenaTest.h"

namespace {

// Places single level objects from their templates, or builds them by hand, and drives them mostly
// through direct calls. Zones are entered and left with Start and Finish calls instead of walking
// the hero in, so the tests control the timing exactly. Effects are read from the hero's health,
// from enabled and active flags, and from counts of played clips. Objects built by hand get their
// fields first and are then woken, because Wake is where they apply their settings.
class ZonesTest : public ArenaTest {
protected:
    sb::GameObject* Place(const std::string& templateName, sb::Vec2 at) {
        sb::GameObject* o = world->Instantiate(templateName, at);
        // This is EXPECT_ because GoogleTest's ASSERT_ macros work only in functions that return
        // void. The message names the template that could not be made.
        EXPECT_NE(o, nullptr) << templateName;
        return o;
    }
    float Health() { return Hero()->health; }
};

TEST_F(ZonesTest, APeriodicDamageZoneHitsAtOnceAndThenEveryIntervalUntilLeft) {
    auto* zone = Place("damage_zone", {30.0f, 0.0f})->GetComponent<DamageCollider>();
    zone->damage = -5.0f;
    zone->damageInterval = 0.5f;
    const float full = Health();
    zone->StartDamage(Hero());
    EXPECT_EQ(Health(), full - 5.0f);
    Seconds(0.45f);
    EXPECT_EQ(Health(), full - 5.0f);
    // In total 0.55 s have passed, so the hit due at 0.5 s has landed and the one at 1 s has not.
    Seconds(0.1f);
    EXPECT_EQ(Health(), full - 10.0f);
    zone->FinishDamage();
    Seconds(1.0f);
    EXPECT_EQ(Health(), full - 10.0f);
    // Entering again starts over with an immediate hit.
    zone->StartDamage(Hero());
    EXPECT_EQ(Health(), full - 15.0f);
    Seconds(0.3f);
    // Starting again without a Finish hits at once and replaces the old schedule. The old one
    // would have hit 0.2 s from now, the new one hits after 0.5 s, so the 0.3 s wait below sees no
    // further damage.
    zone->StartDamage(Hero());
    EXPECT_EQ(Health(), full - 20.0f);
    Seconds(0.3f);
    EXPECT_EQ(Health(), full - 20.0f) << "the restart moved the next hit";
}

TEST_F(ZonesTest, AOneShotDamageZoneHitsOnceOnEntry) {
    auto* zone = Place("damage_zone", {30.0f, 0.0f})->GetComponent<DamageCollider>();
    zone->isPeriod = false;
    zone->damage = -7.0f;
    const float full = Health();
    zone->StartDamage(Hero());
    // A long stay must not bring a second hit when isPeriod is off.
    Seconds(2.0f);
    zone->FinishDamage();
    EXPECT_EQ(Health(), full - 7.0f);
}

TEST_F(ZonesTest, AHealPickupWaitsForAWoundedHeroAndHealsUpToTheMaximum) {
    sb::GameObject* potion = Place("potion_heal", {30.0f, 0.5f});
    auto* heal = potion->Child(0)->GetComponent<HealCollider>();
    const float full = Health();
    // A hero at full health must neither use up the pickup nor start its sound; both happen on the
    // second call, after the wound.
    heal->StartHeal(Hero());
    EXPECT_TRUE(potion->ActiveSelf()) << "at full health the pickup stays";
    EXPECT_EQ(Played(DataManager::setting.clip_potion), 0);
    Hero()->ChangeHealth(-10.0f);
    heal->StartHeal(Hero());
    EXPECT_EQ(Health(), full) << "clamped to the maximum";
    EXPECT_FALSE(potion->ActiveSelf());
    EXPECT_EQ(Played(DataManager::setting.clip_potion), 1);
}

TEST_F(ZonesTest, APeriodicHealZoneHealsWhileTheHeroStays) {
    auto* zone = Place("heal_zone", {30.0f, 0.0f})->GetComponent<HealCollider>();
    // The wound has to be at least as large as the three heals below, or the clamp to the maximum
    // would spoil the exact sum.
    Hero()->ChangeHealth(-50.0f);
    const float wounded = Health();
    zone->StartHeal(Hero());
    // Heals come at 0, 1 and 2 intervals, so stopping at 2.5 gives three of them, well clear of
    // the fourth.
    Seconds(zone->healInterval * 2.5f);
    zone->FinishHeal();
    EXPECT_EQ(Health(), wounded + 3 * zone->heal);
    Seconds(2.0f);
    EXPECT_EQ(Health(), wounded + 3 * zone->heal);
}

TEST_F(ZonesTest, ARectangleSizesItsZoneFromTheBottomUp) {
    sb::GameObject* fall = world->CreateObject("Fall");
    auto* area = fall->AddComponent<ZoneArea>();
    auto* box = fall->AddComponent<sb::BoxCollider>();
    area->size = {6.0f, 3.0f};
    world->Wake(fall);
    EXPECT_EQ(box->Size(), (sb::Vec2{6.0f, 3.0f}));
    // The box is centred on its offset, so half the height, 3 / 2 = 1.5, puts its lower edge at
    // the object's origin.
    EXPECT_EQ(box->Offset(), (sb::Vec2{0.0f, 1.5f}));
    sb::GameObject* spikes = Place("damage_zone", {30.0f, 0.0f});
    EXPECT_EQ(spikes->FindChild("Look")->GetComponent<sb::TiledSprite>()->size.x, 2.0f);
}

TEST_F(ZonesTest, ACorridorSawSwitchStopsTheSawAndRemovesItsDamageOnce) {
    sb::GameObject* saw = Place("saw_trap", {30.0f, 1.0f});
    sb::GameObject* lever = Place("trap_switch", {26.0f, 0.0f});
    auto* trap = lever->GetComponent<TrapSwitch>();
    trap->sawAnim = saw->GetComponent<sb::Animator>();
    // The switch is wired by hand here, since the saw and lever come from separate templates.
    trap->damageZone = {saw->FindChild("DamageZone")};
    trap->SwitchTrap();
    EXPECT_TRUE(trap->turned);
    EXPECT_EQ(trap->switcher->LocalRotation(), 75.0f);
    EXPECT_FALSE(saw->GetComponent<sb::Animator>()->enabled());
    EXPECT_FALSE(saw->FindChild("DamageZone")->ActiveSelf());
    EXPECT_TRUE(saw->ActiveSelf()) << "the stopped saw stays in sight";
    EXPECT_FALSE(trap->enabled());
    // The lever is put back by hand so that a second turn would show. It stays at 0, which proves
    // the repeated call did nothing.
    trap->switcher->SetLocalRotation(0.0f);
    trap->SwitchTrap();
    EXPECT_EQ(trap->switcher->LocalRotation(), 0.0f) << "spent";
}

TEST_F(ZonesTest, ASwitchAuthoredInTheSceneReachesItsSawAndTheSawsDamageZone) {
    // The lookups go by name, so the arena scene must keep objects called TrapSwitch and Saw, with
    // the saw's DamageZone as its child.
    auto* trap = world->Find("TrapSwitch")->GetComponent<TrapSwitch>();
    sb::GameObject* saw = world->Find("Saw");
    EXPECT_EQ(trap->sawAnim, saw->GetComponent<sb::Animator>());
    ASSERT_EQ(trap->damageZone.size(), 1u);
    EXPECT_EQ(trap->damageZone[0], saw->FindChild("DamageZone"));
}

TEST_F(ZonesTest, AnOtherKindOfTrapSwitchIsOnlySwitchedOff) {
    sb::GameObject* saw = Place("saw_trap", {30.0f, 1.0f});
    auto* trap = Place("trap_switch", {26.0f, 0.0f})->GetComponent<TrapSwitch>();
    trap->type = TrapSwitch::Type::other;
    trap->sawAnim = saw->GetComponent<sb::Animator>();
    // The resting angle is read first because this kind must leave the lever, the saw and the
    // turned flag untouched and disable only the switch itself.
    const float rest = trap->switcher->LocalRotation();
    trap->SwitchTrap();
    EXPECT_FALSE(trap->enabled());
    EXPECT_FALSE(trap->turned);
    EXPECT_EQ(trap->switcher->LocalRotation(), rest);
    EXPECT_TRUE(saw->GetComponent<sb::Animator>()->enabled());
}

TEST_F(ZonesTest, TriggerAndArmSwitchesStartTheirAnimationOnce) {
    sb::GameObject* door = Place("exit_door", {40.0f, 0.0f});
    auto* doorAnim = door->GetComponent<sb::Animator>();
    auto* trigger = Place("trigger_switch", {30.0f, 0.0f})->GetComponent<TriggerSwitch>();
    // The log entry is counted by the object's name, so a distinctive name keeps other entries out
    // of the count.
    trigger->gameObject()->name = "BellRope";
    trigger->animToEnable = doorAnim;
    trigger->EnableAnimation();
    // The second call must add neither a log entry nor a bell sound; both counts below stay at 1.
    trigger->EnableAnimation();
    EXPECT_TRUE(doorAnim->enabled());
    EXPECT_EQ(sb::Log::Count("BellRope"), 1);
    EXPECT_EQ(Played(DataManager::setting.clip_bell), 1);

    // The trigger switch has left the animator running, so it is stopped here to show that the arm
    // switch starts it by itself.
    doorAnim->SetEnabled(false);
    auto* arm = Place("arm_switch", {32.0f, 0.0f})->GetComponent<ArmSwitch>();
    arm->animToEnable = doorAnim;
    arm->EnableAnimation();
    EXPECT_TRUE(arm->turned);
    EXPECT_EQ(arm->switcher->LocalRotation(), 75.0f);
    EXPECT_TRUE(doorAnim->enabled());
    // Stopping it once more exposes a second start: a spent arm switch leaves it off.
    doorAnim->SetEnabled(false);
    arm->EnableAnimation();
    EXPECT_FALSE(doorAnim->enabled());
}

TEST_F(ZonesTest, AnActivatorShowsAndHidesItsObjectsByAnimationEvent) {
    sb::GameObject* host = world->CreateObject("Host");
    sb::GameObject* a = world->CreateObject("A");
    auto* activator = host->AddComponent<Activator>();
    // The empty entry checks that a gap in the list is skipped in both directions.
    activator->objectToActivate = {a, nullptr};
    world->Wake(host);
    world->Wake(a);
    // The strings are the names that animation events call, so renaming a method means changing
    // them too. CallByName returns true when the call found its method.
    EXPECT_TRUE(host->CallByName("Desactivate"));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(host->CallByName("Activate"));
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(host->CallByName("SoundBoss5Cast"));
    EXPECT_EQ(Played(DataManager::setting.clip_boss2_jump), 1);
}

TEST_F(ZonesTest, AMovingPlatformCarriesTheHeroWhileItsHurtBoxRidesOnIt) {
    sb::GameObject* platform = Place("moving_platform", {0.0f, 3.0f});
    auto* rider = platform->FindChild("Rider")->GetComponent<MovePlatform>();
    sb::Contact touch;
    // The contact carries the hurt box, yet it is the hero's root object that gets attached to the
    // platform, so the whole hero moves along.
    touch.other = HeroHurtbox();
    touch.otherTag = "player_hurtbox";
    rider->OnTriggerEnter(touch);
    EXPECT_EQ(HeroObject()->Parent(), platform);
    rider->OnTriggerExit(touch);
    EXPECT_EQ(HeroObject()->Parent(), nullptr);
    sb::Contact other;
    other.other = world->CreateObject("Crate");
    // The tag decides who is carried; a crate touching the same rider keeps no parent.
    other.otherTag = "Untagged";
    rider->OnTriggerEnter(other);
    EXPECT_EQ(other.other->Parent(), nullptr);
}

TEST_F(ZonesTest, APlatformPathGoesOutRestsComesBackAndRests) {
    sb::GameObject* platform = Place("moving_platform", {10.0f, 3.0f});
    auto* path = platform->GetComponent<PlatformPath>();
    Frames(1);
    const sb::Vec2 start{10.0f, 3.0f};
    const sb::Vec2 end = start + path->offset;
    const float t = path->travelTime;
    const float p = path->pause;
    EXPECT_EQ(path->PositionAt(0.0), start);
    EXPECT_EQ(path->PositionAt(t), end);
    EXPECT_EQ(path->PositionAt(t + p * 0.5), end);
    EXPECT_NEAR(path->PositionAt(t * 0.5).x, (start.x + end.x) * 0.5f, 1e-4);
    // One way takes t, the rest p and the way back t again, so at 2t + p the platform is at its
    // start. Halfway through the rest, at t + p / 2, it is still at the end.
    EXPECT_NEAR(path->PositionAt(2 * t + p).x, start.x, 1e-4);
    Seconds(t);
    EXPECT_NEAR(platform->Position().x, end.x, 0.05f);
}

TEST_F(ZonesTest, AFloatingNumberStepsTowardsItsTargetEachFrameWhateverTheFrameTime) {
    sb::GameObject* number = Place("DamageText", {0.0f, 1.0f});
    auto* text = number->GetComponent<DamageText>();
    text->target = {0.0f, 5.0f};
    text->speed = 0.0f;
    Frames(5);
    EXPECT_EQ(number->Position(), (sb::Vec2{0.0f, 1.0f}));
    text->speed = 0.1f;
    world->Frame(1.0f / 30.0f);
    world->Frame(1.0f / 120.0f);
    // Two frames of different length each add 0.1, giving 1 + 0.2 = 1.2. Speed is therefore a
    // distance per frame, not per second.
    EXPECT_NEAR(number->Position().y, 1.2f, 1e-5);
    // Only 3.8 remain to the target at 5, so a step of 10 has to stop there.
    text->speed = 10.0f;
    Frames(1);
    EXPECT_EQ(number->Position(), text->target) << "never past it";
}

TEST_F(ZonesTest, AScrollingLayerMovesItsSharedMaterial) {
    sb::GameObject* mist = world->CreateObject("Mist");
    auto* layer = mist->AddComponent<sb::TiledSprite>();
    // The offset is looked up by material name rather than by layer, so a name used only in this
    // test keeps other layers from moving it.
    layer->material = "test_mist";
    auto* scroll = mist->AddComponent<ScrollingUVs_Layers>();
    scroll->uvAnimationRate = {0.5f, 0.0f};
    world->Wake(mist);
    Seconds(1.0f);
    EXPECT_NEAR(sb::TiledSprite::MaterialOffset("test_mist").x, 0.5f, 0.02f);
    layer->SetEnabled(false);
    Seconds(1.0f);
    // The layer's own offset reaches 0.5 * 2 = 1 after two seconds, while the material stays at
    // the 0.5 it had when the layer was hidden.
    EXPECT_NEAR(scroll->uvOffset.x, 1.0f, 0.03f);
    EXPECT_NEAR(sb::TiledSprite::MaterialOffset("test_mist").x, 0.5f, 0.02f)
        << "a hidden layer keeps counting but does not scroll";
}

}  // namespace
