#pragma once

#include "engine/scene/component.h"

class RecordingItemsController;

namespace Managers {

class AssetsManager;
class GameDataManager;
class LevelManager;
class MicroGameSystemManager;
class MiniGameSystemManager;
class RateUsManager;
class RewardedKeysManager;
class RewardedObjectManager;
class SoundManager;
class TutorialManager;
class UIManager;

/// The root of the main scene: starts the managers in their order, links the level-end popup to the level flow and
/// hands the managers out. Asking for one without the main scene is an error.
class GameManager : public Component {
public:
    // Set by the scene.
    Handle<Managers::AssetsManager> _assetsManager;
    Handle<Managers::GameDataManager> _gameDataManager;
    Handle<Managers::LevelManager> _levelManager;
    Handle<Managers::UIManager> _uIManager;
    Handle<Managers::MiniGameSystemManager> _miniGameSystemManager;
    Handle<Managers::MicroGameSystemManager> _microGameSystemManager;
    Handle<Managers::RewardedKeysManager> _rewardedKeysManager;
    Handle<Managers::RateUsManager> _rateUsManager;
    Handle<Managers::TutorialManager> _tutorialManager;
    Handle<Managers::RewardedObjectManager> _rewardedObjectManager;
    Handle<Managers::SoundManager> _soundManager;
    Handle<::RecordingItemsController> _recordingItemsController;

    /// False for a mini-game that runs without the main scene.
    static bool Initialized() { return static_cast<bool>(_instance); }

    static Managers::AssetsManager& AssetsManager() { return *_instance->_assetsManager; }
    static Managers::GameDataManager& GameDataManager() { return *_instance->_gameDataManager; }
    static Managers::LevelManager& LevelManager() { return *_instance->_levelManager; }
    static Managers::UIManager& UIManager() { return *_instance->_uIManager; }
    static Managers::MiniGameSystemManager& MiniGameSystemManager() { return *_instance->_miniGameSystemManager; }
    static Managers::MicroGameSystemManager& MicroGameSystemManager() { return *_instance->_microGameSystemManager; }
    static Managers::TutorialManager& TutorialManager() { return *_instance->_tutorialManager; }
    static Managers::RewardedKeysManager& RewardedKeysManager() { return *_instance->_rewardedKeysManager; }
    static Managers::RewardedObjectManager& RewardedObjectManager() { return *_instance->_rewardedObjectManager; }
    static Managers::SoundManager& SoundManager() { return *_instance->_soundManager; }
    static ::RecordingItemsController& RecordingItemsController() { return *_instance->_recordingItemsController; }

protected:
    void OnCreate() override;

private:
    void SubscribeLevelHandlers();
    void InitializeManagers();
    void OpenMoneyBubbles();
    void CloseMoneyBubbles();

    static inline Handle<GameManager> _instance;
};

}  // namespace Managers

using Managers::GameManager;
