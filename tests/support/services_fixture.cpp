/*
 * Boots the services against a local configuration source and watched house ads, then lets tests
 * read back what was requested, journalled and traced. `BootWith` writes the configuration and
 * calls `Boot`, which calls `BeginBoot` and runs until the main scene is active. The ads'
 * behaviour is read when they are installed, and `_settings` when the boot scene is built, so a
 * test changes either before that point.
 */
#include "support/services_fixture.h"

#include <fstream>
#include <thread>

#include "content/boot/boot_scene.h"
#include "core/config/remote_game_keys.h"
#include "engine/app/application.h"
#include "engine/app/assets.h"
#include "platform/ads/consent_sdk.h"
#include "platform/local/journal.h"
#include "platform/remote_config/local_remote_config.h"
#include "services/remote_config/rc_manager.h"

void WatchedAds::Start(const Config& config) {
    starts.push_back(config);
    HouseAds::Start(config);
}

void WatchedAds::RequestInterstitial(TextRef unit, const Targeting& targeting) {
    interstitialRequestTimes.push_back(Clock::RealTime());
    HouseAds::RequestInterstitial(unit, targeting);
}

void WatchedAds::ShowRewarded(TextRef unit) {
    // Throws before the house ads hear of the request, so no ad view comes from a show that fails
    // this way.
    if (throwOnShow) throw std::runtime_error("Broken");
    HouseAds::ShowRewarded(unit);
}

ServicesFixture::ServicesFixture() : _settings(Json::parse(Assets::Read("config/services.json"))) {
    RCManager::FetchingCompleted.Subscribe(*this, [this](bool applied) { _fetchResults.push_back(applied); });
    ABTRConfig::RCClientSetup::ApplyingGameKeys.Subscribe(*this, &ApplyRemoteGameKeys);
}

void ServicesFixture::BeginBoot(const std::string& source) {
    // Drops the results of an earlier boot, so that a test which boots twice sees those of the
    // last one.
    _fetchResults.clear();
    RemoteConfigSdk::Install<LocalRemoteConfig>(source);
    _ads = &AdSdk::Install<WatchedAds>(_behaviour);
    Scenes::Register("Main", [](SceneObject&) {});
    // The settings are serialised inside the builder, not here, so each build of the scene takes
    // their state at that moment.
    Scenes::Register(kBootSceneName,
                     [this](SceneObject& root) { BuildBootSceneWith(root, ServiceSettings(_settings.dump())); });
    Scenes::Load(kBootSceneName, Scenes::Mode::Single);
}

void ServicesFixture::Boot(const std::string& source) {
    BeginBoot(source);
    ASSERT_TRUE(RunPacedUntil([] { return Scenes::Active().Name() == "Main"; }));
}

void ServicesFixture::BootWith(const Json& config, HouseAds::Behaviour behaviour) {
    _behaviour = behaviour;
    // Consent is given before the boot scene loads, so the boot finds it already there.
    ConsentSdk::Get().Grant();
    Boot(WriteConfig(config.dump()));
    RunSeconds(1);
}

std::string ServicesFixture::WriteConfig(const std::string& document) const {
    const std::filesystem::path path = _dataDirectory / "config.json";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its path is returned.
    std::ofstream(path) << document;
    return path;
}

void ServicesFixture::Background(double seconds) {
    Application::SetPaused(true);
    // The clock jumps while the application is paused, so no frame runs for the time away.
    Clock::Skip(seconds);
    Application::SetPaused(false);
}

bool ServicesFixture::RunPacedUntil(const std::function<bool()>& done) {
    return RunUntil([&] {
        // Simulated frames can pass faster than real ones. Sleeping a frame's length for each
        // check gives a real request time to finish before the simulated limit is reached.
        if (Web::IsRequestInFlight()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        return done();
    });
}

std::vector<nlohmann::json> ServicesFixture::JournalLines(const std::string& journal) const {
    std::vector<Json> lines;
    std::ifstream file(Journal::PathOf(journal));
    // A journal that cannot be opened gives no lines, while a line that is not valid JSON throws.
    for (std::string line; std::getline(file, line);) lines.push_back(Json::parse(line));
    return lines;
}

std::vector<nlohmann::json> ServicesFixture::JournalLines(const std::string& journal, const std::string& key,
                                                          const std::string& value) const {
    std::vector<Json> lines = JournalLines(journal);
    std::erase_if(lines, [&](const Json& line) { return line.value(key, "") != value; });
    return lines;
}

std::vector<nlohmann::json> ServicesFixture::Events(const std::string& name) const {
    std::vector<Json> events;
    for (const Trace::Entry& entry : _trace) {
        if (entry.kind == Trace::Kind::Event && entry.name == name)
            events.push_back(Json::parse(entry.details)["parameters"]);
    }
    return events;
}
