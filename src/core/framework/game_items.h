#pragma once

#include "core/framework/input_relay.h"
#include "engine/app/application.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace GameMechBehaviours::GameItems {

/// Passes the tracked finger on with its event data.
class DragInputHandler : public TrackedFingerInput {
public:
    PointerEvent PointerDownInput;
    PointerEvent DragInput;
    PointerEvent PointerUpInput;

protected:
    void OnObjectSelected(const PointerEventData& data) override { PointerDownInput.Raise(data); }
    void OnObjectDragged(const PointerEventData& data) override { DragInput.Raise(data); }
    void OnObjectReleased(const PointerEventData& data) override { PointerUpInput.Raise(data); }
};

/// Looks now and then whether an object has passed a line, and reports that once.
class FinishPositionChecker : public Component {
public:
    // Set by the scene.
    Handle<SceneObject> FollowTranform;
    /// A world z.
    float FinishValue = 0;
    float CheckPeriod = 0.1f;
    float CheckStartTime = 0;
    Event<> FinishEvent;

    void Init() { StartCheck(); }

    void StartCheck() {
        _checks.Cancel();
        _checks = Every(*this, CheckStartTime, CheckPeriod, [this] { CheckRoutineTransform(); });
    }

    /// Ends the checking for good, without a report.
    void FinishCheck() {
        _alreadyFinished = true;
        _checks.Cancel();
    }

protected:
    void OnDisable() override { _checks.Cancel(); }

private:
    void CheckRoutineTransform() {
        if (_alreadyFinished || !FollowTranform || FollowTranform->Position().z <= FinishValue) return;
        FinishCheck();
        FinishEvent.Raise();
    }

    bool _alreadyFinished = false;
    Tween _checks;
};

class DestroyerOnQuit : public Component {
protected:
    void OnCreate() override {
        Application::Quitting.Subscribe(*this, [this] { Object().Destroy(); });
    }
};

}  // namespace GameMechBehaviours::GameItems

using GameMechBehaviours::GameItems::DestroyerOnQuit;
using GameMechBehaviours::GameItems::DragInputHandler;
using GameMechBehaviours::GameItems::FinishPositionChecker;
