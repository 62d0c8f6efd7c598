/*
 * Connects game code to the services through string names, function pointers and a subscription.
 * Nothing is read while binding: the level, the sound switch and the remote keys are fetched when
 * the other side calls. The registered names are plain strings, so renaming a class here leaves
 * them unchanged.
 */
#include "core/config/services_bindings.h"

#include "core/config/remote_game_keys.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/level_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "engine/base/enum_names.h"
#include "engine/base/per_run.h"
#include "engine/base/registry.h"
#include "services/maravex/analytics/in_game_analytics_provider.h"
#include "services/remote_config/rc_client_setup.h"

using namespace AnalyticBindings;
using namespace Managers;

namespace {

// Empty while no session exists, so a caller has to cope with having no level.
std::optional<GameProgress::Level> CurrentLevel() {
    const auto session = LevelManager::Session();
    if (!session) return std::nullopt;
    return GameProgress::Level{session->CurrentLevelIndex(), EnumName(session->CurrentLevelID())};
}

}  // namespace

void BindGameToServices() {
    Registry::Enter("Managers.MiniGameSystemManager")
        .AddEvent("MiniGameStarted", MiniGameSystemManager::MiniGameStarted);
    Registry::Enter("Managers.LevelManager").AddEvent("LevelSessionStarted", LevelManager::LevelSessionStarted);
    Registry::Enter("Managers.LevelManager+SessionData");
    InGameAnalyticsProvider::Bind({&CurrentLevel, &GameDataManager::IsSoundEnabled});
    // The keys are applied each time this event is raised, not at this call.
    ABTRConfig::RCClientSetup::ApplyingGameKeys.Subscribe(WholeRun(), &ApplyRemoteGameKeys);
}
