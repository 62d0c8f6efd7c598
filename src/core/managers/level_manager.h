#pragma once

#include <string>
#include <vector>

#include "core/config/level_ids.h"
#include "core/config/mini_game_types.h"
#include "core/managers/level_completion.h"
#include "engine/events/event.h"
#include "engine/math/saturating.h"
#include "engine/scene/component.h"
#include "ui/panels/feedback_type.h"

/// Which mini-game plays a tag, and which of its levels.
struct LevelData {
    LevelIDs LevelID{};
    MiniGameTypes MiniGameType{};
    int MiniGameLevel = 0;
};

namespace Managers {

/// Owns the play list and the record of the level being played, and turns the mini-game host's events into level
/// events, each of the six lifecycle ones at most once a load.
class LevelManager : public Component {
    struct PrivateSessionData {
        LevelData Level;
        int CurrentLevelIndex = 0;
        int ModdedLevelIndex = 0;
        int Score = 0;
        int SecondaryScore = 0;
        bool IsPrimaryMoneyBubbledLevel = false;
        bool IsSecondaryMoneyBubbledLevel = false;
        bool IsKeyUsingLevel = false;
        bool HasPlayedThisMiniGameBefore = false;
        std::string GameDescription;
        std::string GameType;
    };

public:
    /// The read-only view of whichever load is current.
    class SessionData : public Tracked {
    public:
        LevelIDs CurrentLevelID() const { return _record.Level.LevelID; }
        /// Counts from 0 and does not wrap with the play list.
        int CurrentLevelIndex() const { return _record.CurrentLevelIndex; }
        /// The number that players see, which is also the index of the next level.
        int LevelNumber() const { return SaturatingAdd(CurrentLevelIndex(), 1); }
        /// The position in the play list.
        int ModdedLevelIndex() const { return _record.ModdedLevelIndex; }
        MiniGameTypes MiniGameType() const { return _record.Level.MiniGameType; }
        int MiniGameLevelIndex() const { return _record.Level.MiniGameLevel; }
        /// The saved money plus what this level has earned so far.
        int Score() const { return _record.Score; }
        int SecondaryScore() const { return _record.SecondaryScore; }
        bool IsPrimaryMoneyBubbledLevel() const { return _record.IsPrimaryMoneyBubbledLevel; }
        bool IsSecondaryMoneyBubbledLevel() const { return _record.IsSecondaryMoneyBubbledLevel; }
        bool IsKeyUsingLevel() const { return _record.IsKeyUsingLevel; }
        bool HasPlayedThisMiniGameBefore() const { return _record.HasPlayedThisMiniGameBefore; }
        const std::string& GameDescription() const { return _record.GameDescription; }
        /// The game letter.
        const std::string& GameType() const { return _record.GameType; }

        // No mini-game counts banknotes.
        int CurrentLevelSessionShreddedCount() const { return 0; }
        int CurrentLevelSessionPlacedCount() const { return 0; }
        int CurrentLevelSessionStartMoneyCount() const { return 0; }
        int CurrentLevelSessionMoneysLeftCount() const { return 0; }

    private:
        friend class LevelManager;
        PrivateSessionData _record;
    };

    // In the order of one load.
    /// With true for a restart.
    static inline Event<bool> LevelDataLoaded;
    static inline Event<> LevelSessionStarted;
    static inline Event<> FrontMicroGameStarted;
    /// The mini-game has become playable, whether or not a reward game ran.
    static inline Event<> FrontMicroGameFinished;
    static inline Event<int, FeedbackType> Scored;
    static inline Event<int, FeedbackType> SecondaryScored;
    static inline Event<> EndMicroGameStarted;
    static inline Event<> EndMicroGameFinished;
    static inline Event<LevelCompletion> LevelSessionCompleted;

    static inline Event<> LevelRestarted;
    /// The change, whether a loss is labelled, and the feedback.
    static inline Event<int, bool, FeedbackType> NonMiniGameRelatedScoreUpdated;
    static inline Event<int, bool, FeedbackType> NonMiniGameRelatedSecondaryScoreUpdated;
    static inline Event<> MoneyCountChanged;

    // Set by the scene.
    /// Every level there is; `Initialize` replaces it with the play list.
    std::vector<LevelData> _levels;

    /// Empty until the first level loads, and for good when the play list is empty.
    static Handle<SessionData> Session() { return _session; }
    static bool IsInitialized() { return static_cast<bool>(_session); }

    void Initialize();
    void LoadLevel(int levelIndex, bool restarted);
    void LoadNextLevel();
    MiniGameTypes GetNextMiniGameType() const;

private:
    void BuildPlayList();
    void Subscribe();
    PrivateSessionData NewRecord(int levelIndex) const;
    void RenewLevelHooks();
    void OnLevelSessionCompleted(LevelCompletion parameters);
    void OnRestartLevelClicked();
    void Restart();
    void OnMiniGameScored(int amount, FeedbackType feedback);
    void OnMiniGameSecondaryScored(int amount, FeedbackType feedback);
    void OnRealScoreUpdated(int amount, bool showText, FeedbackType feedback);
    void OnRealSecondaryScoreUpdated(int amount, bool showText, FeedbackType feedback);

    static inline Handle<SessionData> _session;
    SessionData _currentSession;
    /// Owns the one-shot hooks of the current load; replacing it ends those that are left.
    std::optional<Tracked> _levelHooks;
};

}  // namespace Managers

using Managers::LevelManager;
