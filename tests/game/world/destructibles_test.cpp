// Crystals and crypts on the arena, struck by the hero's real blows through its hit box: a
// crystal breaks below 1 health into souls, a crypt raises the dead while the hero stands near
// it and stops for good when broken.
#include "game/world/Crypt.h"
#include "game/world/Crystal.h"
#include "game/world/SoulSpawner.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ArenaTest.h"

namespace {

class DestructiblesTest : public ArenaTest {
protected:
    float Blow() { return DataManager::setting.value_damage[DataManager::data.lvl_damage]; }
    // Presses attack and waits for the blow to land.
    void Strike() {
        TapKey("Space");
        Seconds(0.35f);
    }
    int Raised() {
        int n = 0;
        for (const auto& root : world->Roots()) {
            n += root->name == "Skeleton" && !root->IsDestroyed() ? 1 : 0;
        }
        return n;
    }
};

// One blow reaches both crystals: the first breaks (0.5 left is below 1), and its leaving the
// list does not make the second miss the blow; the second keeps exactly 1 and stands.
TEST_F(DestructiblesTest, OneBlowChipsEveryCrystalInReachAndBreaksThoseLeftBelowOne) {
    sb::GameObject* a = world->Instantiate("crystal", {1.0f, 0.0f});
    sb::GameObject* b = world->Instantiate("crystal", {1.3f, 0.0f});
    Crystal* first = a->GetComponent<Crystal>();
    Crystal* second = b->GetComponent<Crystal>();
    first->health = Blow() + 0.5f;
    second->health = Blow() + 1.0f;
    Frames(3);
    ASSERT_EQ(Hero()->hitCrystal.size(), 2u);

    Strike();
    EXPECT_FALSE(first->enabled()) << "broken";
    EXPECT_FALSE(first->crystal->ActiveSelf()) << "the crystal is gone, its rock stays";
    EXPECT_FALSE(first->hurtCol->enabled());
    EXPECT_EQ(second->health, 1.0f);
    EXPECT_TRUE(second->enabled());
    ASSERT_EQ(Hero()->hitCrystal.size(), 1u);
    EXPECT_EQ(Hero()->hitCrystal[0], second);
    EXPECT_EQ(Played(DataManager::setting.clip_crystalHit), 2);
    EXPECT_EQ(Played(DataManager::setting.clip_crystalCrash), 1);

    // The burst at the broken crystal releases its souls one by one, then goes back.
    auto bursts = Active("SoulSpawner");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->Position(), a->Position());
    const float interval = bursts[0]->GetComponent<SoulSpawner>()->spawnInterval;
    Seconds(interval * (first->soulReward + 1.0f));
    EXPECT_TRUE(Active("SoulSpawner").empty());
    EXPECT_EQ(static_cast<float>(Active("Soul").size()) + DataManager::data.currSouls,
              first->soulReward);

    Strike();
    EXPECT_FALSE(second->enabled());
    EXPECT_TRUE(Hero()->hitCrystal.empty());
}

TEST_F(DestructiblesTest, ACryptRaisesTheDeadWhileTheHeroIsNearAndStopsForGoodWhenBroken) {
    Hero()->Shield(60.0f);  // the raised dead strike at it meanwhile
    PlaceHero(-30.0f);
    sb::GameObject* object = world->Instantiate("crypt", {10.0f, 0.0f});
    Crypt* crypt = object->GetComponent<Crypt>();
    crypt->spawnInterval = 2.0f;
    Frames(2);
    EXPECT_EQ(Raised(), 0) << "nothing while the hero is away";

    // Near it (its zone reaches 7 m each side) for 2.5 intervals: three, at 0, 1 and 2.
    PlaceHero(4.0f);
    Frames(2);
    EXPECT_EQ(Raised(), 1) << "the first at once";
    Seconds(2.5f * crypt->spawnInterval - 2 * kDt);
    EXPECT_EQ(Raised(), 3);
    for (const auto& root : world->Roots()) {
        if (root->name == "Skeleton") {
            EXPECT_LT(root->LocalScale().x, 0.0f) << "it rises facing the hero on the left";
            AI_melee* brain = root->GetComponent<AI_melee>();
            EXPECT_EQ(brain->stopRight, crypt->stopRight);
            EXPECT_EQ(brain->stopLeft, crypt->stopLeft);
        }
    }

    // Away and back: the raising stops, and starts again with one at once.
    PlaceHero(-30.0f);
    Seconds(2.5f * crypt->spawnInterval);
    EXPECT_EQ(Raised(), 3);
    PlaceHero(9.0f);  // in reach of its hit zone
    Frames(2);
    EXPECT_EQ(Raised(), 4);
    ASSERT_EQ(Hero()->hitCrypt.size(), 1u);

    // Broken with the hero still beside it: nothing more rises, ever.
    crypt->health = Blow();
    Strike();
    EXPECT_FALSE(crypt->enabled());
    EXPECT_TRUE(Hero()->hitCrypt.empty());
    EXPECT_FALSE(crypt->detectCol->ActiveSelf());
    EXPECT_FALSE(crypt->hurtCol->ActiveSelf());
    ASSERT_NE(crypt->rend->sheet, nullptr);
    EXPECT_EQ(crypt->rend->sheet->name, "world/crypt_crash");
    EXPECT_EQ(crypt->rend->frame, 5);
    Frames(10);
    EXPECT_EQ(crypt->rend->sheet->name, "world/crypt_crash") << "the ruin stays drawn";
    EXPECT_EQ(Played(DataManager::setting.clip_cryptCrash), 1);
    Seconds(2.5f * crypt->spawnInterval);
    EXPECT_EQ(Raised(), 4);
}

}  // namespace
