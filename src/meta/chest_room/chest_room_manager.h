#pragma once

#include <vector>

#include "meta/chest_room/chests.h"

class Button;

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

/// The chest room: each key opens a chest, and an advertisement brings the keys back once. Its object is inactive
/// while it is closed, and all of it runs in unscaled time.
class ChestOpeningMetaMiniGameManager : public ChestRoom {
public:
    // Set by the scene.
    /// At least twice as many key chests as keys, and one chest for each slot.
    std::vector<Handle<BaseChestBehaviour>> _chests;
    std::vector<Handle<SceneObject>> _chestParents;
    std::vector<Handle<KeyBehaviour>> _keyBehaviours;
    Handle<Button> _watchRewardedButton;
    Handle<Button> _noThanksButton;
    LightBlock _light;

    const LightBlock& Lighting() const override { return _light; }
    /// The first key that is not spent; null when there is none.
    KeyBehaviour* UsableKey() const;

    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    void ShuffleChests();
    void ResetKeys();
    void ShowButtons(bool shown);
    void OnChestClicked(ChestBehaviour& chest);
    void OnWatchClicked();
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);
    /// Takes no more taps, and says so.
    void Finish();

    bool _x3KeysAreUsed = false;
};

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening

using GameMechBehaviours::MetaMiniGames::ChestOpening::ChestOpeningMetaMiniGameManager;
