/*
 * Drives the ads SDK through a world that is stepped frame by frame, covering loading, showing,
 * rewards, closing and the banner. SetUp subscribes to the ad events and stores each with its
 * frame number, so tests can check both what was reported and when. RunFor moves time on and
 * TapClose presses the ad card's close button by name. The scenes hold one button as large as the
 * screen, whose press count tells whether a touch got past the ad.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentSource.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"

namespace sb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Two scenes, each one full-screen HUD button.
class HudScenes : public ContentSource {
public:
    int SceneCount() const override { return 2; }
    std::string SceneName(int index) const override { return index == 0 ? "A" : "B"; }
    int SceneIndex(std::string_view name) const override {
        return name == "A" ? 0 : name == "B" ? 1 : -1;
    }
    bool BuildScene(World& world, int) override {
        Button* b = world.CreateObject("HudJump")->AddComponent<Button>();
        b->size = world.screenSize;
        b->onPress = [this] { ++hudPresses; };
        return true;
    }
    GameObject* BuildTemplate(World&, std::string_view, GameObject*) override { return nullptr; }

    int hudPresses = 0;
};

struct Received {
    AdEvent event;
    long frame;
    AdEventInfo info;
};

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetOnce();
        Log::StartCapture();
        world.SetContent(&scenes);
        ads().Initialize("ca-app-pub-0000000000000000~0000000000");
        // The loop depends on the AdEvent values running without gaps from 0 to BannerClosed; an
        // event added after that one would not be recorded.
        for (int e = 0; e <= static_cast<int>(AdEvent::BannerClosed); ++e) {
            ads().Subscribe(static_cast<AdEvent>(e), [this](const AdEventInfo& info) {
                received.push_back(Received{info.event, world.clock.FrameCount(), info});
            });
        }
    }
    void TearDown() override { Log::StopCapture(); }

    AdsSdk& ads() { return world.ads(); }
    void RunFor(float seconds) {
        // The small allowance absorbs rounding in the summed steps, which could otherwise cost an
        // extra frame: 0.6 s should be 36 frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) {
            world.Frame(kDt);
        }
    }
    int Count(AdEvent event) const {
        int n = 0;
        for (const Received& r : received) {
            n += r.event == event ? 1 : 0;
        }
        return n;
    }
    void TapClose() {
        // The tap is scripted for the next frame number, the one that the Frame call below runs.
        world.input().Script(world.clock.FrameCount() + 1,
                             InputEvent{InputEvent::Kind::Tap, AdCard::kCloseName, 0, {}});
        world.Frame(kDt);
    }

    // Declared before world so that it is destroyed after it, because world is given a pointer to
    // these scenes.
    HudScenes scenes;
    World world;
    std::vector<Received> received;
};

TEST_F(AdsTest, LoadCompletesAfterTheDelayEvenWithGameTimeStopped) {
    // With the game clock stopped, the load can finish only if its delay runs on unscaled time.
    world.clock.timeScale = 0.0f;
    ads().LoadInterstitial("inter-unit");
    EXPECT_TRUE(received.empty());  // nothing is reported from inside the call
    RunFor(0.4f);
    EXPECT_FALSE(ads().InterstitialLoaded());
    RunFor(0.15f);
    EXPECT_TRUE(ads().InterstitialLoaded());
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].event, AdEvent::InterstitialLoaded);
    EXPECT_EQ(received[0].info.unitId, "inter-unit");
    // Delivered by the frame in which the half second ran out.
    EXPECT_NEAR(received[0].frame, 30, 1);
}

TEST_F(AdsTest, FailedLoadsSayWhy) {
    ads().SetFill(false);
    ads().LoadRewarded("rewarded-unit");
    RunFor(0.6f);
    EXPECT_FALSE(ads().RewardedLoaded());
    EXPECT_FALSE(ads().ShowRewarded());
    ASSERT_EQ(Count(AdEvent::RewardedFailedToLoad), 1);
    EXPECT_EQ(received.back().info.message, "No fill");

    // A second world has its own SDK, which SetUp has not initialized. This failure arrives after
    // one frame instead of after the load delay.
    World fresh;
    std::string message;
    fresh.ads().Subscribe(AdEvent::InterstitialFailedToLoad,
                          [&](const AdEventInfo& info) { message = info.message; });
    fresh.ads().LoadInterstitial("inter-unit");
    fresh.Frame(kDt);
    EXPECT_EQ(message, "the ads SDK is not initialized");
}

TEST_F(AdsTest, RewardedVideoRunToTheEndEarnsItsRewardOnce) {
    std::vector<int> order;
    // Two more listeners record their order: they must be called in the order they subscribed, and
    // once each.
    ads().Subscribe(AdEvent::RewardEarned, [&](const AdEventInfo&) { order.push_back(1); });
    ads().Subscribe(AdEvent::RewardEarned, [&](const AdEventInfo&) { order.push_back(2); });
    ads().LoadRewarded("rewarded-unit");
    RunFor(0.6f);
    ASSERT_TRUE(ads().ShowRewarded());
    EXPECT_FALSE(ads().RewardedLoaded());  // shown once; the game asks for the next one
    ASSERT_NE(world.Find(AdCard::kCloseName), nullptr);
    RunFor(4.5f);
    EXPECT_EQ(Count(AdEvent::RewardedOpened), 1);
    EXPECT_EQ(Count(AdEvent::RewardEarned), 0);
    // The video has now run for about 5.1 s. The reward was still missing at 4.5 s, and closing
    // the card afterwards must not grant it again.
    RunFor(0.6f);
    EXPECT_EQ(Count(AdEvent::RewardEarned), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(received.back().info.rewardType, AdsSdk::kRewardType);

    TapClose();
    EXPECT_EQ(Count(AdEvent::RewardedClosed), 1);
    EXPECT_FALSE(ads().Showing());
    EXPECT_EQ(world.Find(AdCard::kRootName), nullptr);
    EXPECT_EQ(Count(AdEvent::RewardEarned), 1);
}

TEST_F(AdsTest, RewardedVideoClosedEarlyEarnsNothing) {
    ads().LoadRewarded("rewarded-unit");
    RunFor(0.6f);
    ASSERT_TRUE(ads().ShowRewarded());
    RunFor(1.0f);
    TapClose();
    EXPECT_EQ(Count(AdEvent::RewardedClosed), 1);
    // Seven seconds in total would be enough for the full video, so a countdown still running
    // after the close would show up here as a reward.
    RunFor(6.0f);
    EXPECT_EQ(Count(AdEvent::RewardEarned), 0);
}

TEST_F(AdsTest, InterstitialCoversTheGameAndClosesOnlyAfterItsCountdown) {
    world.LoadSceneNow("A");
    ads().LoadInterstitial("inter-unit");
    RunFor(0.6f);
    ASSERT_TRUE(ads().ShowInterstitial());
    EXPECT_FALSE(ads().ShowInterstitial());

    // The card outlives a scene load and stays over the new scene's HUD.
    world.LoadScene("B");
    RunFor(1.0f);
    ASSERT_NE(world.Find(AdCard::kRootName), nullptr);
    // Being the last root keeps the card above the HUD of the scene loaded after it.
    EXPECT_EQ(world.Roots().back()->name, AdCard::kRootName);
    world.input().InjectTouch(0, true, {640, 600});
    world.input().InjectTouch(0, false, {640, 600});
    world.Frame(kDt);
    EXPECT_EQ(scenes.hudPresses, 0);

    // Only about a second has passed, so the button is there but refuses the tap and the ad stays
    // open. The same tap works after two more seconds.
    TapClose();
    EXPECT_TRUE(ads().Showing());
    EXPECT_TRUE(Log::Contains("tap: button AdClose is not interactable"));
    RunFor(2.0f);
    TapClose();
    EXPECT_FALSE(ads().Showing());
    EXPECT_EQ(Count(AdEvent::InterstitialClosed), 1);
    // The same spot that the card covered before now reaches the HUD button, so the count goes
    // from 0 to 1.
    world.input().InjectTouch(0, true, {640, 600});
    world.Frame(kDt);
    EXPECT_EQ(scenes.hudPresses, 1);
}

TEST_F(AdsTest, BannerShowsWhenLoadedHidesAndOpensItsPage) {
    ads().CreateBanner("banner-unit", AdPosition::Top);
    EXPECT_FALSE(ads().BannerVisible());
    RunFor(0.6f);
    ASSERT_TRUE(ads().BannerVisible());
    EXPECT_EQ(Count(AdEvent::BannerLoaded), 1);
    auto* banner = world.Find("AdBanner")->GetComponent<Button>();
    EXPECT_FLOAT_EQ(banner->Rect().y, 0.0f);

    ads().HideBanner();
    EXPECT_FALSE(ads().BannerVisible());
    ads().ShowBanner();
    // A touch at y 50 falls on the banner, which starts at the top edge. It opens a page that is
    // closed by the same button as the full-screen ads.
    world.input().InjectTouch(0, true, {640, 50});
    world.input().InjectTouch(0, false, {640, 50});
    world.Frame(kDt);
    EXPECT_EQ(Count(AdEvent::BannerOpened), 1);
    TapClose();
    EXPECT_EQ(Count(AdEvent::BannerClosed), 1);

    ads().DestroyBanner();
    // The banner's object is looked up only after another frame, which gives its removal time to
    // take effect.
    world.Frame(kDt);
    EXPECT_FALSE(ads().BannerExists());
    EXPECT_EQ(world.Find("AdBanner"), nullptr);
}

}  // namespace
}  // namespace sb
