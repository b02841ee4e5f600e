#pragma once

#include <string>

#include "platform/scene/Component.h"

// The game's only contact with the ads SDK: keeps one interstitial and one rewarded video
// loaded, shows an interstitial on every n-th request, and applies the rewards of videos.
// One copy lives for the whole run. Every identifier is an authored setting: "ID_android",
// "Banner_android", "Inter_android", "Rewarded_android" (production), their "_ios" twins,
// "test_Banner_Android", "test_Interstitial_Android", "test_Rewarded_Android" and the "_iOS"
// test units, plus "IsTest", "interShowCount", "bannerPosition" (0 Bottom .. 5 TopLeft).
class AdmobManager : public sb::Component {
public:
    enum class position {
        Bottom = 0,
        BottomRight = 1,
        BottomLeft = 2,
        Top = 3,
        TopRight = 4,
        TopLeft = 5
    };

    const char* TypeName() const override { return "AdmobManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void ShowInterstitial();
    bool RewardedIsLoaded() const;
    void ShowRewarded(const std::string& RewardName);
    void Reward();
    void RequestBanner();
    int BannerPosition() const;
    void ShowBanner();
    void DestroyBanner();

    static AdmobManager* instance;

    bool IsTest = false;
    int interShowCount = 3;
    int bannerPosition = 0;
    std::string ID_ios, Banner_ios, Inter_ios, Rewarded_ios;
    std::string ID_android, Banner_android, Inter_android, Rewarded_android;
    std::string test_Banner_iOS, test_Interstitial_iOS, test_Rewarded_iOS;
    std::string test_Banner_Android, test_Interstitial_Android, test_Rewarded_Android;

    // What the SDK is using now (for tests and the log).
    const std::string& InterstitialUnit() const { return inter_ID; }
    const std::string& RewardedUnit() const { return rewarded_ID; }
    const std::string& BannerUnit() const { return banner_ID; }

private:
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    std::string ID, banner_ID, inter_ID, rewarded_ID;
    int count = 0;
    std::string rewardName;
    int rewardedSubscription_ = 0;
    int closedSubscription_ = 0;
};
