#pragma once

#include "core/framework/mini_game_manager.h"
#include "minigames/soap/soap_cutting_knife.h"

/// The root of a level: one bar of soap with its knife and plane.
class Soap_LevelData : public Component {
public:
    // Set by the scene.
    Handle<SoapCutting_Knife> _knife;
    Handle<Soap_SoapController> _soap;
    Handle<Soap_PlaneController> _plane;

    Event<> LevelFinished;

    void InitLevel(SoapCutting_InputManager& input);
    void FinishLevel();
};

class SoapCutting_BridgingManager : public MiniGameSceneBridgingManager {
public:
    // Set by the scene.
    Handle<SoapCutting_InputManager> InputManager;
};

/// Soap cutting: the player draws a knife through a bar of soap, layer after layer. It cannot be failed.
class SoapCutting_Manager : public MiniGameManager {
public:
    // Set by the scene.
    std::vector<Template<Soap_LevelData>> _levels;

    bool IsMultitouchOn() const override { return static_cast<bool>(_canvas); }

protected:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex, MiniGameSceneBridgingManager&) override;

private:
    void FinishGame();
};
