/*
 * Builds the scene that carries the services: a `Maravex` facade filled from the settings, the
 * managers beside it under one "Services" object, and an initializer that is told the name of the
 * main scene. `BuildBootScene` passes the shipped settings to `BuildBootSceneWith`, which builds
 * the same tree from whatever settings it is given. The components are wired to the facade through
 * its fields while the tree is built.
 */
#include "content/boot/boot_scene.h"

#include "content/main_scene/main_scene.h"
#include "engine/app/assets.h"
#include "services/maravex/ads/maravex_utility_manager.h"
#include "services/maravex/analytics/touch_tracking_manager.h"
#include "services/maravex/boot/maravex_initializer.h"
#include "services/maravex/boot/pixel_web_view.h"
#include "services/maravex/boot/start_trackers.h"
#include "services/maravex/location/ip_location.h"
#include "services/maravex/maravex.h"
#include "services/maravex/utilities/coroutine_runner.h"
#include "services/remote_config/rc_manager.h"

namespace {

namespace Services = Quillbrook::Maravex;

constexpr int kBuildNumber = 1;

// The format completes the key, so "banner" reads the list `ad_units.banner`, and each id found
// there is paired with that format. An empty list gives no units.
std::vector<MoPubAdManagerConfig::AdInfo> AdUnits(const ServiceSettings& settings, const std::string& format) {
    std::vector<MoPubAdManagerConfig::AdInfo> units;
    for (const std::string& id : settings.Texts("ad_units." + format)) units.push_back({format, id});
    return units;
}

void Configure(Maravex& facade, const ServiceSettings& settings) {
    // Shortens the keys below: `token("app")` reads `attribution.app`.
    const auto token = [&](const std::string& name) { return settings.Text("attribution." + name); };
    facade.AndroidMoPubAdManagerConfig = {.InterstitialAdUnits = AdUnits(settings, "interstitial"),
                                          .RewardedAdUnits = AdUnits(settings, "rewarded"),
                                          .RichMediaAdUnits = AdUnits(settings, "rich_media"),
                                          .BannerAdUnits = AdUnits(settings, "banner")};
    facade.AdditionalNetworkConfig = {.PangleAppIdAndroid = settings.Text("ad_networks.second_network_app_id"),
                                      .IronSourceAppKeyAndroid = settings.Text("ad_networks.demand_only_app_key")};
    facade.AppTrackingManagerConfig = {.appToken = token("app"),
                                       .interstitialEventId = token("interstitial"),
                                       .interstitialOppEventId = token("interstitial_opportunity"),
                                       .rewardedEventId = token("rewarded"),
                                       .rewardedOppEventId = token("rewarded_opportunity"),
                                       .ucsId = token("consent")};
    facade.MX_AppTrackingConfig = {.AdGoal1ID = token("ad_goal_1"),
                                   .AdGoal2ID = token("ad_goal_2"),
                                   .AdGoal3ID = token("ad_goal_3"),
                                   .RemoteConfigToken = token("remote_config")};
    facade.RatingSystemConfig = {settings.Text("store.app_id")};
    // `emplace` creates the record and returns it, so there is an object to set the build number
    // on.
    facade._editorRetrievedData.emplace().SetBuildNumber(kBuildNumber);
    // No runner is made here. The facade gets a function that turns an object handed to it into
    // one, by naming it and adding the component.
    facade.RoutineRunnerTemplate = [](SceneObject& copy) -> CoroutineRunner& {
        return copy.SetName("RoutineRunner").Add<CoroutineRunner>();
    };
}

}  // namespace

void BuildBootScene(SceneObject& root) {
    BuildBootSceneWith(root, ServiceSettings::Shipped());
}

void BuildBootSceneWith(SceneObject& root, const ServiceSettings& settings) {
    // The hosts belong to the class and not to an object in this scene, so they are set before the
    // tree is begun.
    Services::IPLocation::IPLocation::SetHosts(settings.Texts("country.hosts"));

    // The facade keeps this object, and so all that is below it, for the run.
    SceneObject& services = root.AddChild("Services");
    Maravex& facade = services.AddChild("Facade").Add<Maravex>();
    Configure(facade, settings);
    // The facade reaches these two components through its own fields, so both must be assigned.
    // The ad utility and the touch tracking further down are only added to the tree, and nothing
    // here refers to them.
    facade._rCManager = services.AddChild("RemoteConfig").Add<RCManager>();
    facade._pixelWebView = services.AddChild("PixelPage").Add<PixelWebView>();
    facade._pixelWebView->Page = Assets::Path("localpixel.html");
    services.AddChild("AdUtility").Add<MaravexUtilityManager>();
    services.AddChild("TouchTracking").Add<Services::Scripts::TouchTrackingManager>();

    // The initializer comes last, when the facade is configured and its fields are set. It hangs
    // from `root` and not from `services`, so it is not among the objects that are kept for the
    // run.
    root.AddChild("Initializer").Add<MaravexModule::Scripts::MaravexInitializer>()._mainSceneName = Content::kMainScene;
}
