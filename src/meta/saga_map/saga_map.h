#pragma once

#include <vector>

#include "core/framework/light_block.h"
#include "engine/events/event.h"

class AnimEventTriggerDetector;
class Button;

/// One stage of the map. Its animation plays when it is shown.
class SagaMapStates : public Component {
public:
    // Set by the scene.
    /// Its event without a parameter marks the end of the animation.
    Handle<AnimEventTriggerDetector> _event;

    void LevelAnimEnded();

protected:
    void OnCreate() override;
};

/// A progress screen for every fifth level: it stops the game, plays the stage just completed and waits for a tap.
class SagaMapManager : public Component, public ILightAndShadowSettingsOverridable {
public:
    /// Levels in a stage.
    static constexpr int STAGE_COUNT_ON_SAGAMAP = 5;

    static inline Event<SagaMapManager&> SagaMapOpened;
    static inline Event<> SagaMapClosed;

    // Set by the scene.
    std::vector<Handle<SagaMapStates>> _states;
    Handle<SceneObject> _container;
    Handle<Button> _tapToContinue;
    float _closingDelayAfterClick = 0;
    LightBlock _light;

    /// The map that was initialised last.
    static Handle<SagaMapManager> Instance() { return _instance; }
    const LightBlock& Lighting() const override { return _light; }

    void Initialize();
    /// Calls `onFinish` when the map has closed, or at once if it is switched off or not due.
    void CheckAndOpenSagaMap(int currentLevel, Action onFinish);
    /// Also picks the stage that `ShowSagaMap` shows.
    bool CheckIfSagaMapReady(int currentLevel);
    void ShowSagaMap();
    void ActivateState(int index);
    void ShowUI();
    void HideSagaMap();

private:
    void Close();

    static inline Handle<SagaMapManager> _instance;
    int _currentStateIndex = 0;
    Action _finishAction;
    bool _hideAction = false;
    std::optional<Tracked> _wiring;
};

/// Opens the map as if level `_index` had just been completed.
class SagaMapManipulator : public Component {
public:
    // Set by the scene.
    Handle<SagaMapManager> _manager;
    int _index = 0;

protected:
    void OnCreate() override { _manager->Initialize(); }
    void Start() override;
};
