#pragma once

#include <string>
#include <vector>

struct MoPubAdManagerConfig {
    struct AdInfo {
        std::string name;
        std::string id;
    };

    std::vector<AdInfo> InterstitialAdUnits;
    std::vector<AdInfo> RewardedAdUnits;
    std::vector<AdInfo> RichMediaAdUnits;
    std::vector<AdInfo> BannerAdUnits;
};

struct AdditionalNetworkConfig {
    std::string AdMobAppIdAndroid;
    std::string AdMobAppIdIOS;
    std::string PangleAppIdAndroid;
    std::string PangleAppIdIOS;
    std::string IronSourceAppKeyIOS;
    std::string IronSourceAppKeyAndroid;
};

/// The attribution service's app token and event tokens.
struct AppTrackingManagerConfig {
    std::string appToken;
    std::string interstitialEventId;
    std::string interstitialOppEventId;
    std::string rewardedEventId;
    std::string rewardedOppEventId;
    /// The token of the consent-change event.
    std::string ucsId;
};

/// The ad goals: their event tokens, the points that an ad is worth and the points that each goal needs.
struct MX_AppTrackingConfig {
    std::string AdGoal1ID;
    std::string AdGoal2ID;
    std::string AdGoal3ID;
    std::string RemoteConfigToken;
    int InterstitialPoint = 10;
    int RewardedPoint = 25;
    std::vector<int> GoalThresholdArray{250, 400, 600};
};

struct RatingSystemConfig {
    std::string appleAppID;
};

struct CrossPromotionConfig {
    std::string API_KEY;
    std::string API_SECRET;
    int BUILD = 0;
};

namespace MX::Scripts {

class EditorRetrievedData {
public:
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int buildNumber) { _buildNumber = buildNumber; }

private:
    int _buildNumber = -1;
};

}  // namespace MX::Scripts
