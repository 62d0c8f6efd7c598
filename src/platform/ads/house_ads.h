#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "platform/ads/ad_sdk.h"
#include "platform/views/house_ad_views.h"

/// The local ad source: advertisements for the game's own mini-games. It sends an ad's impression data with the ad.
class HouseAds : public AdSdk {
public:
    enum class Behaviour {
        /// A rewarded ad that is watched to its end pays.
        Reward,
        /// A rewarded ad closes early.
        Close,
        /// A rewarded ad fails to play.
        Error,
        /// No request is filled.
        None
    };

    /// How long a loaded full-screen ad keeps.
    static constexpr float kExpirySeconds = 4 * 60 * 60;

    explicit HouseAds(Behaviour behaviour = Behaviour::Reward) : _behaviour(behaviour) {}

    void SetBehaviour(Behaviour behaviour) { _behaviour = behaviour; }

    void Start(const Config& config) override;
    bool IsInitialized() const override { return _initialized; }
    std::string Name() const override { return "House ads"; }
    bool NeedsNetwork() const override { return false; }

    void RequestInterstitial(TextRef unit, const Targeting& targeting) override;
    void ShowInterstitial(TextRef unit) override;

    void RequestRewarded(TextRef unit, const Targeting& targeting) override;
    bool HasRewarded(TextRef unit) const override;
    void ShowRewarded(TextRef unit) override;
    std::vector<::Reward> AvailableRewards(TextRef unit) const override;
    void SelectReward(TextRef unit, const ::Reward& reward) override;

    void RequestBanner(TextRef unit, AdPosition position, MaxAdSize size, const Targeting& targeting) override;
    void ShowBanner(TextRef unit, bool visible) override;
    void RefreshBanner(TextRef unit, const Targeting& targeting) override;
    void DestroyBanner(TextRef unit) override;

private:
    struct FullScreenSlot {
        bool loaded = false;
        ::Reward reward{"Prize", 1};
        /// The awaited answer, and after it the expiry.
        RoutineHandle pending;
    };

    struct BannerSlot {
        AdPosition position = AdPosition::BottomCenter;
        bool visible = true;
        Handle<SceneObject> view;
        /// The awaited answer, and after it the next refresh.
        RoutineHandle pending;
    };

    /// Why a request cannot be filled; empty when it can.
    std::string Refusal() const;
    void Load(AdFormat format, TextRef unit, FullScreenSlot& slot);
    void LoadBanner(TextRef unit, float afterSeconds);
    void OnBannerAnswer(TextRef unit);
    void Describe(AdFormat format, TextRef unit);
    /// Uses up the slot's ad; throws when there is none or another ad is on the screen.
    void Take(FullScreenSlot& slot);
    void Present(TextRef unit, FullScreenAd::Programme programme, Event<TextRef>& shown, Event<TextRef>& clicked,
                 Event<TextRef>& closed);

    Behaviour _behaviour;
    bool _initialized = false;
    bool _showing = false;
    int _fullScreenCount = 0;
    int _bannerCount = 0;
    std::map<std::string, FullScreenSlot> _interstitials;
    std::map<std::string, FullScreenSlot> _rewarded;
    std::map<std::string, BannerSlot> _banners;
};
