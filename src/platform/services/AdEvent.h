#pragma once

#include <string>

namespace sb {

// What the ads SDK reports, always on the game thread during a frame.
enum class AdEvent {
    InterstitialLoaded,
    InterstitialFailedToLoad,
    InterstitialOpened,
    InterstitialClosed,
    RewardedLoaded,
    RewardedFailedToLoad,
    RewardedOpened,
    RewardEarned,  // the rewarded video ran to its end
    RewardedClosed,
    BannerLoaded,
    BannerFailedToLoad,
    BannerOpened,  // the player tapped the banner
    BannerClosed,  // ... and came back from the advertiser's page
};

// Banner places, in the order the game's settings number them.
enum class AdPosition { Bottom, BottomRight, BottomLeft, Top, TopRight, TopLeft };

struct AdEventInfo {
    AdEvent event = AdEvent::InterstitialLoaded;
    std::string unitId;
    std::string message;  // why a load failed
    std::string rewardType;
    double rewardAmount = 0.0;
};

}  // namespace sb
