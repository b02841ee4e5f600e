/*
 * Simulates ads with timers: load requests start a wait in a slot, and Update counts it down to a
 * loaded or failed result. Interstitials, rewarded videos and the page behind a banner share one
 * card, so only one of them can be up at a time; showing it holds the game clock and music until
 * it closes. The banner itself is a separate scene object, built when its load completes. Results
 * go into a queue that Update empties last, so what happens in a frame reaches listeners at the
 * end of that same frame.
 */
#include "platform/services/AdsSdk.h"

#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

constexpr Vec2 kBannerSize{640.0f, 100.0f};

// Anchor and pivot of a banner at each place.
Vec2 BannerAnchor(AdPosition position) {
    switch (position) {
        case AdPosition::BottomRight:
            return {1.0f, 1.0f};
        case AdPosition::BottomLeft:
            return {0.0f, 1.0f};
        case AdPosition::Top:
            return {0.5f, 0.0f};
        case AdPosition::TopRight:
            return {1.0f, 0.0f};
        case AdPosition::TopLeft:
            return {0.0f, 0.0f};
        case AdPosition::Bottom:
        default:
            return {0.5f, 1.0f};
    }
}

}  // namespace

AdsSdk::AdsSdk(World& world) : world_(world) {}

void AdsSdk::Initialize(std::string applicationId) {
    applicationId_ = std::move(applicationId);
    initialized_ = true;
    Log::Trace("ads initialized with " + applicationId_);
}

int AdsSdk::Subscribe(AdEvent event, Listener listener) {
    // Ids only count up, so Dispatch can use one to find a listener again after the list has
    // changed.
    int id = nextSubscription_++;
    subscriptions_.push_back(Subscription{id, event, std::move(listener)});
    return id;
}

void AdsSdk::Unsubscribe(int subscription) {
    std::erase_if(subscriptions_,
                  [subscription](const Subscription& s) { return s.id == subscription; });
}

void AdsSdk::Queue(AdEvent event, const std::string& unitId, std::string message) {
    AdEventInfo info;
    info.event = event;
    info.unitId = unitId;
    info.message = std::move(message);
    if (event == AdEvent::RewardEarned) {
        info.rewardType = kRewardType;
        info.rewardAmount = kRewardAmount;
    }
    queued_.push_back(std::move(info));
}

void AdsSdk::Dispatch() {
    // Handlers may load, show, subscribe or unsubscribe; what they queue goes out too.
    while (!queued_.empty()) {
        // Handlers may queue new events while this batch is being walked; swapping keeps them out
        // of the vector in use, and the outer loop delivers them next.
        std::vector<AdEventInfo> batch;
        batch.swap(queued_);
        for (const AdEventInfo& info : batch) {
            // The ids are fixed before the first handler runs. A listener subscribed during this
            // event does not receive it, and one unsubscribed before its turn is no longer found
            // below and is skipped.
            std::vector<int> ids;
            for (const Subscription& s : subscriptions_) {
                if (s.event == info.event) {
                    ids.push_back(s.id);
                }
            }
            for (int id : ids) {
                for (const Subscription& s : subscriptions_) {
                    if (s.id == id) {
                        // The copy keeps the callable alive if the handler removes its own
                        // subscription. The break after the call matters as well, because the
                        // handler may have changed the vector this loop walks.
                        Listener listener = s.listener;  // may unsubscribe itself
                        listener(info);
                        break;
                    }
                }
            }
        }
    }
}

// Refusals are queued like other results, so the caller hears of them from Dispatch and not inside
// this call. A slot that already holds an ad goes back to Loading and cannot be shown until the
// new wait ends.
void AdsSdk::StartLoad(Slot& slot, std::string unitId, AdEvent failed) {
    if (!initialized_) {
        Queue(failed, unitId, "the ads SDK is not initialized");
        return;
    }
    if (unitId.empty()) {
        Queue(failed, unitId, "no ad unit id");
        return;
    }
    if (slot.state == LoadState::Loading) {
        return;
    }
    slot.unitId = std::move(unitId);
    slot.state = LoadState::Loading;
    slot.wait = timing_.loadDelay;
}

