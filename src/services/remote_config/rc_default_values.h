#pragma once

#include <vector>

#include "engine/base/per_run.h"

/// The ad settings that hold unless the remote configuration has others. Times are in seconds.
class RCDefaultValues {
public:
    struct Data {
        std::vector<int> InterstitalRequestGaps{6, 16, 36, 61};
        std::vector<int> RewardedRequestGaps{6, 16, 36, 61};
        int InterstitialShowGap = 30;
        bool IsMopubEnabled = true;
    };

    static Data& Instance() { return PerRun<Data>(); }

    static const std::vector<int>& InterstitialRequestGaps() { return Instance().InterstitalRequestGaps; }
    static const std::vector<int>& RewardedRequestGaps() { return Instance().RewardedRequestGaps; }
    static int InterstitialShowGap() { return Instance().InterstitialShowGap; }
    static void SetInterstitialShowGap(int gap) { Instance().InterstitialShowGap = gap; }
    static bool IsMopubEnabled() { return Instance().IsMopubEnabled; }
};
