#include "core/config/game_config.h"
#include "core/managers/level_manager.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/maravex/boot/maravex_initializer.h"
#include "services/remote_config/rc_default_values.h"
#include "support/playtest_fixture.h"

using namespace testing;

namespace {

using ServicesInTheGame = PlaytestFixture;

TEST_F(ServicesInTheGame, ABotPlaysOnThroughConsentReviewAndAds) {
    Start({.game = {.level = LevelIDs::Ga}, .bot = BotKind::Win});
    RunSeconds(0.5);
    EXPECT_TRUE(GameConfig::UseSound());
    EXPECT_TRUE(MaravexModule::Scripts::MaravexInitializer::MainSceneLoaded().HasHappened());
    AnalyticParameters progress = AnalyticBindings::InGameAnalyticsProvider::GetGameProgressTracingParameters();
    EXPECT_EQ(ToText(progress["LevelTag"]), "Ga");

    RCDefaultValues::SetInterstitialShowGap(1);
    GameConfig::SetShowRateUsAfterLevel(1);
    ASSERT_TRUE(RunUntil([this] { return _playtest->Measured().levels.size() == 2; }, 90));
    EXPECT_THAT(Traced(Trace::Kind::Screen), IsSupersetOf({"ConsentDialog", "ReviewDialog", "InterstitialAd"}));
}

TEST_F(ServicesInTheGame, TheOptionsDecideTheConfigurationAndHowAnAdEnds) {
    using enum HouseAds::Behaviour;
    const std::pair<HouseAds::Behaviour, AdResult> cases[] = {
        {Reward, AdResult::REWARD}, {Close, AdResult::CLOSE}, {Error, AdResult::ERROR}, {None, AdResult::NONE}};
    AdResult result{};
    MX_AdUtility::OnRewardedAdWatched.Subscribe(*this, [&](auto&, auto&, AdResult ended) { result = ended; });
    for (const auto& [behaviour, expected] : cases) {
        result = AdResult::NONE;
        Start({.game = {.config = "none"}, .bot = BotKind::Win, .ads = behaviour});
        RunSeconds(2);
        EXPECT_FALSE(GameConfig::UseSound());
        MX_AdUtility::ShowRewardedAd("Test");
        RunSeconds(7);
        EXPECT_EQ(result, expected);
    }
}

}  // namespace