void AdsSdk::AdvanceLoad(Slot& slot, float dt, AdEvent loaded, AdEvent failed) {
    if (slot.state != LoadState::Loading) {
        return;
    }
    // With a wait of 0.5 and frames of 0.2 the rest is 0.3, 0.1, then -0.1, so the load ends in
    // the third frame. Fill is read only then, so switching it during the wait still decides the
    // result.
    slot.wait -= dt;
    if (slot.wait > 0.0f) {
        return;
    }
    if (fill_) {
        slot.state = LoadState::Loaded;
        Queue(loaded, slot.unitId);
    } else {
        slot.state = LoadState::None;
        Queue(failed, slot.unitId, "No fill");
    }
}

void AdsSdk::LoadInterstitial(std::string unitId) {
    StartLoad(interstitial_, std::move(unitId), AdEvent::InterstitialFailedToLoad);
}

void AdsSdk::LoadRewarded(std::string unitId) {
    StartLoad(rewarded_, std::move(unitId), AdEvent::RewardedFailedToLoad);
}

bool AdsSdk::ShowInterstitial() {
    return Show(interstitial_, Format::Interstitial);
}

bool AdsSdk::ShowRewarded() {
    return Show(rewarded_, Format::Rewarded);
}

bool AdsSdk::Show(Slot& slot, Format format) {
    if (format != Format::BannerPage && slot.state != LoadState::Loaded) {
        return false;
    }
    if (Showing()) {
        Log::Write("an ad is already on the screen");
        return false;
    }
    showing_ = format;
    // Copied because the slot may be loaded with another unit while this ad is up, and the closing
    // event must name the unit that was shown.
    showingUnit_ = slot.unitId;
    showFinished_ = false;
    // A banner page leaves its slot loaded, so the same banner can be tapped again after the page
    // closes.
    if (format != Format::BannerPage) {
        slot.state = LoadState::None;  // an ad is shown once
    }
    const char* title = "Advertisement";
    showLeft_ = timing_.interstitialSeconds;
    if (format == Format::Rewarded) {
        title = "Rewarded video";
        showLeft_ = timing_.rewardedSeconds;
    } else if (format == Format::BannerPage) {
        title = "Advertiser's page";
        showLeft_ = 0.0f;
    }
    card_.Open(world_, title, [this] { CloseShowing(); });
    // The ad takes the screen as a real one takes the app's focus: game time stops, whatever
    // the player held is let go and the game's music waits, until it closes.
    world_.clock.SetHeld(true);
    world_.input().ReleaseAll();
    world_.audio().SetMusicHeld(true);
    Queue(format == Format::Interstitial ? AdEvent::InterstitialOpened
          : format == Format::Rewarded   ? AdEvent::RewardedOpened
                                         : AdEvent::BannerOpened,
          showingUnit_);
    // Sets the countdown and close button at once instead of on the next frame. A banner page has
    // no time left, so it finishes here and can be closed immediately.
    AdvanceShow(0.0f);
    return true;
}

void AdsSdk::AdvanceShow(float dt) {
    if (!Showing()) {
        return;
    }
    if (!card_.Alive()) {
        CloseShowing();  // taken off the screen by someone else: the ad is over
        return;
    }
    card_.KeepOnTop();
    if (showFinished_) {
        return;
    }
    showLeft_ -= dt;
    if (showLeft_ > 0.0f) {
        // Rounded up, so 4.2 seconds left reads "5" and 0.3 reads "1"; zero is never shown, as the
        // text is cleared when the time is up.
        card_.SetCountdown(std::to_string(static_cast<int>(std::ceil(showLeft_))));
        // The player may give up a rewarded video, and its reward with it.
        bool skippable = showing_ == Format::Rewarded;
        card_.SetClose(skippable, skippable ? "Skip" : "Close");
        return;
    }
    // The card stays up until it is closed, so this flag keeps later frames from queuing the
    // reward again.
    showFinished_ = true;
    card_.SetCountdown("");
    card_.SetClose(true, "Close");
    if (showing_ == Format::Rewarded) {
        Queue(AdEvent::RewardEarned, showingUnit_);
    }
}

