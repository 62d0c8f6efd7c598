#pragma once

#include "core/framework/chest_room.h"
#include "engine/time/tween.h"

class Camera;
class Canvas;

namespace UI::Overlays::Floating3DItemOverlayUIElements {
class Floating3DRewardedKeyBubbleUIElement;
}

namespace Managers {

/// Counts the keys of key levels, and stops the game around the chest room that every third key opens.
class RewardedKeysManager : public Component {
public:
    static constexpr int kKeysForRoom = 3;

    // In the order of one visit.
    /// A key is to be counted.
    static inline Event<> BubblePopped;
    static inline Event<> RewardedGameOpening;
    static inline Event<> RewardedGameOpened;
    static inline Event<ChestRoom&> ChestMiniGameOpening;
    static inline Event<> RewardedGameClosed;

    // Set by the scene.
    Handle<ChestRoom> _heavenchestOpeningMetaMiniGameManager;

    /// Empty until the room has first opened.
    static Handle<ChestRoom> ChestOpeningMetaMiniGameManager();
    /// What chests opened with keys have paid since the application started.
    static int SessionScoreOnlyNonRewarded();
    static int SessionSecondaryScoreOnlyNonRewarded();
    static int CollectedKeyCountOnThisLevel();
    static bool IsThisLevelCollected() { return CollectedKeyCountOnThisLevel() > 0; }
    static bool ThisLevelKeysAreEnabled();

    void Initialize();
    /// Awards the level's key if the player has left it. When that opens the room, `onChecked` waits until a second
    /// after it has closed.
    static void CheckKeysAndDo(Action onChecked);
    /// Calls `action` at once, or when the room has closed if it is opening, open or closing.
    static void WhenRoomIsClosed(const Tracked& owner, Action action);
    /// Shows the key bubble if the level's key is still to be had.
    static void ReopenKeyLayer();

protected:
    void Start() override;

private:
    using KeyBubble = UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedKeyBubbleUIElement;
    enum class RoomState { Closed, Opening, Open, Closing };

    static bool IsKeyOnOffer();
    /// A full set of keys is stored and the room is closed.
    bool IsRoomDue() const;

    void OnFrontMicroGameFinishedOrNeverOpened();
    void OnRewardedKeyBubblePopped(KeyBubble& bubble);
    void OnMiniGameInGameKeyCollected(Vector3 screenPosition, Quaternion rotation);
    void OnKeyCountUpdated();
    void OnChestOpened(int amount, bool isRewarded, bool gainPrimaryScore);
    void OpenChestGame();
    void ShowRoom();
    void CloseChestGame();
    void HideRoom();
    void ShowCoveredView(bool shown);

    static inline Handle<RewardedKeysManager> _instance;
    Handle<ChestRoom> _currentChestOpeningMetaMiniGameManager;
    RoomState _roomState = RoomState::Closed;
    /// Those that were switched off, which after a restart are no longer the current mini-game's.
    Handle<Camera> _coveredCamera;
    Handle<Canvas> _coveredCanvas;
    Tween _transformSyncWrapper;
    int _sessionScore = 0;
    int _sessionSecondaryScore = 0;
};

}  // namespace Managers

using Managers::RewardedKeysManager;
