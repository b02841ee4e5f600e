// The reach the bot plans with is the hero's own: worked out from the hero's tuning and body,
// and measured here against the hero jumping, leaping and blinking on the flat arena.
#include <algorithm>
#include <cmath>

#include "app/bot/BotReach.h"
#include "platform/physics/Rigidbody.h"
#include "support/ArenaTest.h"

namespace {

class BotReachTest : public ArenaTest {
protected:
    sb::BotReach Reach() { return sb::ReachOf(Hero()->data, *Hero()->GetBody(), world->physics()); }
    sb::Vec2 At() { return HeroObject()->Position(); }
    float VelocityY() { return Hero()->GetBody()->Velocity().y; }
    void Land() {
        ASSERT_TRUE(FramesUntil([&] { return Hero()->grounded; }, 240));
    }
    // Jumps, and jumps again as the first jump stops rising when `twice`; the highest point
    // and the x where the hero comes down to the ground again.
    struct Flight {
        float top = 0.0f;
        float landedX = 0.0f;
    };
    Flight Fly(bool twice) {
        Flight f;
        TapKey("W");
        bool second = !twice;
        for (int i = 0; i < 300; ++i) {
            f.top = std::max(f.top, At().y);
            if (!second && VelocityY() <= 0.0f) {
                TapKey("W");
                second = true;
            }
            if (i > 5 && Hero()->grounded) {
                break;
            }
            Frames(1);
        }
        f.landedX = At().x;
        return f;
    }
};

TEST_F(BotReachTest, JumpsClimbsLeapsAndBlinksAsFarAsTheBotCounts) {
    const sb::BotReach reach = Reach();
    ASSERT_GT(reach.jumpHeight, 1.0f);
    Land();

    const Flight once = Fly(false);
    EXPECT_NEAR(once.top, reach.jumpHeight, 0.2f);
    Land();

    const Flight twice = Fly(true);
    EXPECT_NEAR(twice.top, 2.0f * reach.jumpHeight, 0.3f);
    EXPECT_GT(twice.top, reach.climb) << "a ledge the bot climbs is within reach";
    Land();

    // A running double jump carries the hero at least as far as the bot counts on.
    PlaceHero(-30.0f);
    Land();
    Key("D", true);
    Seconds(0.5f);
    const float takeoff = At().x;
    const Flight leap = Fly(true);
    Key("D", false);
    EXPECT_GE(leap.landedX - takeoff, reach.leap);
    EXPECT_LT(leap.landedX - takeoff, reach.leap * 1.5f) << "nor is the margin far too wide";
    Land();

    const float before = At().x;
    TapKey("E");
    Seconds(0.5f);
    EXPECT_NEAR(At().x - before, reach.blink, 0.5f);
}

}  // namespace
