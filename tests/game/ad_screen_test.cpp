// A shown ad has the screen to itself, as a real one takes the app's focus: game time and the
// hero's controls stop until it closes, and the level goes on from where it stood.
#include "support/ArenaTest.h"

namespace {

class AdScreenTest : public ArenaTest {};

TEST_F(AdScreenTest, AnInterstitialStopsTheFightAndTheControlsUntilItIsClosed) {
    Enemy skeleton = Spawn("skeleton", 0.8f, -1.0f);  // the hero in its reach
    world->ads().Initialize("app");
    world->ads().LoadInterstitial("unit");
    Seconds(1.0f);
    ASSERT_TRUE(world->ads().InterstitialLoaded());
    ASSERT_TRUE(world->ads().ShowInterstitial());
    const float health = Hero()->health;
    ASSERT_LT(health, PlayerController::MaxHealth()) << "the skeleton was hitting the hero";
    const sb::Vec2 heroAt = HeroObject()->Position();
    const sb::Vec2 skeletonAt = skeleton.At();

    Key("D", true);
    Seconds(2.5f);  // the card's countdown runs on
    EXPECT_TRUE(world->ads().Showing());
    EXPECT_EQ(Hero()->health, health);
    EXPECT_EQ(HeroObject()->Position().x, heroAt.x);
    EXPECT_NE(Hero()->state, PlayerController::State::run) << "the run key reached the hero";
    EXPECT_EQ(skeleton.At().x, skeletonAt.x);
    Key("D", false);
    Seconds(1.0f);
    TapAdClose();
    ASSERT_FALSE(world->ads().Showing());

    Seconds(2.0f);
    EXPECT_LT(Hero()->health, health) << "the fight goes on once the card is closed";
}

}  // namespace
