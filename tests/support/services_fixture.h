#pragma once

#include <nlohmann/json.hpp>

#include "platform/ads/house_ads.h"
#include "support/engine_fixture.h"

/// House ads that can also be made to misbehave, and that note what they are asked.
class WatchedAds final : public HouseAds {
public:
    using HouseAds::HouseAds;

    void Start(const Config& config) override;
    void RequestInterstitial(TextRef unit, const Targeting& targeting) override;
    void ShowRewarded(TextRef unit) override;
    bool NeedsNetwork() const override { return needsNetwork; }
    void SetPersonalisedAds(bool personalised) override { personalisations.push_back(personalised); }

    std::vector<Config> starts;
    /// Each change after the start.
    std::vector<bool> personalisations;
    /// In real seconds.
    std::vector<double> interstitialRequestTimes;
    bool needsNetwork = false;
    bool throwOnShow = false;
};

/// Boots the real services through the boot scene, into an empty main scene.
class ServicesFixture : public EngineFixture {
protected:
    using Json = nlohmann::json;

    ServicesFixture();

    /// Asks for the boot scene, with this source of remote configuration.
    void BeginBoot(const std::string& source);
    /// Runs until the main scene has loaded.
    void Boot(const std::string& source = "none");
    /// Boots with this configuration and consent given, and runs until the first ads have been asked for.
    void BootWith(const Json& config, HouseAds::Behaviour behaviour = HouseAds::Behaviour::Reward);
    std::string WriteConfig(const std::string& document) const;
    void Background(double seconds);
    /// Runs in real time while a web request is in flight.
    bool RunPacedUntil(const std::function<bool()>& done);

    std::vector<Json> JournalLines(const std::string& journal) const;
    /// The lines of a journal whose member `key` has this value.
    std::vector<Json> JournalLines(const std::string& journal, const std::string& key, const std::string& value) const;
    /// The parameters of each traced event of this name.
    std::vector<Json> Events(const std::string& name) const;

    /// Starts as the shipped `services.json`.
    Json _settings;
    HouseAds::Behaviour _behaviour = HouseAds::Behaviour::Reward;
    WatchedAds* _ads = nullptr;
    /// The arguments of `RCManager::FetchingCompleted` in this run.
    std::vector<bool> _fetchResults;
};
