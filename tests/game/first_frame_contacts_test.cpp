// At 30 frames a second a physics step runs before the first frame of a scene just loaded: what
// the hero's and the enemies' sensors meet in it still counts once they have started.
#include "game/enemies/AI_melee.h"
#include "game/player/PlayerController.h"
#include "platform/scene/GameObject.h"
#include "support/SceneTest.h"

namespace {

class FirstFrameContactsTest : public SceneTest {
protected:
    // "Test" built but not yet run: its hero stands at (4, 3) and has not started.
    sb::Vec2 LoadPlayground() {
        EXPECT_TRUE(Load("Test"));
        sb::GameObject* hero = world->FindWithTag("Player");
        EXPECT_NE(hero, nullptr);
        return hero ? hero->Position() : sb::Vec2{};
    }
    void SlowFrames(int n) {
        for (int i = 0; i < n; ++i) {
            world->Frame(1.0f / 30.0f);
        }
    }
};

TEST_F(FirstFrameContactsTest, TheHeroTakesThePotionItStartsOn) {
    const sb::Vec2 at = LoadPlayground();
    ASSERT_NE(world->Instantiate("potion_shield", at), nullptr);
    SlowFrames(3);
    ASSERT_NE(PlayerController::instance, nullptr);
    EXPECT_TRUE(PlayerController::instance->isShield);
}

TEST_F(FirstFrameContactsTest, AnEnemyThatStartsWithTheHeroInSightComesForIt) {
    const sb::Vec2 at = LoadPlayground();
    sb::GameObject* enemy = world->Instantiate("skeleton", {at.x + 3.0f, at.y});
    ASSERT_NE(enemy, nullptr);
    enemy->FlipX();  // facing the hero
    SlowFrames(3);
    auto* brain = enemy->GetComponent<AI_melee>();
    EXPECT_TRUE(brain->isDetectRange);
    EXPECT_NE(brain->state, AI_melee::State::patrol);
}

}  // namespace
