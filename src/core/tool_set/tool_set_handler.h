#pragma once

#include <array>

#include "core/data/rewarded_object.h"
#include "core/framework/mini_game_manager.h"

class ToolSetUi;

/// Switches between three variants of a mini-game's tool: one free, one for money, one for an advertisement.
/// A mini-game calls `Initialize` and `CheckItemsStatus` when it activates, and `OnMiniGameDeActivated` at its end.
class ToolSetHandler : public Component {
public:
    static constexpr int kItemCount = 3;
    static constexpr int kCoinItem = 1;
    static constexpr int kRewardedItem = 2;

    // Set by the scene.
    Handle<ToolSetUi> _toolSetUi;
    std::array<RewardedObject, kItemCount> _rewardedObjects;
    int _coinObjectPrice = 0;
    bool _doNotChangeTools = false;

    Event<> OnObjectChanged;

    void Initialize(MiniGameManager& manager);
    /// Whether the tool set is offered in this level.
    bool IsEnabled() const { return _isEnabled; }
    void DeActivateInSpecifiedLevelIndex(int levelIndex);
    void OnMiniGameDeActivated();

    /// Adds pieces to an item; an empty icon keeps the one it has.
    void RegisterItemManually(const std::vector<Handle<SceneObject>>& objectTransforms, int index,
                              const std::string& icon = {});
    void RegisterItemManually(SceneObject& objectTransform, int index, const std::string& icon = {});

    /// Brings buttons and pieces in line with the stored states.
    void CheckItemsStatus();
    void SelectObject(int index);
    void OnSelectButtonPressed(int index) { SelectObject(index); }
    void OnCoinButtonPressed();
    void OnRewardedButtonPressed() { OnRewardedPressed(); }
    void OnRewardedAdWatched(const std::string& unitid, const std::string& from, AdResult result);
    void OnGameScoreUpdated(int score, bool boolValue, FeedbackType feedback);

private:
    void OnRewardedPressed();
    std::string Placement() const;
    void Acquire(int index);
    void ShowPieces(int index, bool shown);

    MiniGameTypes _gameType{};
    bool _isEnabled = true;
    Tween _pendingSelection;
};
