// Sound and music on the real scenes: the loop each scene plays (and what --trace says of it),
// the player's two switches, the fade-out and the pitch an effect leaves on its source.
#include <string>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/level/StoryManager.h"
#include "platform/audio/Audio.h"
#include "support/SceneTest.h"

namespace {

using Source = sb::Audio::Source;

class AudioManagerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        sb::Log::SetTrace(true);
    }
    void TearDown() override {
        sb::Log::SetTrace(false);
        SceneTest::TearDown();
    }
    sb::Audio& Audio() { return world->audio(); }
    AudioManager& Manager() { return *AudioManager::instance; }
    int MusicStarts() const {
        int n = 0;
        for (const sb::Audio::PlayedSound& p : world->audio().Played()) {
            n += p.source == Source::Music ? 1 : 0;
        }
        return n;
    }
    int EffectsPlayed() const {
        return static_cast<int>(world->audio().Played().size()) - MusicStarts();
    }
    void ExpectPlaying(const std::string& loop) {
        EXPECT_TRUE(Audio().IsPlaying(Source::Music));
        EXPECT_EQ(Audio().MusicClip(), "audio/music/" + loop + ".ogg");
        EXPECT_TRUE(sb::Log::Contains("music " + loop)) << "not traced";
    }
};

TEST_F(AudioManagerTest, EverySceneKindPlaysItsOwnLoop) {
    struct Case {
        const char* scene;
        const char* loop;
    };
    const Case cases[] = {{"Menu", "menu"},      {"Menu_selectLVL", "menu"},
                          {"LVL 2-3", "world2"}, {"LVL 6-1", "world6"},
                          {"BOSS 4", "boss"},    {"Menu_finishLVL", "menu"},
                          {"LastStory", "story"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        NewWorld();
        sb::Log::StartCapture();
        ASSERT_TRUE(Load(c.scene));
        Frames(2);
        ExpectPlaying(c.loop);
    }
    // From one menu to the next the loop goes on where it was instead of starting over.
    NewWorld();
    ASSERT_TRUE(Load("Menu"));
    Frames(2);
    const int starts = MusicStarts();
    ASSERT_TRUE(Load("Menu_selectLVL"));
    Frames(2);
    EXPECT_EQ(MusicStarts(), starts);
    EXPECT_TRUE(Audio().IsPlaying(Source::Music));
}

TEST_F(AudioManagerTest, TheOpeningStoryPlaysItsLoopAndTheWorldsThemeFollowsIt) {
    ASSERT_TRUE(Load("LVL 1-1"));
    Frames(2);
    ASSERT_EQ(StoryManager::instance->storyPart, "part1");
    EXPECT_EQ(Audio().MusicClip(), "audio/music/story.ogg");
    sb::Log::StartCapture();
    StoryManager::instance->Skip();
    Frames(1);
    ExpectPlaying("world1");
}

TEST_F(AudioManagerTest, WithSoundSwitchedOffNoEffectPlays) {
    ASSERT_TRUE(Load("LVL 1-2"));
    Frames(2);
    const std::string& clip = DataManager::setting.clip_hit;
    Audio().ClearPlayed();
    Manager().PlayClip(clip, 1.0f, 0.0f);
    EXPECT_EQ(EffectsPlayed(), 1);
    Manager().SwitchSound();
    EXPECT_EQ(DataManager::data.sound, 0);
    Manager().PlayClip(clip, 1.0f, 0.3f);
    TapKey("W");  // the hero's jump has a sound of its own
    EXPECT_EQ(EffectsPlayed(), 1);
    Manager().SwitchSound();
    Manager().PlayClip(clip, 1.0f, 0.0f);
    EXPECT_EQ(EffectsPlayed(), 2);
}

// Off pauses the loop; on resumes it where it was, without starting it over. A scene that
// opens with music off stops its loop at the first frame, and the switch starts it.
TEST_F(AudioManagerTest, TheMusicSwitchPausesAndResumesTheLoop) {
    ASSERT_TRUE(Load("LVL 2-1"));
    Frames(2);
    const int starts = MusicStarts();
    sb::Log::StartCapture();
    Manager().SwitchMusic();
    EXPECT_EQ(DataManager::data.music, 0);
    EXPECT_FALSE(Audio().IsPlaying(Source::Music));
    EXPECT_EQ(sb::Log::Count("music stop"), 1);
    Manager().SwitchMusic();
    EXPECT_EQ(DataManager::data.music, 1);
    EXPECT_TRUE(Audio().IsPlaying(Source::Music));
    EXPECT_EQ(MusicStarts(), starts) << "the loop started over";
    EXPECT_EQ(sb::Log::Count("music world2"), 1);

    Manager().SwitchMusic();  // off, and saved
    ASSERT_TRUE(Load("LVL 3-1"));
    Frames(2);
    EXPECT_FALSE(Audio().IsPlaying(Source::Music));
    Manager().SwitchMusic();
    EXPECT_TRUE(Audio().IsPlaying(Source::Music));
    EXPECT_EQ(Audio().MusicClip(), "audio/music/world3.ogg");
}

// 0.01 of volume every 0.1 s until it is gone, then the loop stops; two fades at once go twice
// as fast.
TEST_F(AudioManagerTest, TheFadeLowersTheVolumeStepByStepThenStopsTheLoop) {
    for (int fades : {1, 2}) {
        SCOPED_TRACE(std::to_string(fades) + " fade(s)");
        NewWorld();
        ASSERT_TRUE(Load("BOSS 1"));
        Frames(2);
        const float start = Audio().Volume(Source::Music);
        ASSERT_GT(start, 0.4f);
        sb::Log::StartCapture();
        for (int i = 0; i < fades; ++i) {
            Manager().FadeMusic();
        }
        Seconds(2.0f);  // boss dialogues stop time: the fade runs on game time
        EXPECT_NEAR(Audio().Volume(Source::Music), start, 0.011f * fades)
            << "the dialogue's stopped time held the fade";
        world->clock.timeScale = 1.0f;
        Seconds(2.0f);
        EXPECT_NEAR(Audio().Volume(Source::Music), start - 0.2f * fades, 0.011f * fades);
        EXPECT_TRUE(Audio().IsPlaying(Source::Music));
        Seconds(start * 10.0f / fades);
        EXPECT_FALSE(Audio().IsPlaying(Source::Music));
        EXPECT_EQ(sb::Log::Count("music stop"), 1);
    }
}

// A shown ad has the audio focus: the loop waits while the card is up, a loop started under
// it waits too, and the music goes on where it was when the card closes, unless the player
// had switched it off.
TEST_F(AudioManagerTest, AnAdOnTheScreenHoldsTheMusicUntilItCloses) {
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        NewWorld();
        ASSERT_TRUE(Load("LVL 2-1"));
        Seconds(1.0f);  // the level's ad manager has an interstitial loaded by now
        if (!musicOn) {
            Manager().SwitchMusic();
        }
        ASSERT_TRUE(world->ads().InterstitialLoaded());
        sb::Log::StartCapture();
        ASSERT_TRUE(world->ads().ShowInterstitial());
        EXPECT_FALSE(Audio().MusicHeard());
        EXPECT_EQ(sb::Log::Count("music stop"), musicOn ? 1 : 0);
        world->LoadScene("BOSS 1");  // its own loop, started while the card is up
        Seconds(3.5f);
        EXPECT_FALSE(Audio().MusicHeard()) << "music played over the ad";
        EXPECT_EQ(sb::Log::Count("music boss"), 0);
        const int starts = MusicStarts();

        TapAdClose();
        ASSERT_FALSE(world->ads().Showing());
        EXPECT_EQ(Audio().MusicHeard(), musicOn);
        EXPECT_EQ(sb::Log::Count("music boss"), musicOn ? 1 : 0);
        EXPECT_EQ(MusicStarts(), starts) << "the loop started over instead of going on";
    }
}

TEST_F(AudioManagerTest, AnEffectWithoutSpreadPlaysAtThePitchTheLastOneLeft) {
    ASSERT_TRUE(Load("LVL 1-2"));
    Frames(2);
    Audio().ClearPlayed();
    const std::string& clip = DataManager::setting.clip_hit;
    Manager().PlayClip(clip, 1.0f, 0.1f);
    Manager().PlayClip(clip, 0.5f, 0.0f);
    const auto& played = Audio().Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_GE(played[0].pitch, 0.9f);
    EXPECT_LE(played[0].pitch, 1.1f);
    EXPECT_NE(played[0].pitch, 1.0f);
    EXPECT_EQ(played[1].pitch, played[0].pitch);
    EXPECT_EQ(played[1].volume, 0.5f);
}

}  // namespace
