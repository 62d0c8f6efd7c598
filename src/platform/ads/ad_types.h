#pragma once

#include <optional>
#include <string>

enum class AdFormat { Interstitial, Rewarded, Banner };

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

enum class MaxAdSize {
    Width300Height50,
    Width300Height250,
    Width320Height50,
    Width336Height280,
    Width468Height60,
    Width728Height90,
    Width970Height90,
    Width970Height250,
    ScreenWidthHeight50,
    ScreenWidthHeight90,
    ScreenWidthHeight250,
    ScreenWidthHeight280
};

/// What a rewarded ad offers.
struct Reward {
    std::string Label;
    int Amount = 0;

    bool IsValid() const { return !Label.empty() && Amount > 0; }
    std::string ToString() const { return '"' + std::to_string(Amount) + ' ' + Label + '"'; }
};

/// What the ad server tells about one ad.
struct ImpressionData {
    /// "publisher_defined", "exact", "estimated" or "undisclosed".
    std::string precision;
    std::string networkName;
    std::string adGroupName;
    std::string adGroupId;
    /// In dollars, for this one impression.
    std::optional<double> publisherRevenue;
    std::string country;
};
