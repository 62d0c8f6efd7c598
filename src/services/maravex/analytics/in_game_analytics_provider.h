#pragma once

#include <functional>
#include <optional>

#include "platform/analytics/parameters.h"
#include "services/maravex/analytics/touch_tracking_manager.h"

namespace AnalyticBindings {

/// How the services, which cannot include the game, ask it how far it has come.
struct GameProgress {
    struct Level {
        /// Counted from 0.
        int index = 0;
        std::string tag;
    };

    /// Nothing while there is no level session.
    std::function<std::optional<Level>()> CurrentLevel = [] { return std::optional<Level>(); };
    std::function<bool()> IsSoundEnabled = [] { return false; };
};

/// Collects the game-progress parameters of traced events.
class InGameAnalyticsProvider {
public:
    /// Holds for the run.
    static void Bind(GameProgress game);
    static void Initialize();

    /// "TriggerAction" (the control last touched), "LevelIndex", "PrevOppLevelIndex", "LevelTag" and "SOUND_ENABLED",
    /// as far as they are known.
    static AnalyticParameters GetGameProgressTracingParameters();
    /// Remembers the current level as that of the last chance to show an ad.
    static void UpdateLastLevelIndex();

    /// These two call back only while there is a level session.
    static void GetCurrentLevelIndex(const std::function<void(int)>& processIndexAction);
    static void GetCurrentLevelTag(const std::function<void(const std::string&)>& processTagAction);
    static void GetAdditionalAnalytics(
        const std::function<void(const AnalyticParameters&)>& processAdditionalAnalyticsAction);

    /// What the touch with this index in `Input::Touches` is on; nothing when there is no such touch.
    static std::optional<PointerTargets> GetLastPointerEventDataForPointer(int pointerOrTouchId);

private:
    static void OnTouchDownTracked(int touchCount);
    static void OnTouchUpTracked(int touchCount);
};

}  // namespace AnalyticBindings
