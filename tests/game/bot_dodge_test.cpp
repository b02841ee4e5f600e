// The bot's way out of a shot, tried on the hero itself: standing on the arena with a real shot
// coming, the hero presses what the bot's dodge says when it says it and is not hurt.
#include "app/bot/BotSenses.h"
#include "app/bot/ShotDodge.h"
#include "game/world/ProjectileController.h"
#include "support/ArenaTest.h"

namespace {

class BotDodgeTest : public ArenaTest {};

TEST_F(BotDodgeTest, AJumpOrABlinkWhenTheDodgeSaysSoLetsTheShotPassHarmlessly) {
    struct Case {
        const char* pool;
        sb::Vec2 from;
        float speed;
        bool canBlink;
        bool jumps;  // the dodge's answer: jump (or else blink)
    };
    const Case cases[] = {
        {"Arrow", {9.0f, 1.15f}, 9.0f, false, true},
        {"MonkFireball", {9.0f, 1.25f}, 6.5f, false, true},
        {"Arrow", {9.0f, 1.15f}, 9.0f, true, false},
        {"HarpyOrb", {4.0f, 3.2f}, 4.5f, true, false},
    };
    for (const Case& c : cases) {
        PlaceHero(0.0f);
        Frames(30);
        Hero()->canBlink = c.canBlink;
        const float full = Hero()->health;
        sb::GameObject* shot = PoolManager::GetObject(c.pool, c.from, 0.0f);
        auto* p = shot->GetComponent<ProjectileController>();
        p->speed = c.speed;
        p->damage = -10.0f;
        p->direction = {-1.0f, 0.0f};
        shot->SetLocalScale({-std::abs(shot->LocalScale().x), shot->LocalScale().y});
        sb::BotSenses senses(*world);
        bool jumped = false;
        bool blinked = false;
        for (int i = 0; i < 150 && shot->ActiveInHierarchy() && p->move; ++i) {
            sb::BotIntent out;
            if (sb::ShotDodge::Dodge(senses.Look(kDt), out)) {
                jumped = jumped || out.jump;
                blinked = blinked || out.blink;
                if (out.jump || out.blink) {
                    Key(out.jump ? "W" : "E", true);
                    Frames(1);
                    Key(out.jump ? "W" : "E", false);
                }
            }
            Frames(1);
        }
        EXPECT_EQ(jumped, c.jumps) << c.pool;
        EXPECT_EQ(blinked, !c.jumps) << c.pool;
        EXPECT_EQ(Hero()->health, full) << c.pool << (c.canBlink ? " with the blink" : "");
        shot->SetActive(false);
        Hero()->health = full;
        Frames(60);
    }
}

}  // namespace
