#pragma once

#include "core/framework/easy_tutorial_handler.h"
#include "core/framework/input_event_handler.h"

/// Shows the first phase of its object's tutorial until the player first presses the game.
class TouchHint : public Component {
protected:
    void Start() override {
        constexpr float kDelaySeconds = 0.4f;
        Object().Require<EasyTutorialHandler>().ShowTutorial(0, kDelaySeconds);
        InputEventHandler::PointerDownStatic.SubscribeOnce(
            *this, [this](const PointerEventData&) { Object().Require<EasyTutorialHandler>().Finish(); });
    }
};
