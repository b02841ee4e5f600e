#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/AdCard.h"
#include "platform/services/AdEvent.h"

namespace sb {

class World;

// A stand-in for a mobile ads SDK with the operations the game's ad manager uses.
// Loads complete after a short delay of real (unscaled) time, so ads work while the game is
// paused; with fill switched off every load fails. A shown interstitial or rewarded video is
// a full-screen card with a countdown (AdCard). The interstitial's close button works once
// the countdown is over. The rewarded video can be closed at any time, but only a video that
// runs to its end earns the reward. Events are queued and delivered from Update, which the
// input step runs every frame: handlers always run on the game thread, never inside a call.
class AdsSdk {
public:
    using Listener = std::function<void(const AdEventInfo&)>;
    struct Timing {
        float loadDelay = 0.5f;
        float interstitialSeconds = 3.0f;
        float rewardedSeconds = 5.0f;
    };
    static constexpr const char* kRewardType = "reward";
    static constexpr double kRewardAmount = 1.0;

    explicit AdsSdk(World& world);
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    void SetFill(bool fill) { fill_ = fill; }
    bool Fill() const { return fill_; }
    void SetTiming(const Timing& timing) { timing_ = timing; }
    const Timing& timing() const { return timing_; }

    // Loads asked for before this fail ("not initialized").
    void Initialize(std::string applicationId);
    bool Initialized() const { return initialized_; }
    const std::string& ApplicationId() const { return applicationId_; }

    // Listeners of one event run in the order they subscribed.
    int Subscribe(AdEvent event, Listener listener);
    void Unsubscribe(int subscription);

    // A load while one is pending is ignored; otherwise it replaces a loaded ad.
    void LoadInterstitial(std::string unitId);
    bool InterstitialLoaded() const { return interstitial_.state == LoadState::Loaded; }
    bool ShowInterstitial();  // false when none is loaded or another ad is on the screen

    void LoadRewarded(std::string unitId);
    bool RewardedLoaded() const { return rewarded_.state == LoadState::Loaded; }
    bool ShowRewarded();

    // A banner shows itself once loaded, unless hidden; a tap on it opens the advertiser's
    // page as a card. Creating a banner replaces the one there was.
    void CreateBanner(std::string unitId, AdPosition position);
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool BannerExists() const { return bannerCreated_; }
    bool BannerVisible() const;

    // Whether a full-screen ad is on the screen.
    bool Showing() const { return showing_ != Format::None; }

    void Update(float unscaledDt);

private:
    enum class LoadState { None, Loading, Loaded };
    enum class Format { None, Interstitial, Rewarded, BannerPage };
    struct Slot {
        std::string unitId;
        LoadState state = LoadState::None;
        float wait = 0.0f;
    };
    struct Subscription {
        int id = 0;
        AdEvent event = AdEvent::InterstitialLoaded;
        Listener listener;
    };

    void StartLoad(Slot& slot, std::string unitId, AdEvent failed);
    void AdvanceLoad(Slot& slot, float dt, AdEvent loaded, AdEvent failed);
    bool Show(Slot& slot, Format format);
    void AdvanceShow(float dt);
    void CloseShowing();
    void Queue(AdEvent event, const std::string& unitId, std::string message = "");
    void Dispatch();
    void BuildBanner();
    GameObject* BannerObject() const;

    World& world_;
    Timing timing_;
    bool fill_ = true;
    bool initialized_ = false;
    std::string applicationId_;

    Slot interstitial_;
    Slot rewarded_;
    Slot banner_;
    bool bannerCreated_ = false;
    bool bannerHidden_ = false;
    AdPosition bannerPosition_ = AdPosition::Bottom;
    uint64_t bannerObjectId_ = 0;

    Format showing_ = Format::None;
    std::string showingUnit_;
    float showLeft_ = 0.0f;
    bool showFinished_ = false;
    AdCard card_;

    std::vector<Subscription> subscriptions_;
    int nextSubscription_ = 1;
    std::vector<AdEventInfo> queued_;
};

}  // namespace sb
