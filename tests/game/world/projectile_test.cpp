// Shots in flight: the piercing shuriken spending its damage budget on the enemies it passes,
// shots that stop at their target, leave the view, explode or home in.
#include "game/player/CameraController.h"
#include "game/world/PoolManager.h"
#include "game/world/ProjectileController.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "support/ArenaTest.h"

namespace {

// Takes shots from the pool, flies them past enemies, the view's edge, the hero or the ground, and
// checks what is left of both shot and target. SetUp moves the hero far to the left and fixes the
// camera, so the tests decide what a shot meets. Throw gives a pooled shot its flight values and
// Standing places an enemy with a chosen health. A shot is finished when its object is inactive,
// so the tests read ActiveSelf rather than looking for a destroyed object.
class ProjectileTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        PlaceHero(-40.0f);
        // The view stays over the shots' path (x -10..10), away from the hero it would follow.
        sb::GameObject* camera = sb::Camera::Main(*world)->gameObject();
        camera->GetComponent<CameraController>()->SetEnabled(false);
        camera->SetPosition({0.0f, 4.0f});
        Frames(2);
    }
    // The hero's shuriken as the hero throws it: facing right at 1 m above the ground.
    ProjectileController* Throw(float x, float damage) {
        sb::GameObject* shot = PoolManager::GetObject("UltimateShuriken", {x, 1.0f}, 0.0f);
        auto* p = shot->GetComponent<ProjectileController>();
        p->speed = 14.0f;
        p->damage = damage;
        // The shot spends currDamage as it passes through enemies, so it has to start level with
        // damage. The piercing test reads it as the budget still left.
        p->currDamage = damage;
        p->direction = {1.0f, 0.0f};
        return p;
    }
    Enemy Standing(float x, float health) {
        Enemy e = Spawn("skeleton", x, -1.0f);
        // A copy is edited and handed over through UseData, so the record that the brain's pointer
        // refers to is not changed in place.
        EnemyData data = *e.brain->data;
        data.health = health;
        UseData(e, data);
        return e;
    }
};

TEST_F(ProjectileTest, APiercingShurikenSpendsItsBudgetOnEveryEnemyItPasses) {
    Enemy first = Standing(3.0f, 4.0f);
    Enemy second = Standing(5.0f, 3.0f);
    Enemy third = Standing(7.0f, 5.0f);
    Frames(1);
    // Shots are never critical, even when every melee hit would be.
    DataManager::setting.value_critChance.fill(100.0f);
    ProjectileController* shuriken = Throw(0.5f, 10.0f);
    // At 14 m/s the shot covers 4.2 m and reaches about x 4.7, touching the enemy at 5 but not yet
    // the one at 7.
    Seconds(0.3f);
    EXPECT_EQ(first.brain->state, AI_melee::State::death);
    EXPECT_EQ(second.brain->state, AI_melee::State::death);
    // The budget drops by the health of each enemy killed: 10 - 4 - 3 = 3.
    EXPECT_FLOAT_EQ(shuriken->currDamage, 3.0f);
    EXPECT_TRUE(shuriken->gameObject()->ActiveSelf()) << "flies on with 3 left";
    Seconds(0.2f);
    // The third enemy has more health than the shot has budget, so it takes the remaining 3 and
    // survives with 5 - 3 = 2.
    EXPECT_EQ(third.brain->health, 2.0f);
    EXPECT_FALSE(shuriken->gameObject()->ActiveSelf()) << "stopped in the third";
    // The logged value is the enemy's health before the hit, not the damage dealt, which is why
    // the third enemy logs 5 although it lost only 3.
    EXPECT_EQ(sb::Log::Count("healthToDeath=4"), 1);
    EXPECT_EQ(sb::Log::Count("healthToDeath=3"), 1);
    EXPECT_EQ(sb::Log::Count("healthToDeath=5"), 1);
    EXPECT_FALSE(first.body->isPush || second.body->isPush || third.body->isPush);
}

TEST_F(ProjectileTest, ABlockedShotIsNotWeakened) {
    Enemy shielded = Standing(3.0f, 4.0f);
    EnemyData data = *shielded.brain->data;
    // The enemy stands to the right of the throw and must be facing it for this block to count.
    // Neither its health nor the shot's budget may change.
    data.frontBlock = true;
    UseData(shielded, data);
    Frames(1);
    ProjectileController* shuriken = Throw(0.5f, 10.0f);
    Seconds(0.3f);
    EXPECT_EQ(shielded.brain->health, 4.0f);
    EXPECT_EQ(shuriken->currDamage, 10.0f);
}

