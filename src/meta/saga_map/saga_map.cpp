/*
 * Stops the game when a stage of levels is complete, plays that stage's animation and resumes on a
 * tap. `CheckAndOpenSagaMap` keeps the callback and shows the stage, the end of the animation
 * reveals the tap button, and the tap leads after a delay to `Close`, which restarts time and runs
 * the callback. `Initialize` must come first, since it wires the button and sets the instance that
 * the stages report to.
 */
#include "meta/saga_map/saga_map.h"

#include "core/config/game_config.h"
#include "core/managers/game_manager.h"
#include "core/managers/mini_game_system_manager.h"
#include "core/managers/ui_manager.h"
#include "core/utilities/anim_event_trigger_detector.h"
#include "engine/base/log.h"
#include "engine/canvas/button.h"

void SagaMapStates::OnCreate() {
    _event->AnimEventOccuredNonParam.Subscribe(*this, &SagaMapStates::LevelAnimEnded);
}

void SagaMapStates::LevelAnimEnded() {
    SagaMapManager::Instance()->ShowUI();
}

void SagaMapManager::Initialize() {
    _hideAction = false;
    _instance = this;
    const Tracked& owner = _wiring.emplace();
    _tapToContinue->Clicked.Subscribe(owner, [this] { HideSagaMap(); });
    SagaMapOpened.Subscribe(owner, [](SagaMapManager& map) {
        GameManager::MiniGameSystemManager().OnOpenLighttAndShadowSettingsOverridable(map);
    });
    SagaMapClosed.Subscribe(owner, [] { GameManager::MiniGameSystemManager().OnReturnToMinigame(); });
}

void SagaMapManager::CheckAndOpenSagaMap(int currentLevel, Action onFinish) {
    if (GameConfig::CanShowSagaMap() && CheckIfSagaMapReady(currentLevel)) {
        _finishAction = std::move(onFinish);
        ShowSagaMap();
    } else if (onFinish) {
        onFinish();
    }
}

bool SagaMapManager::CheckIfSagaMapReady(int currentLevel) {
    // Level 10 gives 10 / 5 - 1 = 1, the second stage. Level 3 gives -1, which is stored too, but
    // the remainder test rejects it before it can be used as an index.
    _currentStateIndex = currentLevel / STAGE_COUNT_ON_SAGAMAP - 1;
    return currentLevel > 0 && currentLevel % STAGE_COUNT_ON_SAGAMAP == 0 && _currentStateIndex < std::ssize(_states);
}

void SagaMapManager::ShowSagaMap() {
    GameManager::UIManager().ClosePanel(PanelTypes::GamePanel);
    _hideAction = false;
    SagaMapOpened.Raise(*this);
    Clock::SetTimeScale(0);
    // Hidden until the animation ends, so that a tap cannot close the map halfway through.
    _tapToContinue->Object().SetActive(false);
    ActivateState(_currentStateIndex);
    _container->SetActive(true);
}

void SagaMapManager::ActivateState(int index) {
    _states.at(index)->Object().SetActive(true);
}

void SagaMapManager::ShowUI() {
    _tapToContinue->Object().SetActive(true);
}

void SagaMapManager::HideSagaMap() {
    // Further taps during the delay are ignored; each would otherwise schedule another `Close`.
    if (std::exchange(_hideAction, true)) return;
    // Scaled time stands still while the map is open, so a scaled delay would not run out.
    Delay(*this, _closingDelayAfterClick, [this] { Close(); }).Unscaled();
}

void SagaMapManager::Close() {
    GameManager::UIManager().OpenPanel(PanelTypes::GamePanel);
    _container->SetActive(false);
    for (const Handle<SagaMapStates>& state : _states) state->Object().SetActive(false);
    Clock::SetTimeScale(1);
    SagaMapClosed.Raise();
    // Emptied before the call, so the callback runs once and may itself open the map with a new
    // one.
    if (const Action finish = std::exchange(_finishAction, {})) finish();
}

void SagaMapManipulator::Start() {
    _manager->CheckAndOpenSagaMap(_index, [] { Log::Info("finished"); });
}
