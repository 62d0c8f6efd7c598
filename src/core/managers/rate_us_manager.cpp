/*
 * Requests a store rating when a level completes with its number at or past the configured
 * threshold, and reads and writes an attempt count in the settings.
 */
#include "core/managers/rate_us_manager.h"

#include "core/config/game_config.h"
#include "core/managers/level_manager.h"
#include "services/maravex/maravex.h"

namespace Managers {
namespace {

constexpr const char* kAttemptsKey = "__RATEUSIOSATTEMPTCOUNT__";

}  // namespace

void RateUsManager::Initialize() {
    LevelManager::LevelSessionCompleted.Subscribe(*this, [](LevelCompletion) {
        // Level numbers count from 1, so a threshold of 3 first asks after the level with index 2.
        if (LevelManager::Session()->LevelNumber() >= GameConfig::ShowRateUsAfterLevel())
            Maravex::RatingSystem().Rate();
    });
}

int RateUsManager::ShowAttempts() {
    return Settings::GetInt(kAttemptsKey);
}

void RateUsManager::SetShowAttempts(int attempts) {
    Settings::SetInt(kAttemptsKey, attempts);
}

}  // namespace Managers