TEST_F(ProjectileTest, AShotThatDoesNotPierceVanishesAtItsTargetAndDealsNothing) {
    Enemy e = Standing(3.0f, 4.0f);
    Frames(1);
    ProjectileController* shot = Throw(0.5f, 10.0f);
    // With isExpendable off the shot is freed on contact, and the missing log entry shows that no
    // hit was handled at all.
    shot->isExpendable = false;
    Seconds(0.3f);
    EXPECT_FALSE(shot->gameObject()->ActiveSelf());
    EXPECT_EQ(e.brain->health, 4.0f);
    EXPECT_EQ(sb::Log::Count("healthToDeath=4"), 0);
}

TEST_F(ProjectileTest, OnlyTheHerosShotsAreTakenBackWhenTheyLeaveTheView) {
    ProjectileController* hers = Throw(0.0f, 10.0f);
    // Both shots share start, speed and direction; they differ in type and in the sign of their
    // damage.
    ProjectileController* enemys = Throw(0.0f, -10.0f);
    enemys->type = ProjectileController::Type::enemyProjectile;
    Seconds(0.6f);  // 8.4 m: the view's right edge is at 10
    EXPECT_TRUE(hers->gameObject()->ActiveSelf());
    // After 0.9 s in total both have flown about 12.6 m, which is past the edge at 10 and also
    // past the 12 checked below.
    Seconds(0.3f);
    EXPECT_FALSE(hers->gameObject()->ActiveSelf());
    EXPECT_TRUE(enemys->gameObject()->ActiveSelf());
    EXPECT_GT(enemys->gameObject()->Position().x, 12.0f);
}

TEST_F(ProjectileTest, AnExplodingShotStandsStillForASecondBeforeItIsFree) {
    ProjectileController* shot = Throw(0.0f, 10.0f);
    shot->explosionOnDestroy = true;
    Frames(1);
    // The object stays active during the wait, with movement, sprite and collider switched off, so
    // it cannot yet be handed out as a free shot.
    shot->BackToPool();
    const sb::Vec2 at = shot->gameObject()->Position();
    EXPECT_FALSE(shot->move);
    EXPECT_FALSE(shot->gameObject()->GetComponent<sb::SpriteRenderer>()->enabled());
    EXPECT_FALSE(shot->gameObject()->GetComponent<sb::CircleCollider>()->enabled());
    Seconds(0.9f);
    EXPECT_EQ(shot->gameObject()->Position(), at);
    EXPECT_TRUE(shot->gameObject()->ActiveSelf());
    // This brings the wait to 1.05 s, just over the second. Movement and sprite must be on again
    // by then, because the next user of the pooled object gets it in this state.
    Seconds(0.15f);
    EXPECT_FALSE(shot->gameObject()->ActiveSelf());
    EXPECT_TRUE(shot->move);
    EXPECT_TRUE(shot->gameObject()->GetComponent<sb::SpriteRenderer>()->enabled());
}

TEST_F(ProjectileTest, AHomingShotStopsOnTheHero) {
    // Up in the air, away from the ground that would stop the shot.
    HeroObject()->GetComponent<sb::Rigidbody>()->SetKinematic(true);
    HeroObject()->SetPosition({-40.0f, 6.0f});
    ProjectileController* shot = Throw(-38.0f, -10.0f);
    shot->gameObject()->SetPosition({-38.0f, 7.0f});
    shot->type = ProjectileController::Type::enemyProjectile;
    shot->homing = true;
    shot->speed = 100.0f;  // more than the distance in one frame
    Frames(2);
    // Exact equality needs the last step to be cut short at the hero; a full step at this speed
    // would carry the shot past.
    EXPECT_EQ(shot->gameObject()->Position(), HeroObject()->Position());
}

TEST_F(ProjectileTest, GroundStopsEveryShot) {
    ProjectileController* shot = Throw(0.0f, 10.0f);
    // Aimed straight down from 1 m, the shot could fall 2.8 m in 0.2 s, so it must meet the ground
    // on the way.
    shot->direction = {0.0f, -1.0f};
    Seconds(0.2f);
    EXPECT_FALSE(shot->gameObject()->ActiveSelf());
}

}  // namespace
