#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/hot_knife/slicer_behaviour.h"

namespace HotKnife {

class HotKnifeBridge : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<SlicerBehaviour> Slicer;
    Handle<::SliceManager> SliceManager;
    /// One for each level, all hidden.
    std::vector<SliceableParts> Sliceables;
    /// Collects what has fallen.
    Handle<SceneObject> SlicedContainer;
};

/// The hot knife: the player slices a vegetable as a belt carries it past. It is won when the last of it falls off.
class SlicerMiniGameManager : public MiniGameManager {
public:
    /// The last of the vegetable has left the belt.
    Event<> RootFell;

    static Handle<SlicerMiniGameManager> Instance() { return _instance; }

    bool HideRestartButton() const override { return true; }
    int LevelIndex() const { return _levelIndex; }
    const SliceableParts& CurrentSliceableObject() const { return _currentSliceableObject; }
    Handle<SceneObject> SlicedContainer() const { return _bridge->SlicedContainer; }

    void OnRootSliced();
    /// A slice has dropped. Slices earn nothing by themselves.
    void OnScored() {}

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override;

private:
    static inline Handle<SlicerMiniGameManager> _instance;
    Handle<HotKnifeBridge> _bridge;
    int _levelIndex = 0;
    SliceableParts _currentSliceableObject;
};

}  // namespace HotKnife
