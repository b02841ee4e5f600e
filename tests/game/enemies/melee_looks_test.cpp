// The other looks of the melee enemy on the arena: each strikes with its own tuning and sound at
// its clip's strike frame and dies with its own cry; the succubus senses a blow from behind.
#include "game/enemies/GroundArena.h"

namespace {

class MeleeLooksTest : public GroundArena {};

TEST_F(MeleeLooksTest, EachLookStrikesWithItsOwnTuningAndSoundAndDiesWithItsOwnCry) {
    struct Case {
        const char* look;
        std::string strikeClip;
        std::string deathClip;
    };
    const Settings& s = DataManager::setting;
    for (const Case& c : {Case{"succubus", s.clip_hitSuccubus, s.clip_deathGirl},
                          Case{"hound", s.clip_dogHit, s.clip_deathZombie}}) {
        SCOPED_TRACE(c.look);
        StartArena();
        Enemy e = Spawn(c.look, 20.0f, -1.0f);
        ASSERT_NE(e.brain, nullptr);
        EXPECT_EQ(e.brain->data->health, e.brain->health);
        PlaceHero(19.2f);
        const float full = Hero()->health;
        ASSERT_TRUE(FramesUntil([&] { return Hero()->health < full; }, 90));
        EXPECT_EQ(Hero()->health, full + e.brain->data->damage_melee);
        EXPECT_EQ(Played(c.strikeClip), 1);
        e.hurtbox->GetDamage(1000.0f, nullptr);
        EXPECT_EQ(Played(c.deathClip), 1);
    }
}

TEST_F(MeleeLooksTest, TheSuccubusBlocksABlowFromBehindAndTurnsToIt) {
    Enemy e = Spawn("succubus", 20.0f);  // faces right, as the hero does
    PlaceHero(16.0f);                    // behind it, out of its sight
    Frames(2);
    e.hurtbox->GetDamage(10.0f, nullptr);
    EXPECT_EQ(e.brain->health, e.brain->data->health);
    EXPECT_EQ(Played(DataManager::setting.clip_shield), 1);
    Seconds(e.brain->data->turnAroundDelay + 0.05f);
    EXPECT_LT(e.object->LocalScale().x, 0.0f);
}

}  // namespace
