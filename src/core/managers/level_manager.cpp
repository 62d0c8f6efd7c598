/*
 * Puts the level entries into the configured order, loads one at a time as a session record, and
 * relays the host's mini-game events as level events. `LoadLevel` fills the record and renews the
 * relays before it announces the level, so handlers of `LevelDataLoaded` find both ready. The
 * record's scores are running ones, to which mini-game scores and other money are added; storing
 * them is left to `GameDataManager`. If no entry matches the order, nothing is subscribed and no
 * level loads.
 */
#include "core/managers/level_manager.h"

#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/tutorial_manager.h"
#include "engine/base/log.h"
#include "services/maravex/ads/mx_ad_utility.h"
#include "ui/panels/game_panel_ui.h"

namespace Managers {
namespace {

using Host = MiniGameSystemManager;

// The flag belongs to the letter, so levels that share a letter count as played together.
std::string PlayedKey(const std::string& gameLetter) {
    return "MiniGamePlayed_" + gameLetter;
}

}  // namespace

void LevelManager::Initialize() {
    BuildPlayList();
    if (_levels.empty()) {
        Log::Error("No Levels Found!");
        return;
    }
    // Subscribed before the first load, so that nothing raised during it is missed.
    Subscribe();
    LoadLevel(GameDataManager::CurrentLevel(), false);
}

// The configured order decides: an entry it does not name is dropped, a tag without an entry is
// skipped, and a tag named twice plays twice. Entries A, B, C with the order C, A, C become C, A,
// C. The entries are moved out first because `_levels` is refilled while they are searched.
void LevelManager::BuildPlayList() {
    const std::vector<LevelData> entries = std::exchange(_levels, {});
    for (const LevelIDs tag : GameConfig::LevelOrder()) {
        const auto entry = std::ranges::find(entries, tag, &LevelData::LevelID);
        if (entry != entries.end()) _levels.push_back(*entry);
    }
}

void LevelManager::Subscribe() {
    LevelSessionCompleted.Subscribe(*this, &LevelManager::OnLevelSessionCompleted);
    GamePanelUI::RestartLevelClicked.Subscribe(*this, &LevelManager::OnRestartLevelClicked);
    Host::MiniGameScored.Subscribe(*this, &LevelManager::OnMiniGameScored);
    Host::MiniGameSecondaryScored.Subscribe(*this, &LevelManager::OnMiniGameSecondaryScored);
    Host::MiniGameRestartedWithoutOwnRestartOption.Subscribe(*this, &LevelManager::Restart);
    // Here the level is not loaded again; the event alone makes `GameDataManager` drop its session
    // sums.
    Host::MiniGameRestartedWithHasOwnRestartOption.Subscribe(*this, [] { LevelRestarted.Raise(); });
    GameDataManager::RealScoreUpdated.Subscribe(*this, &LevelManager::OnRealScoreUpdated);
    GameDataManager::RealSecondaryScoreUpdated.Subscribe(*this, &LevelManager::OnRealSecondaryScoreUpdated);
}

void LevelManager::LoadLevel(int levelIndex, bool restarted) {
    if (_levels.empty()) return;
    // A negative index becomes 0, since its remainder in `NewRecord` would be negative too and
    // fall outside the list.
    _currentSession._record = NewRecord(std::max(levelIndex, 0));
    _session = _currentSession;
    // Must come before the announcement, or a mini-game started by one of its handlers would find
    // no relays.
    RenewLevelHooks();
    LevelDataLoaded.Raise(restarted);
    MX_AdUtility::ShowInterstitialAd("");
}

void LevelManager::LoadNextLevel() {
    // The number is one more than the index, so it serves as the index of the next level.
    LoadLevel(_currentSession.LevelNumber(), false);
}

MiniGameTypes LevelManager::GetNextMiniGameType() const {
    // `AtLevel` wraps round: after position 4 of 5 comes position 0.
    return AtLevel(_levels, _currentSession.ModdedLevelIndex() + 1).MiniGameType;
}

LevelManager::PrivateSessionData LevelManager::NewRecord(int levelIndex) const {
    // The index keeps growing while the position goes round the list: with 5 levels, index 12
    // plays position 2.
    const int position = levelIndex % static_cast<int>(_levels.size());
    const std::string letter = GameLetterOf(_levels[position].LevelID);
    // The scores start from the stored totals, which do not yet hold an unfinished try's earnings,
    // so a reload also takes these back from the running scores.
    return {.Level = _levels[position],
            .CurrentLevelIndex = levelIndex,
            .ModdedLevelIndex = position,
            .Score = GameDataManager::Score(),
            .SecondaryScore = GameDataManager::SecondaryScore(),
            .IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(letter),
            .IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(letter),
            .IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(letter),
            .HasPlayedThisMiniGameBefore = Settings::GetInt(PlayedKey(letter)) > 0,
            .GameDescription = GameConfig::GetMiniGameDescription(letter),
            .GameType = letter};
}

// Each relay fires once and is subscribed anew at each load, so a phase that the host raises twice
// within a level gives one level event.
void LevelManager::RenewLevelHooks() {
    const Tracked& hooks = _levelHooks.emplace();
    // The inner lambda outlives this call and holds `to` by reference, so an event passed here
    // must live at least as long as the hooks.
    const auto relay = [&hooks](Event<MiniGameTypes>& from, Event<>& to) {
        from.SubscribeOnce(hooks, [&to](MiniGameTypes) { to.Raise(); });
    };
    relay(Host::MiniGameStarted, LevelSessionStarted);
    Host::MiniGameFinished.SubscribeOnce(
        hooks, [](MiniGameTypes, LevelCompletion parameters) { LevelSessionCompleted.Raise(parameters); });
    relay(Host::FrontMicroGameStarted, FrontMicroGameStarted);
    relay(Host::FrontMicroGameFinished, FrontMicroGameFinished);
    relay(Host::EndMicroGameStarted, EndMicroGameStarted);
    relay(Host::EndMicroGameFinished, EndMicroGameFinished);
}

void LevelManager::OnLevelSessionCompleted(LevelCompletion) {
    TutorialManager::HideHand();
    // The record keeps the answer from when it was made, so a first play counts as first until the
    // next load, even after this write.
    if (!_currentSession.HasPlayedThisMiniGameBefore()) Settings::SetInt(PlayedKey(_currentSession.GameType()), 1);
}

void LevelManager::OnRestartLevelClicked() {
    // Before play there is nothing to take back, and once the finish has begun the result stands.
    if (Host::CurrentMiniGameManager && Host::CurrentMiniGameManager->IsPlayable()) Restart();
}

// The event comes first, so the old sums are gone before the new try can score. The same index is
// loaded again, not the number, which would move on a level.
void LevelManager::Restart() {
    LevelRestarted.Raise();
    LoadLevel(_currentSession.CurrentLevelIndex(), true);
}

void LevelManager::OnMiniGameScored(int amount, FeedbackType feedback) {
    int& score = _currentSession._record.Score;
    // A sum of 0 or less leaves the record as it was: from 10, a loss of 4 gives 6, while a loss
    // of 10 keeps 10. The event carries the full amount either way.
    if (const int sum = SaturatingAdd(score, amount); sum > 0) score = sum;
    Scored.Raise(amount, feedback);
}

void LevelManager::OnMiniGameSecondaryScored(int amount, FeedbackType feedback) {
    _currentSession._record.SecondaryScore = SaturatingAdd(_currentSession.SecondaryScore(), amount);
    SecondaryScored.Raise(amount, feedback);
}

// This money is already in the stored total; adding it here keeps the running score in step before
// listeners are told.
void LevelManager::OnRealScoreUpdated(int amount, bool showText, FeedbackType feedback) {
    _currentSession._record.Score = SaturatingAdd(_currentSession.Score(), amount);
    NonMiniGameRelatedScoreUpdated.Raise(amount, showText, feedback);
}

void LevelManager::OnRealSecondaryScoreUpdated(int amount, bool showText, FeedbackType feedback) {
    _currentSession._record.SecondaryScore = SaturatingAdd(_currentSession.SecondaryScore(), amount);
    NonMiniGameRelatedSecondaryScoreUpdated.Raise(amount, showText, feedback);
}

}  // namespace Managers
