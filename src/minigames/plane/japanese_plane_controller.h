#pragma once

#include <vector>

#include "minigames/plane/tool_controller.h"

class Camera;
class Canvas;

namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts {

/// The root of a level template: a block of wood and the plane on it.
class JapanesePlaneLevelManager : public Component {
public:
    // Set by the scene.
    /// Counts the wood that is left.
    Handle<ChangeCounter> _paintCounter;
    Handle<ToolController> _toolController;
    /// Below this count, lifting the finger ends the level.
    int _finishValue = 0;
    /// Below this count it ends at once.
    int _fullFinishValue = 0;
    /// The plane's skins, one for each unlockable item.
    std::vector<Handle<SceneObject>> ToolObjects;

    void Initialize(SceneObject& cameraLookAt) { _toolController->Init(*_paintCounter, cameraLookAt); }
};

/// Drives the plane's scene: builds the level, starts it and decides when it is over.
class JapanesePlaneController : public Component {
public:
    static inline Handle<JapanesePlaneController> Instance;

    // Set by the scene.
    Handle<Camera> _miniGameCamera;
    Handle<Canvas> _miniGameCanvas;
    Handle<DragInputHandler> _inputHandler;
    Handle<SceneObject> _cameraLookAt;
    std::vector<Template<JapanesePlaneLevelManager>> _levels;

    Event<> OnScore;
    Event<> OnFinish;

    DragInputHandler& InputHandler() const { return *_inputHandler; }
    JapanesePlaneLevelManager& CurrentLevel() const { return *_currentLevel; }
    void CreateLevel(int levelIndex);
    void Init();
    /// The check when the finger lifts.
    void ControlFinishCondition() { FinishBelow(_currentLevel->_finishValue); }
    /// The check at each drag.
    void ControlOnPaint() { FinishBelow(_currentLevel->_fullFinishValue); }
    void OnFinishMiniGame();

private:
    void FinishBelow(int count);

    Handle<JapanesePlaneLevelManager> _currentLevel;
};

}  // namespace MiniGame::JapanesePlane_Minigame::JapanesePlane_Scripts
