#pragma once

#include <iterator>
#include <vector>

#include "engine/base/per_run.h"

/// The ad settings that hold unless the remote configuration has others. Times are in seconds.
class RCDefaultValues {
public:
    /// The waits between the requests of a format that is not filled: before the first, then before each retry,
    /// the last repeating. Backing off to a minute, as mediation services do, asks a network that fills nothing about
    /// once a minute.
    static constexpr int kRequestGaps[] = {6, 16, 36, 61};

    struct Data {
        std::vector<int> InterstitalRequestGaps{std::begin(kRequestGaps), std::end(kRequestGaps)};
        std::vector<int> RewardedRequestGaps{std::begin(kRequestGaps), std::end(kRequestGaps)};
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
