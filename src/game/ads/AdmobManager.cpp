/*
 * Connects the game to the ads SDK through one shared manager. Start chooses the ad ids,
 * subscribes to the SDK and asks for the first ads; the game then calls ShowInterstitial,
 * ShowRewarded or the banner methods. ShowRewarded remembers the name of the prize, and the SDK's
 * later event leads to Reward, which acts on that name. Ads are loaded ahead of time, so a show
 * request finds either one ready or nothing to show.
 */
#include "game/ads/AdmobManager.h"

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/level/MainManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UpgradeMenu.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/AdsSdk.h"
#include "platform/services/Log.h"

AdmobManager* AdmobManager::instance = nullptr;

// Reads the ids of both platforms and the test ids alike; Init decides afterwards which are used.
void AdmobManager::Read(sb::Fields& f) {
    f.Get("IsTest", IsTest);
    f.Get("interShowCount", interShowCount);
    f.Get("bannerPosition", bannerPosition);
    f.Get("ID_ios", ID_ios);
    f.Get("Banner_ios", Banner_ios);
    f.Get("Inter_ios", Inter_ios);
    f.Get("Rewarded_ios", Rewarded_ios);
    f.Get("ID_android", ID_android);
    f.Get("Banner_android", Banner_android);
    f.Get("Inter_android", Inter_android);
    f.Get("Rewarded_android", Rewarded_android);
    f.Get("test_Banner_iOS", test_Banner_iOS);
    f.Get("test_Interstitial_iOS", test_Interstitial_iOS);
    f.Get("test_Rewarded_iOS", test_Rewarded_iOS);
    f.Get("test_Banner_Android", test_Banner_Android);
    f.Get("test_Interstitial_Android", test_Interstitial_Android);
    f.Get("test_Rewarded_Android", test_Rewarded_Android);
}

void AdmobManager::Awake() {
    // The first manager to wake becomes the shared instance, and a later copy has its object
    // destroyed. Start and OnDestroy compare against instance, so a copy neither subscribes nor
    // clears the pointer of the one in use.
    if (!instance) {
        instance = this;
    } else if (instance != this) {
        world().Destroy(gameObject());
    }
    world().KeepOnLoad(gameObject());
}

void AdmobManager::OnDestroy() {
    if (instance != this) {
        return;
    }
    instance = nullptr;
    // The handlers hold this object's pointer, so they must be withdrawn before it goes, or the
    // SDK would call into a destroyed manager.
    world().ads().Unsubscribe(rewardedSubscription_);
    world().ads().Unsubscribe(closedSubscription_);
}

void AdmobManager::Start() {
    if (instance != this) {
        return;  // a later copy on its way out
    }
    // Has to come before the requests below, which load by the ids it fills in and need the SDK
    // initialized.
    Init();
    sb::AdsSdk& sdk = world().ads();
    rewardedSubscription_ =
        sdk.Subscribe(sb::AdEvent::RewardEarned,
                      [this](const sb::AdEventInfo&) { HandleRewardBasedVideoRewarded(); });
    closedSubscription_ = sdk.Subscribe(sb::AdEvent::RewardEarned, [this](const sb::AdEventInfo&) {
        HandleRewardBasedVideoClosed();
    });
    RequestInterstitial();
    RequestRewardBasedVideo();
    // ShowInterstitial raises count before comparing it with this value, so 0 or less could not be
    // reached by counting up from zero. With 1, each call is a turn to show.
    if (interShowCount <= 0) {
        interShowCount = 1;
    }
}

void AdmobManager::Init() {
    ID = ID_android;
    banner_ID = Banner_android;
    inter_ID = Inter_android;
    rewarded_ID = Rewarded_android;
    // Test mode swaps the three ad unit ids but keeps the app ID.
    if (IsTest) {
        banner_ID = test_Banner_Android;
        inter_ID = test_Interstitial_Android;
        rewarded_ID = test_Rewarded_Android;
    }
    world().ads().Initialize(ID);
}

void AdmobManager::RequestInterstitial() {
    world().ads().LoadInterstitial(inter_ID);
}

void AdmobManager::RequestRewardBasedVideo() {
    world().ads().LoadRewarded(rewarded_ID);
}

// Shows an ad on every interShowCount-th call. With 3, the first two calls only count and log, and
// the third shows the ad and starts over.
void AdmobManager::ShowInterstitial() {
    ++count;
    if (count == interShowCount) {
        if (world().ads().InterstitialLoaded()) {
            world().ads().ShowInterstitial();
            sb::Log::Write("SHOW INTERSTITIAL");
        }
        // Runs whether or not an ad was ready. A turn without a loaded ad is lost, and the next
        // one comes a full round later.
        RequestInterstitial();
        count = 0;
        return;
    }
    // Logs how many more calls will pass without a turn: with interShowCount 3, it gives 1 after
    // the first call and 0 after the second.
    sb::Log::Write("До показа интера осталось " + std::to_string(interShowCount - count - 1));
}

bool AdmobManager::RewardedIsLoaded() const {
    return world().ads().RewardedLoaded();
}

void AdmobManager::ShowRewarded(const std::string& RewardName) {
    // Stored before showing because the event handlers ignore the event's own data; this name is
    // how Reward knows what was promised.
    rewardName = RewardName;
    if (RewardedIsLoaded()) {
        world().ads().ShowRewarded();
        sb::Log::Write("SHOW REWARDED");
    }
    RequestRewardBasedVideo();
}

void AdmobManager::HandleRewardBasedVideoRewarded() {
    Reward();
}

void AdmobManager::HandleRewardBasedVideoClosed() {
    world().clock.timeScale = 1.0f;
    Reward();
    RequestRewardBasedVideo();
}

// Handles "revive" and "souls"; with another name it does nothing. The level, menu and sound
// objects are each tested first, as they may be absent in the current scene.
void AdmobManager::Reward() {
    if (rewardName == "revive") {
        if (MainManager::instance) {
            MainManager::instance->Revive();
        }
        if (UI_Manager::instance) {
            UI_Manager::instance->ShowRevivePopup(false);
        }
        if (AudioManager::instance) {
            AudioManager::instance->PlayClip(DataManager::setting.clip_spawn, 1.0f, 0.0f);
        }
    } else if (rewardName == "souls") {
        DataManager::data.souls += 20.0f;
        // Saved before the menu is refreshed, so the souls are kept even where no upgrade menu
        // exists.
        DataManager::SaveData();
        if (UpgradeMenu::instance) {
            UpgradeMenu::instance->UpdatePopup();
            UpgradeMenu::instance->UpdateSoulText();
        }
        if (AudioManager::instance) {
            AudioManager::instance->PlayClip(DataManager::setting.clip_coin, 1.0f, 0.0f);
        }
    }
}

// Keeps the configured number within 0 to 5 before RequestBanner casts it to an AdPosition: 5
// stays 5, while 6 or -1 becomes 0.
int AdmobManager::BannerPosition() const {
    return bannerPosition >= 0 && bannerPosition <= 5 ? bannerPosition : 0;
}

void AdmobManager::RequestBanner() {
    world().ads().CreateBanner(banner_ID, static_cast<sb::AdPosition>(BannerPosition()));
}

void AdmobManager::ShowBanner() {
    DestroyBanner();
    world().ads().ShowBanner();
    sb::Log::Write("SHOW BANNER");
}

// May be called at any time; without a banner it returns before touching the SDK or writing to the
// log.
void AdmobManager::DestroyBanner() {
    if (!world().ads().BannerExists()) {
        return;
    }
    world().ads().HideBanner();
    world().ads().DestroyBanner();
    sb::Log::Write("Ads Destroyed");
}