// Reached from the close button or when the card's objects have vanished. Closing a rewarded video
// before its countdown ends queues only RewardedClosed, since the reward is queued by AdvanceShow.
// Once showing_ is cleared, a repeated call returns without a second closing event.
void AdsSdk::CloseShowing() {
    if (!Showing()) {
        return;
    }
    Format format = showing_;
    showing_ = Format::None;
    card_.Close();
    world_.clock.SetHeld(false);
    world_.audio().SetMusicHeld(false);
    Queue(format == Format::Interstitial ? AdEvent::InterstitialClosed
          : format == Format::Rewarded   ? AdEvent::RewardedClosed
                                         : AdEvent::BannerClosed,
          showingUnit_);
}

void AdsSdk::CreateBanner(std::string unitId, AdPosition position) {
    // Also resets the slot; otherwise StartLoad would ignore this request while the previous
    // banner was still loading.
    DestroyBanner();
    bannerCreated_ = true;
    bannerHidden_ = false;
    bannerPosition_ = position;
    StartLoad(banner_, std::move(unitId), AdEvent::BannerFailedToLoad);
}

GameObject* AdsSdk::BannerObject() const {
    return bannerObjectId_ != 0 ? world_.FindById(bannerObjectId_) : nullptr;
}

void AdsSdk::BuildBanner() {
    GameObject* root = world_.CreateObject("AdBanner");
    Button* button = root->AddComponent<Button>();
    Vec2 anchor = BannerAnchor(bannerPosition_);
    // One point serves as anchor and pivot, so the banner lies inside the screen: at TopRight, {1,
    // 0}, its own top right corner meets the screen's.
    button->anchor = anchor;
    button->pivot = anchor;
    button->size = kBannerSize;
    button->touchMargin = 0.0f;
    button->color = Color{0.9f, 0.85f, 0.3f, 1.0f};
    button->onClick = [this] { Show(banner_, Format::BannerPage); };
    GameObject* labelObject = world_.CreateObject("AdBannerLabel", root);
    Text* label = labelObject->AddComponent<Text>();
    label->size = kBannerSize;
    label->text = "Ad";
    label->color = Color{0.1f, 0.1f, 0.1f, 1.0f};
    bannerObjectId_ = root->id();
    world_.KeepOnLoad(root);
    // HideBanner may have been called during the load, when there was no object to switch off; the
    // flag it left is applied here.
    root->SetActive(!bannerHidden_);
    world_.Wake(root);
}

void AdsSdk::ShowBanner() {
    bannerHidden_ = false;
    if (GameObject* banner = BannerObject()) {
        banner->SetActive(true);
    }
}

void AdsSdk::HideBanner() {
    bannerHidden_ = true;
    if (GameObject* banner = BannerObject()) {
        banner->SetActive(false);
    }
}

void AdsSdk::DestroyBanner() {
    if (GameObject* banner = BannerObject()) {
        world_.Destroy(banner);
    }
    bannerObjectId_ = 0;
    bannerCreated_ = false;
    // Drops a pending load too, so neither a loaded nor a failed event follows for it.
    banner_ = Slot{};
}

bool AdsSdk::BannerVisible() const {
    GameObject* banner = BannerObject();
    return banner && banner->ActiveSelf() && !banner->IsDestroyed();
}

void AdsSdk::Update(float unscaledDt) {
    AdvanceLoad(interstitial_, unscaledDt, AdEvent::InterstitialLoaded,
                AdEvent::InterstitialFailedToLoad);
    AdvanceLoad(rewarded_, unscaledDt, AdEvent::RewardedLoaded, AdEvent::RewardedFailedToLoad);
    // The slot stays Loaded after the load ends, so only the change from Loading may build the
    // banner; testing the state alone would build one every frame.
    bool bannerWasLoading = banner_.state == LoadState::Loading;
    AdvanceLoad(banner_, unscaledDt, AdEvent::BannerLoaded, AdEvent::BannerFailedToLoad);
    if (bannerWasLoading && banner_.state == LoadState::Loaded) {
        BuildBanner();
    }
    AdvanceShow(unscaledDt);
    Dispatch();
}

}  // namespace sb
