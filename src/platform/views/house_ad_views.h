#pragma once

#include <optional>

#include "engine/events/event.h"
#include "engine/time/clock.h"
#include "platform/ads/ad_types.h"
#include "platform/views/system_view.h"

/// A house ad over the whole screen, which closes by itself if it is left alone.
class FullScreenAd final : public SystemView {
public:
    struct Programme {
        /// Which mini-game is advertised; any number will do.
        int creative = 0;
        /// Makes it a rewarded ad: called when the countdown ends. Closing earlier forfeits the reward.
        Action onReward;
        Action onClick;
        Action onClosed;
        /// When set, the ad breaks off after this long.
        std::optional<float> cutShortSeconds;
    };

    static void Open(Programme programme);

    explicit FullScreenAd(Programme programme) : _programme(std::move(programme)) {}

    bool IsRewarded() const { return static_cast<bool>(_programme.onReward); }
    float SecondsLeft() const { return std::max(CountdownSeconds() - _elapsed, 0.0f); }
    float CountdownSeconds() const;
    /// An interstitial can be closed when its countdown has ended; a rewarded ad almost from the start.
    bool CanClose() const;
    void Click();
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Programme _programme;
    float _elapsed = 0;
};

/// Draws the ad and gives it its buttons.
void FurnishFullScreenAd(FullScreenAd& ad, int creative);

/// A banner that outlasts scene changes.
SceneObject& OpenHouseBanner(int creative, AdPosition position, Action onClick);
